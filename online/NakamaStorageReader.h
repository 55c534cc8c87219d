// Fills save records: from their local files at load, and from the cloud copies, merged by
// version and saved time (a newer cloud version wins when the local copy was saved earlier).
// A record that was not read from its file takes the cloud copy whatever its version. A text
// is read into a record whole or not at all, and a cloud copy that does not read never
// replaces the local record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "online/NakamaStorage.h"
#include "online/ServerBaseData.h"

using RecordMap = engine::OrderedMap<std::string, std::shared_ptr<ServerBaseData>>;

class NakamaStorageReader : public std::enable_shared_from_this<NakamaStorageReader> {
public:
    explicit NakamaStorageReader(std::shared_ptr<NakamaStorage> storage) : m_NakamaStorage(std::move(storage)) {}

    void ReadFromLocal(const std::vector<std::shared_ptr<ServerBaseData>>& baseDatas);
    // A new record of the kind filled from the JSON text (defaults when it is empty).
    static std::shared_ptr<ServerBaseData> CreateFromRawData(const RecordType& type, const std::string& rawData,
                                                             NakamaStorage* storage = nullptr);
    // The filling step: defaults for an empty text, else the JSON members; false when the text
    // could not be read whole (logged by name and reason; the record stays as constructed).
    static bool FillFromRawData(ServerBaseData& data, const std::string& rawData);
    // The JSON text's members into the record, all or none: false with the reason, and the
    // record as constructed, when any of them does not read.
    static bool ReadWhole(ServerBaseData& data, const std::string& json, std::string& reason);
    // A new record of the kind read whole from a non-empty JSON text; none (reason given) when
    // it does not read.
    static std::shared_ptr<ServerBaseData> TryCreateFromRawData(const RecordType& type, const std::string& json,
                                                                std::string& reason);

    bool CanReadFromCloud() const;
    NakamaStorage& Storage() const { return *m_NakamaStorage; }
    // onComplete runs once the read has ended, whatever the outcome.
    void ReadFromCloud(const RecordMap& data, std::function<void()> onComplete);

    // "2026-01-02T03:04:05.123Z" or with an offset; 0 (logged) when it does not parse.
    static int64_t ParseNakamaTimestampToUnix(const std::string& updateTimeStr);

private:
    void OnDataReadFromCloud(const std::vector<NakamaHttp::StorageObject>& storageObjects, std::function<void()> onComplete);
    void EndReading(const std::function<void()>& onComplete);

    std::shared_ptr<NakamaStorage> m_NakamaStorage;
    RecordMap m_LoadingDatas;
    bool m_ReadingFromCloud = false;
};
