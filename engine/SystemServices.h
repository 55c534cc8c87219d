// Device services with a window and a headless form: clipboard (SDL's when a window exists,
// in memory otherwise), opening links (logged), internet reachability (a setting), the system
// language (the --lang option, else the environment), the application version, the debug-build
// flag and vibration (a log line).
#pragma once

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
    // Use SDL's clipboard (once a window exists) or the in-memory one.
    static void UseSystemClipboard(bool system);
};

class SystemInfo {
public:
    // Language names as the usual engines report them: "English", "Chinese",
    // "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", …, "Unknown".
    static std::string systemLanguage();
    // A code such as "en", "zh-CN", "zh-TW", "ja" (the --lang option); empty = the environment.
    static void SetLanguageOverride(std::string code);
    // The language code from the override or the LANGUAGE / LC_ALL / LC_MESSAGES / LANG variables.
    static std::string languageCode();
    static std::string LanguageNameForCode(const std::string& code);

    static std::string version();
    static void SetVersion(std::string version);
    // This engine's own version (SDKs report it beside the application's).
    static std::string engineVersion();
    static bool isDebugBuild();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Logged; nothing is opened headless.
    static void OpenURL(const std::string& url);
    static void Vibrate();
};

}  // namespace engine
