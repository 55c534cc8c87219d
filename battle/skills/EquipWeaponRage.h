// What the King's rage skills share: his self buffs at the start of a firing, and the melee
// area blow of the sword and the axe.
#pragma once

#include <functional>

class BaseSkill;
class ZombieObject;

namespace equip_rage {

// The King (the skill's owner) gets a rolled copy of each self buff; no King: nothing.
void SelfBuffs(BaseSkill& skill);
// Around the King, scaled to BombRange: `strike` for every enemy inside; without a target an
// Enemy-camp owner hits the wall. No melee area shape: nothing.
void AreaBlow(BaseSkill& skill, ZombieObject& king, const std::function<void(ZombieObject&)>& strike);

}  // namespace equip_rage
