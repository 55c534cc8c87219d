// The spider boss's silk attack: a line shot at a unit in attack range (SpiderSilkBullet). The
// skill factory makes it for no skill id; its firing ends by rounds.
#pragma once

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"
#include "battle/skills/SpiderSilkBullet.h"

class Boss7SpiderSilk : public BaseSkill {
public:
    const char* KindName() const override { return "Boss7SpiderSilk"; }

    engine::Handle<SpiderSilkBullet> bullet;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerHasTargetInRange(*this); }
    void OnTrigger() override;
    void StartFire() override;
    void OnDead(engine::Vector3 pos) override;
    void Fire(engine::Vector3 startPos, int32_t targetId, float atkF);
};
