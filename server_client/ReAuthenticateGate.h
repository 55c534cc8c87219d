// Turns "the server said not authenticated" answers into calls of INakamaCallbacks::
// ReAuthenticate, posted to the main thread and never awaited. At most one is pending at a
// time: answers that arrive while one waits join it. A re-authentication that is followed by
// another refusal before any sign-in succeeded counts as failed, and each failure in a row
// doubles the wait before the next one (1 s, 2 s ... up to 60 s), so a wrong server key cannot
// become a busy loop. A successful sign-in through the client resets the count.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "server_client/INakamaCallbacks.h"

namespace NakamaHttp {

class ReAuthenticateGate {
public:
    using Clock = std::function<double()>;  // monotonic seconds

    explicit ReAuthenticateGate(std::weak_ptr<INakamaCallbacks> callbacks, Clock clock = {});

    // Any thread.
    void Request();
    void SessionRenewed();
    // No further calls reach the callbacks.
    void Dispose();

    // The wait the next Request would get (tests, diagnostics).
    double NextDelaySeconds() const;
    static constexpr double kMaxDelaySeconds = 60;

private:
    struct State {
        std::mutex mutex;
        std::weak_ptr<INakamaCallbacks> callbacks;
        Clock clock;
        bool pending = false;
        bool ranSinceRenewal = false;
        bool disposed = false;
        int failures = 0;
        double dueAt = 0;
    };
    static double DelayFor(int failures);
    static void PostWhenDue(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace NakamaHttp
