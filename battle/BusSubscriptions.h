// The event-bus handlers one listener holds, dropped together: a board object subscribes its
// handlers when enabled (or first shown) and drops them all when disabled (or destroyed). The
// drop is skipped when the bus itself is already gone (the scene is being torn down).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "engine/Handle.h"

class BusSubscriptions {
public:
    BusSubscriptions() = default;
    BusSubscriptions(const BusSubscriptions&) = delete;
    BusSubscriptions& operator=(const BusSubscriptions&) = delete;
    ~BusSubscriptions() { Clear(); }

    // Subscribes the member function of the target to the bus's event.
    template <class T, class... Args>
    void Add(Event<Args...> EventManager::*event, T* target, void (T::*fn)(Args...)) {
        EventManager* bus = EventManager::Instance();
        if (!bus) return;
        auto handler = EventHandler<Args...>::Bind(target, fn);
        bus->*event += handler;
        engine::Handle<EventManager> held(bus);
        drops_.push_back([held, event, handler] {
            if (EventManager* b = held.Get()) b->*event -= handler;
        });
    }
    // Subscribes a free function.
    template <class... Args>
    void AddFunction(Event<Args...> EventManager::*event, void (*fn)(Args...)) {
        EventManager* bus = EventManager::Instance();
        if (!bus) return;
        auto handler = EventHandler<Args...>::Function(fn);
        bus->*event += handler;
        engine::Handle<EventManager> held(bus);
        drops_.push_back([held, event, handler] {
            if (EventManager* b = held.Get()) b->*event -= handler;
        });
    }
    bool empty() const { return drops_.empty(); }
    void Clear() {
        auto drops = std::move(drops_);
        drops_.clear();
        for (auto& drop : drops) drop();
    }

private:
    std::vector<std::function<void()>> drops_;
};
