// The stand-in skills' one hit per round: the owner's target through the damage rules, or the wall.
#include <cmath>
#include <cstring>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/skills/SkillKinds.h"
#include "battle/units/ZombieController.h"
#include "battle/units/ZombieObject.h"

// Resolves position, attack and target id from either a minion or a prop, then makes one attack on
// the target. Other unit types and owners that can't be found do nothing.
void StandInSkill::Strike() {
    ZombieController* units = ZombieController::Current();
    if (!units || !data) return;
    engine::Vector3 from;
    float baseAtk = 0;
    int32_t targetId = 0;
    ZombieObject* owner = nullptr;
    if (unitType == UnitType::Minion) {
        owner = units->FindMinion(originId);
        if (!owner) return;
        from = owner->GetPos();
        baseAtk = owner->GetAtk();
        targetId = owner->TargetId();
    } else if (unitType == UnitType::Prop) {
        GameController* board = BattleRoot::Current().boardController;
        PropObject* prop = board ? board->GetProp(originId) : nullptr;
        if (!prop) return;
        from = prop->GetPos();
        baseAtk = prop->GetAtk();
        targetId = prop->propData ? prop->propData->targetId : 0;
    } else {
        return;
    }
    // An id of 0 or below means no target. An id that is no longer found is treated the same way
    // and falls through to the wall check.
    if (ZombieObject* target = targetId > 0 ? units->FindMinion(targetId) : nullptr) {
        const engine::Vector3 to = target->GetPos();
        const float len = std::hypot(to.x - from.x, to.y - from.y);
        // From (1, 1) to (4, 5) the length is 5 and the direction (0.6, 0.8). Coinciding points
        // use straight up.
        const engine::Vector2 dir = len > 1e-5f ? engine::Vector2{(to.x - from.x) / len, (to.y - from.y) / len}
                                                : engine::Vector2{0, 1};
        units->Attack(originId, unitType, minionType, target, this, comboNum, -1, baseAtk, dir, SkillPropertyType::None);
        return;
    }
    // owner is set only in the minion branch, so a prop never strikes the wall.
    if (owner && campType == CampType::Enemy && owner->CanAttackWall()) {
        // Compares the text, since comparing the two char pointers would only compare addresses.
        const AtkType type = std::strcmp(KindName(), "MeleeSkill") == 0 ? AtkType::Melee : AtkType::Remote;
        units->AttackPlayer(*data, 1, owner, type, from, owner->Data() ? owner->Data()->lm1 : nullptr);
    }
}
