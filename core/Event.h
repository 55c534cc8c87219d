// One multicast event of the bus: subscribing is safe from any thread, and emitting takes no lock
// and allocates nothing.
//
// Design note. A handler knows its target and function (two handlers are equal when both
// match, so a listener may unsubscribe with a freshly made handler) and carries a liveness
// token (the weak handle of a scene object, or the token of a plain listener): once the
// listener is gone the handler is skipped, even if the listener forgot to unsubscribe. The list
// grows in place and numbers its versions: a change marks the handler it adds or removes with
// the new version, and an emission calls the handlers of the version it read first, so a change
// copies nothing and an emission in flight (on any thread) sees none of it. Removed handlers are
// dropped when the list is copied compacted (full, or mostly removed), expired ones too when that
// happens on the main thread (scene-object handles are main-thread data). A handler that
// throws ends the emission: the handlers after it are not called and the exception reaches
// the code that raised the event, which decides what to do (the engine's callbacks log it).
#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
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

    const void* Target() const { return target_; }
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

    explicit Event(const char* name = "") : name_(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Handler handler) {
        if (!handler.Valid()) return;
        auto entry = std::make_shared<Entry>(std::move(handler));
        std::shared_ptr<List> retired;  // let go after the lock (see Retired)
        std::lock_guard<std::mutex> lock(writers_);
        std::shared_ptr<List> list = list_.load(std::memory_order_acquire);
        if (!list || list->size.load(std::memory_order_relaxed) == list->capacity) {
            list = Compacted(list.get(), 1);
            retired = list_.exchange(list, std::memory_order_acq_rel);
        }
        const uint64_t version = list->version.load(std::memory_order_relaxed) + 1;
        entry->addedAt = version;
        const std::size_t n = list->size.load(std::memory_order_relaxed);
        list->slots[n] = {entry->handler.Target(), std::move(entry)};
        list->size.store(n + 1, std::memory_order_release);
        list->version.store(version, std::memory_order_release);
    }

    // Removes the last handler equal to `handler`; nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        std::shared_ptr<List> list;  // let go after the lock (see Retired)
        std::lock_guard<std::mutex> lock(writers_);
        list = list_.load(std::memory_order_acquire);
        if (!list) return;
        const uint64_t now = list->version.load(std::memory_order_relaxed);
        for (std::size_t i = list->size.load(std::memory_order_relaxed); i-- > 0;) {
            const Slot& slot = list->slots[i];
            if (slot.target != handler.Target() || slot.entry->removedAt.load(std::memory_order_relaxed) <= now ||
                !(slot.entry->handler == handler))
                continue;
            slot.entry->removedAt.store(now + 1, std::memory_order_release);
            list->version.store(now + 1, std::memory_order_release);
            // Compacted once the removed outnumber the rest: each change copies a few entries on average.
            if (++list->removed * 2 > list->size.load(std::memory_order_relaxed))
                list_.store(Compacted(list.get(), 0), std::memory_order_release);
            return;
        }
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
        std::shared_ptr<const List> list = list_.load(std::memory_order_acquire);
        if (!list) return;
        const uint64_t at = list->version.load(std::memory_order_acquire);
        const std::size_t n = list->size.load(std::memory_order_acquire);
        for (std::size_t i = 0; i < n; ++i) {
            const Entry& e = *list->slots[i].entry;
            if (e.In(at) && e.handler.Alive()) e.handler.Invoke(args...);
        }
    }

    // Handlers that would be called now (expired ones excluded).
    std::size_t Count() const {
        std::shared_ptr<const List> list = list_.load(std::memory_order_acquire);
        if (!list) return 0;
        const uint64_t at = list->version.load(std::memory_order_acquire);
        const std::size_t n = list->size.load(std::memory_order_acquire);
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Entry& e = *list->slots[i].entry;
            count += e.In(at) && e.handler.Alive() ? 1 : 0;
        }
        return count;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        std::shared_ptr<List> retired;  // let go after the lock (see Retired)
        std::lock_guard<std::mutex> lock(writers_);
        retired = list_.exchange(nullptr, std::memory_order_acq_rel);
    }
    const char* Name() const { return name_; }

private:
    // A subscribed handler and the list versions it belongs to: from the one that added it up to
    // (not including) the one that removed it.
    struct Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        bool In(uint64_t version) const {
            return addedAt <= version && version < removedAt.load(std::memory_order_acquire);
        }
        Handler handler;
        uint64_t addedAt = 0;
        std::atomic<uint64_t> removedAt{std::numeric_limits<uint64_t>::max()};
    };
    struct Slot {
        const void* target = nullptr;  // the handler's, beside it for the removal's scan
        std::shared_ptr<Entry> entry;
    };
    // Slots below `size` are never written again, so an emission reads them while the writer
    // fills the next one; a full list, or one mostly removed, is replaced by a compacted copy.
    struct List {
        explicit List(std::size_t n) : slots(new Slot[n]), capacity(n) {}
        std::unique_ptr<Slot[]> slots;
        const std::size_t capacity;
        std::atomic<std::size_t> size{0};
        std::atomic<uint64_t> version{0};
        std::size_t removed = 0;  // entries marked removed (writers only)
    };

    // The entries of `old` not removed (nor, on the main thread, expired: scene-object handles
    // are main-thread data) at its version, with room for `more` and as many again.
    static std::shared_ptr<List> Compacted(const List* old, std::size_t more) {
        const bool prune = engine::MainThread::IsCurrent();
        std::vector<const Slot*> kept;
        uint64_t version = 0;
        if (old) {
            version = old->version.load(std::memory_order_relaxed);
            const std::size_t n = old->size.load(std::memory_order_relaxed);
            kept.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                const Slot& slot = old->slots[i];
                if (slot.entry->In(version) && (!prune || slot.entry->handler.Alive())) kept.push_back(&slot);
            }
        }
        auto next = std::make_shared<List>(std::max<std::size_t>(4, 2 * (kept.size() + more)));
        for (std::size_t i = 0; i < kept.size(); ++i) next->slots[i] = *kept[i];
        next->size.store(kept.size(), std::memory_order_relaxed);
        next->version.store(version, std::memory_order_relaxed);
        return next;
    }

    std::atomic<std::shared_ptr<List>> list_;
    // Changes are made one at a time; emissions take no lock. Retired: a list a change replaces
    // is let go after the lock, since its last owner destroys the handlers dropped from it, and a
    // handler's function may own a listener that changes this event as it goes.
    std::mutex writers_;
    const char* name_;
};
