// A bullet that chases one unit on a turning path: it leaves 15 to 60 degrees off the direct
// line and steers toward its target, turning faster as it closes in; it tests for hits only
// once it has come within 0.1 of the target's centre (or its path of a frame has), and its turn
// rate keeps its turning circles within half the distance left, so a fast shot cannot orbit.
#pragma once

#include <string>

#include "battle/skills/BaseBullet.h"
#include "battle/units/ZombieObject.h"
#include "engine/Handle.h"

class FlyHomingBullet : public BaseBullet {
public:
    static constexpr const char* kHitEffect = "Assets/Prefab/Game/Effect/Skill/Hit3.prefab";

    engine::Handle<ZombieObject> target;
    bool arrived = false;
    float curAngle = 0;         // heading, degrees from up, counter-clockwise
    float curRotateSpeed = 60;  // degrees per second; never decreases

    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;

protected:
    void Update() override;
};
