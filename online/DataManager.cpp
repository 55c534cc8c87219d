/*
 * Keeps the registered record kinds, the loaded records and the queue of records waiting to be
 * written. LoadAll moves the registered records into the by-type map and hooks each one, so that
 * its OnSave puts it in the queue; the ticks then flush the queue and give the data handler its
 * cloud turn. Kinds must be registered before the first load finishes. Callbacks given away hold a
 * weak reference to `m_Alive` and do nothing once the store is gone.
 */
#include "online/DataManager.h"

#include <stdexcept>

DataManager::~DataManager() {
    *m_Alive = false;
    // Records are shared and may outlive the store, while their hooks point back to it.
    for (auto& [type, data] : m_DataByTypes) data->OnSave = nullptr;
}

void DataManager::SetDataManager(std::shared_ptr<NakamaDataHandler> dataHandler) {
    m_DataHandler = std::move(dataHandler);
    if (!m_DataHandler) return;
    std::weak_ptr<bool> alive = m_Alive;
    m_DataHandler->Storage().ReplaceData = [this, alive](std::shared_ptr<ServerBaseData> data) {
        if (alive.lock()) ReplaceData(std::move(data));
    };
}

void DataManager::AddDataToSystem(const RecordType& type, std::function<void()> onLoadCallback) {
    // This test comes first, so a late registration is ignored even if the kind is a duplicate.
    if (m_IsInitialized) return;
    if (m_DatasToLoad.contains(type.name)) throw std::logic_error("The record kind " + type.name + " is already registered.");
    m_DatasToLoad.insert_or_assign(type.name, type.create());
    m_LoadDataCallbacks.insert_or_assign(type.name, std::move(onLoadCallback));
}

std::shared_ptr<ServerBaseData> DataManager::GetData(std::type_index type) const {
    const auto* data = m_DataByTypes.TryGet(type);
    return data ? *data : nullptr;
}

void DataManager::Hook(const std::shared_ptr<ServerBaseData>& data) {
    std::weak_ptr<bool> alive = m_Alive;
    // The hook is stored inside the record itself; a strong pointer here would be a cycle that
    // keeps the record alive forever.
    std::weak_ptr<ServerBaseData> record = data;
    data->OnSave = [this, alive, record](ServerBaseData&) {
        if (!alive.lock()) return;
        if (auto r = record.lock()) AddDataToSave(r);
    };
}

void DataManager::ReplaceData(std::shared_ptr<ServerBaseData> newData) {
    if (!newData) return;
    const ServerBaseData& record = *newData;
    // typeid on a reference to a polymorphic object gives its dynamic type, the same key
    // OnDataLoaded uses.
    const std::type_index type(typeid(record));
    const std::string name = newData->TypeName();
    if (auto* old = m_DataByTypes.TryGet(type)) {
        (*old)->OnSave = nullptr;
        *old = newData;
    } else if (auto* registered = m_DatasToLoad.TryGet(name)) {
        *registered = newData;
    }
    // A queued predecessor must be swapped here, since AddDataToSave never overwrites an existing
    // entry and the old record would be written.
    if (auto* queued = m_DataToSave.TryGet(name)) *queued = newData;
    // Hooked before Save, so that an OnSave raised by it reaches the queue.
    Hook(newData);
    newData->Save();
}

void DataManager::LoadAll(std::function<void()> finishCallback) {
    m_DataByTypes.clear();
    std::weak_ptr<bool> alive = m_Alive;
    auto done = [this, alive, finishCallback] {
        if (!alive.lock()) return;
        m_IsInitialized = true;
        // A copy: a load callback may touch the registry.
        const RecordMap loaded = m_DatasToLoad;
        // Each callback runs right after its own record is in place. With kinds A and B the order
        // is A loaded, A's callback, B loaded, B's callback, so A's callback cannot yet get B
        // through GetData.
        for (const auto& [name, data] : loaded) {
            OnDataLoaded(data);
            if (const auto* callback = m_LoadDataCallbacks.TryGet(name); callback && *callback) (*callback)();
        }
        if (finishCallback) finishCallback();
    };
    if (!m_DataHandler) throw std::logic_error("The record store has no data handler.");
    m_DataHandler->Load(m_DatasToLoad, std::move(done));
}

void DataManager::OnDataLoaded(const std::shared_ptr<ServerBaseData>& data) {
    const ServerBaseData& record = *data;
    m_DataByTypes.insert_or_assign(std::type_index(typeid(record)), data);
    // The hook precedes OnLoaded so that a save requested there is queued.
    Hook(data);
    data->OnLoaded();
}

// The queue holds the record, not a snapshot, so a second request before the flush adds nothing.
void DataManager::AddDataToSave(const std::shared_ptr<ServerBaseData>& data) { m_DataToSave.try_emplace(data->TypeName(), data); }

std::shared_ptr<ServerBaseData> DataManager::CreateFromRawData(const RecordType& type, const std::string& rawData) {
    return NakamaStorageReader::CreateFromRawData(type, rawData);
}

void DataManager::ClearOldDataAndWriteNewOne(const std::vector<NakamaHttp::StorageObject>& newStorage) {
    // Clearing keeps the registry, so RegisteredNames is still complete for the write.
    ClearData();
    if (m_DataHandler) m_DataHandler->WriteLocalData(newStorage, RegisteredNames());
}

void DataManager::SavePendingData(bool inBackground) {
    if (!m_DataHandler) return;
    std::string failure;
    // Records from a failed background write return to the queue before the new flush; an entry
    // already queued under that name wins.
    for (const auto& [name, data] : m_DataHandler->Writer().Settle(&failure)) m_DataToSave.try_emplace(name, data);
    if (!m_DataToSave.empty()) {
        if (inBackground) {
            m_DataHandler->Writer().SaveInBackground(m_DataToSave);
        } else {
            m_DataHandler->Save(m_DataToSave);
        }
        m_DataToSave.clear();
    }
    // Thrown last, so an earlier write's failure does not hold up the current queue.
    if (!failure.empty()) throw std::runtime_error(failure);
}

void DataManager::CloudTick() {
    if (!m_DataHandler) return;
    if (!m_DataHandler->Storage().AnyAwaitingCloudCopy()) {
        m_DataHandler->Tick({});
        return;
    }
    RecordMap loaded;
    for (const auto& [type, data] : m_DataByTypes) loaded.insert_or_assign(data->TypeName(), data);
    m_DataHandler->Tick(loaded);
}

void DataManager::Tick() {
    // If the flush throws, no cloud work starts in this tick.
    SavePendingData(false);
    CloudTick();
}

void DataManager::TickInBackground() {
    SavePendingData(true);
    CloudTick();
}

void DataManager::Dispose() { SavePendingData(false); }

void DataManager::CleanSystem() {
    m_DataToSave.clear();
    // Unhooked before being dropped, because others may still hold these records and save them.
    for (auto& [type, data] : m_DataByTypes) data->OnSave = nullptr;
    m_DataByTypes.clear();
}

void DataManager::ClearData() {
    // The background write is settled first, so it cannot put files back after the cleaning; its
    // failed records are dropped on purpose.
    if (m_DataHandler) m_DataHandler->Writer().Settle(nullptr);
    CleanSystem();
    if (m_DataHandler) m_DataHandler->CleanLocalData();
}

std::vector<std::string> DataManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, data] : m_DatasToLoad) names.push_back(name);
    return names;
}
