// The tornado: a passive skill of a prop that, each time the prop's default skill triggers, may
// send a fan of tornadoes toward the prop's target, one every FireInterval; a tornado
// (LongJuanFengBullet) travels straight for the row's Time, glances off obstacles ahead and
// strikes what it passes through by the pierce rules.
#pragma once

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"

class Unit;

class LongJuanFengSkill : public BaseSkill {
public:
    const char* KindName() const override { return "LongJuanFengSkill"; }
    int32_t targetId = 0;
    engine::Vector2 startPos, targetPos;
    float atkF = 0;
    int32_t bulletNum = 0;  // declared by the row's design, unused

    void OnDefaultSkillTrigger() override;
    // Tornado i of the fan, launched FireInterval × i seconds of battle time from now.
    void AddBullet(int32_t i);

private:
    void Launch(int32_t i);
};

class LongJuanFengBullet : public BaseBullet {
public:
    float time = 0;  // age of the tornado

    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;

protected:
    void Update() override;
};
