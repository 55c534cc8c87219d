// The egg's invincibility: when the egg is made ready it gets its self buffs; the length of the
// invincible one, kept for every egg alike, times the eggs' switch to their "run" animation.
#pragma once

#include "battle/skills/BaseSkill.h"

class ZhiZhuDanWuDiSkill : public BaseSkill {
public:
    const char* KindName() const override { return "ZhiZhuDanWuDiSkill"; }
    // The invincibility given last to any egg (0 before the first); shared, never reset.
    static inline float WuDiTime = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnReady() override;
};
