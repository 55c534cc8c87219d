// Engine-internal bookkeeping behind GameObject and Component: the flat update lists, the
// start list and the queue of deferred destroys. Not for game code.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::detail {

enum ListKind { kFixedList = 0, kUpdateList = 1, kLateList = 2 };

struct ComponentLists {
    // Puts a live, started component into the lists of the callbacks it overrides.
    static void Join(Component* c);
    static void Leave(Component* c);
    static void QueueStart(Component* c);
    static void UnqueueStart(Component* c);
    // Start for every component queued before this call.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static std::size_t Size(ListKind kind);
    static void Clear();

private:
    static void Compact(int kind);
    template <int kind, class Call>
    static void RunList(Call call, const char* name);
};

struct DestroyQueue {
    static void Push(Object* object);
    static void PushDelayed(Object* object, double dueGameTime);
    // OnDisable / OnDestroy and deletion for everything queued, including what those
    // callbacks destroy; delayed destroys that came due are queued first.
    static void Flush();
    static void Clear();

private:
    static void Disable(Component* c);
    static void Destroyed(Component* c);
};

// Friend-level access for the engine's own code.
struct ObjectAccess {
    static void MarkDestroyed(Object* o) { o->MarkDestroyed(); }
    static std::vector<GameObject*>& Roots();
};

}  // namespace engine::detail
