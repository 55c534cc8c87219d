/*
 * Drops a SnowBullet for each "atk" event. StartFire captures the owner and its attack once, while
 * AddBullet looks for a target anew at every drop, so one firing can hit different targets with
 * the same attack value.
 */
#include "battle/skills/YunShiSkill.h"

#include "battle/skills/BaseBullet.h"
#include "battle/skills/SnowBullet.h"
#include "battle/units/ZombieObject.h"

void YunShiSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                       const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill";
}

void YunShiSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void YunShiSkill::StartFire() {
    skill_field::PlaySound(data->AtkSound.str(), false);
    // Captured before the base class starts firing, so a round begun from there already finds them
    // set.
    unit = skill_field::ShotOwner::Of(*this);
    atkF = unit.atkF;
    BaseSkill::StartFire();
}

void YunShiSkill::AnimEvent(const std::string& name) {
    if (name == "atk") FireRound();
}

void YunShiSkill::FireRound() {
    BaseSkill::FireRound();
    AddBullet();
}

std::vector<BaseBullet*> YunShiSkill::AddBullet() {
    ZombieObject* target = unit.FindTarget(data->AtkType, nullptr);
    if (!target) return {};
    const engine::Vector3 p = target->GetPos();
    const engine::Vector2 land{p.x, p.y};
    // A target at (1, 2) gets its ball from (6, 12), falling down and to the left.
    const engine::Vector2 from{p.x + 5, p.y + 10};
    SnowBullet* ball = SnowBullet::Drop(this, atkF, from, land);
    if (!ball) return {};
    return {ball};
}
