// What the lookups read from the layers above the configuration: the remote A/B items that pick
// sheets, the player's level, the battle's money exchange and reward bonuses, texts and one
// event. The start-up code hands ConfigManager a real one; without it a null state answers with
// the A/B items' defaults, level 1, no exchange and no bonus, which tools and tests rely on.
#pragma once

#include <string>

#include "config/ConfigHooks.h"
#include "engine/OrderedMap.h"

// The remote A/B items that decide which sheet is in force, read at every lookup. Constructed,
// each holds its item's own default (the member initialisers of core/ABConfigs.h).
struct ConfigABItems {
    ConfigABItems();

    bool moduleDifficulty;   // ModuleConfig.Difficulty
    int newDifficulty;       // NewDifficultyConfig.Difficulty
    bool desertMapOpen;      // DesertMapABConfig.Open
    int difficultyV3;        // DifficultyConfigureV3ABConfig.Difficulty
    int difficultyV4;        // DifficultyConfigureV4ABConfig.Difficulty
    int difficultyV5;        // DifficultyConfigureV5ABConfig.Difficulty
    bool sweepAndMonthCard;  // SweepAndMonthCardConfig.SweepAndMonthCard
    bool buyCellOpen;        // BuyCellABConfig.Open

    friend bool operator==(const ConfigABItems&, const ConfigABItems&) = default;
};

// Money id → amount, in the order ids were first added.
using MoneyMap = engine::OrderedMap<int, int>;

class IConfigGameState {
public:
    virtual ~IConfigGameState() = default;

    virtual ConfigABItems ABItems() const { return {}; }
    // UserData.level: the player's current main stage, from 1.
    virtual int PlayerLevel() const { return 1; }
    // Constants.MoneyExchange: the exchange currencies of a battle's rewards.
    virtual bool IsExchangeMoney(int moneyId) const { return moneyId == 1001 || moneyId == 1002; }
    // ZombieController.ExchangeMoney: turns the exchange currencies into rewards.
    virtual void ExchangeMoney(const MoneyMap& exchange, MoneyMap& reward) {
        (void)exchange;
        (void)reward;
    }
    // GameRoot.CalcRewards: a new map with the player's bonuses applied.
    virtual MoneyMap CalcRewards(const MoneyMap& reward) { return reward; }
    // Utils.GetLanguage: the text of a language key in the current language.
    virtual std::string GetLanguage(const std::string& key) const { return ConfigHooks::GetLanguage(key); }
    // EventManager.EmitOnVipCardChanged.
    virtual void EmitOnVipCardChanged() {}
};
