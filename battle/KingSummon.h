// The King's summon from the battle screen, once its summon points are full: the screen calls
// these and animates.
#pragma once

#include "battle/BattleCommand.h"

class KingSummon {
public:
    // The King can be summoned now and the screen shows its button (`ready`); NotNow otherwise.
    static battle::Refusal Check(bool ready);
    // The King walks on with its hit points and rage, and the screens hear of its new status.
    static void Summon();
};
