/*
 * Connects the sample's two counters to the server manager's records and answers its requests for
 * a merge choice and a restart. Reads fall back to 0 and writes are dropped while a record is
 * unavailable, so the screens can call these methods before the data is loaded. A merge request is
 * handed to the canvas's account popup, which takes over the answer callback.
 */
#include "tools/sample/ExampleSaveSystem.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "tools/sample/ExampleScreens.h"

void ExampleCloudDataConfig::InstallData(NakamaManager& nakamaManager) {
    nakamaManager.CreateData<LevelSaveData>();
    nakamaManager.CreateData<CurrenciesSaveData>();
}

void ExampleCloudDataConfig::OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& otherData,
                                                             std::function<void(AccountMergeOption)> closeCallback) {
    engine::Log::Error("cloud save choice");
    std::vector<CloudSaveAccountDisplay::ItemData> current{
        {"", "Level " + std::to_string(ExampleSaveSystem::GetCurrentLevel())},
        {"", "Soft " + std::to_string(ExampleSaveSystem::GetCurrentSoft())},
    };
    std::string otherLevel = "0", otherSoft = "0";
    bool levelSeen = false, softSeen = false;
    // The first record of each kind wins, and a kind that is absent keeps "0": a lone
    // LevelSaveData with level 7 gives "Level 7" and "Soft 0".
    for (const auto& record : otherData) {
        if (auto level = std::dynamic_pointer_cast<LevelSaveData>(record); level && !levelSeen) {
            otherLevel = std::to_string(level->level);
            levelSeen = true;
        } else if (auto soft = std::dynamic_pointer_cast<CurrenciesSaveData>(record); soft && !softSeen) {
            otherSoft = std::to_string(soft->soft);
            softSeen = true;
        }
    }
    std::vector<CloudSaveAccountDisplay::ItemData> other{{"", "Level " + otherLevel}, {"", "Soft " + otherSoft}};
    auto* canvas = ExampleMainCanvas::Instance();
    // The canvas may not be built yet; answering Cancel at once keeps the caller from waiting for
    // a choice that cannot come.
    if (!canvas || !canvas->AccountPopup()) {
        if (closeCallback) closeCallback(AccountMergeOption::Cancel);  // no one to ask
        return;
    }
    canvas->AccountPopup()->Show(current, other, std::move(closeCallback));
}

void ExampleCloudDataConfig::ReloadGame() {
    if (auto* canvas = ExampleMainCanvas::Instance()) canvas->HideConnectedScreen();
    engine::SceneManager::LoadScene(0);
}

void ExampleCloudDataConfig::OnDataLoaded(bool isReloading) {
    engine::Log::Info(std::string("On Data Loaded, isReloading: ") + (isReloading ? "True" : "False"));
}

int32_t ExampleSaveSystem::GetCurrentLevel() {
    auto data = LevelData();
    return data ? data->level : 0;
}

int32_t ExampleSaveSystem::GetCurrentSoft() {
    auto data = CurrenciesData();
    return data ? data->soft : 0;
}

void ExampleSaveSystem::SetCurrentLevel(int32_t value) {
    // The field is changed before Save, so the saved record carries the new value.
    if (auto data = LevelData()) {
        data->level = value;
        data->Save();
    }
}

void ExampleSaveSystem::SetCurrentSoft(int32_t value) {
    if (auto data = CurrenciesData()) {
        data->soft = value;
        data->Save();
    }
}
