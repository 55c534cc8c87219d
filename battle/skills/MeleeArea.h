// What the melee kinds that strike around their unit share (the rage sword and axe, the
// whirlwind slash): the units inside the unit's melee area shape, the owner and its target as
// the skill sees them, and the wall blow of an enemy without a target.
#pragma once

#include <vector>

#include "battle/units/UnitEnums.h"
#include "engine/Vector.h"

class BattleContext;

class SkillData;
class ZombieObject;

namespace melee_area {

// The living units of a camp other than `camp` whose shapes overlap the unit's melee area shape
// scaled uniformly to `range`, in the overlap query's order. The shape is switched on for the
// query only. No shape: none.
std::vector<ZombieObject*> Struck(ZombieObject& unit, float range, CampType camp);
// The registered, living unit of the id, or null.
ZombieObject* LivingUnit(const BattleContext& battle, int32_t id);
// The unit's planar direction to the target (not normalised).
engine::Vector2 DirTo(ZombieObject& from, ZombieObject& to);
// An Enemy-camp unit hits the wall with its attack; a Player-camp unit does nothing.
void HitWall(ZombieObject& unit, const SkillData& data, CampType camp);

}  // namespace melee_area
