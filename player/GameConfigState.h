// The configuration's view of the running game: the A/B items in force, the player's level and
// battle-reward rules, texts and the record hooks that read the player data. Installed once at start-up; before a
// player exists the answers are the configuration's own defaults.
#pragma once

#include "config/ConfigGameState.h"

class GameConfigState : public IConfigGameState {
public:
    ConfigABItems ABItems() const override;
    int PlayerLevel() const override;
    std::string GetLanguage(const std::string& key) const override;
    void EmitOnVipCardChanged() override;
    // Through BattleRewards with the current player; before a player exists, the defaults.
    void ExchangeMoney(const MoneyMap& exchange, MoneyMap& reward) override;
    MoneyMap CalcRewards(const MoneyMap& reward) override;

    // Hands a GameConfigState to the configuration and wires ConfigHooks to the running game.
    static void Install();
    // Undoes Install (tests).
    static void Uninstall();
};
