// The necromancer's summon: each event of its "skill" animation throws one unit on a short arc
// to a free point near it, over 3 or 4 plays of the animation; the thrown unit (SummonBullet)
// becomes a unit where it lands.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"

class Unit;

class SummonSkill : public BaseSkill {
public:
    const char* KindName() const override { return "SummonSkill"; }
    engine::Vector2 startPos, targetPos;
    Unit* unit = nullptr;  // the thrower during a throw; not kept across frames
    float flyrange = 4;
    std::vector<std::string> msts{"BMap3_1", "BMap3_1", "BMap3_2", "BMap3_3"};
    int32_t min = 2, max = 3;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void AnimEvent(const std::string& name) override;
    void FireRound() override;
    void RoundFinished() override;
    void EndFire() override;
    void OnTriggerEnd() override;

    // Where a throw from (x, y) lands: up to ten draws in the square of half-width flyrange,
    // inside the field's x bounds and not below the thrower's wall line, the first off the
    // obstacles (the tenth when all are blocked).
    engine::Vector2 LandingPoint(engine::Vector3 from, float wallY) const;
};

// A unit in the air: an arc at 4 world units per second to its landing point, where the unit
// of the record's zid is made.
class SummonBullet : public BaseBullet {
public:
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnBezierEnd() override;
};
