// The server layer's log: every line carries the "[Nakama] " prefix and passes a level gate
// (0 shows everything, 1 warnings and errors, 2 errors only, 3 or more nothing).
#pragma once

#include <string>
#include <string_view>

class NakamaLog {
public:
    static inline int logLevel = 0;

    static void LogInfo(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Colour tags are for the editor console only; the text stays as it is.
    static std::string GetColoredText(std::string_view text, std::string_view color);
    // The device id signs the player in, so logs show only its first characters.
    static std::string MaskId(std::string_view id);
};
