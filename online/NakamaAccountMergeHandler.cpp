/*
 * Reads the other account's save records, has a delegate choose between the accounts and later
 * applies that choice to the local store. MergeAccounts loads the raw objects through LoadStorage,
 * turns them into records with GetServerData for the chooser, and keeps the raw objects in
 * m_OtherStorage. ApplyDecision writes those kept objects, so it depends on a MergeAccounts call
 * having come first.
 */
#include "online/NakamaAccountMergeHandler.h"

#include "engine/TaskCompletionSource.h"
#include "online/DataManager.h"
#include "online/NakamaLog.h"

std::string ToString(AccountMergeOption option) {
    switch (option) {
        case AccountMergeOption::KeepCurrent: return "KeepCurrent";
        case AccountMergeOption::KeepOther: return "KeepOther";
        case AccountMergeOption::Cancel: return "Cancel";
    }
    // Reached only by a value outside the enum, which is shown as its number: 7 gives "7".
    return std::to_string(static_cast<int32_t>(option));
}

std::string ToString(LinkResult result) {
    switch (result) {
        case LinkResult::Success: return "Success";
        case LinkResult::Fail: return "Fail";
        case LinkResult::Cancel: return "Cancel";
        case LinkResult::AnotherAccountAlreadyExists: return "AnotherAccountAlreadyExists";
    }
    return std::to_string(static_cast<int32_t>(result));
}

// Asks for one object per registered record kind, using the kind's type name as key and the other
// account's user id as owner. A kind that is not registered is therefore not read.
engine::Task<NakamaHttp::StorageObjects> NakamaAccountMergeHandler::LoadStorage(std::shared_ptr<NakamaHttp::NakamaHttpClient> otherClient) {
    auto session = otherClient->GetSession();
    const std::string otherUserId = session ? session->UserId() : std::string();
    NakamaHttp::ReadStorageObjectsRequest request;
    if (m_DataManager) {
        for (const auto& [type, data] : m_DataManager->DataByTypes()) {
            NakamaHttp::ReadStorageObjectId id;
            id.Collection = std::string(CollectionName);
            id.Key = data->TypeName();
            id.UserId = otherUserId;
            request.ObjectIds->push_back(std::move(id));
        }
    }
    NakamaHttp::StorageObjects objects;
    // With no data manager or no registered kinds there is nothing to ask for, so the result is
    // empty and no request is sent.
    if (request.ObjectIds->empty()) co_return objects;
    objects = co_await otherClient->ReadStorageObjectsAsync(request);
    co_return objects;
}

// Matches each object to a registered kind by key. Objects with an unknown key, and those from
// which no record can be made, are left out, so the result can be shorter than the input.
std::vector<std::shared_ptr<ServerBaseData>> NakamaAccountMergeHandler::GetServerData(const NakamaHttp::StorageObjects& objects) const {
    std::vector<std::shared_ptr<ServerBaseData>> records;
    if (!m_DataManager || !objects.Objects) return records;
    for (const auto& object : *objects.Objects) {
        for (const auto& [type, data] : m_DataManager->DataByTypes()) {
            if (data->TypeName() != object.Key.value_or("")) continue;
            if (auto record = m_DataManager->CreateFromRawData(data->Type(), object.Value.value_or(""))) records.push_back(record);
            break;
        }
    }
    return records;
}

engine::Task<AccountMergeOption> NakamaAccountMergeHandler::MergeAccounts(std::shared_ptr<NakamaHttp::NakamaHttpClient> currentClient,
                                                                          std::shared_ptr<NakamaHttp::NakamaHttpClient> otherClient) {
    (void)currentClient;
    auto session = otherClient->GetSession();
    const std::string otherUserId = session ? session->UserId() : std::string();
    const NakamaHttp::StorageObjects storage = co_await LoadStorage(otherClient);
    const std::vector<std::shared_ptr<ServerBaseData>> otherData = GetServerData(storage);
    // The raw objects are kept rather than the parsed records, and each merge replaces those of
    // the previous one. They are stored before the decision is asked for, as the answer may come
    // at once.
    m_OtherStorage = storage.Objects ? *storage.Objects : std::vector<NakamaHttp::StorageObject>{};
    if (!OnMergeConflict) {
        NakamaLog::LogWarning("No one decides the account merge; it is cancelled.");
        m_SelectedOption = AccountMergeOption::Cancel;
        co_return AccountMergeOption::Cancel;
    }
    // The copy of this source inside the close callback completes the same task, so the answer may
    // come during the OnMergeConflict call or long after it.
    engine::TaskCompletionSource<AccountMergeOption> decision;
    auto close = [this, decision](AccountMergeOption option) mutable {
        // One decision per merge: a second call changes nothing.
        if (decision.TrySetResult(option)) m_SelectedOption = option;
    };
    // otherData lives in this coroutine, so the pointer is valid only until the decision lets it
    // finish. A receiver that needs the records longer must copy the vector.
    OnMergeConflict(otherUserId, &otherData, close);
    co_return co_await decision.GetTask();
}

void NakamaAccountMergeHandler::ApplyDecision(AccountMergeOption option) {
    // KeepCurrent and Cancel leave the local data alone. Without a data manager OnKeepOther does
    // not run either, since no replacement would follow it.
    if (option != AccountMergeOption::KeepOther || !m_DataManager) return;
    if (OnKeepOther) OnKeepOther();
    m_DataManager->ClearOldDataAndWriteNewOne(m_OtherStorage);
}
