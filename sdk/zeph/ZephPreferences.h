// The ad network's two debug switches (test ads, verbose debug mode), kept in the engine's
// preferences as 1 (on) and 0 (off) so they stay switched across restarts.
#pragma once

#include <string>

class ZephPreferences {
public:
    static constexpr const char* TEST_ADS_KEY = "zeph_test_ads_enabled";
    static constexpr const char* DEBUG_MODE_KEY = "zeph_debug_mode_enabled";

    static bool IsTestAdsEnabled();
    static void SetTestAdsEnabled(bool enabled);
    static bool IsDebugModeEnabled();
    static void SetDebugModeEnabled(bool enabled);

    // On only when the stored integer is exactly 1.
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
};
