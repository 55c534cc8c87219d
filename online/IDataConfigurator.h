// The game's side of the online layer: registers its record kinds, decides account merges,
// reloads the game and builds its facade once the records are loaded.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "online/ServerBaseData.h"

enum class AccountMergeOption : int32_t { KeepCurrent = 0, KeepOther = 1, Cancel = 2 };

class NakamaManager;

class IDataConfigurator {
public:
    virtual ~IDataConfigurator() = default;
    virtual void InstallData(NakamaManager& nakamaManager) = 0;
    // Answers exactly once through closeCallback.
    virtual void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& otherData,
                                                 std::function<void(AccountMergeOption)> closeCallback) = 0;
    virtual void ReloadGame() = 0;
    virtual void OnDataLoaded(bool isReloading) = 0;
};

// A configurator that only logs; used when the server is started without one.
class DummyDataConfig final : public IDataConfigurator {
public:
    void InstallData(NakamaManager& nakamaManager) override;
    // Keeps the current account, so a merge waiting on it completes.
    void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& otherData,
                                         std::function<void(AccountMergeOption)> closeCallback) override;
    void ReloadGame() override;
    void OnDataLoaded(bool isReloading) override;
};
