// A battle scene for the bullet tests: the unit scene of the unit tests with a frame loop on a
// manual clock, the battle's scene layers 0 to 4 at the origin, a pool manager, unit bodies with
// colliders, and shot and blast templates from rows built by the game's bullet builder.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/BulletTemplates.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Physics2D.h"
#include "tests/battle/units/UnitScene.h"

namespace bullettest {

class BulletScene : public unittest::UnitTest {
protected:
    void SetUp() override {
        app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        UnitTest::SetUp();
        engine::Assets::ClearCache();
        engine::GameObject* managers = engine::GameObject::Create("Pools");
        resources = managers->AddComponent<ResourceManager>();
        pools = managers->AddComponent<PoolManager>();
        root.layers.clear();
        for (int i = 0; i < 5; ++i)
            root.layers.emplace_back(engine::GameObject::Create("Layer" + std::to_string(i))->transform());
        BattleRoot::Install(&root);
    }
    void TearDown() override {
        app.reset();
        engine::Assets::ClearCache();
        UnitTest::TearDown();
    }

    // A template under `key` built from the row, loaded so that its pool can be made.
    void Template(const std::string& key, nlohmann::json row) {
        Template(key, [row](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("shot", parent);
            BulletTemplates::Build(go, row);
            return go;
        });
    }
    void Template(const std::string& key, engine::TemplateFactory factory) {
        engine::AssetCatalogue::Main().RegisterTemplate(key, std::move(factory));
        resources->objects[key] = engine::Assets::LoadTemplateNow(key);
    }
    // A unit of the kind with a round body of the radius at (x, y).
    ZombieObject* Body(const char* kind, float x, float y, float radius = 0.3f) {
        ZombieObject* u = Make(kind, x, y);
        auto* c = u->gameObject()->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        u->collider = engine::Handle<engine::Collider2D>(c);
        return u;
    }
    // Frames of dt seconds through the whole frame loop.
    void Run(int frames, double dt = 0.02) {
        for (int i = 0; i < frames; ++i) app->StepSeconds(dt);
    }
    int Idle(const std::string& key) { return pools->GetPool(key)->objectPool().CountInactive(); }

    std::unique_ptr<engine::Application> app;
    PoolManager* pools = nullptr;
    ResourceManager* resources = nullptr;
};

}  // namespace bullettest
