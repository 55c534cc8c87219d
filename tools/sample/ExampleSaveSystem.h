// The backend sample's two save records, its record configurator and the static save system
// that reads and writes them through the server manager.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "online/IDataConfigurator.h"
#include "online/NakamaManager.h"
#include "online/ServerBaseData.h"

class LevelSaveData : public ServerBaseData {
public:
    int32_t level = 0;
    KEEPLINE_SAVE_RECORD(LevelSaveData, level)
};

class CurrenciesSaveData : public ServerBaseData {
public:
    int32_t soft = 0;
    KEEPLINE_SAVE_RECORD(CurrenciesSaveData, soft)
};

class ExampleCloudDataConfig final : public IDataConfigurator {
public:
    void InstallData(NakamaManager& nakamaManager) override;
    void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& otherData,
                                         std::function<void(AccountMergeOption)> closeCallback) override;
    void ReloadGame() override;
    void OnDataLoaded(bool isReloading) override;
};

class ExampleSaveSystem {
public:
    template <class T>
    static std::shared_ptr<T> GetFromServer() {
        auto manager = NakamaManager::Instance();
        if (!manager || !manager->DatasLoaded()) return nullptr;
        auto data = manager->GetData<T>();
        if (!data) engine::Log::Error("Asking config that doesn't exist in Nakama, check CloudDataConfig file");
        return data;
    }
    static std::shared_ptr<LevelSaveData> LevelData() { return GetFromServer<LevelSaveData>(); }
    static std::shared_ptr<CurrenciesSaveData> CurrenciesData() { return GetFromServer<CurrenciesSaveData>(); }
    static int32_t GetCurrentLevel();
    static int32_t GetCurrentSoft();
    // Without the record (no manager, data not loaded) nothing is stored.
    static void SetCurrentLevel(int32_t value);
    static void SetCurrentSoft(int32_t value);
};
