/*
 * Feeds the configuration code with live game state, in two ways: an object handed to
 * ConfigManager and a set of ConfigHooks callbacks. The player is looked up again on each call
 * instead of being stored, so the answers follow whichever UserData is current, or fall back when
 * there is none. Install sets both ways up and Uninstall clears both.
 */
#include "player/GameConfigState.h"

#include <memory>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/Random.h"
#include "player/BattleRewards.h"
#include "player/UserData.h"

// Built afresh on each call from GameLanuch's static configs, so a changed config shows up in the
// next call.
ConfigABItems GameConfigState::ABItems() const {
    ConfigABItems items;
    items.moduleDifficulty = GameLanuch::moduleConfig.Difficulty;
    items.newDifficulty = GameLanuch::ndConfig.Difficulty;
    items.desertMapOpen = GameLanuch::dmabConfig.Open;
    items.difficultyV3 = GameLanuch::dcv3abConfig.Difficulty;
    items.difficultyV4 = GameLanuch::dcv4abConfig.Difficulty;
    items.difficultyV5 = GameLanuch::dcv5abConfig.Difficulty;
    items.sweepAndMonthCard = GameLanuch::samcConfig.SweepAndMonthCard;
    items.buyCellOpen = GameLanuch::buyCellConfig.Open;
    return items;
}

int GameConfigState::PlayerLevel() const {
    const UserData* user = UserData::Current();
    return user ? user->level() : 1;
}

std::string GameConfigState::GetLanguage(const std::string& key) const { return Utils::GetLanguage(key); }

// Without a player `reward` stays exactly as the caller passed it.
void GameConfigState::ExchangeMoney(const MoneyMap& exchange, MoneyMap& reward) {
    if (const UserData* user = UserData::Current()) BattleRewards::ExchangeMoney(*user, exchange, reward);
}

MoneyMap GameConfigState::CalcRewards(const MoneyMap& reward) {
    const UserData* user = UserData::Current();
    return user ? BattleRewards::CalcRewards(*user, reward) : IConfigGameState::CalcRewards(reward);
}

void GameConfigState::EmitOnVipCardChanged() {
    // The event source can be absent, in which case the notice is dropped.
    if (auto* events = UserData::CurrentEvents()) events->EmitOnVipCardChanged();
}

// The hooks are set even when there is no ConfigManager yet; in that case no game state is handed
// over, and Install has to run again once the manager exists.
void GameConfigState::Install() {
    if (auto* config = ConfigManager::Instance()) config->SetGameState(std::make_shared<GameConfigState>());
    ConfigHooks::propUpgradeOpen = [] { return GameLanuch::propUpgradeConfig.Open; };
    ConfigHooks::facilitySelectSkinLevel = [](int propId) {
        UserData* user = UserData::Current();
        return user ? user->GetFacilitySelectSkinLevel(propId) : 0;
    };
    // Nullopt means that no talent value is known, either for want of a player or because the sums
    // for `exp` lack this type. That keeps it apart from a real sum of 0.
    ConfigHooks::talentProperty = [](int exp, TalentPropertyType type) -> std::optional<float> {
        const UserData* user = UserData::Current();
        if (!user) return std::nullopt;
        const auto sums = user->GetTalentProperty(exp);
        const auto it = sums.find(type);
        if (it == sums.end()) return std::nullopt;
        return it->second;
    };
    ConfigHooks::manorLevel = [] {
        const UserData* user = UserData::Current();
        return user ? user->ManorLv() : 0;
    };
    ConfigHooks::getLanguage = [](const std::string& key) { return Utils::GetLanguage(key); };
    ConfigHooks::formatLanguage = [](const std::string& key, const std::vector<std::string>& args) {
        // The strings are converted one by one, in order, into the argument type that
        // FormatLanguageArgs takes.
        std::vector<engine::FormatArg> formatArgs(args.begin(), args.end());
        return Utils::FormatLanguageArgs(key, formatArgs);
    };
    // Supplies the configuration's random draws from the engine's generator, between 0 and 1.
    ConfigHooks::unitRandom = [] { return engine::Random::Range(0.0f, 1.0f); };
}

// Each hook that Install sets has to be emptied here too, or it would go on reading the game after
// the uninstall.
void GameConfigState::Uninstall() {
    if (auto* config = ConfigManager::Instance()) config->SetGameState(nullptr);
    ConfigHooks::propUpgradeOpen = nullptr;
    ConfigHooks::facilitySelectSkinLevel = nullptr;
    ConfigHooks::talentProperty = nullptr;
    ConfigHooks::manorLevel = nullptr;
    ConfigHooks::getLanguage = nullptr;
    ConfigHooks::formatLanguage = nullptr;
    ConfigHooks::unitRandom = nullptr;
}
