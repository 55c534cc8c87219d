// Where the save records live: one file per record kind under "NakamaLocal_<device id>" in the
// data directory, and one object per kind in the cloud collection "PlayerData". Also the two
// per-kind preference values (saved time, last-seen cloud version) and the file text handler.
//
// Design note on the local files: a tick writes each queued record's text to "<kind>.data.temp"
// and flushes it to disk, renames it over "<kind>.data", and flushes the folder once after the
// last rename. So after a crash at any moment each ".data" holds its old or its new text whole;
// a ".temp" may be cut short and is only trusted when it reads as a whole record.
// Reading: a ".data" that does not read whole (not Base64, not JSON, nested too deep, a member
// of the wrong type, a number out of range, an empty file) is kept aside as ".data.corrupt";
// then a ".temp" that reads whole is used and renamed to ".data". A record that was not read
// from its file (damaged or missing) awaits the cloud: the cloud copy, when there is one, wins
// whatever its version, and the record is not uploaded until the cloud has been asked. That
// mark is a preference, so it survives a restart while the game plays offline.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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

// What the local read of one record found.
enum class LocalRecordState { Absent, Read, Damaged };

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
    static constexpr const char* AwaitingCloudCopyPrefix = "NakamaAwaitingCloudCopy_";
    static constexpr double WriteToCloudCooldownInSeconds = 15.0;
    static constexpr double ReadFromCloudCooldownInSeconds = 15.0;

    using ReplaceDataFn = std::function<void(std::shared_ptr<ServerBaseData>)>;

    void Init(std::shared_ptr<INakamaServerAccess> nakama, std::shared_ptr<INakamaStorageEncryptionHandler> encryptionHandler);
    const std::shared_ptr<INakamaServerAccess>& Server() const { return _nakama; }

    // --- local ---
    // Reads a JSON text into the record whole, or leaves it as constructed and answers false
    // with the reason.
    using FillFn = std::function<bool(const std::string& json, std::string& reason)>;
    // Reads the record's file through `fill` (see the design note); logs names and reasons only.
    LocalRecordState ReadFromLocal(const std::string& dataKey, const FillFn& fill);

    struct LocalWrite {
        std::string dataKey;
        std::string data;  // JSON text
    };
    // Writes every record's file (see the design note). Throws (after logging) at the first
    // failure: that record's old file stays, the ones written before it stay written.
    // The saved times are set in the preferences; flushing them is the caller's (once per tick).
    void WriteAllToLocal(const std::vector<LocalWrite>& writes);
    // The same write off the frame, for the save tick: the texts are encoded and the saved times
    // set now, the preferences' text taken; the background writer (engine/FileWriter.h) writes
    // the files, flushes them and their folder, then the preferences, in that order. Every
    // local read, write and clean of the records waits for it first.
    struct WriteBatch;  // one tick's local write
    std::shared_ptr<WriteBatch> WriteAllToLocalInBackground(const std::vector<LocalWrite>& writes);
    // Waits for that write and settles it as WriteAllToLocal would have ended: the same logs,
    // and at a failure the saved times of the records not written are put back, the
    // preferences saved and the same error thrown.
    void FinishBackgroundWrite(WriteBatch& write);
    void WriteToLocal(const std::string& dataKey, const std::string& data) { WriteAllToLocal({{dataKey, data}}); }
    void CleanLocalData();
    void UpdateLastSavedUnixTime(const std::string& dataKey, int64_t unixTime);
    int64_t GetLastSavedUnixTime(const std::string& dataKey) const;
    void UpdateLastSeenVersion(const std::string& dataKey, const std::string& version);
    std::string GetLastSeenVersion(const std::string& dataKey) const;
    // The record awaits the cloud's word before it may be uploaded (see the design note). The
    // preference changes; flushing them is the caller's.
    void MarkAwaitingCloudCopy(const std::string& dataKey);
    void ClearAwaitingCloudCopy(const std::string& dataKey);
    bool IsAwaitingCloudCopy(const std::string& dataKey) const;
    bool AnyAwaitingCloudCopy() const { return !_awaitingCloudCopy.empty(); }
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
    // Fills the record from one file; false with the reason when it does not read whole.
    bool ReadRecordFile(const std::string& path, const FillFn& fill, std::string& reason);
    struct RecordFile;
    // The files of a write, and its keys and folder in `write`.
    std::vector<RecordFile> RecordFiles(const std::vector<LocalWrite>& writes, WriteBatch& write) const;
    static std::size_t WriteRecordFiles(const std::string& dataDir, const std::string& folder,
                                        const std::vector<RecordFile>& files, std::string& error);
    // Logs what a write did and throws at its failure.
    void Settle(const WriteBatch& write) const;

    std::shared_ptr<INakamaServerAccess> _nakama;
    int64_t _lastCloudWriteTimestamps = 0;
    int64_t _lastCloudReadTimestamps = 0;
    std::shared_ptr<INakamaStorageEncryptionHandler> _encryptionHandler;
    std::set<std::string> _awaitingCloudCopy;
};
