/*
 * Keeps per-frame callbacks in one global list shared by all phases. Run walks that list by index
 * and skips other phases, so Remove and Clear only flag entries while a Run is active. The
 * outermost Run erases the flagged ones when it finishes.
 */
#include "engine/FrameHooks.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
};
std::vector<Hook> g_hooks;
int g_nextId = 1;
// Depth of nested Run calls. Erasing at a nonzero depth would shift entries under an outer loop's
// index and make it skip hooks.
int g_running = 0;

}  // namespace

int FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
    int id = g_nextId++;
    g_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameHooks::Remove(int id) {
    for (auto& h : g_hooks)
        if (h.id == id) h.removed = true;
    if (g_running == 0)
        g_hooks.erase(std::remove_if(g_hooks.begin(), g_hooks.end(), [](const Hook& h) { return h.removed; }),
                      g_hooks.end());
}

void FrameHooks::Run(FramePhase phase) {
    ++g_running;
    const std::size_t count = g_hooks.size();  // hooks added now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (g_hooks[i].phase != phase || g_hooks[i].removed) continue;
        auto fn = g_hooks[i].fn;  // the vector may grow while the hook runs
        fn();
    }
    --g_running;
    if (g_running == 0)
        g_hooks.erase(std::remove_if(g_hooks.begin(), g_hooks.end(), [](const Hook& h) { return h.removed; }),
                      g_hooks.end());
}

void FrameHooks::Clear() {
    if (g_running == 0) {
        g_hooks.clear();
    } else {
        for (auto& h : g_hooks) h.removed = true;
    }
}

}  // namespace engine
