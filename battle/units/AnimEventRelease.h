// The animation-event relay of an effect object: actions registered by event name run when the
// object's animation raises that event. Registrations without keep are dropped when the object
// is switched off (it went back to its pool).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AnimEventRelease : public engine::Component {
public:
    // The animator whose events are relayed (the template sets it; none: only Raise relays).
    engine::Handle<engine::Animator> animator;

    void SetOnEvent(const std::string& name, std::function<void()> action, bool keep = false);
    // Runs the actions of the event, in registration order.
    void Raise(const std::string& name);

protected:
    void OnDisable() override;

private:
    struct Entry {
        std::string name;
        std::function<void()> action;
        bool keep = false;
        int binding = -1;
    };
    std::vector<Entry> entries_;
};
