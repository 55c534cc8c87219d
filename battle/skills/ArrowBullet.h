// An arrow: flies straight; a hit deals the shot's damage, weakened by every pierce and rebound
// before it, and an arrow's first hit of a unit may set off a blast and split into smaller
// arrows that seek further targets. Other skills (the boss volley, the bow's rage) fire it too.
#pragma once

#include <string>

#include "battle/skills/BaseBullet.h"

class ArrowBullet : public BaseBullet {
public:
    bool isFirstHit = true;
    bool allowHit = true;
    float noHitTime = 0;

    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;
    // No hit tests for t seconds (split arrows leaving the unit that spawned them).
    void SetNoHitTime(float t);

protected:
    void Update() override;

private:
    void Blast(ZombieObject* target, BaseSkill* skill);
    void Split(ZombieObject* target, BaseSkill* skill);
};
