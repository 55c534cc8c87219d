// The laser-eyed boss's volley: each "atk" of its animation "skill1" fires a series of shots,
// one after another, each aimed at the target of that instant; the shots are arrows that pass
// through every unit but their target. A lucky kill adds one more play of the animation.
#pragma once

#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"

class Boss2JiGuang : public BaseSkill {
public:
    const char* KindName() const override { return "Boss2JiGuang"; }

    int32_t targetId = 0;
    engine::Vector2 startPos;
    float atkF = 0;
    skill_field::ShotOwner unit;
    int32_t bulletNum = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerSeesTarget(*this); }
    bool TargetCheckDraws() const override { return true; }
    void OnTrigger() override;
    void StartFire() override;
    void AnimEvent(const std::string& name) override;
    void FireRound() override;
    // Schedules shot i of the volley after FireInterval × i seconds.
    std::vector<BaseBullet*> AddBullet() override;
    void OnKillUnit() override;

private:
    void Shot();
};
