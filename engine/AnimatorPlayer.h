// Plays an animator controller: the state machine of one animator, without a scene object
// (the Animator component drives one per object).
//
// As in the usual engines, Play takes effect at the next update: until then the current state
// is still the previous one, which is why callers wait a frame before reading it. Time in a
// state is not wrapped: normalised time 2.5 of a looping state means two plays completed and
// half of the third; a state that does not loop keeps counting past 1 but fires its events and
// counts its play once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    float length = 0;  // seconds, at speed 1
    float normalizedTime = 0;
    bool loop = false;
    float speed = 1;
    bool IsName(std::string_view n) const { return name == n; }
};

class AnimatorPlayer {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }
    const std::shared_ptr<const AnimatorController>& SharedController() const { return controller_; }

    // Unknown names are logged and ignored. normalizedTime < 0 keeps the current time when
    // the state is already playing (else starts at 0).
    void Play(std::string_view state, int layer = 0, float normalizedTime = -1);
    // Restarts the default state at once (the object became active again).
    void Rebind();

    // Advances by the frame's time for the update mode.
    void Tick();
    void Update(float deltaSeconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(std::string_view state) const;
    // Completed plays of the current state since it was entered.
    int CompletedPlays() const;
    // Index into the current state's frames (0 without frames), and the procedural look.
    int FrameIndex() const;
    // The current frame's sprite key (empty without frames); valid while the controller is.
    const std::string& CurrentFrame() const;
    // The state playing now (null without a controller); valid while the controller is.
    const AnimatorStateData* CurrentState() const { return state_; }
    MotionSample Motion() const;

private:
    // What every frame's update reads, together at the front (dozens of players a frame, each
    // cold by then).
    const AnimatorStateData* state_ = nullptr;
    float time_ = 0;  // seconds into the state, unwrapped
    std::optional<std::pair<const AnimatorStateData*, float>> pending_;

public:
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Receives every event; set by the component that forwards them to the object.
    void SetEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

private:
    void Enter(const AnimatorStateData* state, float normalizedTime);
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool, std::less<>> bools_;
    EventHandler onEvent_;
};

}  // namespace engine
