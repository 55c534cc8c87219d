#include "online/NakamaLoginState.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/PlayerPrefs.h"
#include "online/NakamaLog.h"
#include "online/NakamaStorage.h"
#include "online/NakamaUtils.h"

namespace {

std::optional<std::string> FromPreferences() {
    const std::string stored = engine::PlayerPrefs::GetString(NakamaLoginState::PrefsKey, "");
    if (stored.empty()) return std::nullopt;
    const auto j = engine::ParseJsonWithinLimit(stored);
    if (j.is_object() && j.contains("_deviceID") && j["_deviceID"].is_string()) {
        std::string id = j["_deviceID"].get<std::string>();
        if (NakamaLoginState::IsDeviceId(id)) return id;
    }
    NakamaLog::LogWarning("The stored device login state could not be read.");
    return std::nullopt;
}

std::optional<std::string> FromFile() {
    auto text = engine::Files::ReadAllText(engine::Files::PathInData(NakamaLoginState::FileName));
    if (!text) return std::nullopt;
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    if (NakamaLoginState::IsDeviceId(*text)) return *text;
    NakamaLog::LogWarning("The device id file could not be read.");
    return std::nullopt;
}

// The id of the save folder written last, when there is one.
std::optional<std::string> FromSaveFolders() {
    const std::string prefix = NakamaStorage::LocalDataFolderPrefix;
    std::optional<std::string> best;
    std::filesystem::file_time_type newest{};
    for (const auto& name : engine::Files::List(engine::Files::persistentDataPath())) {
        if (name.rfind(prefix, 0) != 0 || !NakamaLoginState::IsDeviceId(name.substr(prefix.size()))) continue;
        const auto path = std::filesystem::path(engine::Files::PathInData(name));
        if (!engine::Files::DirectoryExists(path)) continue;
        std::error_code ec;
        const auto written = std::filesystem::last_write_time(path, ec);
        if (ec) continue;
        if (!best || written > newest) {
            best = name.substr(prefix.size());
            newest = written;
        }
    }
    return best;
}

}  // namespace

bool NakamaLoginState::IsDeviceId(const std::string& text) {
    // What this game makes is a GUID; an id given for tests is a word of the same alphabet.
    if (text.empty() || text.size() > 64) return false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

void NakamaLoginState::Init() {
    const auto stored = FromPreferences();
    const auto file = FromFile();
    if (stored) {
        _deviceID = *stored;
        NakamaLog::LogInfo("Loaded device id: " + NakamaLog::MaskId(_deviceID));
        if (file != stored) Save();
        return;
    }
    if (file) {
        _deviceID = *file;
        NakamaLog::LogWarning("Recovered the device id " + NakamaLog::MaskId(_deviceID) + " from its own file.");
    } else if (const auto folder = FromSaveFolders()) {
        _deviceID = *folder;
        NakamaLog::LogWarning("Recovered the device id " + NakamaLog::MaskId(_deviceID) + " from its save folder.");
    } else {
        _deviceID = newInstallationId.empty() ? NakamaUtils::NewGuid() : newInstallationId;
        NakamaLog::LogInfo("Created new device id: " + NakamaLog::MaskId(_deviceID));
    }
    Save();
}

void NakamaLoginState::SetDeviceID(const std::string& id) {
    _deviceID = id;
    Save();
}

void NakamaLoginState::Save() const {
    engine::PlayerPrefs::SetString(PrefsKey, nlohmann::json{{"_deviceID", _deviceID}}.dump());
    engine::PlayerPrefs::Save();
    std::string error;
    if (!engine::Files::WriteAtomic(engine::Files::PathInData(FileName), _deviceID + "\n", 0600, &error)) {
        NakamaLog::LogError("The device id could not be kept in its file: " + error);
    }
}

void NakamaLoginState::Delete() {
    engine::PlayerPrefs::DeleteKey(PrefsKey);
    engine::PlayerPrefs::Save();
    engine::Files::DeleteFile(engine::Files::PathInData(FileName));
}
