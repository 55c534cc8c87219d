// Ground spikes: on each "atk" of the animation "skill2" a series of spikes bursts from the
// ground, one after another, each under a different enemy chosen at that instant; every spike is
// a blast that strikes the enemies standing in it. "left_eff" and "right_eff" raise a stone
// effect at the boss's points of those names. A kill in the last round may add a round.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"

class DiCiSkill : public BaseSkill {
public:
    static constexpr const char* kStoneEffect = "Assets/Prefab/Game/Effect/Skill/Boss5_stone.prefab";
    const char* KindName() const override { return "DiCiSkill"; }

    skill_field::ShotOwner unit;
    float atkF = 0;
    int32_t bulletNum = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerSeesTarget(*this); }
    bool TargetCheckDraws() const override { return true; }
    void OnTrigger() override;
    void StartFire() override;
    void AnimEvent(const std::string& name) override;
    void FireRound() override;
    void OnKillUnit() override;
    // Schedules the series: spike i after FireInterval × i seconds, each under a new enemy.
    std::vector<BaseBullet*> AddBullet() override;
    // The stone effect at a world position; it returns to its pool on its "recycle" event.
    void AddEff(engine::Vector3 pos);

private:
    void Spike(const std::shared_ptr<std::vector<int32_t>>& struck);
};
