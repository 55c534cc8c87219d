// Co-operative cancellation: a source that flips once, and tokens that waits and long operations
// poll. A default token can never be cancelled. Thread-safe.
#pragma once

#include <atomic>
#include <memory>

#include "engine/Task.h"

namespace engine {

class CancellationToken {
public:
    CancellationToken() = default;
    bool CanBeCanceled() const { return flag_ != nullptr; }
    bool IsCancellationRequested() const { return flag_ && flag_->load(std::memory_order_acquire); }
    // Throws TaskCanceled once cancellation was requested.
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw TaskCanceled();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> flag_;
};

// Copies share one flag.
class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() { flag_->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }
    CancellationToken Token() const { return CancellationToken(flag_); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine
