// The ranged attack of mages: fans of fireballs fired as the arrow skill fires arrows, always at
// the point the owner aimed at when the firing started. A fireball deals no damage itself:
// every unit it hits and every wall it reaches sets off the skill's area blast.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/ArrowSkill.h"
#include "battle/skills/BaseBullet.h"

class FireBallSkill : public ArrowSkill {
public:
    const char* KindName() const override { return "FireBallSkill"; }
    // The aim is the owner's target point; only a target unit already gone ends the firing.
    void StartFire() override;
    // The row's own fireballs, no property roll.
    std::vector<BaseBullet*> AddBullet() override;
};

class FireBallBullet : public BaseBullet {
public:
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;
    void OnFirstHit(BaseSkill* skill) override;
    void HitWall(BaseSkill* skill) override;
};
