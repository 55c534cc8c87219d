// Runs an action when the object's animation raises an event: the stone effects of the spike
// golems return to their pool on their "recycle" event, the heal and the holy light heal on
// "Show" this way. A registration without keep ends when the object is disabled (back in its
// pool), so a reused object starts clean.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class AnimEventRelease : public engine::Component {
public:
    // The animator of the object or its children; null without one.
    static engine::Animator* FindAnimator(const engine::GameObject* go);
    engine::Animator* FindAnimator() const { return FindAnimator(gameObject()); }
    // True when some state of the object's animator (on it or a child) raises the event.
    static bool Raises(const engine::GameObject* go, const std::string& event);
    bool Raises(const std::string& event) const { return Raises(gameObject(), event); }
    void SetOnEvent(const std::string& event, std::function<void()> action, bool keep = false);
    // Runs the actions bound to the event now (the animator does it; tools and tests may too).
    void Raise(const std::string& event);

protected:
    void OnDisable() override;

private:
    struct Binding {
        std::string event;
        // Shared with the animator's handler, which outlives nothing it may not reach.
        std::shared_ptr<std::function<void()>> action;
        bool keep = false;
        int animatorId = -1;
    };
    std::vector<Binding> bindings_;
    engine::Handle<engine::Animator> animator_;
};
