/*
 * Looks up the skill's owner to buff it, and turns an area blow into one callback per unit struck,
 * so each weapon supplies its own hit.
 */
#include "battle/skills/EquipWeaponRage.h"

#include "battle/skills/BaseSkill.h"
#include "battle/skills/MeleeArea.h"
#include "battle/skills/SkillBuffs.h"
#include "battle/units/ZombieObject.h"

namespace equip_rage {

void SelfBuffs(BaseSkill& skill) {
    if (ZombieObject* king = melee_area::LivingUnit(skill.battle, skill.originId))
        skill_buffs::Roll(*king, skill.data->selfBuffs);
}

void AreaBlow(BaseSkill& skill, ZombieObject& king, const std::function<void(ZombieObject&)>& strike) {
    if (!king.MeleeAoeCollider) return;
    // Without a target the blow goes to the wall and strike is not called.
    if (king.TargetId() <= 0) {
        melee_area::HitWall(king, *skill.data, skill.campType);
        return;
    }
    for (ZombieObject* target : melee_area::Struck(king, skill.data->BombRange, skill.campType)) strike(*target);
}

}  // namespace equip_rage
