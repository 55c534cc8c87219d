// An event of the SDKs (the publisher SDK's analytics, the ad network's callbacks): a list of
// handlers that may be subscribed and raised from any thread.
//
// Design note: the handlers are an immutable list behind a mutex. Subscribing or unsubscribing
// replaces the list (copy on write); a raise takes the current list under the lock and calls it
// after releasing it, so a handler may subscribe, unsubscribe or raise again, and one added
// during a raise runs from the next raise on. `Snapshot` hands out that list for callers that
// run it later or elsewhere (the ad network's dispatch captures it when the event arrives).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    struct Entry {
        int id = 0;
        std::string name;  // who subscribed, for diagnostics
        Handler handler;
    };
    using List = std::vector<Entry>;

    // An id for Unsubscribe; an empty handler is not added (0).
    int Subscribe(Handler handler, std::string name = {}) {
        if (!handler) return 0;
        std::lock_guard lock(mutex_);
        auto list = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        list->push_back({++lastId_, std::move(name), std::move(handler)});
        list_ = std::move(list);
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::lock_guard lock(mutex_);
        if (!list_) return;
        auto list = std::make_shared<List>(*list_);
        std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        list_ = list->empty() ? nullptr : std::move(list);
    }
    // The handlers as they are now; none while nobody is subscribed.
    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }
    // Calls the handlers of a snapshot in subscription order; a handler that throws ends the call.
    static void Call(const std::shared_ptr<const List>& list, const Args&... args) {
        if (!list) return;
        for (const Entry& e : *list) e.handler(args...);
    }
    // Calls the handlers subscribed when the raise began, on this thread.
    void Raise(const Args&... args) const { Call(Snapshot(), args...); }
    std::size_t HandlerCount() const {
        std::lock_guard lock(mutex_);
        return list_ ? list_->size() : 0;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_.reset();
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    int lastId_ = 0;
};
