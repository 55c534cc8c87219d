// The spider boss's silk line: it grows from the boss toward its target out to the boss's attack
// range, sweeps sideways, draws back and vanishes, striking the first enemy it touches.
#pragma once

#include "battle/skills/BaseBullet.h"

class SpiderSilkBullet : public BaseBullet {
public:
    // The visible line (the picture child "sprite"): its local y scale is the line's length, its
    // local z rotation the line's direction.
    engine::Handle<engine::Transform> transLine;
    float moveAngle = 30;  // the sweep, degrees (the template's "moveAngle")
    engine::Tween tweener;

    void ReadTemplate(const nlohmann::json& row) override;
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;
    void Remove() override;

private:
    void Step(int phase, float range, float angle);
};
