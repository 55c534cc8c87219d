/*
 * Answers whether the King may be summoned, then carries the summon out through the current
 * battle's game data, unit controller and event bus.
 */
#include "battle/KingSummon.h"

#include <algorithm>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "core/EventManager.h"

battle::Refusal KingSummon::Check(bool ready) {
    const GameData* game = BattleRoot::Current().gameData;
    // A null game data, as outside a battle, also gives NotNow.
    return game && game->KingStatus == KingStatus::CanSummon && ready ? battle::Refusal::None : battle::Refusal::NotNow;
}

void KingSummon::Summon() {
    BattleRoot& battle = BattleRoot::Current();
    GameData* game = battle.gameData;
    if (!game) return;
    // Set before the units and listeners are called, so a Check made from them already refuses.
    game->KingStatus = KingStatus::Summoned;
    // Negative values reach the units as 0.
    const int32_t hp = std::max(0, game->KingHp());
    const int32_t rage = std::max(0, game->KingRagePoint);
    if (IUnitQueries* units = battle.zombieController) units->SummonKing(hp, rage, game->Resurrection);
    if (auto* bus = EventManager::Instance()) bus->EmitKingStatusChange();
}
