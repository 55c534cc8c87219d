// Account merge: when a platform account already belongs to another server account, the other
// account's save records are read with a second client, someone decides which account to keep
// (once), and after the server merged the accounts the decision is applied.
//
// Design note: the decision only records the choice. The local save data is replaced by the
// other account's in ApplyDecision, which the link flow calls after the merge request has
// succeeded, so a failed merge leaves the local data and the session as they were.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "online/IDataConfigurator.h"
#include "online/NakamaAuthProvider.h"
#include "server_client/NakamaHttpClient.h"

class DataManager;
class ServerBaseData;

using MergeConflictDelegate = std::function<void(const std::string& otherUserId,
                                                 const std::vector<std::shared_ptr<ServerBaseData>>* otherData,
                                                 std::function<void(AccountMergeOption)> closeCallback)>;

std::string ToString(AccountMergeOption option);
std::string ToString(LinkResult result);

class INakamaAccountMergeHandler {
public:
    virtual ~INakamaAccountMergeHandler() = default;
    virtual engine::Task<AccountMergeOption> MergeAccounts(std::shared_ptr<NakamaHttp::NakamaHttpClient> currentClient,
                                                           std::shared_ptr<NakamaHttp::NakamaHttpClient> otherClient) = 0;
    // After the server merged the accounts with this decision.
    virtual void ApplyDecision(AccountMergeOption) {}
};

class NakamaAccountMergeHandler final : public INakamaAccountMergeHandler {
public:
    static constexpr const char* CollectionName = "PlayerData";

    explicit NakamaAccountMergeHandler(DataManager* dataManager) : m_DataManager(dataManager) {}

    engine::Task<AccountMergeOption> MergeAccounts(std::shared_ptr<NakamaHttp::NakamaHttpClient> currentClient,
                                                   std::shared_ptr<NakamaHttp::NakamaHttpClient> otherClient) override;
    // KeepOther: the store drops the current records and files and writes the other account's.
    void ApplyDecision(AccountMergeOption option) override;

    engine::Task<NakamaHttp::StorageObjects> LoadStorage(std::shared_ptr<NakamaHttp::NakamaHttpClient> otherClient);
    std::vector<std::shared_ptr<ServerBaseData>> GetServerData(const NakamaHttp::StorageObjects& objects) const;

    AccountMergeOption SelectedOption() const { return m_SelectedOption; }
    // Who decides; without one the merge is cancelled.
    MergeConflictDelegate OnMergeConflict;
    // Runs just before the other account's data replaces the local one (the manager marks the
    // reload that follows).
    std::function<void()> OnKeepOther;

private:
    DataManager* m_DataManager;
    AccountMergeOption m_SelectedOption = AccountMergeOption::Cancel;
    std::vector<NakamaHttp::StorageObject> m_OtherStorage;
};
