/*
 * Moves records between the local files and the cloud. A load reads the files first and then the
 * cloud if that is allowed. A save writes the files first, and only records that reached them join
 * the cloud-pending set, which DataWriter::Tick sends. NakamaDataHandler creates one storage
 * object that its reader and writer share, so both see the same list of records awaiting their
 * cloud copy. Replacing or cleaning the local data starts by disposing the writer.
 */
#include "online/NakamaDataHandler.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"
#include "online/NakamaLog.h"

void DataReader::Load(const std::vector<std::shared_ptr<ServerBaseData>>& datas, std::function<void()> onComplete) {
    m_Reader->ReadFromLocal(datas);
    if (m_Reader->CanReadFromCloud()) {
        RecordMap map;
        for (const auto& d : datas) map.insert_or_assign(d->TypeName(), d);
        // onComplete is handed to the cloud read here; without a cloud read it is called directly
        // below. Records are keyed by type name, so of two with the same name the later one is
        // asked for.
        m_Reader->ReadFromCloud(map, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

void DataWriter::Save(const RecordMap& datas) {
    std::vector<std::shared_ptr<ServerBaseData>> list;
    for (const auto& [key, data] : datas) list.push_back(data);
    try {
        m_Writer->WriteToLocal(list);
    } catch (...) {
        engine::PlayerPrefs::Save();  // the saved times of the files that did get written
        // Rethrowing skips the loop below, so a failed save adds nothing to the cloud-pending set.
        throw;
    }
    engine::PlayerPrefs::Save();
    // The newest instance of a kind goes up (the store may have replaced it since it was queued).
    for (const auto& [key, data] : datas) m_CloudPendingSaveDatas.insert_or_assign(key, data);
}

// Call Settle first: this overwrites the batch and records of an earlier background save, which
// then could no longer be finished here.
void DataWriter::SaveInBackground(const RecordMap& datas) {
    std::vector<std::shared_ptr<ServerBaseData>> list;
    for (const auto& [key, data] : datas) list.push_back(data);
    auto write = m_Writer->WriteToLocalInBackground(list);
    // Set only after the write was handed over, so an exception from that call leaves both members
    // as they were.
    m_SavingInBackground = datas;
    m_BackgroundWrite = std::move(write);
}

// An empty result means there is nothing to queue again, either because the write succeeded or
// because none was running.
RecordMap DataWriter::Settle(std::string* failure) {
    if (!m_BackgroundWrite) return {};
    auto write = std::move(m_BackgroundWrite);
    RecordMap datas = std::move(m_SavingInBackground);
    // The members are emptied before the write is finished, so a failed batch is not settled a
    // second time. A moved-from map has no guaranteed content, hence the explicit clear.
    m_BackgroundWrite.reset();
    m_SavingInBackground.clear();
    try {
        m_Storage->FinishBackgroundWrite(*write);
    } catch (const std::exception& e) {
        if (failure) *failure = e.what();
        return datas;
    }
    for (const auto& [key, data] : datas) m_CloudPendingSaveDatas.insert_or_assign(key, data);
    return {};
}

// Sending does not empty the set. A record leaves it when the callback reports its key, so one
// that is not reported goes out again on a later tick. With A and B pending and B awaiting its
// cloud copy, only A is sent and B stays.
void DataWriter::Tick() {
    if (m_CloudPendingSaveDatas.empty() || !m_Writer->CanWriteToCloud()) return;
    std::vector<std::shared_ptr<ServerBaseData>> snapshot;
    for (const auto& [key, data] : m_CloudPendingSaveDatas) {
        // Not over a cloud copy that may hold what this device lost; it waits for a read.
        if (!m_Storage->IsAwaitingCloudCopy(key)) snapshot.push_back(data);
    }
    if (snapshot.empty()) return;
    // The answer may come after the writer is gone; the weak pointer then makes the callback do
    // nothing. This needs the writer to be owned by a shared_ptr.
    std::weak_ptr<DataWriter> weak = weak_from_this();
    m_Writer->WriteToCloud(snapshot, [weak](const std::string& key) {
        if (auto self = weak.lock()) self->RemoveCloudPendingToSaveData(key);
    });
}

// The comma expression initialises the storage before the writer is built on it. Members are
// initialised in declaration order, so m_NakamaStorage must stay declared ahead of m_Writer and
// m_Reader.
NakamaDataHandler::NakamaDataHandler(std::shared_ptr<INakamaServerAccess> nakama)
    : m_NakamaStorage(std::make_shared<NakamaStorage>()),
      m_Writer((m_NakamaStorage->Init(std::move(nakama), nullptr), std::make_shared<DataWriter>(m_NakamaStorage))),
      m_Reader(m_NakamaStorage) {}

// The storage can outlive this object through StoragePtr, so its callback is dropped here.
NakamaDataHandler::~NakamaDataHandler() { m_NakamaStorage->ReplaceData = nullptr; }

void DataReader::ReadAwaitingFromCloud(const RecordMap& loaded) {
    const auto& storage = m_Reader->Storage();
    // Runs on every handler tick, so it returns before building a map when nothing waits or no
    // read is allowed.
    if (!storage.AnyAwaitingCloudCopy() || !m_Reader->CanReadFromCloud()) return;
    RecordMap awaiting;
    for (const auto& [key, data] : loaded) {
        if (storage.IsAwaitingCloudCopy(key)) awaiting.insert_or_assign(key, data);
    }
    if (!awaiting.empty()) m_Reader->ReadFromCloud(awaiting, nullptr);
}

void NakamaDataHandler::Load(const RecordMap& datas, std::function<void()> onComplete) {
    std::vector<std::shared_ptr<ServerBaseData>> list;
    for (const auto& [key, data] : datas) list.push_back(data);
    m_Reader.Load(list, std::move(onComplete));
}

std::shared_ptr<ServerBaseData> NakamaDataHandler::CreateFromRawData(const RecordType& type, const std::string& rawData) {
    return NakamaStorageReader::CreateFromRawData(type, rawData, m_NakamaStorage.get());
}

void NakamaDataHandler::WriteLocalData(const std::vector<NakamaHttp::StorageObject>& newStorage,
                                       const std::vector<std::string>& registeredNames) {
    // First finishes a background save, which could otherwise write old records over the new
    // files, and empties the pending set so that the old records are not uploaded.
    m_Writer->Dispose();
    std::vector<NakamaStorage::LocalWrite> writes;
    for (const auto& object : newStorage) {
        const std::string key = object.Key.value_or("");
        const auto known = std::find(registeredNames.begin(), registeredNames.end(), key);
        if (object.Collection.value_or("") != NakamaStorage::CollectionName || known == registeredNames.end()) {
            // The key comes from the server and may be long, so at most 80 characters are logged;
            // a shorter key appears whole.
            NakamaLog::LogWarning("Skipped a storage object that is not a save record: " + key.substr(0, 80));
            continue;
        }
        writes.push_back({*known, object.Value.value_or("")});
    }
    try {
        m_NakamaStorage->WriteAllToLocal(writes);
    } catch (...) {
        engine::PlayerPrefs::Save();
        throw;
    }
    engine::PlayerPrefs::Save();
}

void NakamaDataHandler::CleanLocalData() {
    // Must come before the cleaning, or a background save still running could put files back
    // afterwards.
    m_Writer->Dispose();
    m_NakamaStorage->CleanLocalData();
}
