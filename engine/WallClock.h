// The device's calendar clock (Unix time), read by saves, daily refreshes, trusted time and
// analytics. Tests and the determinism run fix it (the --clock option): it then starts at the
// given instant and moves on with the game's unscaled time, so a run with a fixed frame time
// reads the same instants every time. Safe to read from any thread.
#pragma once

#include <cstdint>

namespace engine {

class WallClock {
public:
    static int64_t NowMilliseconds();
    static int64_t NowSeconds();
    // From now on the clock reads `unixMilliseconds` plus the unscaled game time that passes.
    static void Fix(int64_t unixMilliseconds);
    // Back to the system clock.
    static void Release();
    static bool fixed();
    // The frame loop's step of unscaled game time (TimeDriver).
    static void Advance(double unscaledSeconds);
};

}  // namespace engine
