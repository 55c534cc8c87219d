// The beam kinds' tests: a battle with a real unit controller (UnitScene), a player unit that
// owns the skill under test, enemies placed where a test wants them, the skill's row made from
// the plain enemy row with the columns a test sets, and frames that step the skill and the
// battle clock's timers by hand.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>
#include "battle/cards/SkillController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/BulletTemplates.h"
#include "core/PoolManager.h"
#include "core/RandomSource.h"
#include "core/ResourceManager.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/Physics2D.h"
#include "engine/SceneInternals.h"
#include "engine/Tween.h"
#include "tests/battle/units/UnitScene.h"

namespace beamtest {

// Every roll answers `value` (0.5: no crit, no dodge, the damage spread at its middle, so that
// a strike deals its plain damage); integer draws take the lowest.
class SteadyRandom final : public IRandomSource {
public:
    SteadyRandom() { RandomSource::SetCurrent(this); }
    ~SteadyRandom() override { RandomSource::SetCurrent(nullptr); }
    float value = 0.5f;
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override { return min + (max - min) * value; }
    float Value() override { return value; }
};

class BeamScene : public unittest::UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        managers = engine::GameObject::Create("Managers");
        resources = managers->AddComponent<ResourceManager>();
        pools = managers->AddComponent<PoolManager>();
        for (int i = 1; i < 5; ++i)
            root.layers.emplace_back(engine::GameObject::Create("Layer" + std::to_string(i))->transform());
    }

    // The active shots of the kind under the flying layer.
    template <class Bullet>
    std::vector<Bullet*> Shots() {
        std::vector<Bullet*> out;
        engine::Transform* fly = root.Layer(1);
        for (int i = 0; fly && i < fly->childCount(); ++i)
            if (auto* b = fly->GetChild(i)->gameObject()->GetComponent<Bullet>(); b && !b->removed) out.push_back(b);
        return out;
    }
    void TearDown() override {
        if (owner) owner->currectSkill = nullptr;
        engine::Tweens::Clear();
        UnitTest::TearDown();
    }

    // A row for the skill id: the plain row with every range 20 (so the whole field is in reach)
    // and the test's columns set by `edit`.
    template <class Edit>
    SkillData& Row(int32_t id, Edit&& edit) {
        auto data = std::make_shared<SkillData>(*skills->GetSkillData(2001));
        data->Id = id;
        data->AtkRange = data->AtkRange1 = 20;
        data->AtkRange2 = 1;
        data->AtkType = 0;
        data->Prefab = "";
        edit(*data);
        skills->skillDatas.insert_or_assign(id, data);
        return *skills->skillDatas.TryGet(id)->get();
    }

    // The skill of the id on a player unit at (x, y), as that unit's current skill.
    template <class Skill>
    std::unique_ptr<Skill> Own(int32_t id, float x = 0, float y = -6) {
        if (owner) owner->currectSkill = nullptr;  // its skill is about to go
        owner = Make("m1", x, y);
        auto s = std::make_unique<Skill>();
        s->Init(owner->id(), UnitType::Minion, MinionType::DunBing, id, CampType::Player, nullptr);
        owner->currectSkill = s.get();
        return s;
    }

    // An enemy with a deep pool of hit points, so that damage can be read off it.
    ZombieObject* Enemy(float x, float y, int32_t hp = 100000) {
        ZombieObject* z = Make("e1", x, y);
        z->Data()->mHpMax = z->Data()->mHp = hp;
        if (!z->gameObject()->GetComponent<engine::Collider2D>())  // a body that overlaps can find
            z->gameObject()->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
        return z;
    }
    static int32_t Lost(ZombieObject* z, int32_t hp = 100000) { return hp - z->Data()->mHp; }

    // One frame: the battle clock, the skill's step, the scene's frame work (bullets), the timers.
    void Step(BaseSkill& s, float dt = 0.1f) {
        Frame(dt);
        s.FixedUpdate(0);
        engine::detail::ComponentLists::RunStarts();
        engine::detail::ComponentLists::RunUpdate();
        engine::Tweens::Update(dt, dt);
    }

    // A shot template of the row (a bullet family row), loaded and pooled as a battle would.
    void Template(const std::string& key, nlohmann::json row) {
        engine::AssetCatalogue::Main().RegisterTemplate(key, [row](engine::GameObject* parent) {
            engine::GameObject* g = engine::GameObject::Create("shot", parent);
            BulletTemplates::Build(g, row);
            return g;
        });
        resources->objects[key] = engine::Assets::LoadTemplateNow(key);
    }

    ZombieObject* owner = nullptr;
    SteadyRandom random;
    engine::GameObject* managers = nullptr;
    ResourceManager* resources = nullptr;
    PoolManager* pools = nullptr;
};

}  // namespace beamtest
