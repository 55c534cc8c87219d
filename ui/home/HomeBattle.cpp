#include "ui/home/HomeBattle.h"

#include "ui/home/HomeUtils.h"

void HomeBattle::LoadGame(int32_t level, EBattleType type) {
    if (loadGame) {
        loadGame(level, type);
        return;
    }
    Home::OpenUI("UIBattleStandIn", {level, static_cast<int>(type)});
}

void HomeBattle::LoadRecoveryGame() {
    if (loadRecoveryGame) loadRecoveryGame();
}
