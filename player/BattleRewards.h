// The money rules of a battle's rewards, shared by every caller: the battle's end (the wave
// controller and the root object), the stage-reward preview of the configuration and the lucky
// track's stage gold. ExchangeMoney turns exchange currencies into the player's facility
// currencies; CalcRewards applies the player's bonuses.
//
// Design note (the exchange): for each exchange currency, candidates of its row in
// Constants::MoneyExchange are drawn uniformly until `count` distinct ones among the player's
// facility-upgrade currencies are kept, within a budget of count × 100 + 2 draws; then the
// amount is spread unit by unit over the kept ones. A player with fewer eligible currencies than
// the row asks still gets the whole amount, spread over those found; with none found nothing is
// added and one line is logged.
#pragma once

#include "config/ConfigGameState.h"

class UserData;

class BattleRewards {
public:
    // Adds the exchanged units to rewards (entries created at 1); exchanges is left unchanged.
    static void ExchangeMoney(const UserData& user, const MoneyMap& exchanges, MoneyMap& rewards);
    // A new map in the order of rewards: power stones, lucky grass (with its random factor) and
    // gold raised by the player's bonuses, others unchanged; without lucky grass unless the
    // lucky-spin event runs for this player.
    static MoneyMap CalcRewards(const UserData& user, const MoneyMap& rewards);
};
