// Small platform services of the server layer: GUID texts, the device clock and its UTC
// offset, internet reachability and strict Base64. The clock and reachability can be replaced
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

    // Device clock, Unix seconds (UTC).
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

    // RFC 4648 Base64 with padding, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    // Strict: the alphabet, padding only at the end, length a multiple of 4; nullopt otherwise.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // The provider of a login type; std::out_of_range naming "loginType" for any other value.
    static std::shared_ptr<NakamaAuthProvider> ToNakamaAuthProvider(ELoginType loginType, std::shared_ptr<INakamaServerAccess> server);

    // True for "localhost", "::1" and 127.x.y.z.
    static bool IsLoopbackHost(std::string_view host);
};
