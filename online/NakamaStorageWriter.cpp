/*
 * Serialises save records and hands them to the storage, as local writes or as a cloud batch. The
 * records of a batch wait in a map until an acknowledgement, a version conflict or an error takes
 * them out, and the saving flag drops once that map is empty. An acknowledged record is then
 * written to its local file, while a conflicting one goes to a fresh reader.
 */
#include "online/NakamaStorageWriter.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {
// Takes the texts of the whole list before the storage is called, so a record that throws while
// serialising stops the call with no write requested.
std::vector<NakamaStorage::LocalWrite> Texts(const std::vector<std::shared_ptr<ServerBaseData>>& datas) {
    std::vector<NakamaStorage::LocalWrite> writes;
    writes.reserve(datas.size());
    for (const auto& data : datas) writes.push_back({data->TypeName(), data->ToJsonText()});
    return writes;
}
}  // namespace

void NakamaStorageWriter::WriteToLocal(const std::vector<std::shared_ptr<ServerBaseData>>& datas) {
    m_NakamaStorage->WriteAllToLocal(Texts(datas));
}

std::shared_ptr<NakamaStorage::WriteBatch> NakamaStorageWriter::WriteToLocalInBackground(
    const std::vector<std::shared_ptr<ServerBaseData>>& datas) {
    return m_NakamaStorage->WriteAllToLocalInBackground(Texts(datas));
}

// A batch in flight answers false at once, without asking the storage.
bool NakamaStorageWriter::CanWriteToCloud() const { return !m_SavingToCloud && m_NakamaStorage->CanWriteToCloud(false); }

void NakamaStorageWriter::WriteToCloud(const std::vector<std::shared_ptr<ServerBaseData>>& data,
                                       std::function<void(const std::string&)> onSuccessCallback) {
    // A call during a batch is dropped without running its callback, so callers check
    // CanWriteToCloud first.
    if (m_SavingToCloud) return;
    m_SavingToCloud = true;
    // The whole batch is entered before the first request: were records added one by one, an early
    // failure could empty the map and clear the flag with others still to send.
    for (const auto& record : data) m_WritingDatas.insert_or_assign(record->TypeName(), record);
    // Requests do not keep the writer alive; a reply that comes after its destruction does
    // nothing.
    std::weak_ptr<NakamaStorageWriter> weak = weak_from_this();
    for (const auto& record : data) {
        const std::string key = record->TypeName();
        std::string json;
        try {
            json = record->ToJsonText();
        } catch (const std::exception& e) {
            engine::Log::Error("Failed to serialise " + key + ": " + e.what());
            OnWriteToCloudError(key);
            continue;
        }
        m_NakamaStorage->WriteToCloud(
            StorableObject{key, std::move(json), m_NakamaStorage->GetLastSeenVersion(key)},
            [weak, onSuccessCallback](const NakamaHttp::StorageObjectAck& ack) {
                if (auto self = weak.lock()) self->OnDataWrittenToCloud(ack, onSuccessCallback);
            },
            [weak, onSuccessCallback](const std::string& k) {
                if (auto self = weak.lock()) self->OnVersionMismatch(k, onSuccessCallback);
            },
            [weak](const std::string& k) {
                if (auto self = weak.lock()) self->OnWriteToCloudError(k);
            });
    }
}

void NakamaStorageWriter::OnDataWrittenToCloud(const NakamaHttp::StorageObjectAck& ack,
                                               const std::function<void(const std::string&)>& onSuccess) {
    const std::string key = ack.Key.value_or("");
    NakamaStorage::LogInfo("Saved to Cloud: " + key, NakamaStorage::WriteCloudColor);
    if (const auto* record = m_WritingDatas.TryGet(key)) {
        WriteToLocal({*record});
        engine::PlayerPrefs::Save();
        m_WritingDatas.erase(key);
    }
    // Runs before the callback, so after the last record of a batch the callback finds the flag
    // clear and may start the next one. With two records, the first reply leaves one in the map
    // and the flag set.
    EndWriting();
    if (onSuccess) onSuccess(key);
}

void NakamaStorageWriter::OnVersionMismatch(const std::string& key, const std::function<void(const std::string&)>& onSuccess) {
    NakamaStorage::LogInfo("version mismatch on Writing to Cloud, we need to read again : " + key, NakamaStorage::ErrorColor);
    if (const auto* record = m_WritingDatas.TryGet(key)) {
        auto reader = std::make_shared<NakamaStorageReader>(m_NakamaStorage);
        RecordMap one;
        one.insert_or_assign(key, *record);
        // The pointer leads into this map, so the record is copied out before its entry goes.
        m_WritingDatas.erase(key);
        std::weak_ptr<NakamaStorageWriter> weak = weak_from_this();
        // The reader keeps itself alive through its own callbacks' capture.
        reader->ReadFromCloud(one, [weak, reader] {
            if (auto self = weak.lock()) self->EndWriting();
        });
    }
    EndWriting();
    if (onSuccess) onSuccess(key);
}

void NakamaStorageWriter::OnWriteToCloudError(const std::string& key) {
    m_WritingDatas.erase(key);
    EndWriting();
    NakamaStorage::LogInfo("error Writing to Cloud : " + key, NakamaStorage::ErrorColor);
}

void NakamaStorageWriter::EndWriting() {
    if (m_WritingDatas.empty()) m_SavingToCloud = false;
}
