// What a finished battle comes to, for the result screen to show: won or lost, the waves
// cleared, whether its rewards may be doubled by a video, the stage progress a win makes, the
// rewards it pays and their payment. The screen shows these and animates them; the rules are here.
#pragma once

#include <cstdint>

#include "config/ConfigGameState.h"

class BattleRoot;
class ConfigManager;
class UserData;

class BattleResult {
public:
    // Won: the wall stands and the battle's last wave is cleared.
    static bool Won(const BattleRoot& battle);
    // The waves shown as cleared: the wave reached when won, the one before it when lost.
    static int32_t WavesCleared(const BattleRoot& battle);
    static int32_t MaxWave(const BattleRoot& battle);
    // The share of the stage played, (wave − 1) / waves; 1 when won.
    static float Progress(const BattleRoot& battle);
    // The video doubles the rewards: the remote switch is on, videos are open to the player, a
    // double is left, half the stage was played and the battle is not a trail battle.
    static bool OffersDouble(const BattleRoot& battle, const UserData* user);
    // A won battle of the player's own stage (or challenge level) moves it on; an older one not.
    static void AdvanceProgress(const BattleRoot& battle, UserData& user);
    // The rewards shown and paid: a trail battle's row of its theme and difficulty, otherwise what
    // the battle collected with the player's bonuses.
    static MoneyMap Rewards(const BattleRoot& battle, const UserData* user, const ConfigManager* config,
                            int32_t trailTheme, int32_t trailDiff);
    // Pays times × each currency and one piece of each equipment template; returns the gold paid.
    static int32_t Pay(const MoneyMap& rewards, int32_t times, UserData& user, const ConfigManager& config);
    // The video's double: one double of the player's is used and the rewards are paid twice.
    static int32_t PayDoubled(const MoneyMap& rewards, UserData& user, const ConfigManager& config);
};
