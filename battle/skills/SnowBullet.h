// A ball that falls on a slant onto a point and bursts there in a small area blast that strikes
// the other camp under it: the snowballs of the boss's storm and the meteors of the mages.
#pragma once

#include "battle/skills/BaseBullet.h"

class SnowBullet : public BaseBullet {
public:
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    // A ball of the skill's Prefab falling from `from` onto `land` with the attack atkF (the
    // skill's owner, wave row, kind and combo; kept when it leaves the view); null without a pool.
    static SnowBullet* Drop(BaseSkill* skill, float atkF, engine::Vector2 from, engine::Vector2 land);
    // Arrived at bulletData.targetPos: the burst, then back to the pool.
    void OnMoveEnd() override;

private:
    void Burst();
};
