#include "server_client/ReAuthenticateGate.h"

#include <algorithm>
#include <chrono>

#include "engine/MainThread.h"

namespace NakamaHttp {

ReAuthenticateGate::ReAuthenticateGate(std::weak_ptr<INakamaCallbacks> callbacks, Clock clock)
    : state_(std::make_shared<State>()) {
    state_->callbacks = std::move(callbacks);
    state_->clock = clock ? std::move(clock) : Clock([] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    });
}

double ReAuthenticateGate::DelayFor(int failures) {
    if (failures <= 0) return 0;
    return std::min(kMaxDelaySeconds, static_cast<double>(1LL << std::min(failures - 1, 20)));
}

void ReAuthenticateGate::Request() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disposed || state_->pending) return;
        if (state_->ranSinceRenewal) ++state_->failures;
        state_->pending = true;
        state_->dueAt = state_->clock() + DelayFor(state_->failures);
    }
    PostWhenDue(state_);
}

void ReAuthenticateGate::SessionRenewed() {
    std::lock_guard lock(state_->mutex);
    state_->failures = 0;
    state_->ranSinceRenewal = false;
}

void ReAuthenticateGate::Dispose() {
    std::lock_guard lock(state_->mutex);
    state_->disposed = true;
}

double ReAuthenticateGate::NextDelaySeconds() const {
    std::lock_guard lock(state_->mutex);
    return DelayFor(state_->failures + (state_->ranSinceRenewal ? 1 : 0));
}

// Waiting is a re-post per main-loop pump: no timer thread, and nothing runs off the main thread.
void ReAuthenticateGate::PostWhenDue(std::shared_ptr<State> state) {
    engine::MainThread::Post([state] {
        std::shared_ptr<INakamaCallbacks> callbacks;
        {
            std::lock_guard lock(state->mutex);
            if (state->disposed) {
                state->pending = false;
                return;
            }
            if (state->clock() < state->dueAt) {
                PostWhenDue(state);
                return;
            }
            state->pending = false;
            state->ranSinceRenewal = true;
            callbacks = state->callbacks.lock();
        }
        if (callbacks) callbacks->ReAuthenticate();
    });
}

}  // namespace NakamaHttp
