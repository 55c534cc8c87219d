// A Unix time that does not follow the device clock once synchronised: fetched from the
// trusted-time server at start and every 14400 counted seconds, advanced between fetches by
// the seconds counted locally. It counts unscaled real time, so it neither stops while the game
// is paused nor runs fast at battle speed. One clock for the whole game (static state); the
// per-frame step is installed on the frame hooks by Install.
#pragma once

#include <cstdint>
#include <string>

#include "engine/TimeSpan.h"

class TrustedTime {
public:
    static constexpr double ServerRefreshInSec = 14400.0;

    // Full URL of the time route; empty: no fetch (the clock runs on the device time).
    static inline std::string ServerEndpoint;
    // Sets ServerEndpoint; a new non-empty route is asked at the next frame (the server layer
    // hands it over once its server has answered, and takes it back while none can be reached).
    static void UseEndpoint(const std::string& url);
    static inline bool Trusted = false;
    static inline bool DebugUsed = false;

    // Resets the clock and adds the per-frame step; nothing when already installed.
    static bool Installed() { return _hookId >= 0; }
    static void Install();
    // Removes the per-frame step (tests, shutdown).
    static void Uninstall();
    // The per-frame step with this frame's unscaled delta.
    static void Update(double unscaledDelta);

    static int64_t Timestamp();
    static int64_t TimestampFromNow(int64_t seconds) { return Timestamp() + seconds; }
    static int64_t TimestampFromNow(engine::TimeSpan duration);
    // The UTC date-time of the timestamp in a .NET-style pattern (yyyy MM dd HH mm ss).
    static std::string ToString(int64_t timestamp, const std::string& pattern);
    static std::string GetRemainingTimeFormatted(int64_t futureTimestamp, const std::string& pattern);
    static bool IsExpired(int64_t futureTimestamp) { return futureTimestamp < Timestamp(); }

    static void ResetTime();
    static void DEBUG_addTime(engine::TimeSpan duration);
    static void DEBUG_addHours(int32_t hours);
    static void DEBUG_resetTime();

    // Reads a server answer; false (and the clock unchanged) when it is not a usable time.
    static bool ApplyServerAnswer(const std::string& body);

private:
    // Double, not float: a float sum of 1/60 s steps drifts by minutes over four hours.
    static inline double _localSecs = 0;
    static inline int64_t _epochSecs = 0;
    static inline int _hookId = -1;
};
