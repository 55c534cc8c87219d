#include "battle/units/AnimEventRelease.h"

#include <vector>

void AnimEventRelease::SetOnEvent(const std::string& name, std::function<void()> action, bool keep) {
    bindings_.emplace(name, Binding{std::move(action), keep});
}

void AnimEventRelease::Raise(const std::string& name) {
    // An action may rebind or switch the object off; only the bindings present now run.
    std::vector<std::function<void()>> now;
    auto [from, to] = bindings_.equal_range(name);
    for (auto it = from; it != to; ++it) now.push_back(it->second.action);
    for (auto& action : now)
        if (action) action();
}

void AnimEventRelease::OnDisable() {
    for (auto it = bindings_.begin(); it != bindings_.end();)
        it = it->second.keep ? std::next(it) : bindings_.erase(it);
}
