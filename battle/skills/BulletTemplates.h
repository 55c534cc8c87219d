// The object templates of shots and blasts, built from the rows of the bullet families
// (assets/Families/bullets.json and the skill families beside it). A row names its kind
// ("bullet": a class of BulletKinds.h, or "BombObject" for a blast) and gives the picture
// ("sprite", "color", "scale", "sortingOrder", "animator": on the child "sprite"), an optional
// shadow ("shadow": a sprite key, "shadowAt": its local position) and the collider of the root
// ("collider", "layer"), with the kind's starting flags ("updateHit", "loopAudio"). Rows
// without a kind are built by the engine's generic builder.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

class BulletTemplates {
public:
    // The families built here; a skill family of its own adds its name.
    static constexpr const char* kFamilies[] = {"bullets", "effects", "skills_bullets", "skills_skills1b", "skills_beams",
                                                "skills_passives", "skills_bosses"};
    static void Register();
    static void Build(engine::GameObject* root, const nlohmann::json& row);
};
