// Gold the battle pays on the field: a merge, a relic's benefit, a card, the shelf's leftovers,
// a video exchange. The battle credits it when it happens, HUD or none; the HUD then shows it
// as coins flying to its counter, which rises as they land.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Vector.h"

class BattleGold {
public:
    // Credits amount gold with the placement, then asks the screens to fly as many coins (the
    // HUD's coin pool) from the world point. Nothing for an amount of 0 or less.
    static void Earn(int32_t amount, engine::Vector3 from, const std::string& placement);
};
