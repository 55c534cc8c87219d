// The unit battle of the skill kinds' tests: units given bodies that the physics queries see, a
// skill of any kind made through the real factory on a row the test shapes, and the "atk" event.
#pragma once

#include <memory>

#include "battle/skills/BaseSkill.h"
#include "engine/Physics2D.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {

class SkillTest : public UnitTest {
protected:
    // A unit whose body the overlap queries find (radius 0.3 at its position).
    ZombieObject* Body(const char* kind, float x, float y) {
        ZombieObject* unit = Make(kind, x, y);
        if (!unit->GetComponent<engine::CircleCollider2D>())
            unit->gameObject()->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return unit;
    }
    // The shared row of a registered skill id.
    SkillData& Row(int32_t id) { return *skills->GetSkillData(id); }
    // The factory's skill for the id, bound to the owner.
    std::unique_ptr<BaseSkill> SkillOf(int32_t id, ZombieObject& owner) {
        std::unique_ptr<BaseSkill> s = skills->CreateSkill(id);
        s->Init(owner.id(), UnitType::Minion, owner.minionType(), id, owner.campType(), nullptr);
        return s;
    }
    int32_t Hp(ZombieObject* u) const { return u->Data()->mHp; }
};

}  // namespace unittest
