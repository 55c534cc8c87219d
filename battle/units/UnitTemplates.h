// The object templates of the battle's units and their feedback: one unit template per model id
// from the rows of the "units" family table (assets/Families/units.json: a body sprite, a shadow
// with its collider on the layer "Shadow", a body collider, the unit animator), and the hit
// number, hit-point bar, attack-target marker, hit flashes and buff objects made in code.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

class UnitTemplates {
public:
    static constexpr const char* kFamily = "units";
    static void Register();
    static void Build(engine::GameObject* root, const nlohmann::json& row);
    // Sizes a buff object's badge for the body it now sits on: it grows with the body only up to a
    // common unit's size (on a boss it covered the face).
    static void FitBuffBadge(engine::GameObject* buff);
};
