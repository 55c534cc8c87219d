/*
 * Fires a fan of arrows per round at an aim taken once. StartFire has TakeAim store the attack,
 * rebound permission, muzzle and target point in the skill, and AddBullet later reads those fields
 * without asking the owner again. StartFire therefore has to come before a round, and a target
 * that moves in between does not turn the fan.
 */
#include "battle/skills/ArrowSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/ArrowBullet.h"
#include "battle/skills/ShotOwner.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"

void ArrowSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                      const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
}

void ArrowSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

bool ArrowSkill::TakeAim(const ShotOwner& owner) {
    atkF = owner.Atk();
    canRebound = owner.CanRebound();
    startPos = owner.BulletStartPos();
    targetId = owner.TargetId();
    // An id of 0 or less names no unit, so the owner's target point serves and the aim succeeds. A
    // positive id must still lead to a unit, else the firing ends.
    if (targetId <= 0) {
        const engine::Vector3 p = owner.TargetPos();
        targetPos = {p.x, p.y};
        return true;
    }
    ZombieController* units = battle.Units();
    ZombieObject* target = units ? units->FindMinion(targetId) : nullptr;
    if (!target) return false;
    const engine::Vector3 c = target->GetCenterPos();
    targetPos = {c.x, c.y};
    return true;
}

void ArrowSkill::StartFire() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), false, false);
    const ShotOwner owner = ShotOwner::Of(*this);
    if (!owner || !TakeAim(owner)) {
        EndFire();
        return;
    }
    BaseSkill::StartFire();
}

void ArrowSkill::FireRound() {
    roundAtkNum = 0;
    // The owner is looked up again because it can vanish between the start of the firing and this
    // animation event.
    if (!ShotOwner::Of(*this).Exists()) {
        EndFire();
        return;
    }
    AddBullet();
}

std::vector<BaseBullet*> ArrowSkill::AddBullet() {
    std::vector<BaseBullet*> fired;
    const engine::Vector2 d = shot_rules::Toward(startPos, targetPos);
    // Drawn once per fan, so its arrows share one property and one prefab.
    const SkillPropertyType type = data->TriggerPropertyType(battle.Random());
    const std::string key = data->GetPropertyBulletPrefab(type);
    const int32_t n = data->GetBulletNum(combo);
    for (int32_t i = 0; i < n; ++i) {
        BulletData shot = BaseBullet::ShotOf(*this, targetId, targetPos, atkF);
        shot.propertyType = type;
        shot.canSplit = true;
        shot.canRebound = canRebound;
        // An arrow that can't be made is left out while i still advances, so the others keep their
        // directions.
        if (BaseBullet* b = BaseBullet::Fire<ArrowBullet>(this, key, startPos, shot,
                                                          shot_rules::FanDirection(d, i, data->DirDelta)))
            fired.push_back(b);
    }
    return fired;
}
