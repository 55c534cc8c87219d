// Writes save records: each to its local file, and in batches to the cloud (one request per
// record, one batch in flight, acknowledgements and version conflicts settled per record).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/NakamaStorageReader.h"

class NakamaStorageWriter : public std::enable_shared_from_this<NakamaStorageWriter> {
public:
    explicit NakamaStorageWriter(std::shared_ptr<NakamaStorage> storage) : m_NakamaStorage(std::move(storage)) {}

    // Each record's JSON to its file, in order, with one folder flush; throws at the first failure.
    void WriteToLocal(const std::vector<std::shared_ptr<ServerBaseData>>& datas);
    // The same through the background writer: the records' texts are taken now (a record that
    // cannot be serialised throws before anything is handed over).
    std::shared_ptr<NakamaStorage::WriteBatch> WriteToLocalInBackground(
        const std::vector<std::shared_ptr<ServerBaseData>>& datas);

    bool CanWriteToCloud() const;
    // onSuccessCallback gets the type name of each record acknowledged or handed to a re-read.
    void WriteToCloud(const std::vector<std::shared_ptr<ServerBaseData>>& data,
                      std::function<void(const std::string&)> onSuccessCallback);
    bool IsSavingToCloud() const { return m_SavingToCloud; }

private:
    void OnDataWrittenToCloud(const NakamaHttp::StorageObjectAck& ack, const std::function<void(const std::string&)>& onSuccess);
    void OnVersionMismatch(const std::string& key, const std::function<void(const std::string&)>& onSuccess);
    void OnWriteToCloudError(const std::string& key);
    void EndWriting();

    std::shared_ptr<NakamaStorage> m_NakamaStorage;
    RecordMap m_WritingDatas;
    bool m_SavingToCloud = false;
};
