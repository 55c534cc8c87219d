// The owner of the storage objects of one record store, and the thin drivers of the storage
// reader (load: local files, then the cloud when allowed) and writer (local files, then the
// set of records waiting for the cloud).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/NakamaStorageWriter.h"

class DataReader {
public:
    explicit DataReader(std::shared_ptr<NakamaStorage> storage)
        : m_Reader(std::make_shared<NakamaStorageReader>(std::move(storage))) {}
    void Load(const std::vector<std::shared_ptr<ServerBaseData>>& datas, std::function<void()> onComplete);
    // Asks the cloud for the records of `loaded` that await its copy, when a read is allowed.
    void ReadAwaitingFromCloud(const RecordMap& loaded);

private:
    std::shared_ptr<NakamaStorageReader> m_Reader;
};

class DataWriter : public std::enable_shared_from_this<DataWriter> {
public:
    explicit DataWriter(std::shared_ptr<NakamaStorage> storage)
        : m_Storage(storage), m_Writer(std::make_shared<NakamaStorageWriter>(std::move(storage))) {}
    // Local files first (throws on failure), then the cloud-pending set.
    void Save(const RecordMap& datas);
    // The save tick's form: the records' texts are taken now and handed to the background
    // writer; the next Settle finishes it.
    void SaveInBackground(const RecordMap& datas);
    // Waits for the background save, if any: its records join the cloud-pending set, or, when
    // it failed (logged as Save logs), come back to be queued again, the reason in *failure.
    RecordMap Settle(std::string* failure);
    void Tick();
    void RemoveCloudPendingToSaveData(const std::string& key) { m_CloudPendingSaveDatas.erase(key); }
    // Settles a background save first, so that nothing joins the set after it was cleared.
    void Dispose() {
        Settle(nullptr);
        m_CloudPendingSaveDatas.clear();
    }
    const RecordMap& CloudPending() const { return m_CloudPendingSaveDatas; }
    NakamaStorageWriter& Writer() { return *m_Writer; }

private:
    std::shared_ptr<NakamaStorage> m_Storage;
    std::shared_ptr<NakamaStorageWriter> m_Writer;
    RecordMap m_CloudPendingSaveDatas;
    RecordMap m_SavingInBackground;
    std::shared_ptr<NakamaStorage::WriteBatch> m_BackgroundWrite;
};

class NakamaDataHandler {
public:
    explicit NakamaDataHandler(std::shared_ptr<INakamaServerAccess> nakama);
    ~NakamaDataHandler();
    NakamaDataHandler(const NakamaDataHandler&) = delete;
    NakamaDataHandler& operator=(const NakamaDataHandler&) = delete;

    void Load(const RecordMap& datas, std::function<void()> onComplete);
    void Save(const RecordMap& datas) { m_Writer->Save(datas); }
    // The cloud read of records that await it (when allowed), then the writer's cloud batch.
    void Tick(const RecordMap& loaded) {
        m_Reader.ReadAwaitingFromCloud(loaded);
        m_Writer->Tick();
    }
    void Dispose() { m_Writer->Dispose(); }
    std::shared_ptr<ServerBaseData> CreateFromRawData(const RecordType& type, const std::string& rawData);
    // Only objects of the save collection whose key is one of `registeredNames` become files,
    // under the registered name.
    void WriteLocalData(const std::vector<NakamaHttp::StorageObject>& newStorage, const std::vector<std::string>& registeredNames);
    void CleanLocalData();

    NakamaStorage& Storage() { return *m_NakamaStorage; }
    const std::shared_ptr<NakamaStorage>& StoragePtr() const { return m_NakamaStorage; }
    DataWriter& Writer() { return *m_Writer; }

private:
    std::shared_ptr<NakamaStorage> m_NakamaStorage;
    std::shared_ptr<DataWriter> m_Writer;
    DataReader m_Reader;
};
