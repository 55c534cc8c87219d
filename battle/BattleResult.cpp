/*
 * Derives a battle's outcome from its BattleRoot and credits the player with it. WavesCleared,
 * Progress and AdvanceProgress build on Won, and Progress in turn feeds OffersDouble. Rewards
 * builds the map of what is due from a read-only player; Pay or PayDoubled then credits that map.
 */
#include "battle/BattleResult.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/GameLanuch.h"
#include "player/BattleRewards.h"
#include "player/UserData.h"

namespace {
constexpr int32_t kGold = 2;
}

// With the wall at 0 hit points, or without gameData, even a cleared last wave is a loss.
bool BattleResult::Won(const BattleRoot& battle) {
    const IUnitQueries* units = battle.zombieController;
    return battle.gameData && battle.gameData->Hp() > 0 && (battle.won || (units && units->Won()));
}

// Lost in wave 5 gives 4. Without a unit controller the wave counts as 1, so a loss gives 0.
int32_t BattleResult::WavesCleared(const BattleRoot& battle) {
    const int32_t wave = battle.zombieController ? battle.zombieController->curWave() : 1;
    return Won(battle) ? wave : wave - 1;
}

int32_t BattleResult::MaxWave(const BattleRoot& battle) {
    return battle.zombieController ? battle.zombieController->MaxWave() : 1;
}

float BattleResult::Progress(const BattleRoot& battle) {
    if (Won(battle)) return 1;
    const int32_t wave = battle.zombieController ? battle.zombieController->curWave() : 1;
    const int32_t maxWave = MaxWave(battle);
    // Lost in wave 6 of 10 gives 5 / 10 = 0.5; without the casts the whole-number division would
    // give 0.
    return maxWave > 0 ? static_cast<float>(wave - 1) / static_cast<float>(maxWave) : 0;
}

bool BattleResult::OffersDouble(const BattleRoot& battle, const UserData* user) {
    // The user test stands before the calls on user, so a null player gets no offer. A lost battle
    // can get one if it went far enough.
    return GameLanuch::nrvConfig.DoubleReward && user && user->RVOpen() && user->stageRewardDoubleCount() > 0 &&
           Progress(battle) >= Constants::StageRewardDoubleProgress && battle.BattleType != EBattleType::Trail;
}

void BattleResult::AdvanceProgress(const BattleRoot& battle, UserData& user) {
    if (!Won(battle)) return;
    if (battle.BattleType == EBattleType::Challenge) {
        // Equality keeps replays out: level 4 won by a player on level 7 changes nothing.
        if (battle.level == user.challengeLevel()) user.AddChallengeLevel();
    } else if (battle.level == user.level()) {
        user.AddLevel();
    }
}

MoneyMap BattleResult::Rewards(const BattleRoot& battle, const UserData* user, const ConfigManager* config,
                               int32_t trailTheme, int32_t trailDiff) {
    MoneyMap rewards;
    if (battle.BattleType == EBattleType::Trail) {
        const QuickType::TrailChallenge* row = config ? config->GetTrailChallenge(trailTheme, trailDiff) : nullptr;
        // Without a row the map stays empty. Pairs are read up to the shorter list, and a repeated
        // id adds up: 10 and 5 of the same id give 15.
        if (row)
            for (std::size_t i = 0; i < row->Rewards.size() && i < row->RewardsNum.size(); ++i)
                rewards[row->Rewards[i]] += row->RewardsNum[i];
    } else if (const IUnitQueries* units = battle.zombieController) {
        for (const auto& [id, amount] : units->Rewards()) rewards[id] += amount;
        if (user) rewards = BattleRewards::CalcRewards(*user, rewards);
    }
    return rewards;
}

int32_t BattleResult::Pay(const MoneyMap& rewards, int32_t times, UserData& user, const ConfigManager& config) {
    int32_t gold = 0;
    for (const auto& [id, amount] : rewards) {
        // An id is looked up as money first, then as an equipment template; one known as neither
        // is passed over.
        if (config.GetMoneyConfig(id)) {
            user.AddMoney(id, times * amount, ItemTransactionPlacement::level_reward, true);
            if (id == kGold) gold += times * amount;
        } else if (auto equip = config.GetEquipByTemplateId(id)) {
            user.AddNewEquip(*equip);
        }
    }
    return gold;
}

// Lowers the count without testing it; that test is in OffersDouble. A gold reward of 30 pays and
// returns 60, while an equipment template still gives one piece.
int32_t BattleResult::PayDoubled(const MoneyMap& rewards, UserData& user, const ConfigManager& config) {
    user.stageRewardDoubleCount(user.stageRewardDoubleCount() - 1);
    return Pay(rewards, 2, user, config);
}
