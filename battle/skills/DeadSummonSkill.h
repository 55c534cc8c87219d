// A passive skill that, by chance, releases one or two units beside its unit's body when it
// dies; and the release itself, which the hatching egg shares.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"

namespace summon_release {

// `count` units drawn from `ids`, each at (x + o, y + o) of the body with one draw o in
// [−range, range] per unit, so they lie on the diagonal through the body; made from the
// summoner's wave row.
void Beside(const std::vector<std::string>& ids, int32_t count, float range, ZombieObject& body,
            const QuickType::Lm1* cfg);

}  // namespace summon_release

class DeadSummonSkill : public BaseSkill {
public:
    const char* KindName() const override { return "DeadSummonSkill"; }
    std::vector<std::string> msts{"BMap3_1b"};
    int32_t min = 1, max = 2;
    float randomRange = 0.6f;

    void OnDead(engine::Vector3 pos) override;
};
