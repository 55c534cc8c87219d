// Animator controllers as data: named states with a length, looping, speed, events at times
// (name plus a text argument), the look while playing (sprite frames, or a simple procedural
// motion for placeholder art), and optional moves to other states (at the end of a play, or
// while a bool parameter has a value).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Geometry.h"

namespace engine {

struct AnimationEvent {
    float time = 0;  // seconds into the state
    std::string name;
    std::string argument;
};

enum class MotionKind { None, Bob, Pulse, Spin, Shake, Fade };

// A procedural look for states without frames: offsets and factors relative to the rest pose.
struct Motion {
    MotionKind kind = MotionKind::None;
    float amount = 0.1f;  // world units (Bob, Shake), scale fraction (Pulse), degrees (Spin)
};

struct MotionSample {
    Vector2 offset;
    float scale = 1;
    float rotationDegrees = 0;
    float alpha = 1;
};

struct AnimatorTransition {
    std::string to;
    std::string parameter;  // bool parameter; empty = none
    bool value = true;
};

struct AnimatorStateData {
    std::string name;
    float length = 1;
    bool loop = true;
    float speed = 1;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<std::string> frames;     // sprite keys spread evenly over the length
    Motion motion;
    std::string next;  // entered when a play that does not loop ends
    std::vector<AnimatorTransition> transitions;

    MotionSample Sample(float normalizedTime) const;
};

class AnimatorController {
public:
    std::string name;
    std::string defaultState;
    std::vector<AnimatorStateData> states;

    const AnimatorStateData* Find(std::string_view stateName) const;
    // Reads {"name", "defaultState", "states": [{"name", "length", "loop", "speed",
    // "events": [{"time", "name", "arg"}], "frames": [...], "motion": {"kind", "amount"},
    // "next", "transitions": [{"to", "bool", "value"}]}]}. Fields may be left out; nullopt
    // when the document has no states or a state without a name.
    static std::optional<AnimatorController> FromJson(const nlohmann::json& doc, std::string* error = nullptr);
    static std::shared_ptr<const AnimatorController> Shared(AnimatorController controller);
};

}  // namespace engine
