#include "online/NakamaStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Task.h"
#include "engine/Utf8.h"
#include "online/NakamaLog.h"
#include "online/NakamaUtils.h"
#include "online/TrustedTime.h"

namespace {

void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

engine::Task<void> WriteTask(std::shared_ptr<NakamaStorage> self, std::shared_ptr<NakamaHttp::NakamaHttpClient> client,
                             NakamaHttp::WriteStorageObjectsRequest request, std::string key,
                             std::function<void(const NakamaHttp::StorageObjectAck&)> onComplete,
                             std::function<void(const std::string&)> onVersionMismatch,
                             std::function<void(const std::string&)> onError) {
    bool mismatch = false;
    bool failed = false;
    try {
        NakamaHttp::StorageObjectAcks acks = co_await client->WriteStorageObjectsAsync(std::move(request));
        if (!acks.Acks || acks.Acks->empty()) {
            NakamaLog::LogError("Failed to write object, no acks received for : " + key);
            failed = true;
        } else {
            const NakamaHttp::StorageObjectAck ack = acks.Acks->front();
            self->UpdateLastSeenVersion(key, ack.Version.value_or(""));
            if (onComplete) onComplete(ack);
        }
    } catch (const NakamaHttp::ApiResponseException& e) {
        if (e.GrpcStatusCode() == 3) {
            mismatch = true;
        } else {
            NakamaLog::LogError("Failed to write. " + e.Message());
            failed = true;
        }
    } catch (const std::exception& e) {
        NakamaLog::LogError(std::string("Failed to write. ") + e.what());
        failed = true;
    }
    if (mismatch && onVersionMismatch) onVersionMismatch(key);
    if (failed && onError) onError(key);
}

engine::Task<void> ReadTask(std::shared_ptr<NakamaHttp::NakamaHttpClient> client, NakamaHttp::ReadStorageObjectsRequest request,
                            std::vector<std::string> keys,
                            std::function<void(const std::vector<NakamaHttp::StorageObject>&)> onReadCompleted,
                            std::function<void()> onError) {
    std::vector<NakamaHttp::StorageObject> objects;
    bool ok = false;
    try {
        NakamaHttp::StorageObjects answer = co_await client->ReadStorageObjectsAsync(std::move(request));
        if (answer.Objects) objects = std::move(*answer.Objects);
        ok = true;
    } catch (const NakamaHttp::ApiResponseException& e) {
        for (const auto& key : keys) NakamaLog::LogError("Failed to read object. " + key + " Reason: " + e.Message());
        NakamaLog::LogError("error code: " + NakamaStorage::GrpcStatusName(e.GrpcStatusCode()));
    } catch (const std::exception& e) {
        for (const auto& key : keys) NakamaLog::LogError("Failed to read object. " + key + " Reason: " + e.what());
    }
    if (ok) {
        if (onReadCompleted) onReadCompleted(objects);
    } else if (onError) {
        onError();
    }
}

}  // namespace

// --- Base64 handler ------------------------------------------------------------------------

std::string NakamaStorageBase64EncryptionHandler::Encrypt(const std::string& data) {
    if (data.empty()) return {};
    return engine::Base64::Encode(data);
}

std::string NakamaStorageBase64EncryptionHandler::Decrypt(const std::string& data) {
    if (data.empty()) return {};
    auto decoded = engine::Base64::Decode(data);
    if (!decoded) {
        NakamaLog::LogError("The input is not a valid Base-64 string.");
        return {};
    }
    if (!engine::Utf8::IsValid(*decoded)) {
        NakamaLog::LogError("The decoded text is not valid UTF-8.");
        return {};
    }
    return *decoded;
}

// --- local ---------------------------------------------------------------------------------

void NakamaStorage::Init(std::shared_ptr<INakamaServerAccess> nakama,
                         std::shared_ptr<INakamaStorageEncryptionHandler> encryptionHandler) {
    _nakama = std::move(nakama);
    _encryptionHandler = encryptionHandler ? std::move(encryptionHandler)
                                           : std::make_shared<NakamaStorageBase64EncryptionHandler>();
}

std::string NakamaStorage::GetFolderPath() const {
    return engine::Files::persistentDataPath() + "/" + LocalDataFolderPrefix + (_nakama ? _nakama->DeviceId() : "");
}

std::string NakamaStorage::GetFilePath(const std::string& dataKey) const { return GetFolderPath() + "/" + dataKey + ".data"; }

std::string NakamaStorage::PrefKey(const char* prefix, const std::string& dataKey) const {
    return std::string(prefix) + dataKey + "_" + (_nakama ? _nakama->DeviceId() : "");
}

std::string NakamaStorage::LoggedPath(const std::string& path) const {
    const std::string id = _nakama ? _nakama->DeviceId() : "";
    if (id.empty()) return path;
    std::string out = path;
    const auto at = out.find(std::string(LocalDataFolderPrefix) + id);
    if (at != std::string::npos) out.replace(at + std::string(LocalDataFolderPrefix).size(), id.size(), NakamaLog::MaskId(id));
    return out;
}

void NakamaStorage::LogInfo(std::string_view message, std::string_view color) {
    NakamaLog::LogInfo(std::string(StorageTag) + " " + NakamaLog::GetColoredText(message, color));
}

std::optional<std::string> NakamaStorage::TryReadRecordFile(const std::string& path) {
    auto text = engine::Files::ReadAllText(path);
    if (!text) return std::nullopt;
    if (text->empty()) return std::string();
    std::string json = _encryptionHandler->Decrypt(*text);
    if (json.empty()) return std::nullopt;
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return json;
}

std::optional<std::string> NakamaStorage::ReadFromLocal(const std::string& dataKey) {
    const std::string folder = GetFolderPath();
    const std::string path = GetFilePath(dataKey);
    const std::string temp = path + ".temp";
    if (!engine::Files::DirectoryExists(folder)) return std::nullopt;
    const bool hasData = engine::Files::FileExists(path);
    const bool hasTemp = engine::Files::FileExists(temp);
    if (!hasData && !hasTemp) return std::nullopt;
    LogInfo("Read from local: " + dataKey, ReadLocalColor);
    if (hasData) {
        if (auto json = TryReadRecordFile(path)) return json;
        std::error_code ec;
        std::filesystem::rename(path, path + ".corrupt", ec);
        NakamaLog::LogError("Unreadable save file of " + dataKey + " kept as " + LoggedPath(path) + ".corrupt" +
                            (ec ? " (could not move it: " + ec.message() + ")" : ""));
    }
    if (hasTemp) {
        if (auto json = TryReadRecordFile(temp)) {
            NakamaLog::LogWarning("Recovered " + dataKey + " from its unfinished write " + LoggedPath(temp));
            return json;
        }
    }
    return std::string();
}

void NakamaStorage::WriteToLocal(const std::string& dataKey, const std::string& data) {
    const std::string folder = GetFolderPath();
    const std::string path = GetFilePath(dataKey);
    const std::string temp = path + ".temp";
    try {
        if (!engine::Files::CreateDirectories(folder)) throw std::runtime_error("cannot create the folder " + LoggedPath(folder));
        const std::string text = _encryptionHandler->Encrypt(data);
        std::string error;
        if (!engine::Files::WriteAtomic(temp, text, 0644, &error)) {
            throw std::runtime_error("cannot write " + LoggedPath(temp) + ": " + error);
        }
        std::error_code ec;
        std::filesystem::rename(temp, path, ec);
        if (ec) throw std::runtime_error("cannot replace " + LoggedPath(path) + ": " + ec.message());
        SyncDirectory(folder);
        UpdateLastSavedUnixTime(dataKey, NakamaUtils::DeviceUnixNow());
        LogInfo("Saved to local: " + dataKey + " filepath " + LoggedPath(path), WriteLocalColor);
    } catch (const std::exception& e) {
        NakamaLog::LogError(std::string("Failed to save ") + dataKey + " locally: " + e.what());
        throw;
    }
}

void NakamaStorage::CleanLocalData() {
    const std::string folder = GetFolderPath();
    if (!engine::Files::DeleteDirectory(folder)) NakamaLog::LogError("Failed to delete the save folder " + LoggedPath(folder));
}

void NakamaStorage::UpdateLastSavedUnixTime(const std::string& dataKey, int64_t unixTime) {
    engine::PlayerPrefs::SetString(PrefKey(LastSavedTimestampPrefix, dataKey), std::to_string(unixTime));
}

int64_t NakamaStorage::GetLastSavedUnixTime(const std::string& dataKey) const {
    const std::string value = engine::PlayerPrefs::GetString(PrefKey(LastSavedTimestampPrefix, dataKey), "0");
    if (value == "0") return NakamaUtils::DeviceUnixNow();
    try {
        std::size_t used = 0;
        const long long parsed = std::stoll(value, &used);
        return used == value.size() ? parsed : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void NakamaStorage::UpdateLastSeenVersion(const std::string& dataKey, const std::string& version) {
    engine::PlayerPrefs::SetString(PrefKey(LastSeenDataVersionsPrefix, dataKey), version);
}

std::string NakamaStorage::GetLastSeenVersion(const std::string& dataKey) const {
    return engine::PlayerPrefs::GetString(PrefKey(LastSeenDataVersionsPrefix, dataKey), "");
}

// --- cloud ---------------------------------------------------------------------------------

bool NakamaStorage::IsOnline() const {
    return NakamaUtils::IsInternetReachable() && _nakama && _nakama->IsUserAuthenticated();
}

bool NakamaStorage::CanWriteToCloud(bool force) const {
    if (!IsOnline()) return false;
    if (force) return true;
    return TrustedTime::Timestamp() - _lastCloudWriteTimestamps > 14;
}

bool NakamaStorage::CanReadFromCloud(bool force) const {
    if (!IsOnline()) return false;
    if (force) return true;
    return TrustedTime::Timestamp() - _lastCloudReadTimestamps > 14;
}

void NakamaStorage::WriteToCloud(StorableObject storableObject,
                                 std::function<void(const NakamaHttp::StorageObjectAck&)> onComplete,
                                 std::function<void(const std::string&)> onVersionMismatch,
                                 std::function<void(const std::string&)> onError) {
    NakamaHttp::WriteStorageObjectsRequest request;
    request.Objects->push_back(NakamaHttp::WriteStorageObject{CollectionName, storableObject.Key, storableObject.Data,
                                                              storableObject.Version});
    LogInfo("Writing to Cloud: " + storableObject.Key, WriteCloudColor);
    _lastCloudWriteTimestamps = TrustedTime::Timestamp();
    auto client = _nakama ? _nakama->Client() : nullptr;
    if (!client) {
        NakamaLog::LogError("Failed to write. No game-server client.");
        if (onError) onError(storableObject.Key);
        return;
    }
    WriteTask(shared_from_this(), std::move(client), std::move(request), storableObject.Key, std::move(onComplete),
              std::move(onVersionMismatch), std::move(onError))
        .Forget();
}

void NakamaStorage::ReadFromCloud(std::vector<std::string> dataKeys,
                                  std::function<void(const std::vector<NakamaHttp::StorageObject>&)> onReadCompleted,
                                  std::function<void()> onError) {
    NakamaHttp::ReadStorageObjectsRequest request;
    const std::string userId = _nakama ? _nakama->UserId() : "";
    for (const auto& key : dataKeys) {
        request.ObjectIds->push_back(NakamaHttp::ReadStorageObjectId{CollectionName, key, userId});
        LogInfo("Reading from Cloud " + key, ReadCloudColor);
    }
    _lastCloudReadTimestamps = TrustedTime::Timestamp();
    auto client = _nakama ? _nakama->Client() : nullptr;
    if (!client) {
        for (const auto& key : dataKeys) NakamaLog::LogError("Failed to read object. " + key + " Reason: no game-server client");
        if (onError) onError();
        return;
    }
    ReadTask(std::move(client), std::move(request), std::move(dataKeys), std::move(onReadCompleted), std::move(onError))
        .Forget();
}

std::string NakamaStorage::GrpcStatusName(int32_t code) {
    static const char* const names[] = {"OK",
                                        "CANCELLED",
                                        "UNKNOWN",
                                        "INVALID_ARGUMENT",
                                        "DEADLINE_EXCEEDED",
                                        "NOT_FOUND",
                                        "ALREADY_EXISTS",
                                        "PERMISSION_DENIED",
                                        "RESOURCE_EXHAUSTED",
                                        "FAILED_PRECONDITION",
                                        "ABORTED",
                                        "OUT_OF_RANGE",
                                        "UNIMPLEMENTED",
                                        "INTERNAL",
                                        "UNAVAILABLE",
                                        "DATA_LOSS",
                                        "UNAUTHENTICATED"};
    if (code >= 0 && code <= 16) return names[code];
    return std::to_string(code);
}
