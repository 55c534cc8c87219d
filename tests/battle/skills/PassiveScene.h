// The unit scene of the passive and melee skill kinds' tests: units with body shapes that area
// strikes can find, a melee area shape on the striking unit, the shot and ground layers, pools
// of test objects, and a skill of a kind bound to one of the scene's shared rows.
#pragma once

#include <memory>

#include "battle/cards/SkillController.h"
#include "core/PoolManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {

class PassiveScene : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        shots = engine::GameObject::Create("Layer1");
        root.layers.push_back(engine::Handle<engine::Transform>(shots->transform()));
        for (const char* name : {"Layer2", "Layer3"})
            root.layers.push_back(engine::Handle<engine::Transform>(engine::GameObject::Create(name)->transform()));
        ground = engine::GameObject::Create("Layer4");
        root.layers.push_back(engine::Handle<engine::Transform>(ground->transform()));
    }
    // The active objects of the shot layer (battle layer 1) that carry a T.
    template <class T>
    std::vector<T*> OnShotLayer() {
        std::vector<T*> out;
        for (int i = 0; i < shots->transform()->childCount(); ++i) {
            engine::GameObject* go = shots->transform()->GetChild(i)->gameObject();
            if (T* t = go->GetComponent<T>(); t && go->activeSelf()) out.push_back(t);
        }
        return out;
    }
    // A unit of the kind with a body shape of radius 0.3.
    ZombieObject* Body(const char* kind, float x, float y) {
        ZombieObject* unit = Make(kind, x, y);
        if (!unit->gameObject()->GetComponent<engine::Collider2D>())
            unit->gameObject()->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return unit;
    }
    // Gives the unit a switched-off melee area shape of radius 0.5 before its scale.
    void MeleeArea(ZombieObject* unit) {
        engine::GameObject* area = engine::GameObject::Create("MeleeAoe", unit->gameObject());
        auto* shape = area->AddComponent<engine::CircleCollider2D>();
        shape->SetRadius(0.5f);
        shape->SetIsTrigger(true);
        area->SetActive(false);
        unit->MeleeAoeCollider = engine::Handle<engine::Collider2D>(shape);
    }
    // The shared row the scene's skills are made on (the enemies' plain skill, or the minions').
    SkillData& Row(int32_t id = 2001) { return *skills->GetSkillData(id); }
    template <class Kind>
    std::unique_ptr<Kind> Skill(ZombieObject* owner, int32_t row = 2001) {
        auto s = std::make_unique<Kind>();
        s->Init(owner ? owner->id() : 0, UnitType::Minion, owner ? owner->minionType() : MinionType::None, row,
                owner ? owner->campType() : CampType::Player, nullptr);
        return s;
    }
    int32_t Hp(ZombieObject* unit) const { return unit->Data()->mHp; }
    // A pool of objects made by `make` (plain ones named after the key), served under the key.
    Pool* Pooled(const std::string& key, engine::TemplateFactory make = {}) {
        if (!pools) pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
        auto prefab = std::make_shared<engine::ObjectTemplate>();
        prefab->key = key;
        prefab->factory = make ? make : [key](engine::GameObject* parent) { return engine::GameObject::Create(key, parent); };
        Pool* pool = pools->MakePool(key, prefab);
        pools->otherPoos[key] = engine::Handle<Pool>(pool);
        return pool;
    }
    PoolManager* pools = nullptr;
    engine::GameObject* shots = nullptr;
    engine::GameObject* ground = nullptr;
};

}  // namespace unittest
