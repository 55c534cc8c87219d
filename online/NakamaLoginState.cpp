#include "online/NakamaLoginState.h"

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"
#include "online/NakamaLog.h"
#include "online/NakamaUtils.h"

void NakamaLoginState::Init() {
    const std::string stored = engine::PlayerPrefs::GetString(PrefsKey, "");
    if (!stored.empty()) {
        const auto j = nlohmann::json::parse(stored, nullptr, false);
        if (j.is_object() && j.contains("_deviceID") && j["_deviceID"].is_string() && !j["_deviceID"].get<std::string>().empty()) {
            _deviceID = j["_deviceID"].get<std::string>();
            NakamaLog::LogInfo("Loaded device id: " + NakamaLog::MaskId(_deviceID));
            return;
        }
        NakamaLog::LogWarning("The stored device login state could not be read; a new device id is made.");
    }
    _deviceID = newInstallationId.empty() ? NakamaUtils::NewGuid() : newInstallationId;
    Save();
    NakamaLog::LogInfo("Created new device id: " + NakamaLog::MaskId(_deviceID));
}

void NakamaLoginState::SetDeviceID(const std::string& id) {
    _deviceID = id;
    Save();
}

void NakamaLoginState::Save() const {
    engine::PlayerPrefs::SetString(PrefsKey, nlohmann::json{{"_deviceID", _deviceID}}.dump());
    engine::PlayerPrefs::Save();
}
