/*
 * StartFire freezes the owner's attack, start point, target and aim into the skill, and AddBullet
 * builds a fan from those values. The balls fly straight and test for hits on the way; a hit or a
 * wall then calls Bomb, which is where the skill's blast comes from.
 */
#include "battle/skills/FireBallSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/ShotOwner.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/Transform.h"

void FireBallSkill::StartFire() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), false, false);
    const ShotOwner owner = ShotOwner::Of(*this);
    if (!owner) {
        EndFire();
        return;
    }
    atkF = owner.Atk();
    startPos = owner.BulletStartPos();
    targetId = owner.TargetId();
    const engine::Vector3 aim = owner.TargetPos();
    targetPos = {aim.x, aim.y};
    ZombieController* units = battle.Units();
    // An id of 0 or less skips the lookup, so a shot at a bare point goes ahead.
    if (targetId > 0 && (!units || !units->FindMinion(targetId))) {
        EndFire();
        return;
    }
    // Reached only with every captured value in place; the early exits above end the firing
    // instead.
    BaseSkill::StartFire();
}

std::vector<BaseBullet*> FireBallSkill::AddBullet() {
    std::vector<BaseBullet*> fired;
    const engine::Vector2 d = shot_rules::Toward(startPos, targetPos);
    const int32_t n = data->GetBulletNum(combo);
    for (int32_t i = 0; i < n; ++i) {
        const BulletData shot = BaseBullet::ShotOf(*this, targetId, targetPos, atkF);
        // All balls of a fan share start, target and attack; only the index i turns their
        // direction. A ball that could not be made is left out of the list.
        if (BaseBullet* b = BaseBullet::Fire<FireBallBullet>(this, data->Prefab.str(), startPos, shot,
                                                             shot_rules::FanDirection(d, i, data->DirDelta)))
            fired.push_back(b);
    }
    return fired;
}

void FireBallBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    FaceTo(dir);
    lineMove = true;
    updateHit = true;
}

void FireBallBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    if (target) Bomb(target->transform()->position(), s);
}

void FireBallBullet::OnFirstHit(BaseSkill* s) {
    ZombieController* units = battle.Units();
    if (bulletData.unitType != UnitType::Minion || !units) return;
    // The owner is looked up again by id, so one that has left the registry meanwhile is simply
    // not told.
    if (ZombieObject* owner = units->FindMinion(bulletData.originId)) owner->TriggerSkillFirstHit(s, this);
}

void FireBallBullet::HitWall(BaseSkill* s) {
    // Placed at the ball itself, whereas a hit on a unit places the blast at that unit.
    Bomb(transform()->position(), s);
    BaseBullet::HitWall(s);
}
