// The whirlwind slash of melee units: for a set time the unit keeps walking while it strikes
// everything around it at a fixed interval, with chances of extra normal attacks; its attack
// sound loops for the whole spin.
#pragma once

#include "battle/skills/BaseSkill.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"

class XuanFengZhanSkill : public BaseSkill {
public:
    const char* KindName() const override { return "XuanFengZhanSkill"; }

    float time = 0;
    float defaultAtkTime = 0;
    float intervalTime = 0;
    float defaultAtkCdTime = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void FireRound() override;
    void FixedUpdate(float cdDelta) override;
    void EndFire() override;
    bool IsTargetReady() override;
    void OnDead(engine::Vector3 pos) override;
    void OnRemove() override;
    // One area strike around the unit.
    void Attack();

private:
    void StopLoop();
    engine::Handle<engine::AudioSource> audioSource_;
};
