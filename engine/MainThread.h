// The main thread's work queue: anything may be posted from any thread; the frame loop pumps
// it once per frame. Posting from the main thread still waits for the next pump (never inline),
// so callers can rely on "not inside this call"; use RunOrPost for "inline when on main".
#pragma once

#include <functional>

namespace engine {

class MainThread {
public:
    // Marks the calling thread as the main thread (the frame loop does this at start).
    static void Bind();
    static bool IsCurrent();
    static void Post(std::function<void()> work);
    // Runs now when called on the main thread, otherwise posts.
    static void RunOrPost(std::function<void()> work);
    // Runs everything posted before this call began (work posted while pumping waits for the
    // next pump). Returns how many items ran. Called by the frame loop on the main thread.
    static int Pump();
    // Pumps until no thread pool has work and the queue is empty, or until `limitMs` passed
    // (so work left spinning cannot hold the caller). True when everything settled.
    static bool Settle(int limitMs);
    // Drops everything queued (tests, shutdown).
    static void Clear();
};

}  // namespace engine
