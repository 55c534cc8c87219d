// The save-record store: the registered record kinds, the records once loaded (handed out by
// type), the save queue (one entry per kind) and its flush, run by the server manager's tick.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "online/NakamaDataHandler.h"

class DataManager {
public:
    DataManager() = default;
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    void SetDataManager(std::shared_ptr<NakamaDataHandler> dataHandler);

    // Throws std::logic_error for a kind registered twice; ignored once the first load is done.
    template <class T>
    void AddDataToSystem(std::function<void()> onLoadCallback = nullptr) {
        AddDataToSystem(T::StaticType(), std::move(onLoadCallback));
    }
    void AddDataToSystem(const RecordType& type, std::function<void()> onLoadCallback);

    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::static_pointer_cast<T>(GetData(std::type_index(typeid(T))));
    }
    std::shared_ptr<ServerBaseData> GetData(std::type_index type) const;
    void ReplaceData(std::shared_ptr<ServerBaseData> newData);

    void LoadAll(std::function<void()> finishCallback);
    std::shared_ptr<ServerBaseData> CreateFromRawData(const RecordType& type, const std::string& rawData);
    void ClearOldDataAndWriteNewOne(const std::vector<NakamaHttp::StorageObject>& newStorage);
    // Flush the queue (throws when a local write fails; the queue is kept), then maybe a cloud batch.
    void Tick();
    // The frame's tick: the same, with the queue's files written by the background writer. Its
    // outcome is settled by the next tick, flush or clear (a failed write's records are queued
    // again and its error thrown then), so the frame waits only when the disk is slower than
    // a tick.
    void TickInBackground();
    // Flush only (the queue to the files and the cloud-pending set); no cloud write starts.
    void Dispose();
    void ClearData();

    // Registered kinds, in registration order.
    std::vector<std::string> RegisteredNames() const;
    const engine::OrderedMap<std::type_index, std::shared_ptr<ServerBaseData>>& DataByTypes() const { return m_DataByTypes; }
    const RecordMap& DataToSave() const { return m_DataToSave; }
    bool IsInitialized() const { return m_IsInitialized; }
    NakamaDataHandler* Handler() const { return m_DataHandler.get(); }

private:
    void OnDataLoaded(const std::shared_ptr<ServerBaseData>& data);
    void AddDataToSave(const std::shared_ptr<ServerBaseData>& data);
    void Hook(const std::shared_ptr<ServerBaseData>& data);
    void SavePendingData(bool inBackground);
    void CloudTick();
    void CleanSystem();

    RecordMap m_DatasToLoad;
    engine::OrderedMap<std::type_index, std::shared_ptr<ServerBaseData>> m_DataByTypes;
    RecordMap m_DataToSave;
    std::shared_ptr<NakamaDataHandler> m_DataHandler;
    bool m_IsInitialized = false;
    engine::OrderedMap<std::string, std::function<void()>> m_LoadDataCallbacks;
    // Lets hooks and load completions notice a store that is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
