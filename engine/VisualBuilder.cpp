// The generic family builder: the look and collision of a template row, so that adding a unit,
// a prop or an effect with placeholder art is a data change.
#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsLayers.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// An array gives its first two numbers and a single number fills both axes, so "scale": 2 reads as
// (2, 2). Anything else, null included, gives the fallback. An array that starts with non-numbers
// throws, which BuildVisual catches.
Vector2 ReadVec2(const nlohmann::json& j, Vector2 fallback) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>()};
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    return fallback;
}

// An integer is taken as it is, while a string must be a name LayerMask knows. An unknown name
// gives layer 0 with a warning; other JSON types give 0 silently.
int ReadLayer(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string()) {
        int l = LayerMask::NameToLayer(j.get<std::string>());
        if (l >= 0) return l;
        Log::Warning("unknown layer " + j.get<std::string>());
    }
    return 0;
}

// A polygon without points, like a shape name not matched here, ends up as a box.
void AddCollider(GameObject* g, const nlohmann::json& c) {
    std::string shape = c.value("shape", "box");
    Collider2D* col = nullptr;
    if (shape == "circle") {
        auto* cc = g->AddComponent<CircleCollider2D>();
        cc->SetRadius(c.value("radius", 0.5f));
        col = cc;
    } else if (shape == "polygon" && c.contains("points")) {
        std::vector<Vector2> pts;
        for (auto& p : c["points"]) pts.push_back(ReadVec2(p, {}));
        auto* pc = g->AddComponent<PolygonCollider2D>();
        pc->SetPoints(std::move(pts));
        col = pc;
    } else {
        auto* bc = g->AddComponent<BoxCollider2D>();
        // A missing key becomes a null value here, which ReadVec2 turns into its fallback, so a
        // box without a size is 1 by 1.
        bc->SetSize(ReadVec2(c.value("size", nlohmann::json()), {1, 1}));
        col = bc;
    }
    col->SetOffset(ReadVec2(c.value("offset", nlohmann::json()), {}));
    col->SetIsTrigger(c.value("isTrigger", false));
}

}  // namespace

// Each call has its own try block: a wrongly typed value ends the work on that object, keeps what
// was already applied and is logged under its name. An error inside the nested call for a child is
// caught there, so its siblings are still built.
void BuildVisual(GameObject* g, const nlohmann::json& row) {
    try {
        if (row.contains("tag")) g->SetTag(row["tag"].get<std::string>());
        if (row.contains("layer")) g->SetLayer(ReadLayer(row["layer"]));
        Transform* t = g->transform();
        if (row.contains("position")) {
            Vector2 p = ReadVec2(row["position"], {});
            // z counts only together with position; a row with z alone leaves the transform's
            // depth as it was.
            t->SetLocalPosition({p.x, p.y, row.value("z", 0.f)});
        }
        if (row.contains("scale")) {
            Vector2 s = ReadVec2(row["scale"], {1, 1});
            t->SetLocalScale({s.x, s.y, 1});
        }
        // Color, sorting and drawSize are read only in here, so they have no effect on a row whose
        // sprite is missing or null.
        if (row.contains("sprite") && !row["sprite"].is_null()) {
            auto* sr = g->AddComponent<SpriteRenderer>();
            sr->SetSpriteKey(row["sprite"].get<std::string>());
            if (row.contains("color")) {
                std::string c = row["color"].get<std::string>();
                ParseHexColor(c.data(), c.size(), sr->color);
            }
            sr->sortingLayerName = row.value("sortingLayer", "Default");
            sr->sortingOrder = row.value("sortingOrder", 0);
            if (row.contains("drawSize")) {
                sr->drawMode = SpriteDrawMode::Tiled;
                sr->size = ReadVec2(row["drawSize"], {1, 1});
            }
        }
        if (row.contains("collider")) {
            const auto& c = row["collider"];
            if (c.contains("layer")) {
                // A collider on its own layer lives on a child (as unit shadows do).
                GameObject* child = GameObject::Create(c.value("name", "Collider"), g);
                child->SetLayer(ReadLayer(c["layer"]));
                AddCollider(child, c);
            } else {
                AddCollider(g, c);
            }
        }
        if (row.contains("animator")) g->AddComponent<Animator>()->SetControllerKey(row["animator"].get<std::string>());
        if (row.contains("children"))
            for (auto& child : row["children"])
                BuildVisual(GameObject::Create(child.value("name", "GameObject"), g), child);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("template " + g->name() + ": " + e.what());
    }
}

}  // namespace engine
