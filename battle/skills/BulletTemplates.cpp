/*
 * Assembles bullet objects from JSON rows: the root carries the collider and the behaviour
 * component, while child objects carry the picture and the shadow. Register hands Build to the
 * asset catalogue for each listed family, and Build branches on the row's kind. The visuals are
 * built before the component's handles are filled, because those handles are looked up on the
 * finished objects.
 */
#include "battle/skills/BulletTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "battle/skills/BulletKinds.h"
#include "engine/Animator.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"

namespace {

using nlohmann::json;

// The row's keys of the root (collision, layer, tag) and of the picture child.
json Pick(const json& row, std::initializer_list<const char*> keys) {
    // Keys missing from the row stay missing in the result, which leaves their handling to
    // BuildVisual.
    json out = json::object();
    for (const char* key : keys)
        if (row.contains(key)) out[key] = row[key];
    return out;
}

// The macro expands to one name comparison for each listed kind, so a new kind needs just an entry
// in the list. A null result means that no name matched.
BaseBullet* AddKind(engine::GameObject* root, const std::string& kind) {
#define KEEPLINE_ADD_BULLET(name) \
    if (kind == #name) return root->AddComponent<name>();
    KEEPLINE_BULLET_KINDS(KEEPLINE_ADD_BULLET)
#undef KEEPLINE_ADD_BULLET
    return nullptr;
}

}  // namespace

void BulletTemplates::Build(engine::GameObject* root, const json& row) {
    const std::string kind = row.value("bullet", std::string());
    if (kind.empty()) {
        engine::BuildVisual(root, row);
        return;
    }
    engine::BuildVisual(root, Pick(row, {"collider", "layer", "tag"}));
    engine::GameObject* picture = engine::GameObject::Create("sprite", root);
    // The scale goes to the picture child, not the root, so it does not resize the root's
    // collider.
    engine::BuildVisual(picture, Pick(row, {"sprite", "color", "scale", "sortingOrder", "sortingLayer", "animator"}));
    auto* sprite = picture->GetComponent<engine::SpriteRenderer>();
    // Handled apart from the list, since a blast takes different fields: a collider and an
    // animator, with no shadow or flags.
    if (kind == "BombObject") {
        auto* blast = root->AddComponent<BombObject>();
        blast->collide = engine::Handle<engine::Collider2D>(root->GetComponent<engine::Collider2D>());
        blast->animator = engine::Handle<engine::Animator>(picture->GetComponent<engine::Animator>());
        return;
    }
    BaseBullet* bullet = AddKind(root, kind);
    if (!bullet) {
        engine::Log::Error("bullet template " + row.value("id", std::string()) + ": no bullet kind " + kind);
        // The root and picture remain, but without a bullet component, so code that asks the
        // object for one finds none.
        return;
    }
    if (row.contains("shadow")) {
        engine::GameObject* shadow = engine::GameObject::Create("shadow", root);
        // The shadow shares the picture's scale and is drawn one step below it: a sortingOrder of
        // 5 puts the shadow at 4, and a row without one puts it at -1.
        json look = Pick(row, {"scale"});
        look["sprite"] = row["shadow"];
        look["color"] = row.value("shadowColor", std::string("#00000080"));
        look["sortingOrder"] = row.value("sortingOrder", 0) - 1;
        if (row.contains("shadowAt")) look["position"] = row["shadowAt"];
        engine::BuildVisual(shadow, look);
        bullet->shadowRenderer = engine::Handle<engine::SpriteRenderer>(shadow->GetComponent<engine::SpriteRenderer>());
    }
    bullet->spriteRenderer = engine::Handle<engine::SpriteRenderer>(sprite);
    bullet->collide = engine::Handle<engine::Collider2D>(root->GetComponent<engine::Collider2D>());
    bullet->updateHit = row.value("updateHit", false);
    bullet->loopAudio = row.value("loopAudio", false);
    // Runs last, so the kind reads its own keys with the shared handles and flags already set, and
    // may still change them.
    bullet->ReadTemplate(row);
}

void BulletTemplates::Register() {
    for (const char* family : kFamilies)
        engine::AssetCatalogue::Main().RegisterFamilyBuilder(family, &BulletTemplates::Build);
}
