// The facility lightning (skill 1051): every round of a firing picks a first target per line
// and jumps on from each to further targets found near the one before; every link is a bolt
// that grows from its start unit to its target, strikes once and retracts, the links of a chain
// 0.15 s apart. The last link of a chain carries the row's blast and, from a prop of level 3 or
// more, a chance of rebound bolts. Every Param1-th firing has Param2 more lines.
//
// Design note: each round launches only the chains it built; the lines of earlier rounds stay in
// lineBullets for the firing's end. A unit stands at most once in a chain, different lines may
// share units after their first link. Bolts of a chain wait on the scaled battle clock and are
// not shown once the battle has stopped; a bolt whose target died meanwhile goes without a
// strike.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/rules/BuffData.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillLife.h"
#include "battle/skills/SkillOwner.h"

class LightningSkill : public BaseSkill {
public:
    const char* KindName() const override { return "LightningSkill"; }

    std::vector<std::vector<BulletData>> lineBullets;
    engine::Vector2 startPos;
    float atkF = 0;
    SkillOwner unit;
    int32_t needAtkTimes = 0;
    int32_t curAtkTimes = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void StartFire() override;
    void FireRound() override;
    void EndFire() override;
    void AnimEvent(const std::string& name) override;
    void OnTrigger() override;

    // Builds the chain of the line from its first target and launches its bolts.
    void AddBullets(int32_t line, int32_t firstTargetId);
    void AddBullet(int32_t line, int32_t originId, Unit& target, float atkF, MinionType minionType,
                   const QuickType::Lm1* cfg);
    // Launches every bolt of the line, one after another.
    void FireBullet(int32_t line);
    void Fire(int32_t index, BulletData bullet, bool bomb);
    void Rebound(const BulletData& bullet);

private:
    // The bolt drawn for the record (it strikes when it has grown), or none when no pool serves
    // the row's prefab.
    void ShowBolt(const BulletData& record);

    SkillLife life_;
};
