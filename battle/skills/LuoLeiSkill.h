// The thunder strike (skills 10512, 120301): mostly a passive of a unit or a prop, it fires
// with its row's RunRatio each time the owner's default skill triggers (or when triggered
// directly) and calls down a volley of strikes on different nearby enemies, FireInterval apart.
// Each strike (LuoLeiBullet) stands where its target was when aimed and lands when its effect
// has played: the owner's attack on the target wherever it is then, the last one with the
// row's blast.
//
// Design note: the volley is aimed at once (targets and centres fixed at the trigger). The
// skill never ends its firing itself: owners report round ends only to their current or default
// skill, so a passive keeps isFiring after its first volley and its trigger does not look at it.
#pragma once

#include <cstdint>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillLife.h"
#include "battle/skills/SkillOwner.h"

class LuoLeiSkill : public BaseSkill {
public:
    const char* KindName() const override { return "LuoLeiSkill"; }

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void StartFire() override;
    void OnDefaultSkillTrigger() override;
    void OnTrigger() override;

    // Strike i of the volley, FireInterval × i seconds of battle time from now.
    void AddBullet(int32_t i, int32_t targetId, engine::Vector3 targetPos, float atkF, bool bomb);

private:
    SkillLife life_;
};

// One thunder strike: an effect on the target's centre that strikes when it has played.
class LuoLeiBullet : public BaseBullet {
public:
    SkillOwner unit;
    bool bomb = false;
    // Seconds from Show to the impact (the effect's length; its template row's "landAfter").
    float landAfter = 0.4f;

    void ReadTemplate(const nlohmann::json& row) override;
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void SetBomb(bool value) { bomb = value; }
    void Refresh();
    // The impact: the strike (and blast) on a target still alive, then back to the pool.
    void OnRemove();

protected:
    void Update() override;

private:
    float time_ = 0;
};
