/*
 * Clears its rage count and buffs its owner when triggered, then strikes one round for an "atk"
 * event of the animation. A round ends in one of three ways: a blow over an area, a blow on the
 * wall when the king has no target, or a blow on his target. The two blows on units share the same
 * strike lambda, so damage is worked out alike for both.
 */
#include "battle/skills/EquipWeaponSwordRageSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/EquipWeaponRage.h"
#include "battle/skills/MeleeArea.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"

void EquipWeaponSwordRageSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_,
                                     CampType camp, const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = true;
}

void EquipWeaponSwordRageSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
    rageNum = 0;
}

void EquipWeaponSwordRageSkill::StartFire() {
    BaseSkill::StartFire();
    equip_rage::SelfBuffs(*this);
}

void EquipWeaponSwordRageSkill::FireRound() {
    // This override doesn't call the base round, so it resets the count itself.
    roundAtkNum = 0;
    if (auto* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), false, false);
    ZombieObject* king = melee_area::LivingUnit(battle, originId);
    ZombieController* units = battle.Units();
    if (!king || !units) return;
    // Straight to the damage rules: the sword's blows are not counted against RoundAtkMax.
    auto strike = [&](ZombieObject& target) {
        units->Attack(originId, UnitType::Minion, minionType, &target, this, comboNum, -1, king->GetAtk(),
                      melee_area::DirTo(*king, target), SkillPropertyType::None);
    };
    if (data->Aoe != 0) {
        equip_rage::AreaBlow(*this, *king, strike);
        return;
    }
    // An id of 0 or less means no unit is targeted. A positive id whose unit is no longer living
    // deals no blow at all; it does not fall back to the wall.
    if (king->TargetId() <= 0) {
        melee_area::HitWall(*king, *data, campType);
        return;
    }
    if (ZombieObject* target = melee_area::LivingUnit(battle, king->TargetId())) strike(*target);
}

void EquipWeaponSwordRageSkill::AnimEvent(const std::string& name) {
    if (name == "atk" && battle.Units()) FireRound();
}
