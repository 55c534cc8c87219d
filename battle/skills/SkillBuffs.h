// How skills hand out the buff records of their row: each record with an id is rolled on its
// own, and a winner goes to the unit as a copy, so the shared record never changes.
#pragma once

#include <optional>

#include "battle/rules/BuffData.h"
#include "engine/Dictionary.h"

class ZombieObject;

namespace skill_buffs {

// For each record with id > 0, in order: r < ratio adds a copy to the unit (its `atk` set to
// `atk` when given).
void Roll(ZombieObject& unit, const engine::Dictionary<int32_t, BuffData>& records, std::optional<float> atk = {});

}  // namespace skill_buffs
