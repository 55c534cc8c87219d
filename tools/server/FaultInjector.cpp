/*
 * Decides under a mutex which fault, if any, the next request gets, counting from the last Set so
 * that the same settings give the same sequence.
 */
#include "tools/server/FaultInjector.h"

#include <cmath>

namespace localserver {

void FaultInjector::Set(const FaultSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
    index_ = 0;
}

bool FaultInjector::Hits(double share, long index) {
    // With a share of 0.25 the floor steps up at index 3, 7, 11 and so on.
    return std::floor((index + 1) * share) > std::floor(index * share);
}

FaultDecision FaultInjector::Next() {
    std::lock_guard<std::mutex> lock(mutex_);
    FaultDecision decision;
    // Zero means off or used up; a negative count never runs out.
    if (settings_.requests == 0) return decision;
    if (settings_.requests > 0) --settings_.requests;
    long i = index_++;
    decision.latencyMs = settings_.latencyMs;
    // When several shares hit the same index, the first in this order wins.
    if (Hits(settings_.dropShare, i)) decision.kind = FaultKind::Drop;
    else if (Hits(settings_.errorShare, i)) decision.kind = FaultKind::Error;
    else if (Hits(settings_.malformedShare, i)) decision.kind = FaultKind::Malformed;
    return decision;
}

}  // namespace localserver
