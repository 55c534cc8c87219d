// The revive offer's rules, once the wall has fallen: what the revive costs and what taking or
// declining it does. The revive screen calls these and animates; the video is the screen's to show.
#pragma once

#include "battle/BattleCommand.h"

class UserData;

class ReviveRules {
public:
    // The revive for gems: the player has the gems (NoGems otherwise).
    static battle::Refusal CheckGems(const UserData* user);
    // The gems of a revive paid.
    static void PayGems(UserData& user);
    // Revived: the battle is no longer lost and the wave is resumed from where it stood.
    static void Revive();
    // Declined: time stops and the battle is lost.
    static void Lose();
};
