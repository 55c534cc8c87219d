// The server manager's sign-in side: e-mail credentials and the account-merge decision (the
// rest of the manager is NakamaManager.cpp).
#include <cstdlib>

#include "engine/Log.h"
#include "online/EmailPasswordAuthProvider.h"
#include "online/NakamaManager.h"

// The first provider in the server's list that is an EmailPasswordAuthProvider takes the
// credentials. Without a server or such a provider the call does nothing and reports nothing.
void NakamaManager::SetEmailCredentials(const std::string& email, const std::string& password) {
    auto provider = m_NakamaServer ? m_NakamaServer->GetAuthProvider<EmailPasswordAuthProvider>() : nullptr;
    if (provider) provider->SetEmailAndPassword(email, password);
}

// Without a closeCallback nothing is decided; otherwise it is called here or handed to the
// configurator. The bound is compared with the weight's size, ignoring its sign. With the default
// bound of 2147483647, only a weight of exactly 2147483647 or -2147483647 is settled here, and
// every other one goes to the player.
void NakamaManager::OnMergeConflict(const std::string& otherUserId, const std::vector<std::shared_ptr<ServerBaseData>>* otherData,
                                    std::function<void(AccountMergeOption)> closeCallback) {
    (void)otherUserId;
    if (!closeCallback) return;
    if (!otherData) {
        engine::Log::Info("Merge conflict KeepCurrent! ");
        closeCallback(AccountMergeOption::KeepCurrent);
        return;
    }
    const int32_t weight = GetArbitratingWeight(*otherData);
    engine::Log::Info("Merge conflict score: " + std::to_string(weight));
    // |INT32_MIN| does not fit: it stays negative and so counts as below the bound.
    const int32_t magnitude = weight == INT32_MIN ? weight : std::abs(weight);
    if (magnitude < _maxMergeConflictWeight) {
        if (m_DataConfigurator) {
            m_DataConfigurator->OpenCloudSaveSelectAccountPopUp(*otherData, std::move(closeCallback));
        } else {
            closeCallback(AccountMergeOption::Cancel);
        }
        return;
    }
    if (weight < 0) {
        engine::Log::Info("Merge conflict KeepOther! ");
        closeCallback(AccountMergeOption::KeepOther);
    } else {
        engine::Log::Info("Merge conflict KeepCurrent! ");
        closeCallback(AccountMergeOption::KeepCurrent);
    }
}

// A record that has no local counterpart, or compares lower than or equal to it, adds its weight;
// one that compares greater subtracts it. For example, a record of weight 5 without a counterpart
// and a greater one of weight 8 give 5 - 8 = -3, which leans to the other account.
int32_t NakamaManager::GetArbitratingWeight(const std::vector<std::shared_ptr<ServerBaseData>>& otherData) const {
    uint32_t total = 0;  // wraps like the int32 sum it stands for
    for (const auto& other : otherData) {
        if (!other) continue;
        std::shared_ptr<ServerBaseData> local = m_DataManager ? m_DataManager->GetData(other->Type().index) : nullptr;
        const uint32_t w = static_cast<uint32_t>(other->GetArbitratingWeight());
        if (!local || other->CompareTo(*local) <= 0) {
            total += w;
        } else {
            total -= w;
        }
    }
    return static_cast<int32_t>(total);
}
