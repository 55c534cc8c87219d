// The frost boss's storm: while a storm effect covers the field, waves of snowballs fall one
// after another from the upper left onto random points near the boss, each bursting on the
// other camp under it. Each "atk" of the animation "skill" throws a wave; a kill during the
// storm may throw an extra wave at once.
#pragma once

#include <vector>

#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"

class Boss3SnowStorm : public BaseSkill {
public:
    const char* KindName() const override { return "Boss3SnowStorm"; }

    float atkF = 0;
    skill_field::ShotOwner unit;
    int32_t bulletNum = 0;
    std::string effect = "Assets/Prefab/Game/Effect/Skill/Snowstorm.prefab";
    engine::Handle<engine::GameObject> effectGo;
    engine::Vector2 offset{-5, 10};
    float effectDelayDelta = 1.35f;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerHasTargetInRange(*this); }
    void OnTrigger() override;
    void StartFire() override;
    void AnimEvent(const std::string& name) override;
    void FireRound() override;
    void OnKillUnit() override;
    void EndFire() override;
    // Schedules a wave of bulletNum snowballs, FireInterval apart.
    std::vector<BaseBullet*> AddBullet() override;
    // A wave's size: the row's count, one more or one fewer at even odds.
    int32_t WaveSize() const;
    // How long the storm effect stays: effectDelayDelta × (Round × 0.3 + FireInterval × bulletNum
    // + |offset| / Speed).
    float EffectTime() const;

private:
    void Snowball();
};
