// The facility laser (skill 1071): while it fires it holds beams ("lines"), each from the owner
// to a first target and on through a chain of targets found near each other. The skill itself
// deals the damage in ticks to every living target of every line; a line that keeps its first
// target hits harder tick by tick (to a cap), each kill of a first target lengthens the firing
// (to a cap), and the last link of a prop of level 3 or more may fan out thinner side beams.
//
// Design note: a line's target list holds its chain positions 0 .. targetNum − 1 and one more
// entry that stays −1, so the refresh scan of a line always ends on a −1. A position whose unit
// is gone is re-targeted with the rest of its line (from the owner when it is not the first);
// a unit holds at most one position of a line. The beam objects only draw: they live until
// their own time (the rest of the firing when made), until their ends are gone or their line
// is re-targeted, or until the firing ends. Ticks go straight to the damage rules and are not
// capped by RoundAtkMax.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillLife.h"
#include "battle/skills/SkillOwner.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class LaserSkill : public BaseSkill {
public:
    const char* KindName() const override { return "LaserSkill"; }

    engine::Vector2 startPos;
    float atkF = 0;
    float addKeepAtkRatio = 0;
    float maxKeepAtkRatio = 1;
    float curKillTimeRatio = 1;
    float addKillTimeRatio = 0;
    float maxKillTimeRatio = 1;
    SkillOwner unit;
    std::vector<std::vector<int32_t>> lineTargetIds;
    std::vector<std::vector<int32_t>> lineReboundIds;
    std::vector<std::map<int32_t, engine::Handle<engine::GameObject>>> lineBulletGosDic;
    std::vector<float> lineKeepAtkRatios;
    int32_t targetNum = 0;
    float time = 0;
    float nextHitTime = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void StartFire() override;
    void FixedUpdate(float cdDelta) override;
    void FireRound() override;
    void EndFire() override;
    void OnTrigger() override;

    // A first target that no other line holds (allowTargetId may be held), or 0.
    int32_t GetFirstTargetId(int32_t allowTargetId);
    // Re-targets positions index .. targetNum − 1 of the line (its side beams go too).
    void FindTarget(int32_t line, int32_t index);
    // Draws the line's beams from position index on, one link after another.
    void FireBullet(int32_t line, int32_t index);
    void Fire(int32_t line, int32_t index, int32_t originId, int32_t targetId, bool laster);
    void Rebound(int32_t line, const BulletData& bData, float atk);
    // One damage tick over every line.
    void OnHit();

private:
    // The beam object drawn for the record (its sizes and ends follow its kind), or null when no
    // pool serves the row's prefab.
    engine::GameObject* ShowBeam(const BulletData& record);
    void RemoveBeam(engine::GameObject* beam);
    bool AnyTarget() const;

    SkillLife life_;
};
