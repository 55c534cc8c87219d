// A thrown stone: flies on a high arc to where its target stood (hitting nothing on the way),
// and on landing sets off its blast (or strikes the unit under it), may leave a trap, may bounce
// on to another unit on a smaller arc, and may split into smaller stones at further units.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/BaseBullet.h"

class FlyStoneBullet : public BaseBullet {
public:
    // The pictures a throw picks from (the template row's "sprites"; its sprite when empty).
    std::vector<std::string> bullets;

    void ReadTemplate(const nlohmann::json& row) override;
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnBezierEnd() override;

private:
    void Land(BaseSkill* skill);
};
