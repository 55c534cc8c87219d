// The game's side of the online layer: registers the twenty save-record kinds, settles an
// account merge by stage level without asking the player, and reloads the launch scene.
#pragma once

#include "online/IDataConfigurator.h"

class GameCloudDataConfig final : public IDataConfigurator {
public:
    void InstallData(NakamaManager& nakamaManager) override;
    // Keeps the other account only when its stage level is higher than the current one.
    void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& otherData,
                                         std::function<void(AccountMergeOption)> closeCallback) override;
    void ReloadGame() override;
    void OnDataLoaded(bool isReloading) override;
};
