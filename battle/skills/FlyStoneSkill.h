// The stone throw: every event of the owner's attack animation throws a volley of stones on high
// arcs, one after another FireInterval apart, fanned around the owner's target; as a prop's
// passive skill it may throw extra stones whenever the prop's default skill fires. The boss's
// throw (Boss7FlyStoneSkill) gives every stone a target of its own.
//
// Design note: a stone waits on the scaled battle clock; it holds its owner by unit id and pooled
// object (a unit) or prop id, so a launch after the owner's death still runs from the values
// captured when the firing started, and is skipped only when the owner's object now serves
// another unit. Only the stone scheduled last can be cancelled (tweener, on the owner's death
// or removal); stones scheduled before it are still thrown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/DelayedLaunch.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

class FlyStoneSkill : public BaseSkill {
public:
    const char* KindName() const override { return "FlyStoneSkill"; }

    int32_t targetId = 0;
    engine::Vector2 startPos;
    engine::Vector2 targetPos;
    float atkF = 0;
    int32_t bulletNum = 0;
    bool canRebound = false;
    engine::Tween tweener;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void AnimEvent(const std::string&) override { FireRound(); }
    void FireRound() override;
    // Schedules the volley's stones; they appear later, one by one (the list is empty).
    std::vector<BaseBullet*> AddBullet() override;
    void AddBullet(int32_t i);
    void OnDefaultSkillTrigger() override;
    void OnDead(engine::Vector3 pos) override;
    void OnRemove() override;
    // The unit a stone about to be launched aims at (0: none).
    virtual int32_t GetBulletTargetId();

protected:
    // The owner unit held across the delays (empty for a prop owner).
    LaunchOwner owner_;

private:
    void Launch(int32_t i, SkillPropertyType type, const std::string& key);
    void CancelLast();
};

class Boss7FlyStoneSkill : public FlyStoneSkill {
public:
    const char* KindName() const override { return "Boss7FlyStoneSkill"; }
    int32_t GetBulletTargetId() override;
};
