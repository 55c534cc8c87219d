// Callbacks after a delay, or every frame, on the unscaled real-time clock. Driven by one
// frame hook while it lives. Entries carry a key so that a kind of callback (a pending
// re-authentication) can be cancelled as a whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct NakamaDelayedCallback {
    double CallbackTime = 0;  // unscaled seconds since start
    std::function<void()> Callback;
    bool Periodic = false;
    std::string Key;
};

class NakamaTimer {
public:
    NakamaTimer();
    ~NakamaTimer();
    NakamaTimer(const NakamaTimer&) = delete;
    NakamaTimer& operator=(const NakamaTimer&) = delete;

    void DelayedCallback(double seconds, std::function<void()> callback, std::string key = {});
    void UpdateCallback(std::function<void()> callback, std::string key = {});
    // Removes every entry of that key.
    void CancelCallback(const std::string& key);
    bool HasCallback(const std::string& key) const;
    // The time the first entry of that key is due; a negative number when there is none.
    double DueTime(const std::string& key) const;

    // The per-frame step: runs the entries due now, in list order (the hook calls it).
    void Update();

private:
    std::vector<NakamaDelayedCallback> _callbacks;
    int _hookId = -1;
};
