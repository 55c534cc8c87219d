// Small platform services of the server layer: GUID texts, the device clock and its UTC
// offset and internet reachability. The clock and reachability can be replaced
// (tests, a platform backend); the defaults read the system.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class ELoginType : int32_t;
class NakamaAuthProvider;
class INakamaServerAccess;

class NakamaUtils {
public:
    // 36 characters, hyphenated, lower case (random version 4).
    static std::string NewGuid();
    // Seeded, NewGuid gives the same ids in the same order on every run (the --seed option);
    // nullopt: fresh random ids again.
    static void SeedGuids(std::optional<uint64_t> seed);

    // Device clock, Unix seconds (UTC): engine::WallClock unless replaced.
    static int64_t DeviceUnixNow();
    // Whole-hour part of the device's offset from UTC, truncated toward zero (+5:30 gives 5).
    static int32_t UtcOffsetHours();
    // Offset in minutes east of UTC as the device reports it.
    static int32_t UtcOffsetMinutes();
    static int32_t HoursOfOffset(int32_t offsetMinutes) { return offsetMinutes / 60; }

    static bool IsInternetReachable();

    // Replacements; an empty function restores the system's.
    static void SetDeviceClock(std::function<int64_t()> clock);
    static void SetUtcOffsetMinutes(std::function<int32_t()> offset);
    static void SetReachability(std::function<bool()> reachable);

    // The provider of a login type; std::out_of_range naming "loginType" for any other value.
    static std::shared_ptr<NakamaAuthProvider> ToNakamaAuthProvider(ELoginType loginType, std::shared_ptr<INakamaServerAccess> server);

    // True for "localhost", "::1" and 127.x.y.z.
    static bool IsLoopbackHost(std::string_view host);
};
