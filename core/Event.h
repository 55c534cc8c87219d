// One multicast event of the bus: an immutable handler list swapped in by compare-and-swap, so
// subscribing is safe from any thread and emitting takes no lock and allocates nothing.
//
// Design note. A handler knows its target and function (two handlers are equal when both
// match, so a listener may unsubscribe with a freshly made handler) and carries a liveness
// token (the weak handle of a scene object, or the token of a plain listener): once the
// listener is gone the handler is skipped, even if the listener forgot to unsubscribe. Expired
// handlers are dropped at the next change of the list made on the main thread (scene-object
// handles are main-thread data, so other threads only copy the list). A handler that
// throws ends the emission: the handlers after it are not called and the exception reaches
// the code that raised the event, which decides what to do (the engine's callbacks log it).
#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/MainThread.h"
#include "engine/Object.h"

// A listener's lifetime marker. Embed one (or inherit from EventListener) and hand it to the
// handlers; they stop being called the moment the owner is destroyed.
class LivenessToken {
public:
    LivenessToken() : alive_(std::make_shared<char>(0)) {}
    // A copied or moved owner is a new listener: it gets its own token.
    LivenessToken(const LivenessToken&) : LivenessToken() {}
    LivenessToken& operator=(const LivenessToken&) { return *this; }
    std::weak_ptr<const void> Watch() const { return alive_; }
    // Ends the owner's listening before its destructor runs (for example when disabled for good).
    void Expire() { alive_ = std::make_shared<char>(0); }

private:
    std::shared_ptr<const void> alive_;
};

// Base for plain listeners: handlers bound to it are skipped once it is destroyed.
class EventListener {
public:
    std::weak_ptr<const void> Liveness() const { return eventLiveness_.Watch(); }

protected:
    LivenessToken eventLiveness_;
};

template <class T>
concept HasLiveness = requires(const T& t) {
    { t.Liveness() } -> std::convertible_to<std::weak_ptr<const void>>;
};

template <class... Args>
class EventHandler {
public:
    using Fn = std::function<void(Args...)>;

    EventHandler() = default;

    // A member function of a target. The target's Liveness() is used when it has one.
    template <class T>
    static EventHandler Bind(T* target, void (T::*fn)(Args...)) {
        EventHandler h;
        h.target_ = target;
        h.key_ = KeyOf(fn);
        h.fn_ = [target, fn](Args... a) { (target->*fn)(std::forward<Args>(a)...); };
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            h.object_ = engine::Handle<engine::Object>(target);
            h.watchObject_ = true;
        } else if constexpr (HasLiveness<T>) {
            h.liveness_ = target->Liveness();
            h.watched_ = true;
        }
        return h;
    }

    // A member function with an explicit liveness token.
    template <class T>
    static EventHandler Bind(T* target, void (T::*fn)(Args...), std::weak_ptr<const void> liveness) {
        EventHandler h = Bind(target, fn);
        h.liveness_ = std::move(liveness);
        h.watched_ = true;
        return h;
    }

    // A function without target.
    static EventHandler Function(void (*fn)(Args...)) {
        EventHandler h;
        h.key_ = KeyOf(fn);
        h.fn_ = fn;
        return h;
    }

    // Any callable, identified by (target, name); handlers with equal target and name are equal.
    static EventHandler Lambda(const void* target, std::string name, Fn fn) {
        EventHandler h;
        h.target_ = target;
        h.key_ = "lambda:" + std::move(name);
        h.fn_ = std::move(fn);
        return h;
    }
    // The same, skipped once `liveness` has expired.
    static EventHandler Lambda(const void* target, std::string name, Fn fn, std::weak_ptr<const void> liveness) {
        EventHandler h = Lambda(target, std::move(name), std::move(fn));
        h.liveness_ = std::move(liveness);
        h.watched_ = true;
        return h;
    }

    bool operator==(const EventHandler& other) const {
        return target_ == other.target_ && key_ == other.key_;
    }

    // False once the watched listener is gone (scene objects: from their Destroy call).
    bool Alive() const {
        if (watchObject_ && !object_.IsAlive()) return false;
        return !watched_ || !liveness_.expired();
    }
    bool Valid() const { return static_cast<bool>(fn_); }

    void Invoke(Args... args) const { fn_(std::forward<Args>(args)...); }

private:
    template <class F>
    static std::string KeyOf(F fn) {
        std::string key(typeid(F).name());
        key.push_back(':');
        const char* bytes = reinterpret_cast<const char*>(&fn);
        key.append(bytes, sizeof(F));
        return key;
    }

    const void* target_ = nullptr;
    std::string key_;
    Fn fn_;
    std::weak_ptr<const void> liveness_;
    bool watched_ = false;
    engine::Handle<engine::Object> object_;
    bool watchObject_ = false;
};

template <class... Args>
class Event {
public:
    using Handler = EventHandler<Args...>;
    // Shared entries: a change copies pointers, not the handlers' keys and functions.
    using List = std::vector<std::shared_ptr<const Handler>>;

    explicit Event(const char* name = "") : name_(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Handler handler) {
        if (!handler.Valid()) return;
        auto entry = std::make_shared<const Handler>(std::move(handler));
        Change([&](const List* old) {
            auto next = std::make_shared<List>();
            const bool prune = engine::MainThread::IsCurrent();
            next->reserve((old ? old->size() : 0) + 1);
            if (old)
                for (const auto& h : *old)
                    if (!prune || h->Alive()) next->push_back(h);
            next->push_back(entry);
            return next;
        });
    }

    // Removes the last handler equal to `handler`; nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        Change([&](const List* old) -> std::shared_ptr<List> {
            if (!old) return nullptr;
            const bool prune = engine::MainThread::IsCurrent();
            std::size_t skip = old->size();
            for (std::size_t i = old->size(); i-- > 0;)
                if (*(*old)[i] == handler) {
                    skip = i;
                    break;
                }
            auto next = std::make_shared<List>();
            next->reserve(old->size());
            for (std::size_t i = 0; i < old->size(); ++i)
                if (i != skip && (!prune || (*old)[i]->Alive())) next->push_back((*old)[i]);
            if (next->empty()) return nullptr;
            return next;
        });
    }

    Event& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }

    // Calls the handlers of the list as it is now; changes made meanwhile count from the next
    // emission. A handler's exception passes to the caller and ends the emission.
    void Emit(Args... args) const {
        std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
        if (!snapshot) return;
        for (const auto& h : *snapshot)
            if (h->Alive()) h->Invoke(args...);
    }

    // Handlers that would be called now (expired ones excluded).
    std::size_t Count() const {
        auto snapshot = list_.load(std::memory_order_acquire);
        std::size_t n = 0;
        if (snapshot)
            for (const auto& h : *snapshot) n += h->Alive() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() { list_.store(nullptr, std::memory_order_release); }
    const char* Name() const { return name_; }

private:
    template <class Build>
    void Change(Build build) {
        std::shared_ptr<const List> old = list_.load(std::memory_order_acquire);
        for (;;) {
            std::shared_ptr<List> built = build(old.get());
            std::shared_ptr<const List> next = built && !built->empty() ? std::move(built) : nullptr;
            if (list_.compare_exchange_weak(old, next, std::memory_order_acq_rel, std::memory_order_acquire))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
    const char* name_;
};
