// The unit scene with what the boss skills need: a skill row made in code (ranges, rounds and
// the columns a test sets), skills given to units, unit bodies with colliders, and the stomp area.
#pragma once

#include <memory>

#include "battle/skills/BaseSkill.h"
#include "battle/units/SkillController.h"
#include "engine/Physics2D.h"
#include "engine/Tween.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {

class BossScene : public UnitTest {
protected:
    void TearDown() override {
        engine::Tweens::Clear();
        UnitTest::TearDown();
    }
    // The registry's entry of the id, made on first use: reaches 5, strikes up to 10 a round.
    SkillData& Row(int32_t id) {
        if (auto d = skills->GetSkillData(id)) return *d;
        auto d = std::make_shared<SkillData>();
        d->Id = id;
        d->Level = 1;
        d->Atk = d->Atk2 = d->Atk3 = 1;
        d->AtkRange = d->AtkRange1 = 5;
        d->AtkRange2 = 1;
        d->CdAtk = d->CdAtk2 = 1;
        d->RoundAtkMax = 10;
        d->Round = 1;
        d->RunRatio = 1;
        skills->skillDatas.insert_or_assign(id, d);
        return *d;
    }
    template <class Kind>
    std::unique_ptr<Kind> Give(ZombieObject* owner, int32_t id) {
        Row(id);
        auto k = std::make_unique<Kind>();
        k->Init(owner->id(), UnitType::Minion, owner->minionType(), id, owner->campType(), nullptr);
        return k;
    }
    // A unit with a round body of radius r that area queries see.
    ZombieObject* Body(const char* kind, float x, float y, float r = 0.3f) {
        ZombieObject* u = Make(kind, x, y);
        auto* c = u->gameObject()->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(r);
        u->collider = engine::Handle<engine::Collider2D>(c);
        return u;
    }
    bool Hurt(ZombieObject* u) const { return u->Data()->mHp < u->Data()->mHpMax; }
};

}  // namespace unittest
