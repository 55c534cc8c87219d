// A list of subscribers called in order; subscriptions are ids, so owners can leave.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class NakamaEvent {
public:
    int Subscribe(std::function<void(Args...)> handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    // Subscribers may leave or join while it runs; each runs from a copy of the list.
    void Raise(Args... args) const {
        const auto copy = handlers_;
        for (const auto& [id, handler] : copy) {
            if (handler) handler(args...);
        }
    }
    bool Empty() const { return handlers_.empty(); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
    int lastId_ = 0;
};
