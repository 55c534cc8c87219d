/*
 * Turns one animation event into a row of timed shots. StartFire takes a snapshot of the owner,
 * its attack value and its muzzle position; AddBullet queues the callbacks, and Shot looks for a
 * target as each one fires. bulletNum is worked out one round ahead: StartFire sets it for the
 * first round, FireRound for the next.
 */
#include "battle/skills/Boss2JiGuang.h"

#include "battle/skills/ArrowBullet.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Log.h"

void Boss2JiGuang::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                        const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill1";
}

void Boss2JiGuang::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void Boss2JiGuang::StartFire() {
    // These values hold for the whole firing, so shots leave from this start position even if the
    // boss moves meanwhile. They are set before the base call, which therefore starts with them in
    // place.
    unit = skill_field::ShotOwner::Of(*this);
    atkF = unit.atkF;
    const engine::Vector3 s = unit.BulletStartPos();
    startPos = {s.x, s.y};
    targetId = unit.TargetId();
    bulletNum = data->GetBulletNum(combo);
    BaseSkill::StartFire();
}

void Boss2JiGuang::AnimEvent(const std::string& name) {
    if (name == "atk") FireRound();
}

void Boss2JiGuang::FireRound() {
    roundAtkNum = 0;
    AddBullet();
    // The loop in AddBullet has already read the old count, so this changes the next round and not
    // the shots just queued.
    bulletNum = data->GetBulletNum(combo);
}

std::vector<BaseBullet*> Boss2JiGuang::AddBullet() {
    engine::Log::Info("Boss2JiGuang: a volley of " + std::to_string(bulletNum));
    // With 3 shots and a FireInterval of 0.2 the delays are 0, 0.2 and 0.4 seconds. The returned
    // list stays empty because the callbacks create the arrows.
    for (int32_t i = 0; i < bulletNum; ++i)
        skill_field::Later(*this, unit, data->FireInterval * static_cast<float>(i),
                           [](BaseSkill& self) { static_cast<Boss2JiGuang&>(self).Shot(); });
    return {};
}

void Boss2JiGuang::OnKillUnit() {
    if (battle.Random().Value() < data->KillComboRatio) {
        engine::Log::Info("Boss2JiGuang: a kill adds a round");
        roundLimit += 1;
    }
}

void Boss2JiGuang::Shot() {
    ZombieObject* target = unit.FindTarget(data->AtkType, nullptr);
    if (!target) {
        engine::Log::Info("Boss2JiGuang: no target for a shot");
        // A shot without a target ends the firing itself, before any sound is played.
        EndFire();
        return;
    }
    skill_field::PlaySound(data->AtkSound.str(), true);
    targetId = target->id();
    const engine::Vector3 p = target->GetPos();
    BulletData shot = BaseBullet::ShotOf(*this, targetId, {p.x, p.y}, atkF);
    shot.onlyTarget = true;
    BaseBullet::Fire<ArrowBullet>(this, data->Prefab.str(), startPos, shot,
                                  skill_field::Towards(startPos, shot.targetPos));
}
