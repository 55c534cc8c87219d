// Picks which requests get an injected fault. Shares are spread evenly over the faulted
// requests (a share of 0.5 hits every second one), so tests know exactly what they get.
#pragma once

#include <mutex>

#include "tools/server/ServerSettings.h"

namespace localserver {

enum class FaultKind { None, Error, Drop, Malformed };

struct FaultDecision {
    int latencyMs = 0;
    FaultKind kind = FaultKind::None;
};

class FaultInjector {
public:
    void Set(const FaultSettings& settings);
    FaultDecision Next();

private:
    static bool Hits(double share, long index);

    std::mutex mutex_;
    FaultSettings settings_;
    long index_ = 0;
};

}  // namespace localserver
