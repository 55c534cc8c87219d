#include "battle/units/UnitTemplates.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/rules/BuffObject.h"
#include "battle/units/HitNum.h"
#include "battle/units/ZombieObject.h"
#include "engine/Animator.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsLayers.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"

namespace {

engine::SpriteRenderer* AddSprite(engine::GameObject* go, const std::string& key, engine::Color color, int order,
                                  engine::Vector2 size = {0, 0}) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSpriteKey(key);
    sprite->color = color;
    sprite->sortingOrder = order;
    if (size.x > 0) {
        sprite->drawMode = engine::SpriteDrawMode::Tiled;
        sprite->size = size;
    }
    return sprite;
}

// A frame drawn whole at the size (world units): tiled, a frame bigger than the size lost its top
// and right edges, and a smaller one showed a second frame's edge.
engine::SpriteRenderer* AddFrame(engine::GameObject* go, engine::Color color, int order, engine::Vector2 size) {
    engine::GameObject* ring = engine::GameObject::Create("ring", go);
    engine::SpriteRenderer* sprite = AddSprite(ring, "Assets/Sprites/Board/frame.png", color, order);
    const engine::Vector2 native = sprite->sprite ? sprite->sprite->WorldSize() : engine::Vector2{1, 1};
    ring->transform()->SetLocalScale({native.x > 0 ? size.x / native.x : 1, native.y > 0 ? size.y / native.y : 1, 1});
    return sprite;
}

engine::GameObject* MakeHitNum(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("HitNum", parent);
    auto* text = go->AddComponent<engine::WorldText>();
    text->style = engine::TextStyle::Preset("Outline", 30);
    text->style.align = engine::TextAlign::Center;
    text->sortingOrder = 60;
    auto* num = go->AddComponent<HitNum>();
    num->numTxt = engine::Handle<engine::WorldText>(text);
    return go;
}

engine::GameObject* MakeHpBar(engine::GameObject* parent) {
    HpBar* bar = HpBar::Make(parent);
    auto* caption = engine::GameObject::Create("txt", bar->gameObject());
    // Above the bar and large enough to read on a phone.
    caption->transform()->SetLocalPosition({0, 0.24f, -0.02f});
    auto* text = caption->AddComponent<engine::WorldText>();
    text->style = engine::TextStyle::Preset("Outline", 26);
    text->style.align = engine::TextAlign::Center;
    text->sortingOrder = 42;
    bar->txt = engine::Handle<engine::WorldText>(text);
    return bar->gameObject();
}

// A burst that plays its frames (Assets/Animators/<motion>.json) where a hit lands.
engine::GameObject* MakeEffect(engine::GameObject* parent, const std::string& name, const std::string& motion,
                               engine::Color color, float size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    AddSprite(go, "Assets/Sprites/Effect/" + motion + "_0.png", color, 45, {size, size});
    go->AddComponent<engine::Animator>()->SetControllerKey("Assets/Animators/" + motion + ".json");
    return go;
}

}  // namespace

void UnitTemplates::Build(engine::GameObject* root, const nlohmann::json& row) {
    if (!row.value("unit", false)) {
        engine::BuildVisual(root, row);
        return;
    }
    // The picture and its animator sit on the first child (the body): the animator's motions
    // move its own object, and the unit's walk moves the root.
    nlohmann::json rootRow = row, bodyRow = nlohmann::json::object();
    for (const char* key : {"sprite", "color", "sortingOrder", "animator", "scale"})
        if (rootRow.contains(key)) {
            bodyRow[key] = rootRow[key];
            rootRow.erase(key);
        }
    engine::GameObject* body = engine::GameObject::Create("body", root);
    engine::BuildVisual(root, rootRow);
    engine::BuildVisual(body, bodyRow);
    body->SetAsFirstSibling();
    auto* unit = root->AddComponent<ZombieObject>();
    unit->animator = engine::Handle<engine::Animator>(body->GetComponent<engine::Animator>());
    if (auto* main = body->GetComponent<engine::SpriteRenderer>()) {
        unit->mainSprite = engine::Handle<engine::SpriteRenderer>(main);
        unit->renderers = {engine::Handle<engine::SpriteRenderer>(main)};
    }
    if (engine::GameObject* shadow = root->FindChild("shadow"))
        if (auto* sprite = shadow->GetComponent<engine::SpriteRenderer>())
            unit->shadow = engine::Handle<engine::SpriteRenderer>(sprite);
    unit->collider = engine::Handle<engine::Collider2D>(root->GetComponent<engine::Collider2D>());
    // The area of melee area skills, a child "MeleeAoe" with its own collider (inactive between
    // swings); a unit whose template has none gets a circle scaled to the skill's range at its query.
    engine::GameObject* area = root->FindChild("MeleeAoe");
    engine::Collider2D* areaShape = area ? area->GetComponent<engine::Collider2D>() : nullptr;
    if (!areaShape) {
        if (!area) area = engine::GameObject::Create("MeleeAoe", root);
        auto* circle = area->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.5f);
        circle->SetIsTrigger(true);
        area->SetActive(false);
        areaShape = circle;
    }
    unit->MeleeAoeCollider = engine::Handle<engine::Collider2D>(areaShape);
    unit->hasBorn = row.value("hasBorn", false);
    // The points a spike golem's stone effects rise at.
    if (row.value("effChildren", false))
        for (const auto& [name, x] : {std::pair{"left_eff", -0.6f}, std::pair{"right_eff", 0.6f}})
            engine::GameObject::Create(name, root)->transform()->SetLocalPosition({x, 0.2f, 0});
    if (row.value("hpBar", false)) {
        engine::GameObject* bar = MakeHpBar(root);
        // Above the head however large the body is drawn (bosses stand twice as tall).
        const float bodyScale = body->transform()->localScale().y;
        bar->transform()->SetLocalPosition({0, std::max(0.8f, 0.5f * bodyScale + 0.2f), -0.1f});
        bar->SetActive(false);
        unit->hpBar = engine::Handle<HpBar>(bar->GetComponent<HpBar>());
    }
}

void UnitTemplates::FitBuffBadge(engine::GameObject* buff) {
    // Half a unit wide on a body drawn at scale 1; a common unit's body (1.25) is the largest it grows to.
    constexpr float kMaxGrowth = 1.25f;
    engine::Transform* badge = buff ? buff->transform()->Find("badge") : nullptr;
    if (!badge) return;
    const auto* picture = badge->gameObject()->GetComponent<engine::SpriteRenderer>();
    const float native = picture && picture->sprite ? picture->sprite->WorldSize().x : 0.0f;
    const float outer = buff->transform()->lossyScale().x;
    if (native <= 0 || outer <= 0) return;
    const float k = 0.5f * std::min(outer, kMaxGrowth) / (native * outer);
    badge->SetLocalScale({k, k, 1});
}

void UnitTemplates::Register() {
    engine::AssetCatalogue& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterFamilyBuilder(kFamily, &UnitTemplates::Build);
    catalogue.RegisterTemplate(HitNum::kKey, &MakeHitNum);
    catalogue.RegisterTemplate(HpBar::kKey, &MakeHpBar);
    catalogue.RegisterTemplate(ZombieObject::kAttackTargetKey, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("AttackTarget", parent);
        AddFrame(go, engine::Color{255, 60, 40, 255}, 11, {1.1f, 1.1f});
        go->AddComponent<AttackTarget>();
        return go;
    });
    catalogue.RegisterTemplate("Assets/Prefab/Game/Effect/Skill/Hit.prefab", [](engine::GameObject* parent) {
        return MakeEffect(parent, "Hit", "strike", engine::Color{255, 255, 255, 235}, 0.8f);
    });
    catalogue.RegisterTemplate("Assets/Prefab/Game/Effect/Skill/Hit2.prefab", [](engine::GameObject* parent) {
        return MakeEffect(parent, "Hit2", "wallhit", engine::Color{255, 255, 255, 235}, 1.0f);
    });
    // Buff objects: a tinted ring per buff id of the battle's buff sheet.
    for (int id = 1; id <= 16; ++id) {
        const std::string key = "Assets/Prefab/Game/Buff/" + std::to_string(id) + ".prefab";
        catalogue.RegisterTemplate(key, [id](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Buff" + std::to_string(id), parent);
            static const engine::Color kColors[] = {{120, 200, 255, 170}, {255, 230, 90, 190}, {255, 120, 40, 170},
                                                    {90, 240, 120, 170},  {140, 160, 255, 170}, {200, 120, 255, 170},
                                                    {255, 80, 80, 170},   {240, 60, 160, 170}};
            AddFrame(go, kColors[(id - 1) % 8], 12, {0.9f, 0.9f});
            // A badge of what the buff does at the ring's upper corner, so that a player sees it.
            static const char* kBadges[] = {"freeze", "stun", "explosion", "heal", "shield", "cd_hint", "buff", "heal"};
            const char* badge = id == 15 ? "buff" : id <= 8 ? kBadges[id - 1] : nullptr;
            if (badge) {
                engine::GameObject* icon = engine::GameObject::Create("badge", go);
                icon->transform()->SetLocalPosition({-0.22f, 0.22f, -0.01f});
                // Scaled, not tiled: the whole picture at half a unit.
                engine::SpriteRenderer* picture =
                    AddSprite(icon, std::string("Assets/Sprites/Effect/") + badge + ".png", engine::Color::White(), 13);
                const float native = picture->sprite ? picture->sprite->WorldSize().x : 1.0f;
                const float k = native > 0 ? 0.5f / native : 1.0f;
                icon->transform()->SetLocalScale({k, k, 1});
            }
            go->AddComponent<BuffObject>();
            return go;
        });
    }
}
