/*
 * Passes stage starts and snapshot loads on to installed callbacks; an unset start logs an error,
 * an unset load does nothing.
 */
#include "ui/home/HomeBattle.h"

#include <string>

#include "engine/Log.h"

void HomeBattle::LoadGame(int32_t level, EBattleType type) {
    if (loadGame) {
        loadGame(level, type);
        return;
    }
    engine::Log::Error("no battle to start stage " + std::to_string(level) + " in: the battle seam is not installed");
}

void HomeBattle::LoadRecoveryGame() {
    if (loadRecoveryGame) loadRecoveryGame();
}
