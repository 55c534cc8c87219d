#include "battle/skills/AnimEventRelease.h"

#include "engine/AnimatorController.h"
#include "engine/GameObject.h"

engine::Animator* AnimEventRelease::FindAnimator() const {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) return a;
    return gameObject()->GetComponentInChildren<engine::Animator>(true);
}

bool AnimEventRelease::Raises(const std::string& event) const {
    const engine::Animator* a = FindAnimator();
    const engine::AnimatorController* c = a ? a->controller() : nullptr;
    if (!c) return false;
    for (const engine::AnimatorStateData& state : c->states)
        for (const engine::AnimationEvent& e : state.events)
            if (e.name == event) return true;
    return false;
}

void AnimEventRelease::SetOnEvent(const std::string& event, std::function<void()> action, bool keep) {
    engine::Animator* a = FindAnimator();
    if (!a) return;
    animator_ = engine::Handle<engine::Animator>(a);
    engine::Handle<AnimEventRelease> self(this);
    bindings_.push_back({a->Bind(event,
                                 [self, action = std::move(action)](const std::string&) {
                                     if (self && self->isActiveAndEnabled() && action) action();
                                 }),
                         keep});
}

void AnimEventRelease::OnDisable() {
    engine::Animator* a = animator_.Get();
    std::vector<Binding> kept;
    for (const Binding& b : bindings_) {
        if (b.keep) {
            kept.push_back(b);
        } else if (a) {
            a->Unbind(b.id);
        }
    }
    bindings_ = std::move(kept);
}
