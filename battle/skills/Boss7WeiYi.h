// The spider boss's escape: whenever its hit points fall through one of six thresholds, it hides,
// jumps to a random point of the upper field, reappears without buffs and makes its second
// special skill run next, without cooldown or run-chance roll. Its animation "skill" drives the
// jump through the events "hide", "move" and "recover".
#pragma once

#include <vector>

#include "battle/skills/BaseSkill.h"

class Boss7WeiYi : public BaseSkill {
public:
    const char* KindName() const override { return "Boss7WeiYi"; }

    std::vector<float> triggerHpRList{0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f};
    bool isWaitTrigger = false;
    int32_t lastHp = 2147483647;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    // The boss reports every change of its hit points; a fall through a threshold makes the jump due.
    void RefreshHp(int32_t curHp, int32_t maxHp) override;
    bool IsTargetReady() override { return isWaitTrigger; }
    void OnTrigger() override;
    void AnimEvent(const std::string& name) override;
};
