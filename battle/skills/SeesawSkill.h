// The seesaw facility's attack: projectiles lobbed in a high arc to where the target will be
// when they land; a projectile (SeesawBullet) then bounces on twice in straight lines to further
// enemies near the one it aimed at, striking what it passes through, and is removed.
#pragma once

#include <vector>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"

class SeesawSkill : public BaseSkill {
public:
    const char* KindName() const override { return "SeesawSkill"; }
    int32_t targetId = 0;
    engine::Vector2 startPos, targetPos;
    float atkF = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void StartFire() override;
    void FireRound() override;
    std::vector<BaseBullet*> AddBullet() override;
    void AnimEvent(const std::string& name) override;
    void OnTrigger() override;

private:
    bool OwnerPresent() const;
};

class SeesawBullet : public BaseBullet {
public:
    std::vector<int32_t> ids;  // enemies aimed at or reached: never chosen again
    int32_t propId = 0;
    bool moveEnd = false;

    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnMoveEnd() override;
    void OnBezierEnd() override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;

private:
    // The next enemy near `from` within the owner prop's ranges, not in `ids`.
    ZombieObject* Next(ZombieObject& from);
    void HeadFor(ZombieObject& next);
};
