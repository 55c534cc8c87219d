// The animator component: plays its controller every frame (scaled or unscaled time), shows
// the current frame's sprite or procedural motion on the object's sprite renderer, and delivers
// events by name: to handlers bound on the animator, and to every component of the object that
// receives animation events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AnimatorPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ObjectCopy.h"
#include "engine/Vector.h"

namespace engine {

class Sprite;
class SpriteRenderer;

// Implemented by components that want the animation events of their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name, const std::string& argument) = 0;
};

class Animator : public Component, public CopyableComponent {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Controller from a text asset key (JSON); logs and keeps none when it cannot be read.
    bool SetControllerKey(std::string_view key);
    const AnimatorController* controller() const { return player_.Controller(); }

    void Play(std::string_view state, int layer = 0, float normalizedTime = -1) {
        player_.Play(state, layer, normalizedTime);
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const {
        return player_.GetCurrentAnimatorStateInfo(layer);
    }
    bool HasState(std::string_view state) const { return player_.HasState(state); }
    int CompletedPlays() const { return player_.CompletedPlays(); }
    float speed() const { return player_.speed; }
    void SetSpeed(float speed) { player_.speed = speed; }
    AnimatorUpdateMode updateMode() const { return player_.updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { player_.updateMode = mode; }
    void SetBool(const std::string& name, bool value) { player_.SetBool(name, value); }
    bool GetBool(const std::string& name) const { return player_.GetBool(name); }
    // Advances by an explicit time (tools, tests).
    void Advance(float seconds);

    // Handler for an event name; several per name run in the order bound.
    int Bind(const std::string& event, std::function<void(const std::string& argument)> handler);
    void Unbind(int id);

    Component* CopyTo(GameObject* target) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Deliver(const AnimationEvent& e);
    void ApplyLook();
    // The object's sprite renderer, looked up again only once the one held is gone.
    SpriteRenderer* Renderer();
    void EndFade();
    // What the frame's update reads first: the player's state and the rest pose.
    AnimatorPlayer player_;
    bool hasRest_ = false;
    bool playingFrames_ = false;
    // The renderer's opacity before a fade, given back when a state without a fade follows or
    // the object is shown again (a pooled unit's next life does not start faded out).
    uint8_t restAlpha_ = 255;
    bool faded_ = false;
    float restRotation_ = 0;
    Vector3 restPosition_;
    Vector3 restScale_;
    Handle<Component> renderer_;
    // The renderer's own picture while a state plays frames over it (a death's puff), shown
    // again by the next state without frames.
    std::shared_ptr<const Sprite> restSprite_;
    using EventHandler = std::function<void(const std::string&)>;
    // Shared, so an event's delivery holds its handlers without copying them.
    std::multimap<std::string, std::pair<int, std::shared_ptr<const EventHandler>>> handlers_;
    int nextHandler_ = 1;
};

}  // namespace engine
