/*
 * Adds a positive amount to the current battle's game data, if there is any, then asks the screens
 * for the coin flight.
 */
#include "battle/BattleGold.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"

void BattleGold::Earn(int32_t amount, engine::Vector3 from, const std::string& placement) {
    if (amount <= 0) return;
    BattleRoot& root = BattleRoot::Current();
    if (GameData* game = root.gameData) game->AddGold(amount, placement);
    root.Screens().ShowGoldFlight(GameController::kCoinKey, from, amount);
}
