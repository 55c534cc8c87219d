// Where the save records live: one file per record kind under "NakamaLocal_<device id>" in the
// data directory, and one object per kind in the cloud collection "PlayerData". Also the two
// per-kind preference values (saved time, last-seen cloud version) and the file text handler.
//
// Design note on the local files: a write puts the whole new text into "<kind>.data.temp"
// atomically (written, flushed, renamed into place), then renames it over "<kind>.data" and
// flushes the folder. So after a crash at any moment the ".data" holds the old or the new text,
// and a ".temp" that exists is always complete. A ".data" that cannot be read is kept aside as
// ".data.corrupt" and a ".temp" is tried before the record falls back to its defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "online/INakamaServerAccess.h"
#include "server_client/ApiStorageRecords.h"

class INakamaStorageEncryptionHandler {
public:
    virtual ~INakamaStorageEncryptionHandler() = default;
    // File text to JSON text; the empty text when it cannot be decoded.
    virtual std::string Decrypt(const std::string& data) = 0;
    // JSON text to file text.
    virtual std::string Encrypt(const std::string& data) = 0;
};

// Plain Base64 of the UTF-8 bytes.
class NakamaStorageBase64EncryptionHandler final : public INakamaStorageEncryptionHandler {
public:
    std::string Decrypt(const std::string& data) override;
    std::string Encrypt(const std::string& data) override;
};

struct StorableObject {
    std::string Key;
    std::string Data;     // JSON to send
    std::string Version;  // expected version, empty when none was seen
};

class ServerBaseData;

class NakamaStorage : public std::enable_shared_from_this<NakamaStorage> {
public:
    static constexpr const char* StorageTag = "<color=cyan>[Storage]</color>";
    static constexpr const char* ReadLocalColor = "green";
    static constexpr const char* WriteLocalColor = "orange";
    static constexpr const char* ReadCloudColor = "lime";
    static constexpr const char* WriteCloudColor = "yellow";
    static constexpr const char* ErrorColor = "red";
    static constexpr const char* CollectionName = "PlayerData";
    static constexpr const char* LocalDataFolderPrefix = "NakamaLocal_";
    static constexpr const char* LastSeenDataVersionsPrefix = "NakamaLastSeenCloudVersions_";
    static constexpr const char* LastSavedTimestampPrefix = "SavedDataTimestamp_";
    static constexpr double WriteToCloudCooldownInSeconds = 15.0;
    static constexpr double ReadFromCloudCooldownInSeconds = 15.0;

    using ReplaceDataFn = std::function<void(std::shared_ptr<ServerBaseData>)>;

    void Init(std::shared_ptr<INakamaServerAccess> nakama, std::shared_ptr<INakamaStorageEncryptionHandler> encryptionHandler);
    const std::shared_ptr<INakamaServerAccess>& Server() const { return _nakama; }

    // --- local ---
    // The record's JSON text; nullopt when nothing is stored; the empty text when nothing
    // readable is stored (the record then takes its defaults).
    std::optional<std::string> ReadFromLocal(const std::string& dataKey);
    // Throws (after logging) when the file cannot be written; the old file then stays.
    // The saved time is set in the preferences; flushing them is the caller's (once per tick).
    void WriteToLocal(const std::string& dataKey, const std::string& data);
    void CleanLocalData();
    void UpdateLastSavedUnixTime(const std::string& dataKey, int64_t unixTime);
    int64_t GetLastSavedUnixTime(const std::string& dataKey) const;
    void UpdateLastSeenVersion(const std::string& dataKey, const std::string& version);
    std::string GetLastSeenVersion(const std::string& dataKey) const;
    static void LogInfo(std::string_view message, std::string_view color);

    std::string GetFolderPath() const;
    std::string GetFilePath(const std::string& dataKey) const;

    // --- cloud ---
    bool CanWriteToCloud(bool force) const;
    bool CanReadFromCloud(bool force) const;
    // One request; exactly one callback follows (on the main thread).
    void WriteToCloud(StorableObject storableObject, std::function<void(const NakamaHttp::StorageObjectAck&)> onComplete,
                      std::function<void(const std::string&)> onVersionMismatch,
                      std::function<void(const std::string&)> onError);
    void ReadFromCloud(std::vector<std::string> dataKeys,
                       std::function<void(const std::vector<NakamaHttp::StorageObject>&)> onReadCompleted,
                       std::function<void()> onError);

    // How a winning cloud copy enters the record store (set by the store).
    ReplaceDataFn ReplaceData;

    int64_t LastCloudWriteTimestamp() const { return _lastCloudWriteTimestamps; }
    int64_t LastCloudReadTimestamp() const { return _lastCloudReadTimestamps; }

    // The name of a gRPC status code (UNAVAILABLE ...), or its number.
    static std::string GrpcStatusName(int32_t code);

private:
    bool IsOnline() const;
    std::string PrefKey(const char* prefix, const std::string& dataKey) const;
    std::string LoggedPath(const std::string& path) const;
    // The JSON text of one file, or nullopt when the file does not hold a readable record.
    std::optional<std::string> TryReadRecordFile(const std::string& path);

    std::shared_ptr<INakamaServerAccess> _nakama;
    int64_t _lastCloudWriteTimestamps = 0;
    int64_t _lastCloudReadTimestamps = 0;
    std::shared_ptr<INakamaStorageEncryptionHandler> _encryptionHandler;
};
