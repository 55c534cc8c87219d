#include "sdk/zeph/ZephSignalsHelper.h"

#include <exception>

#include "engine/JsonLimits.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "platform/CorvaneBrumeAnalytics.h"

std::string ZephSignalsHelper::GetString(const std::string& key) {
    try {
        return engine::PlayerPrefs::GetString(key);
    } catch (const std::exception&) {
        return {};
    }
}

void ZephSignalsHelper::SetString(const std::string& key, const std::string& value) {
    try {
        engine::PlayerPrefs::SetString(key, value);
    } catch (const std::exception&) {
    }
}

int ZephSignalsHelper::GetInt(const std::string& key, int defaultValue) {
    try {
        return engine::PlayerPrefs::GetInt(key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void ZephSignalsHelper::SetInt(const std::string& key, int value) {
    try {
        engine::PlayerPrefs::SetInt(key, value);
    } catch (const std::exception&) {
    }
}

nlohmann::json ZephSignalsHelper::GetJson(const std::string& key) {
    const std::string text = GetString(key);
    if (text.empty() || text.size() > MaxStoredBytes) return nlohmann::json(nlohmann::json::value_t::discarded);
    return engine::ParseJsonWithinLimit(text);
}

std::string ZephSignalsHelper::NowText() {
    return DateTimeExtension::ToIsoFormat(engine::WallClock::NowMilliseconds());
}
