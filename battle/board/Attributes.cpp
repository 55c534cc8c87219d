/*
 * Adds an effect to the total matching its exact, case-sensitive name; effects sum, so two of 0.5
 * under "Speed" make 1.0 until Reset.
 */
#include "battle/board/Attributes.h"

void Attributes::AddValue(std::string_view attr, float value) {
    if (attr == "ExpExtra") expExtra += value;
    else if (attr == "Speed") speed += value;
    else if (attr == "CritRatio") critRatio += value;
    else if (attr == "Crit") crit += value;
    else if (attr == "RefreshGold") refreshGold += value;
    else if (attr == "WinExtra") winExtra += value;
    else if (attr == "PropCdDelta") propCdDelta += value;
    else if (attr == "BossDamage") bossDamage += value;
}
