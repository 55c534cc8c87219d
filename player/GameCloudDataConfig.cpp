/*
 * Connects the online layer's callbacks to the launch flags and the scene manager. An account
 * merge is settled at once from two stage levels and answered through the callback. A reload
 * clears the Nakama flag and loads scene 0; finished data loading raises the SDK flag.
 */
#include "player/GameCloudDataConfig.h"

#include "core/GameLanuch.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "online/NakamaManager.h"
#include "player/ServerRecords.h"
#include "player/UserData.h"

void GameCloudDataConfig::InstallData(NakamaManager& nakamaManager) {
    ForEachRecordKind([&]<class T>() { nakamaManager.CreateData<T>(); });
}

void GameCloudDataConfig::OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& otherData,
                                                          std::function<void(AccountMergeOption)> closeCallback) {
    engine::Log::Info("cloud save choice");
    std::shared_ptr<ServerStageData> otherStage;
    // The first stage record found decides; without one the current account is kept.
    for (const auto& data : otherData) {
        if (auto stage = std::dynamic_pointer_cast<ServerStageData>(data)) {
            otherStage = stage;
            break;
        }
    }
    // The live player's level comes first, then the manager's stage record, then 0. The comparison
    // is strict, so 12 against 12 keeps the current account.
    int32_t currentLevel = 0;
    if (UserData* user = UserData::Current()) currentLevel = user->level();
    else if (auto manager = NakamaManager::Instance())
        if (auto stage = manager->GetData<ServerStageData>()) currentLevel = stage->level;
    const bool keepOther = otherStage && otherStage->level > currentLevel;
    if (closeCallback) closeCallback(keepOther ? AccountMergeOption::KeepOther : AccountMergeOption::KeepCurrent);
}

void GameCloudDataConfig::ReloadGame() {
    GameLanuch::NakamaInit = false;
    engine::SceneManager::LoadScene(0);
}

void GameCloudDataConfig::OnDataLoaded(bool isReloading) {
    (void)isReloading;
    GameLanuch::SDKInited = true;
}
