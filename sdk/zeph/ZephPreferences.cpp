/*
 * Maps the two switches to integer preferences; the named methods fix the key, and GetBool and
 * SetBool share one coding, so they must change together.
 */
#include "sdk/zeph/ZephPreferences.h"

#include "engine/PlayerPrefs.h"

bool ZephPreferences::IsTestAdsEnabled() { return GetBool(TEST_ADS_KEY, false); }
void ZephPreferences::SetTestAdsEnabled(bool enabled) { SetBool(TEST_ADS_KEY, enabled); }
bool ZephPreferences::IsDebugModeEnabled() { return GetBool(DEBUG_MODE_KEY, false); }
void ZephPreferences::SetDebugModeEnabled(bool enabled) { SetBool(DEBUG_MODE_KEY, enabled); }

// The default takes the same coding: true becomes 1.
bool ZephPreferences::GetBool(const std::string& key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ZephPreferences::SetBool(const std::string& key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
