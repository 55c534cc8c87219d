// The animation-event relay of an effect object: actions bound by event name run when the
// object's animator raises that event. A binding without keep is cleared when the object is
// switched off (it goes back to its pool), so the next use binds its own.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"

class AnimEventRelease : public engine::Component, public engine::AnimationEventReceiver {
public:
    void SetOnEvent(const std::string& name, std::function<void()> action, bool keep = false);
    // Runs the actions bound to the event (the animator calls it; tools and tests may too).
    void Raise(const std::string& name);
    void OnAnimationEvent(const std::string& name, const std::string&) override { Raise(name); }

protected:
    void OnDisable() override;

private:
    struct Binding {
        std::function<void()> action;
        bool keep = false;
    };
    std::multimap<std::string, Binding> bindings_;
};
