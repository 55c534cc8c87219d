/*
 * Buffs the King when a firing starts and leaves the rest to the animation, whose events hide him,
 * move him and land the blow. The King and his target are looked up again at each event, so a
 * target that changes between events is followed.
 */
#include "battle/skills/EquipWeaponAxeRageSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/EquipWeaponRage.h"
#include "battle/skills/MeleeArea.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/Transform.h"

void EquipWeaponAxeRageSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    if (auto* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), true, false);
    StartFire();
}

void EquipWeaponAxeRageSkill::StartFire() {
    BaseSkill::StartFire();
    rageNum = 0;
    equip_rage::SelfBuffs(*this);
}

bool EquipWeaponAxeRageSkill::IsTargetReady() { return OwnTargetReady(); }

void EquipWeaponAxeRageSkill::AnimEvent(const std::string& name) {
    ZombieObject* king = melee_area::LivingUnit(battle, originId);
    ZombieObject* target = king ? melee_area::LivingUnit(battle, king->TargetId()) : nullptr;
    if (name == "hide") {
        if (king) king->Concealed(true);
    } else if (name == "move") {
        // Without a target the King stays where he is, and the blow lands around that spot.
        if (king && target) king->transform()->SetPosition(target->transform()->position());
    } else if (name == "atk") {
        FireRound();
    }
}

void EquipWeaponAxeRageSkill::FireRound() {
    roundAtkNum = 0;
    ZombieObject* king = melee_area::LivingUnit(battle, originId);
    if (!king) return;
    // Ends the concealment begun by "hide" before the blow, so he is shown again even if nobody is
    // struck.
    king->Concealed(false);
    // The row's Aoe is not read: the axe always strikes an area, counted per round.
    equip_rage::AreaBlow(*this, *king, [&](ZombieObject& target) {
        Attack(originId, UnitType::Minion, minionType, &target, this, comboNum, -1, king->GetAtk(),
               melee_area::DirTo(*king, target), SkillPropertyType::None);
    });
}
