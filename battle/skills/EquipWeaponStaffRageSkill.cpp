/*
 * Sends out all beams of a firing at once in StartFire, before the base class begins its own part.
 * Targets are searched with the shared list of struck ids as the exclusion, so that list must be
 * cleared for units to become targets again, which happens at Init and on death.
 */
#include "battle/skills/EquipWeaponStaffRageSkill.h"

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/AwaitedShots.h"
#include "battle/skills/MeleeArea.h"
#include "battle/skills/ShotPools.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void EquipWeaponStaffRageSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_,
                                     CampType camp, const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    // The list is shared, so setting up one staff skill clears it for the others too.
    HitList.clear();
}

void EquipWeaponStaffRageSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    if (auto* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), true, false);
    StartFire();
}

void EquipWeaponStaffRageSkill::StartFire() {
    ZombieController* units = battle.Units();
    // Num is the most beams fired, not a promise: a pass that finds no King or no target fires
    // nothing.
    for (int32_t i = 0; i < data->Num && units; ++i) {
        ZombieObject* king = melee_area::LivingUnit(battle, originId);
        if (!king) continue;
        if (ZombieObject* target = units->FindTargetInAtkRange(*king, *this, &HitList))
            Fire(king->GetBulletStartPos(), target->id(), king->GetAtk());
    }
    BaseSkill::StartFire();
}

void EquipWeaponStaffRageSkill::Fire(engine::Vector3 startPos, int32_t targetId, float atkF) {
    const std::string key = data->Prefab.str();
    engine::GameObject* go = shot_pools::Take(key, BattleRoot::Current().Layer(1));
    if (!go) return;
    go->transform()->SetLocalPosition(startPos);
    BulletData shot = awaited_shots::Record(*this);
    shot.targetId = targetId;
    shot.atkF = atkF;
    // Replaces the handle of the beam before, so OnDead can take back only the last one flown.
    if (awaited_shots::Fly(awaited_shots::magicLaser, go, *this, shot, {0, 0}, key))
        bullet = engine::Handle<engine::GameObject>(go);
}

void EquipWeaponStaffRageSkill::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    HitList.clear();
    engine::GameObject* beam = bullet.Get();
    // A beam no longer active is left alone, and only an active one is removed, through the
    // removeBeam hook if it is set and otherwise straight to its pool.
    if (beam && beam->activeSelf()) {
        if (awaited_shots::removeBeam)
            awaited_shots::removeBeam(beam);
        else
            shot_pools::Give(data->Prefab.str(), beam);
    }
    bullet.Reset();
}
