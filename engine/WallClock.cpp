/*
 * Serves Unix time from the system clock or, once fixed, from a start instant plus the game
 * seconds added by Advance, which does nothing while the clock is released.
 */
#include "engine/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_start{0};
// Game seconds since Fix; written by the frame loop only.
std::atomic<double> g_elapsed{0};
}  // namespace

int64_t WallClock::NowMilliseconds() {
    if (g_fixed.load()) return g_start.load() + static_cast<int64_t>(std::floor(g_elapsed.load() * 1000.0));
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds down on both sides of zero: 1999 ms gives 1, and -1 ms gives -1 where plain division
// would give 0.
int64_t WallClock::NowSeconds() {
    const int64_t ms = NowMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void WallClock::Fix(int64_t unixMilliseconds) {
    g_start.store(unixMilliseconds);
    g_elapsed.store(0);
    g_fixed.store(true);
}

void WallClock::Release() { g_fixed.store(false); }

bool WallClock::fixed() { return g_fixed.load(); }

void WallClock::Advance(double unscaledSeconds) {
    if (g_fixed.load()) g_elapsed.store(g_elapsed.load() + unscaledSeconds);
}

}  // namespace engine
