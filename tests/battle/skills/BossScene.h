// The unit scene with what the boss skills need: a skill row made in code (ranges, rounds and
// the columns a test sets), skills given to units, unit bodies with colliders, and the stomp area.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/cards/SkillController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/BulletTemplates.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Physics2D.h"
#include "engine/Tween.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {

class BossScene : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        engine::GameObject* host = engine::GameObject::Create("Pools");
        resources = host->AddComponent<ResourceManager>();
        pools = host->AddComponent<PoolManager>();
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject* extra = engine::GameObject::Create("Layer" + std::to_string(i));
            root.layers.push_back(engine::Handle<engine::Transform>(extra->transform()));
        }
    }
    void TearDown() override {
        for (const auto& [id, handle] : units->zombies)
            if (ZombieObject* u = handle.Get()) u->currectSkill = nullptr;
        engine::Tweens::Clear();
        app.reset();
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
        owner->currectSkill = k.get();  // as while it runs: the owner's own ranges are the skill's
        return k;
    }
    // A unit with a round body of radius r that area queries see.
    ZombieObject* Body(const char* kind, float x, float y, float r = 0.3f) {
        ZombieObject* u = Make(kind, x, y);
        auto* c = u->gameObject()->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(r);
        u->collider = engine::Handle<engine::Collider2D>(c);
        u->SetEnabled(false);
        return u;
    }
    // A shot or blast template of the skill families made from a row and loaded as the battle's
    // loading would, so that its pool serves it.
    void Template(const std::string& key, const nlohmann::json& row) {
        engine::AssetCatalogue::Main().RegisterTemplate(key, [row](engine::GameObject* parent) {
            engine::GameObject* g = engine::GameObject::Create(row.value("id", std::string("T")), parent);
            BulletTemplates::Build(g, row);
            return g;
        });
        auto t = engine::Assets::LoadTemplateNow(key);
        ASSERT_TRUE(t) << key;
        resources->objects[key] = t;
    }
    // A blast without an animation: its "atk" runs on the first frame after it is shown.
    void Blast(const std::string& key, float radius = 0.5f) {
        Template(key,
                 {{"id", "blast"}, {"bullet", "BombObject"}, {"collider", {{"shape", "circle"}, {"radius", radius}}}});
    }
    // Whole frames of the engine's loop: the clock, the tweens and every object's own work.
    // Units made by Body stand still (their own behaviour is switched off).
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) app->StepSeconds(dt);
    }
    bool Hurt(ZombieObject* u) const { return u->Data()->mHp < u->Data()->mHpMax; }

    std::unique_ptr<engine::Application> app;
    ResourceManager* resources = nullptr;
    PoolManager* pools = nullptr;
};

}  // namespace unittest
