/*
 * Connects actions to the events of an object's animation. SetOnEvent hands a guarded handler to
 * the animator and records the binding, Raise runs recorded actions without the animator, and
 * OnDisable unbinds and drops those not marked keep.
 */
#include "battle/skills/AnimEventRelease.h"

#include "engine/AnimatorController.h"
#include "engine/GameObject.h"

engine::Animator* AnimEventRelease::FindAnimator(const engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* a = go->GetComponent<engine::Animator>()) return a;
    return go->GetComponentInChildren<engine::Animator>(true);
}

bool AnimEventRelease::Raises(const engine::GameObject* go, const std::string& event) {
    const engine::Animator* a = FindAnimator(go);
    const engine::AnimatorController* c = a ? a->controller() : nullptr;
    if (!c) return false;
    for (const engine::AnimatorStateData& state : c->states)
        for (const engine::AnimationEvent& e : state.events)
            if (e.name == event) return true;
    return false;
}

void AnimEventRelease::SetOnEvent(const std::string& event, std::function<void()> action, bool keep) {
    // The id stays -1 when no animator is found; the action is still recorded and can be run
    // through Raise.
    Binding b{event, std::make_shared<std::function<void()>>(std::move(action)), keep, -1};
    if (engine::Animator* a = FindAnimator()) {
        animator_ = engine::Handle<engine::Animator>(a);
        engine::Handle<AnimEventRelease> self(this);
        // The handle lets an event that comes after the component's end do nothing. A kept action
        // stays bound while the object is disabled but does not run from the animator until it is
        // enabled again.
        b.animatorId = a->Bind(event, [self, action = b.action](const std::string&) {
            if (self && self->isActiveAndEnabled() && *action) (*action)();
        });
    }
    bindings_.push_back(std::move(b));
}

void AnimEventRelease::Raise(const std::string& event) {
    // An action may rebind or switch the object off; only the bindings present now run.
    std::vector<std::shared_ptr<std::function<void()>>> now;
    for (const Binding& b : bindings_)
        if (b.event == event) now.push_back(b.action);
    for (auto& action : now)
        if (*action) (*action)();
}

void AnimEventRelease::OnDisable() {
    engine::Animator* a = animator_.Get();
    std::vector<Binding> kept;
    for (Binding& b : bindings_) {
        if (b.keep)
            kept.push_back(std::move(b));
        else if (a && b.animatorId >= 0)
            a->Unbind(b.animatorId);
    }
    bindings_ = std::move(kept);
}
