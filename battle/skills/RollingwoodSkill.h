// The player's own battle skill: when enemies come near the wall, a row of logs is released
// along it and rolls up the field, striking every enemy it touches until an obstacle or an
// enemy that blocks logs stops it; the logs hit harder the more of the wall is lost.
#pragma once

#include <vector>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"

class RollingwoodSkill : public BaseSkill {
public:
    const char* KindName() const override { return "RollingwoodSkill"; }
    float bulletScaleX = 1.33f;  // the width of one log
    float bulletOffset = 0.3f;   // the gap between neighbouring logs

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    // Some registered enemy (dead ones too) stands less than AtkRange1 × AtkRange2 above the wall line.
    bool IsTargetReady() override;
    void OnTrigger() override;
    void StartFire() override;
    // Releases the row of logs; the logs are not handed back.
    std::vector<BaseBullet*> AddBullet() override;
    // The attack of one log: half the King's, raised by the card attribute for each 2 % of the
    // wall lost.
    static float LogAtk();
};

class RollingwoodBullet : public BaseBullet {
public:
    bool jump = false;  // stopped: its end animation plays and it strikes no more

    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;
    void OnHitOB(engine::GameObject* obstacle) override;

private:
    void Stop();
    engine::RoutineHandle dying_;
};
