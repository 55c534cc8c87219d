#include "battle/skills/BeamParts.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Geometry.h"

#include "battle/skills/ShotRules.h"
#include "engine/AssetCatalogue.h"
#include "engine/Transform.h"

namespace {

// A tiled sprite child of `parent` showing the row's picture under `key` (none without one).
// Tiled icons read as a dotted trail; a row colour under `key` + "Core" ("#RRGGBB[AA]") draws a
// solid line beneath them, `key` + "CoreWidth" wide, so the beam reads as one.
engine::SpriteRenderer* Picture(engine::GameObject* parent, const char* name, const nlohmann::json& row,
                                const char* key, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    if (!row.contains(key)) return nullptr;
    const int sorting = row.value("sortingOrder", 20) + order;
    engine::BuildVisual(go, {{"sprite", row[key]}, {"sortingOrder", sorting}});
    auto* sprite = go->GetComponent<engine::SpriteRenderer>();
    if (sprite) {
        sprite->drawMode = engine::SpriteDrawMode::Tiled;
        sprite->size = {0, 0};
    }
    const std::string core = std::string(key) + "Core";
    engine::Color colour;
    if (const auto it = row.find(core); sprite && it != row.end() && it->is_string() &&
                                        engine::ParseHexColor(it->get_ref<const std::string&>().c_str(),
                                                              it->get_ref<const std::string&>().size(), colour)) {
        auto* line = engine::GameObject::Create("core", go)->AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        line->sortingOrder = sorting - 1;
        line->startColor = line->endColor = colour;
        line->SetWidth(row.value(core + "Width", 0.1f));
    }
    return sprite;
}

}  // namespace

void BeamParts::Build(engine::GameObject* bullet, const nlohmann::json& row) {
    engine::GameObject* r = engine::GameObject::Create("root", bullet);
    root = engine::Handle<engine::GameObject>(r);
    engine::GameObject* holder = engine::GameObject::Create("lineGo", r);
    lineGo = engine::Handle<engine::GameObject>(holder);
    line = engine::Handle<engine::SpriteRenderer>(Picture(holder, "line", row, "line", 1));
    engine::GameObject* holder1 = engine::GameObject::Create("line1Go", r);
    line1Go = engine::Handle<engine::GameObject>(holder1);
    line1 = engine::Handle<engine::SpriteRenderer>(Picture(holder1, "line1", row, "glow", 0));
    engine::GameObject* impact = engine::GameObject::Create("hit", r);
    if (row.contains("hit"))
        engine::BuildVisual(impact, {{"sprite", row["hit"]},
                                     {"sortingOrder", row.value("sortingOrder", 20) + 2},
                                     {"scale", row.value("hitScale", nlohmann::json::array({0.5, 0.5}))}});
    hit = engine::Handle<engine::GameObject>(impact);
    // The pictures' drawn width is in world units; a thin bolt picture narrows its holders.
    const float narrow = row.value("lineScaleX", 1.0f);
    for (engine::GameObject* h : {holder, holder1}) h->transform()->SetLocalScale({narrow, 1, 1});
}

float BeamParts::Aim(engine::Vector3 start, engine::Vector3 end) const {
    const engine::Vector2 d{end.x - start.x, end.y - start.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (engine::GameObject* r = root.Get()) r->transform()->SetLocalEulerZ(shot_rules::AngleFromUp(d));
    if (engine::GameObject* h = hit.Get()) h->transform()->SetLocalPosition({0, length, 0});
    return length;
}

engine::Vector2 BeamParts::Toward(engine::Vector2 from, engine::Vector2 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

void BeamParts::Stretch(engine::SpriteRenderer* sprite, engine::Vector2 size, bool back) {
    if (!sprite) return;
    sprite->size = size;
    // The pictures are centred on their object: half the length along, so the beam starts at 0.
    sprite->transform()->SetLocalPosition({0, back ? -size.y / 2 : size.y / 2, 0});
    if (auto* core = sprite->gameObject()->GetComponentInChildren<engine::LineRenderer>())
        core->SetPositions({{0, -size.y / 2, 0}, {0, size.y / 2, 0}});
}
