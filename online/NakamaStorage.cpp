/*
 * Keeps each save record in a local file and in a cloud collection, with its saved time, last-seen
 * cloud version and awaiting-cloud mark in the preferences. Both local writes share one path:
 * RecordFiles encodes the texts, WriteRecordFiles puts them on disk and Settle reports the
 * outcome. The background variant runs the middle step on the writer's thread, and
 * FinishBackgroundWrite must end it before its result is read. Cloud calls start a detached
 * coroutine that answers through callbacks. Init comes first, since local reads and writes go
 * through the handler it sets, and the device id is part of the folder and preference names.
 */
#include "online/NakamaStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Base64.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Task.h"
#include "engine/Utf8.h"
#include "online/NakamaLog.h"
#include "online/NakamaUtils.h"
#include "online/TrustedTime.h"

namespace {

// The parameters are taken by value because the task is started and forgotten: they live in the
// coroutine's frame while the caller's variables are long gone. `self` keeps the storage alive
// until the answer has been recorded.
engine::Task<void> WriteTask(std::shared_ptr<NakamaStorage> self, std::shared_ptr<NakamaHttp::NakamaHttpClient> client,
                             NakamaHttp::WriteStorageObjectsRequest request, std::string key,
                             std::function<void(const NakamaHttp::StorageObjectAck&)> onComplete,
                             std::function<void(const std::string&)> onVersionMismatch,
                             std::function<void(const std::string&)> onError) {
    bool mismatch = false;
    bool failed = false;
    try {
        NakamaHttp::StorageObjectAcks acks = co_await client->WriteStorageObjectsAsync(std::move(request));
        // One object is sent per request, so one ack is expected. An answer with no ack list, or
        // with an empty one, counts as a failure and ends in onError.
        if (!acks.Acks || acks.Acks->empty()) {
            NakamaLog::LogError("Failed to write object, no acks received for : " + key);
            failed = true;
        } else {
            const NakamaHttp::StorageObjectAck ack = acks.Acks->front();
            // The new version is stored before onComplete runs, so a callback that asks for the
            // last-seen version gets the one this write produced.
            self->UpdateLastSeenVersion(key, ack.Version.value_or(""));
            if (onComplete) onComplete(ack);
        }
    } catch (const NakamaHttp::ApiResponseException& e) {
        // Status 3, INVALID_ARGUMENT in GrpcStatusName's table, is taken as a version mismatch. It
        // is not logged here and goes to onVersionMismatch instead of onError; the other codes are
        // logged and go to onError.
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

// Reads all keys in one request. The keys are passed beside the request, which is moved into the
// call, so that a failure can still be logged once per key.
engine::Task<void> ReadTask(std::shared_ptr<NakamaHttp::NakamaHttpClient> client, NakamaHttp::ReadStorageObjectsRequest request,
                            std::vector<std::string> keys,
                            std::function<void(const std::vector<NakamaHttp::StorageObject>&)> onReadCompleted,
                            std::function<void()> onError) {
    std::vector<NakamaHttp::StorageObject> objects;
    bool ok = false;
    try {
        NakamaHttp::StorageObjects answer = co_await client->ReadStorageObjectsAsync(std::move(request));
        // An answer without an object list is still a successful read: onReadCompleted then gets
        // an empty vector, meaning that the cloud returned none of the keys.
        if (answer.Objects) objects = std::move(*answer.Objects);
        ok = true;
    } catch (const NakamaHttp::ApiResponseException& e) {
        for (const auto& key : keys) NakamaLog::LogError("Failed to read object. " + key + " Reason: " + e.Message());
        NakamaLog::LogError("error code: " + NakamaStorage::GrpcStatusName(e.GrpcStatusCode()));
    } catch (const std::exception& e) {
        for (const auto& key : keys) NakamaLog::LogError("Failed to read object. " + key + " Reason: " + e.what());
    }
    // The callbacks run outside the try block, so an exception thrown by onReadCompleted is not
    // mistaken for a failed read and does not lead to onError as well.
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

// Failure is reported as the empty text, which ReadRecordFile treats as unreadable. The UTF-8
// check matters because bytes can be valid Base64 and still not be text.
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
    // A null handler selects plain Base64, so _encryptionHandler is set after Init whatever the
    // caller passes.
    _encryptionHandler = encryptionHandler ? std::move(encryptionHandler)
                                           : std::make_shared<NakamaStorageBase64EncryptionHandler>();
}

// The path is built anew on each call from the current device id. Without a server object the
// folder is the bare prefix, "NakamaLocal_".
std::string NakamaStorage::GetFolderPath() const {
    return engine::Files::persistentDataPath() + "/" + LocalDataFolderPrefix + (_nakama ? _nakama->DeviceId() : "");
}

std::string NakamaStorage::GetFilePath(const std::string& dataKey) const { return GetFolderPath() + "/" + dataKey + ".data"; }

// The device id ends the key, so values of different ids stay apart on one machine. For a record
// "Gold" and id "abc" the saved time is under "SavedDataTimestamp_Gold_abc".
std::string NakamaStorage::PrefKey(const char* prefix, const std::string& dataKey) const {
    return std::string(prefix) + dataKey + "_" + (_nakama ? _nakama->DeviceId() : "");
}

// Masks the device id for the log. It searches for the prefix and id together and replaces the id
// alone, so the rest of the text stays readable. It also works on an error message that contains
// such a path, which is how Settle uses it.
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

// Reads one candidate file in stages (file text, decoding, then `fill`) and stops at the first
// that fails, with its reason. `fill` must leave the record as constructed on failure, because
// ReadFromLocal may call it again for the temporary file.
bool NakamaStorage::ReadRecordFile(const std::string& path, const FillFn& fill, std::string& reason) {
    const auto text = engine::Files::ReadAllText(path);
    if (!text) {
        reason = "the file cannot be read";
        return false;
    }
    // Records are never written empty; an empty file is what a crash can leave of one.
    if (text->empty()) {
        reason = "the file is empty";
        return false;
    }
    const std::string json = _encryptionHandler->Decrypt(*text);
    if (json.empty()) {
        reason = "the file is not Base64 of UTF-8 text";
        return false;
    }
    return fill(json, reason);
}

// The data file is tried first and the temporary one only if that is missing or unreadable. With a
// broken data file and a whole temporary one the state goes from Damaged to Read. With only a
// broken temporary file it stays Absent.
LocalRecordState NakamaStorage::ReadFromLocal(const std::string& dataKey, const FillFn& fill) {
    const std::string path = GetFilePath(dataKey);
    const std::string temp = path + ".temp";
    const bool hasData = engine::Files::FileExists(path);
    const bool hasTemp = engine::Files::FileExists(temp);
    LocalRecordState state = LocalRecordState::Absent;
    if (hasData || hasTemp) {
        LogInfo("Read from local: " + dataKey, ReadLocalColor);
        std::string reason;
        if (hasData && ReadRecordFile(path, fill, reason)) {
            state = LocalRecordState::Read;
        } else {
            if (hasData) {
                std::string error;
                // The unreadable file is moved away before the temporary one is tried, because a
                // recovery renames that one to this same path.
                const bool kept = engine::Files::Replace(path, path + ".corrupt", &error);
                NakamaLog::LogError("Data " + dataKey + " could not be read: " + reason + "; the file is kept as " +
                                    LoggedPath(path) + ".corrupt" + (kept ? "" : " (could not move it: " + error + ")"));
                state = LocalRecordState::Damaged;
            }
            std::string tempReason;
            if (hasTemp && ReadRecordFile(temp, fill, tempReason)) {
                engine::Files::Replace(temp, path);
                // Flushing the folder makes the rename itself durable, as after a normal write.
                engine::Files::SyncDirectory(GetFolderPath());
                NakamaLog::LogWarning("Recovered " + dataKey + " from its unfinished write " + LoggedPath(temp));
                state = LocalRecordState::Read;
            }
        }
    }
    // A record not read from disk is marked in memory and in the preferences. One that was read
    // may still carry a mark from an earlier run, so it is loaded into the set here;
    // IsAwaitingCloudCopy looks at the set alone.
    if (state != LocalRecordState::Read) {
        MarkAwaitingCloudCopy(dataKey);
    } else if (engine::PlayerPrefs::GetInt(PrefKey(AwaitingCloudCopyPrefix, dataKey), 0) != 0) {
        _awaitingCloudCopy.insert(dataKey);
    }
    return state;
}

struct NakamaStorage::RecordFile {
    std::string temp, path, text;
};

// The steps of a tick's local write, on whichever thread writes: each file through its
// temporary name, then one flush of the folder makes every rename durable. The count written;
// the first failure's reason (paths unmasked) in `error`.
std::size_t NakamaStorage::WriteRecordFiles(const std::string& dataDir, const std::string& folder,
                                            const std::vector<RecordFile>& files, std::string& error) {
    // The folder's name holds the device id, which signs the player in: neither the data
    // folder's listing nor the save folder is for other users.
    if (!engine::Files::EnsurePrivateDirectory(dataDir) || !engine::Files::EnsurePrivateDirectory(folder)) {
        error = "cannot create the folder " + folder;
        return 0;
    }
    std::size_t done = 0;
    for (const auto& file : files) {
        // The order is essential: the text is on disk before the rename gives it the real name, so
        // a crash between the two leaves the old data file in place. Mode 0600 limits the file to
        // its owner.
        if (!engine::Files::WriteAndSync(file.temp, file.text, 0600, &error) ||
            !engine::Files::Replace(file.temp, file.path, &error))
            break;
        // Writing stops at the first failure, so `done` is both the count of files written and the
        // index of the one that failed. The callers rely on this.
        ++done;
    }
    // Also done after a partial failure, since the files renamed before it are reported as saved.
    if (done > 0) engine::Files::SyncDirectory(folder);
    return done;
}

// The state of one write, shared by the thread that starts it and the writer's thread. `keys` and
// `oldTimes` run parallel to the file list, so index i means the same record in each.
struct NakamaStorage::WriteBatch {
    engine::FileWriter::Ticket ticket = 0;
    std::vector<std::string> keys;
    std::string folder;
    std::string savedTime;
    // Each record's saved time before this write, to put back when it is not written.
    std::vector<std::optional<std::string>> oldTimes;
    // Set on the writer's thread, read once the ticket is done.
    std::size_t done = 0;
    std::string error;
    bool prefsFailed = false;
    std::string prefsError;
};

void NakamaStorage::WriteAllToLocal(const std::vector<LocalWrite>& writes) {
    if (writes.empty()) return;
    // After the background writer's files, never beside them.
    engine::FileWriter::Drain();
    WriteBatch write;
    const auto files = RecordFiles(writes, write);
    write.done = WriteRecordFiles(engine::Files::persistentDataPath(), write.folder, files, write.error);
    const int64_t now = NakamaUtils::DeviceUnixNow();
    // Only the records that reached the disk get a new saved time. This must come before Settle,
    // which throws when one of them failed.
    for (std::size_t i = 0; i < write.done; ++i) UpdateLastSavedUnixTime(write.keys[i], now);
    Settle(write);
}

// Encodes the texts and fixes the folder on the calling thread, so the later disk work needs
// neither the handler nor the server object.
std::vector<NakamaStorage::RecordFile> NakamaStorage::RecordFiles(const std::vector<LocalWrite>& writes,
                                                                  WriteBatch& write) const {
    write.folder = GetFolderPath();
    std::vector<RecordFile> files;
    files.reserve(writes.size());
    for (const auto& w : writes) {
        std::string path = write.folder + "/" + w.dataKey + ".data";
        // Braced initializers are evaluated from left to right, so the temporary name is built
        // from `path` before `path` is moved from.
        files.push_back({path + ".temp", std::move(path), _encryptionHandler->Encrypt(w.data)});
        write.keys.push_back(w.dataKey);
    }
    return files;
}

// Returns null when there is nothing to write, so check the result before passing it to
// FinishBackgroundWrite, which takes a reference.
std::shared_ptr<NakamaStorage::WriteBatch> NakamaStorage::WriteAllToLocalInBackground(
    const std::vector<LocalWrite>& writes) {
    if (writes.empty()) return nullptr;
    auto write = std::make_shared<WriteBatch>();
    auto files = RecordFiles(writes, *write);
    // The saved times are set now, on this thread, so that the preferences keep their order.
    write->savedTime = std::to_string(NakamaUtils::DeviceUnixNow());
    for (const auto& key : write->keys) {
        const std::string pref = PrefKey(LastSavedTimestampPrefix, key);
        // Having no saved time is remembered as nullopt, apart from an empty string, so that a
        // rollback deletes the key instead of storing a value.
        write->oldTimes.push_back(engine::PlayerPrefs::HasKey(pref)
                                      ? std::optional<std::string>(engine::PlayerPrefs::GetString(pref))
                                      : std::nullopt);
        engine::PlayerPrefs::SetString(pref, write->savedTime);
    }
    // The preferences' text is taken after the loop above, so it already holds the new saved
    // times. The job owns all it needs: the files, the data folder's path and a share of the
    // batch, which therefore outlives a caller that drops its pointer.
    write->ticket =
        engine::FileWriter::Post([write, files = std::move(files), dataDir = engine::Files::persistentDataPath(),
                                  prefs = engine::PlayerPrefs::TakeUnsaved()] {
            write->done = WriteRecordFiles(dataDir, write->folder, files, write->error);
            // After a failure the preferences wait for the saved times to be put back.
            if (prefs && write->done == files.size())
                write->prefsFailed = !engine::PreferenceStore::Write(*prefs, &write->prefsError);
        });
    return write;
}

// The fields set by the writer may be read only after Wait returns. The two failure branches
// exclude each other, because the preferences are written only when every file was.
void NakamaStorage::FinishBackgroundWrite(WriteBatch& write) {
    engine::FileWriter::Wait(write.ticket);
    if (write.prefsFailed) {
        engine::Log::Warning("Preferences could not be saved: " + write.prefsError);
        // The text was already taken from the preferences, so they are marked again for a later
        // save to write them.
        engine::PlayerPrefs::MarkUnsaved();
    }
    if (write.done < write.keys.size()) {
        // Rolls back from the first record not written. With three records and a failure at the
        // second, `done` is 1: record 0 keeps its new time, and records 1 and 2 get their old ones
        // back.
        for (std::size_t i = write.done; i < write.keys.size(); ++i) {
            const std::string pref = PrefKey(LastSavedTimestampPrefix, write.keys[i]);
            // Unless a later write has set it since.
            if (engine::PlayerPrefs::GetString(pref) != write.savedTime) continue;
            if (write.oldTimes[i])
                engine::PlayerPrefs::SetString(pref, *write.oldTimes[i]);
            else
                engine::PlayerPrefs::DeleteKey(pref);
        }
        // The text handed over was not written: the saved times of the files that were, now.
        engine::PlayerPrefs::MarkUnsaved();
        engine::PlayerPrefs::Save();
    }
    // Last, because it throws after a failure and the rollback must be complete by then.
    Settle(write);
}

// Ends both kinds of write the same way: logs the written prefix, then logs and throws for the
// first record not written. If the folder could not be created, `done` is 0 and the first record
// is named.
void NakamaStorage::Settle(const WriteBatch& write) const {
    // The level is tested once here so that no paths are built and masked for messages that would
    // not be shown.
    if (NakamaLog::logLevel <= 0) {
        for (std::size_t i = 0; i < write.done; ++i)
            LogInfo("Saved to local: " + write.keys[i] + " filepath " +
                        LoggedPath(write.folder + "/" + write.keys[i] + ".data"),
                    WriteLocalColor);
    }
    if (write.done == write.keys.size()) return;
    const std::string& failed = write.keys[write.done];
    NakamaLog::LogError("Failed to save " + failed + " locally: " + LoggedPath(write.error));
    throw std::runtime_error("Failed to save " + failed + " locally");
}

void NakamaStorage::CleanLocalData() {
    const std::string folder = GetFolderPath();
    if (!engine::Files::DeleteDirectory(folder)) NakamaLog::LogError("Failed to delete the save folder " + LoggedPath(folder));
}

void NakamaStorage::UpdateLastSavedUnixTime(const std::string& dataKey, int64_t unixTime) {
    engine::PlayerPrefs::SetString(PrefKey(LastSavedTimestampPrefix, dataKey), std::to_string(unixTime));
}

// A record with no saved time, or with "0", counts as saved right now. Text that is not wholly a
// number gives 0, the oldest time: for "1700000000x" stoll uses 10 of 11 characters, so the result
// is 0. Empty or overflowing text makes stoll throw and gives 0 too.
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

void NakamaStorage::MarkAwaitingCloudCopy(const std::string& dataKey) {
    _awaitingCloudCopy.insert(dataKey);
    engine::PlayerPrefs::SetInt(PrefKey(AwaitingCloudCopyPrefix, dataKey), 1);
}

// A record that is not in the set is left alone, which spares the preferences a needless change.
void NakamaStorage::ClearAwaitingCloudCopy(const std::string& dataKey) {
    if (_awaitingCloudCopy.erase(dataKey) == 0) return;
    engine::PlayerPrefs::DeleteKey(PrefKey(AwaitingCloudCopyPrefix, dataKey));
}

bool NakamaStorage::IsAwaitingCloudCopy(const std::string& dataKey) const { return _awaitingCloudCopy.count(dataKey) != 0; }

// --- cloud ---------------------------------------------------------------------------------

bool NakamaStorage::IsOnline() const {
    return NakamaUtils::IsInternetReachable() && _nakama && _nakama->IsUserAuthenticated();
}

bool NakamaStorage::CanWriteToCloud(bool force) const {
    if (!IsOnline()) return false;
    if (force) return true;
    // In whole seconds, 14 since the last write is still refused and 15 is allowed. `force` skips
    // this wait but not the online check above.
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
    // The wait starts with the attempt, before the client is checked, so a failed write also holds
    // back the next unforced one.
    _lastCloudWriteTimestamps = TrustedTime::Timestamp();
    auto client = _nakama ? _nakama->Client() : nullptr;
    if (!client) {
        NakamaLog::LogError("Failed to write. No game-server client.");
        // Without a client the callback runs inside this call, before it returns. Callers must
        // have their state ready beforehand.
        if (onError) onError(storableObject.Key);
        return;
    }
    // shared_from_this requires that the storage is owned by a shared_ptr. The key can still be
    // read here because the request holds its own copy.
    WriteTask(shared_from_this(), std::move(client), std::move(request), storableObject.Key, std::move(onComplete),
              std::move(onVersionMismatch), std::move(onError))
        .Forget();
}

void NakamaStorage::ReadFromCloud(std::vector<std::string> dataKeys,
                                  std::function<void(const std::vector<NakamaHttp::StorageObject>&)> onReadCompleted,
                                  std::function<void()> onError) {
    NakamaHttp::ReadStorageObjectsRequest request;
    // Cloud objects are addressed by collection, key and user id, unlike the local files, which go
    // by device id.
    const std::string userId = _nakama ? _nakama->UserId() : "";
    for (const auto& key : dataKeys) {
        request.ObjectIds->push_back(NakamaHttp::ReadStorageObjectId{CollectionName, key, userId});
        LogInfo("Reading from Cloud " + key, ReadCloudColor);
    }
    _lastCloudReadTimestamps = TrustedTime::Timestamp();
    auto client = _nakama ? _nakama->Client() : nullptr;
    if (!client) {
        for (const auto& key : dataKeys) NakamaLog::LogError("Failed to read object. " + key + " Reason: no game-server client");
        // As in WriteToCloud, this callback runs before the call returns.
        if (onError) onError();
        return;
    }
    ReadTask(std::move(client), std::move(request), std::move(dataKeys), std::move(onReadCompleted), std::move(onError))
        .Forget();
}

std::string NakamaStorage::GrpcStatusName(int32_t code) {
    // The position in the table is the status code, so the order must not change. Code 14 gives
    // "UNAVAILABLE"; codes outside 0 to 16, such as 17, come back as their number.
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
