// The elite mage's two passives: split missiles and the trap at a fireball's first hit.
#include <cmath>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/AwaitedShots.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/MeleeArea.h"
#include "battle/skills/MoFaShiEliteSplitSkill.h"
#include "battle/skills/MoFaShiEliteTrapSkill.h"
#include "battle/skills/ShotPools.h"
#include "battle/skills/TrapObject.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// Rolls the chance, reads attack and centre from the owner, which is a prop or a living unit, and
// then sends one missile per loop pass at a freshly picked unit.
void MoFaShiEliteSplitSkill::OnDefaultSkillTrigger() {
    BaseSkill::OnDefaultSkillTrigger();
    // With Param1 0.25 a roll of 0.2 splits and one of 0.25 does not.
    if (battle.Random().Value() >= data->Param1) return;
    ZombieController* units = battle.Units();
    const QuickType::Skill* split = data->splitData.get();
    if (!units || !split) return;
    float atk = 0;
    engine::Vector3 start;
    // Starts with the owner's present target and grows by each unit picked, so no two missiles of
    // one split share a target.
    std::vector<int32_t> excluded;
    if (unitType == UnitType::Prop) {
        GameController* board = BattleRoot::Current().boardController;
        PropObject* prop = board ? board->GetProp(originId) : nullptr;
        if (!prop) return;
        atk = prop->GetAtk();
        start = prop->GetCenterPos();
        excluded.push_back(prop->GetTargetId({}));
    } else {
        ZombieObject* owner = melee_area::LivingUnit(battle, originId);
        if (!owner) return;
        atk = owner->GetAtk();
        start = owner->GetCenterPos();
        excluded.push_back(owner->GetTargetId({}));
    }
    const std::string key = split->Prefab.str();
    for (int32_t i = 0; i < data->Split; ++i) {
        ZombieObject* target =
            units->GetRandomZombie(skillId, static_cast<int32_t>(campType), {start.x, start.y}, split->MinAtkRange1,
                                   split->AtkRange2 * split->AtkRange1, 0, split->AtkRange, &excluded);
        // Nobody is left to pick, so further passes would fail too: Split 3 with two other units
        // in range sends two missiles.
        if (!target) break;
        engine::GameObject* go = shot_pools::Take(key, BattleRoot::Current().Layer(1));
        // Noted before the check on go, so a failed Take uses this unit up and the next pass picks
        // another.
        excluded.push_back(target->id());
        if (!go) continue;
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({start.x, start.y, 0});
        const engine::Vector3 c = target->GetCenterPos();
        BulletData shot = awaited_shots::Record(*this);
        shot.targetId = target->id();
        shot.targetPos = {c.x, c.y};
        shot.propertyType = SkillPropertyType::None;
        // The factors multiply: attack 100 with 0.5, 1.2 and 1 gives 60.
        shot.atkF = atk * split->Atk * split->Atk2 * split->Atk3;
        shot.canSplit = false;
        shot.bomb = false;
        shot.isSplit = true;
        const float dx = c.x - start.x, dy = c.y - start.y, len = std::hypot(dx, dy);
        // A target on the very spot of the start has no direction; the zero vector avoids dividing
        // by zero.
        const engine::Vector2 dir = len > 1e-6f ? engine::Vector2{dx / len, dy / len} : engine::Vector2{0, 0};
        shot.movedir = dir;
        awaited_shots::Fly(awaited_shots::homing, go, *this, shot, dir, key);
    }
}

void MoFaShiEliteTrapSkill::OnDefaultSkillFirstHit(BaseSkill* defaultSkill, BaseBullet* bullet) {
    BaseSkill::OnDefaultSkillFirstHit(defaultSkill, bullet);
    // The trap is rolled for each reported first hit: with TrapRatio 0.3 a roll of 0.2 places one,
    // and 0.5 does not.
    if (!bullet || battle.Random().Value() > data->TrapRatio) return;
    const engine::Vector3 at = bullet->transform()->position();
    // The trap lies where the fireball is now, with y used for z as well, and takes the attack
    // stored in the fireball, not the owner's present one.
    TrapObject::Place(*this, {at.x, at.y, at.y}, bullet->bulletData.atkF, campType);
}
