// The battle's own state as the rest of the game reads it: which stage and mode, where the battle
// is on its road (loading, resumed, running, paused), its clock and speed, its end, and the enemy
// the player marked. There is one copy: the battle flow's root (BattleRoot is a BattleState), which
// the battle's objects reach through BattleRoot::Current() and the root object through its flow.
#pragma once

#include <cstdint>

#include "config/ConfigEnums.h"

struct BattleState {
    // The stage and mode being played (set when a battle is loaded, kept after it ends).
    int32_t level = 1;
    EBattleType BattleType = EBattleType::Normal;
    // The loading screen is up for a battle; a resumed snapshot rather than a new battle.
    bool isLoadingGame = false;
    bool isRecoveryGame = false;
    // From the start of the battle to the player leaving it.
    bool isGaming = false;
    // A pause screen holds the battle (the pause rule of the battle screens).
    bool paused = false;
    // Seconds of battle time since the battle started (scaled, stopped while paused).
    float gameTime = 0;
    // The battle speed the player chose (1, 1.5 or 2).
    float timeScale = 1;
    // The battle flow has ended the battle as won (the wave controller's isWin, as the flow saw it).
    bool won = false;
    // The enemy the player marked as attack target, 0 for none.
    int32_t attackTargetId = 0;
};
