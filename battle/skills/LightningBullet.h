// One link of a lightning chain: a bolt that grows from its start unit to its target in 0.25 s,
// strikes once (harder the more debuffs the target carries, with the row's blast on a chain's
// last link) and retracts toward the target in the next 0.25 s, then idles at zero length while
// both ends live.
#pragma once

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BeamParts.h"
#include "battle/skills/SkillOwner.h"

class LightningBullet : public BaseBullet {
public:
    BeamParts parts;  // line (growing), line1 / line1Go (lineBack / lineBackGo, retracting), root, hit
    bool hitedLogic = false;
    bool bomb = false;
    SkillOwner unit;
    engine::Vector3 start, end;
    float time = 0;

    void ReadTemplate(const nlohmann::json& row) override;
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    // The strike.
    void OnHit() override;
    void SetBomb(bool value) { bomb = value; }
    void Refresh();
    void OnRemove() { Remove(); }

protected:
    void Update() override;
};
