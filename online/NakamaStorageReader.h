// Fills save records: from their local files at load, and from the cloud copies, merged by
// version and saved time (a newer cloud version wins when the local copy was saved earlier, or
// when the local record only holds defaults).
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
    // could not be read whole (logged).
    static bool FillFromRawData(ServerBaseData& data, const std::string& rawData);

    bool CanReadFromCloud() const;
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
