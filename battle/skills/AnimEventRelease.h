// Runs an action when the object's animation raises an event: the stone effects of the spike
// golems return to their pool on their "recycle" event this way. A registration without keep
// ends when the object is disabled (back in its pool), so a reused object starts clean.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AnimEventRelease : public engine::Component {
public:
    // The animator of the object or its children; null without one.
    engine::Animator* FindAnimator() const;
    // True when some state of the animator raises the event.
    bool Raises(const std::string& event) const;
    void SetOnEvent(const std::string& event, std::function<void()> action, bool keep);

protected:
    void OnDisable() override;

private:
    struct Binding {
        int id;
        bool keep;
    };
    std::vector<Binding> bindings_;
    engine::Handle<engine::Animator> animator_;
};
