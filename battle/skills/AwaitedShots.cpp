/*
 * Passes pooled objects to replaceable hooks that fly them, and gives an object back to its pool
 * when it has no hook or carries no bullet.
 */
#include "battle/skills/AwaitedShots.h"

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ShotPools.h"

namespace awaited_shots {

// The target, aim point and attack keep their defaults here, so a caller that needs them sets them
// afterwards.
BulletData Record(const BaseSkill& skill) {
    BulletData shot;
    shot.originId = skill.originId;
    shot.unitType = skill.unitType;
    shot.minionType = skill.minionType;
    shot.Cfg = skill.Cfg;
    shot.comboNum = skill.comboNum;
    return shot;
}

void ShowTemplateBullet(engine::GameObject* go, BaseSkill& skill, const BulletData& data, engine::Vector2 dir,
                        const std::string& key) {
    if (BaseBullet* bullet = go ? go->GetComponent<BaseBullet>() : nullptr)
        bullet->Show(&skill, data, dir, key);
    else
        shot_pools::Give(key, go);
}

void RemoveBullet(engine::GameObject* go) {
    if (BaseBullet* bullet = go ? go->GetComponent<BaseBullet>() : nullptr) bullet->Remove();
}

bool Fly(const Show& show, engine::GameObject* go, BaseSkill& skill, const BulletData& data, engine::Vector2 dir,
         const std::string& key) {
    if (!go) return false;
    // Checked first because calling an empty std::function throws.
    if (!show) {
        shot_pools::Give(key, go);
        return false;
    }
    show(go, skill, data, dir, key);
    return true;
}

}  // namespace awaited_shots
