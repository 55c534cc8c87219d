// The spider egg's hatching: the egg shows "idle" from its first frame and "run" once the eggs'
// invincibility is over, kills itself when its cooldown has passed, and that death (only that
// one) releases one or two spiders beside it.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Dictionary.h"

class ZhiZhuDanSummonSkill : public BaseSkill {
public:
    ZhiZhuDanSummonSkill() { frameWork_.Set(true); }
    const char* KindName() const override { return "ZhiZhuDanSummonSkill"; }
    // The egg's own monster id -> the units it releases.
    engine::Dictionary<std::string, std::vector<std::string>> mstDic = Released();
    int32_t min = 1, max = 2;
    float randomRange = 0.6f;
    float liveTime = 0;
    bool isSelfKill = false;
    bool isBornAnim = false;
    bool isRunAnim = false;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void Update() override;
    void OnDead(engine::Vector3 pos) override;

private:
    SkillFrameWork frameWork_;  // its Update hatches the egg
    static engine::Dictionary<std::string, std::vector<std::string>> Released();
};
