// The drawn laser beam between two units (a chain link or a thinner side beam): a pooled
// object whose stretched sprites follow both ends every frame, reaching full width and length
// within 1/8 s. In the laser's own flow it deals no damage (the skill's ticks do); the asset
// may strike through OnHit.
#pragma once

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BeamParts.h"
#include "battle/skills/SkillOwner.h"

class LaserBullet : public BaseBullet {
public:
    BeamParts parts;  // line, line1 (glow), lineGo, root, hit
    engine::Handle<engine::GameObject> fly;
    bool bomb = false;
    SkillOwner unit;
    engine::Vector3 start, end;
    float time = 0;
    engine::Vector2 lineSize{0.15f, 0};
    engine::Vector2 line1Size{0.24f, 0};
    float line1ScaleX = 0.64f;
    float lineSplit1ScaleX = 0.32f;
    engine::Vector2 lineSplitSize{0.08f, 0};
    engine::Vector2 lineSplit1Size{0.24f, 0};

    void ReadTemplate(const nlohmann::json& row) override;
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit() override;
    void SetBomb(bool value) { bomb = value; }
    void Refresh();
    void OnRemove() { Remove(); }

protected:
    void Update() override;

private:
    bool Side() const { return bulletData.canRebound; }
};
