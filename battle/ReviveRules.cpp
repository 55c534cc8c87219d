/*
 * Compares and takes the gem price of a revive, and passes the player's choice on to the battle:
 * Revive reaches the unit controller, Lose the battle flow.
 */
#include "battle/ReviveRules.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "config/Constants.h"
#include "player/UserData.h"

battle::Refusal ReviveRules::CheckGems(const UserData* user) {
    // A balance equal to the price is enough; a null user gets NoGems.
    return user && user->GetMoneyNum(6) >= Constants::RebornGemCount ? battle::Refusal::None : battle::Refusal::NoGems;
}

// The balance is not tested here, so CheckGems has to come first.
void ReviveRules::PayGems(UserData& user) {
    user.AddMoney(6, -Constants::RebornGemCount, ItemTransactionPlacement::reborn);
}

void ReviveRules::Revive() {
    BattleRoot& battle = BattleRoot::Current();
    // Cleared first, so the unit controller already finds the battle not failed.
    if (battle.gameData) battle.gameData->failed = false;
    if (battle.zombieController) battle.zombieController->WaveFinished(true);
}

void ReviveRules::Lose() {
    IBattleFlow& flow = BattleRoot::Current().Flow();
    flow.PauseGame();
    flow.GameFail(false);
}
