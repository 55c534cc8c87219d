#include "battle/units/AnimEventRelease.h"

void AnimEventRelease::SetOnEvent(const std::string& name, std::function<void()> action, bool keep) {
    Entry entry{name, std::move(action), keep, -1};
    bool bound = false;
    for (const Entry& e : entries_) bound = bound || (e.name == name && e.binding >= 0);
    if (engine::Animator* a = animator.Get(); a && !bound) {
        engine::Handle<AnimEventRelease> self(this);
        entry.binding = a->Bind(name, [self, name](const std::string&) {
            if (AnimEventRelease* relay = self.Get()) relay->Raise(name);
        });
    }
    entries_.push_back(std::move(entry));
}

void AnimEventRelease::Raise(const std::string& name) {
    // An action may release the object (clearing the list) or register more: run a copy.
    std::vector<std::function<void()>> now;
    for (const Entry& e : entries_)
        if (e.name == name && e.action) now.push_back(e.action);
    engine::Handle<AnimEventRelease> self(this);
    for (auto& action : now) {
        if (!self) return;
        action();
    }
}

void AnimEventRelease::OnDisable() {
    engine::Animator* a = animator.Get();
    std::vector<Entry> kept;
    for (Entry& e : entries_) {
        if (e.keep) {
            kept.push_back(std::move(e));
            continue;
        }
        if (a && e.binding >= 0) a->Unbind(e.binding);
    }
    entries_.clear();
    // A kept action whose event lost its binding with the dropped ones binds it again.
    for (Entry& e : kept) {
        if (e.binding >= 0)
            entries_.push_back(std::move(e));
        else
            SetOnEvent(e.name, std::move(e.action), true);
    }
}
