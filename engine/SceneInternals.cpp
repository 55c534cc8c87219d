/*
 * Drives component callbacks from flat vectors and defers object deletion, through file-wide state
 * shared by the static methods. A component stores its own slot numbers, so leaving needs no
 * search: the slot is nulled and squeezed out after the pass. Passes go by index up to the length
 * they began with, so callbacks may add or remove components meanwhile. Destroyed objects wait for
 * Flush, which runs OnDisable, then OnDestroy, then deletes them. An exception from a callback is
 * logged and the rest still run.
 */
#include "engine/SceneInternals.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::detail {
namespace {

// Indexed by ListKind. The pointers are not owned, and a null marks a component that has left.
std::vector<Component*> g_lists[3];
bool g_dirty[3] = {false, false, false};
std::vector<Component*> g_starts;
bool g_startsDirty = false;

// Holds a handle, not a pointer, because the object may be gone before `due`, which is compared
// with Time::time().
struct Delayed {
    Handle<Object> object;
    double due;
};
std::vector<Object*> g_destroyQueue;
std::vector<Delayed> g_delayed;
bool g_flushing = false;

void LogCallbackError(const char* what, const char* callback) {
    Log::Error(std::string("Exception in ") + callback + ": " + what);
}

}  // namespace

// Moves entries down over the nulls in order and rewrites their slot numbers: [A, null, C] becomes
// [A, C], and C's index goes from 2 to 1. It must not run in the middle of a pass over the same
// list, whose position would no longer match.
void ComponentLists::Compact(int k) {
    if (!g_dirty[k]) return;
    auto& v = g_lists[k];
    std::size_t out = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (Component* c = v[i]) {
            c->listIndex_[k] = static_cast<int32_t>(out);
            v[out++] = c;
        }
    }
    v.resize(out);
    g_dirty[k] = false;
}

// Calls the callback on everything in list k that was there when the pass began.
template <int k, class Call>
void ComponentLists::RunList(Call call, const char* name) {
    auto& v = g_lists[k];
    // Components that join during the pass land at n or beyond and are first called in the next
    // one.
    const std::size_t n = v.size();
    std::size_t i = 0;
    // `i` outlives the try block, so after a throw the pass goes on with the next component.
    while (i < n) {
        try {
            for (; i < n; ++i)
                if (Component* c = v[i]) call(c);
        } catch (const std::exception& e) {
            LogCallbackError(e.what(), name);
            ++i;
        } catch (...) {
            LogCallbackError("unknown", name);
            ++i;
        }
    }
    Compact(k);
}

void ComponentLists::Join(Component* c) {
    for (int k = 0; k < 3; ++k) {
        // Bit k of callbacks_ stands for list k: 6 (binary 110) joins the update and late lists
        // only. An index of 0 or more means already listed, so a second Join adds nothing.
        if (!(c->callbacks_ & (1u << k)) || c->listIndex_[k] >= 0) continue;
        c->listIndex_[k] = static_cast<int32_t>(g_lists[k].size());
        g_lists[k].push_back(c);
    }
}

void ComponentLists::Leave(Component* c) {
    for (int k = 0; k < 3; ++k) {
        if (c->listIndex_[k] < 0) continue;
        // Erasing here would shift the slots that other components have stored and that a running
        // pass counts by.
        g_lists[k][c->listIndex_[k]] = nullptr;
        c->listIndex_[k] = -1;
        g_dirty[k] = true;
    }
}

void ComponentLists::QueueStart(Component* c) {
    if (c->pendingStart_) return;
    c->pendingStart_ = true;
    c->startIndex_ = static_cast<int32_t>(g_starts.size());
    g_starts.push_back(c);
}

void ComponentLists::UnqueueStart(Component* c) {
    if (!c->pendingStart_) return;
    g_starts[c->startIndex_] = nullptr;
    c->pendingStart_ = false;
    c->startIndex_ = -1;
    g_startsDirty = true;
}

void ComponentLists::RunStarts() {
    if (g_starts.empty()) return;
    const std::size_t n = g_starts.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = g_starts[i];
        if (!c) continue;
        // Cleared before Start runs, so a Start that unqueues or requeues its own component does
        // not touch this slot.
        g_starts[i] = nullptr;
        c->pendingStart_ = false;
        c->startIndex_ = -1;
        try {
            c->RunStart();
        } catch (const std::exception& e) {
            LogCallbackError(e.what(), "Start");
        } catch (...) {
            LogCallbackError("unknown", "Start");
        }
    }
    // Components queued by those Start calls wait for the next round.
    std::size_t out = 0;
    // With n = 3 and live entries at 3 and 4, those move to 0 and 1 and the vector shrinks to 2.
    for (std::size_t i = n; i < g_starts.size(); ++i) {
        if (Component* c = g_starts[i]) {
            c->startIndex_ = static_cast<int32_t>(out);
            g_starts[out++] = c;
        }
    }
    g_starts.resize(out);
    g_startsDirty = false;
}

void ComponentLists::RunFixedUpdate() {
    RunList<kFixedList>([](Component* c) { c->FixedUpdate(); }, "FixedUpdate");
}
void ComponentLists::RunUpdate() {
    RunList<kUpdateList>([](Component* c) { c->Update(); }, "Update");
}
void ComponentLists::RunLateUpdate() {
    RunList<kLateList>([](Component* c) { c->LateUpdate(); }, "LateUpdate");
}

std::size_t ComponentLists::Size(ListKind kind) {
    std::size_t n = 0;
    for (Component* c : g_lists[kind]) n += c != nullptr;
    return n;
}

void ComponentLists::Clear() {
    for (int k = 0; k < 3; ++k) {
        for (Component* c : g_lists[k])
            if (c) c->listIndex_[k] = -1;
        g_lists[k].clear();
        g_dirty[k] = false;
    }
    for (Component* c : g_starts)
        if (c) {
            c->pendingStart_ = false;
            c->startIndex_ = -1;
        }
    g_starts.clear();
}

// --- deferred destroys ---

void DestroyQueue::Push(Object* object) { g_destroyQueue.push_back(object); }

void DestroyQueue::PushDelayed(Object* object, double due) { g_delayed.push_back({Handle<Object>(object), due}); }

namespace {

void Guarded(Component* c, void (*fn)(Component*), const char* name) {
    try {
        fn(c);
    } catch (const std::exception& e) {
        LogCallbackError(e.what(), name);
    } catch (...) {
        LogCallbackError("unknown", name);
    }
}

}  // namespace

void DestroyQueue::Disable(Component* c) {
    if (!c->live_) return;
    // Cleared before the callback, so a nested or later call cannot run OnDisable again.
    c->live_ = false;
    Guarded(c, [](Component* x) { x->OnDisable(); }, "OnDisable");
}

void DestroyQueue::Destroyed(Component* c) {
    if (!c->awoken_) return;
    c->awoken_ = false;
    Guarded(c, [](Component* x) { x->OnDestroy(); }, "OnDestroy");
}

void DestroyQueue::Flush() {
    // A Flush made from a callback returns at once; the outer loop rereads the queue's size and
    // reaches what was added.
    if (g_flushing) return;
    g_flushing = true;
    if (!g_delayed.empty()) {
        const double now = Time::time();
        std::vector<Delayed> due;
        // Entries still waiting stay in front; those due at or before now, or whose object is
        // gone, go to the back. They are copied out first, so that g_delayed is not being walked
        // while Destroy runs.
        auto it = std::stable_partition(g_delayed.begin(), g_delayed.end(),
                                        [now](const Delayed& d) { return d.object && d.due > now; });
        due.assign(it, g_delayed.end());
        g_delayed.erase(it, g_delayed.end());
        for (auto& d : due) Object::Destroy(d.object.Get());
    }
    // Callbacks below may destroy more; they join the end of the queue.
    for (std::size_t i = 0; i < g_destroyQueue.size(); ++i) {
        Object* o = g_destroyQueue[i];
        if (o->kind_ == Object::Kind::GameObject) {
            auto* go = static_cast<GameObject*>(o);
            // Disable the whole tree first, then tell it that it is going.
            std::vector<GameObject*> tree{go};
            // The vector grows as it is walked, which lists parents ahead of their children
            // without recursion.
            for (std::size_t t = 0; t < tree.size(); ++t)
                for (GameObject* child : tree[t]->children_) tree.push_back(child);
            for (GameObject* g : tree)
                for (std::size_t k = 0; k < g->components_.size(); ++k) Disable(g->components_[k].get());
            for (GameObject* g : tree)
                for (std::size_t k = 0; k < g->components_.size(); ++k) Destroyed(g->components_[k].get());
            go->DetachFromParent();
            delete go;
        } else if (o->kind_ == Object::Kind::Component) {
            auto* c = static_cast<Component*>(o);
            Disable(c);
            Destroyed(c);
            auto& list = c->gameObject_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    // Keeps the component alive until erase has finished; it is deleted as `owned`
                    // leaves scope, when the list no longer holds it.
                    auto owned = std::move(*it);
                    list.erase(it);
                    break;
                }
        } else {
            delete o;
        }
    }
    g_destroyQueue.clear();
    g_flushing = false;
}

void DestroyQueue::Clear() {
    // Drops the requests without deleting the objects or running their callbacks.
    g_destroyQueue.clear();
    g_delayed.clear();
}

}  // namespace engine::detail
