/*
 * Builds animator controllers from JSON and computes the procedural look of a state at a given
 * time. FromJson checks and fills the data once, and Shared then freezes it as const. That matters
 * because Find returns pointers into the states vector, which players keep between frames:
 * changing the vector would leave them dangling.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

MotionSample AnimatorStateData::Sample(float t) const {
    MotionSample s;
    constexpr float kTau = 6.28318530718f;
    // Time arrives unwrapped, so the phase is its fraction: t = 2.25 gives 0.25, a quarter turn,
    // where Bob stands at its full amount. At each whole t the phase is 0, which is the rest pose
    // for the periodic kinds.
    float phase = t - std::floor(t);
    switch (motion.kind) {
        case MotionKind::None: break;
        case MotionKind::Bob: s.offset.y = std::sin(phase * kTau) * motion.amount; break;
        case MotionKind::Pulse: s.scale = 1 + std::sin(phase * kTau) * motion.amount; break;
        case MotionKind::Spin: s.rotationDegrees = phase * motion.amount; break;
        // Four swings per play, so the first peak comes at a sixteenth of the length.
        case MotionKind::Shake: s.offset.x = std::sin(phase * kTau * 4) * motion.amount; break;
        // Uses t and not the phase, which falls back to 0 at the end and would show the object
        // again. At t = 0.25 alpha is 0.75; from 1 on it stays 0, even in a looping state.
        case MotionKind::Fade: s.alpha = std::clamp(1 - std::min(t, 1.f), 0.f, 1.f); break;
    }
    return s;
}

const AnimatorStateData* AnimatorController::Find(std::string_view stateName) const {
    // With duplicate names the first state wins.
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<AnimatorController> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // contains must come before the lookup, since a const document may not be indexed by a missing
    // key. The check for an empty list also makes front() valid below.
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        return fail("animator without states");
    AnimatorController c;
    // A field that is present with the wrong type throws; the catch turns that into an error text,
    // and the partly filled controller is dropped.
    try {
        c.name = doc.value("name", "");
        for (auto& js : doc["states"]) {
            AnimatorStateData s;
            s.name = js.value("name", "");
            if (s.name.empty()) return fail("animator state without a name");
            // A negative length becomes 0, which the player treats as a play that is over at once.
            s.length = std::max(0.f, js.value("length", 1.f));
            s.loop = js.value("loop", true);
            s.speed = js.value("speed", 1.f);
            s.next = js.value("next", "");
            if (js.contains("events"))
                for (auto& je : js["events"])
                    s.events.push_back({je.value("time", 0.f), je.value("name", ""), je.value("arg", "")});
            // Stable, so events at the same time fire in the order they were written.
            std::stable_sort(s.events.begin(), s.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            if (js.contains("frames"))
                for (auto& f : js["frames"]) s.frames.push_back(f.get<std::string>());
            if (js.contains("motion")) {
                static const std::pair<const char*, MotionKind> kKinds[] = {
                    {"bob", MotionKind::Bob},     {"pulse", MotionKind::Pulse}, {"spin", MotionKind::Spin},
                    {"shake", MotionKind::Shake}, {"fade", MotionKind::Fade},
                };
                std::string kind = js["motion"].value("kind", "");
                // An unknown kind matches nothing and leaves the state without motion; it is not
                // an error.
                for (auto& [n, k] : kKinds)
                    if (kind == n) s.motion.kind = k;
                s.motion.amount = js["motion"].value("amount", 0.1f);
            }
            if (js.contains("transitions"))
                for (auto& jt : js["transitions"])
                    s.transitions.push_back({jt.value("to", ""), jt.value("bool", ""), jt.value("value", true)});
            c.states.push_back(std::move(s));
        }
        c.defaultState = doc.value("defaultState", c.states.front().name);
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    // Only the default state must exist. Names in "next" and "transitions" are looked up when
    // used, and an unknown one makes no move.
    if (!c.Find(c.defaultState)) return fail("default state " + c.defaultState + " does not exist");
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Shared(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace engine
