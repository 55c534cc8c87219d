/*
 * Keeps a list of delayed and per-frame callbacks and runs the due ones after each frame's update.
 * Both kinds share the list and differ in their due time and in whether Update removes them.
 */
#include "online/NakamaTimer.h"

#include <algorithm>
#include <memory>

#include "engine/FrameHooks.h"
#include "engine/Time.h"

NakamaTimer::NakamaTimer() {
    // The hook holds a raw pointer to this timer, so the destructor has to remove it.
    _hookId = engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [this] { Update(); });
}

NakamaTimer::~NakamaTimer() { engine::FrameHooks::Remove(_hookId); }

void NakamaTimer::DelayedCallback(double seconds, std::function<void()> callback, std::string key) {
    _callbacks.push_back({engine::Time::unscaledTime() + seconds, std::move(callback), false, std::move(key)});
}

void NakamaTimer::UpdateCallback(std::function<void()> callback, std::string key) {
    // A due time of 0 has already passed in each frame, and the periodic mark keeps the entry
    // listed.
    _callbacks.push_back({0, std::move(callback), true, std::move(key)});
}

void NakamaTimer::CancelCallback(const std::string& key) {
    std::erase_if(_callbacks, [&](const NakamaDelayedCallback& c) { return c.Key == key; });
}

bool NakamaTimer::HasCallback(const std::string& key) const {
    return std::any_of(_callbacks.begin(), _callbacks.end(), [&](const auto& c) { return c.Key == key; });
}

double NakamaTimer::DueTime(const std::string& key) const {
    for (const auto& c : _callbacks) {
        if (c.Key == key) return c.CallbackTime;
    }
    return -1;
}

// Due entries are copied out before the first one runs, so callbacks may add or cancel entries
// without upsetting the loop. One added meanwhile waits for the next Update, even with no delay.
void NakamaTimer::Update() {
    const double now = engine::Time::unscaledTime();
    std::vector<NakamaDelayedCallback> due;
    for (auto it = _callbacks.begin(); it != _callbacks.end();) {
        if (it->CallbackTime <= now) {
            due.push_back(*it);
            if (!it->Periodic) {
                it = _callbacks.erase(it);
                continue;
            }
        }
        ++it;
    }
    // A callback may destroy this timer (a server stop); each entry runs from the copy.
    for (auto& entry : due) {
        if (entry.Callback) entry.Callback();
    }
}
