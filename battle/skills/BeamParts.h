// The drawn parts shared by the laser beam and the lightning bolt: a part turned toward the far
// end ("root"), a holder of the stretched sprites drawn in tiled mode ("lineGo"), and the
// impact effect kept at the far end ("hit"). A template row names the pictures: "line" (the
// core), "glow" (the laser's glow or the bolt's retracting line) and "hit"; "lineScaleX" narrows
// the line holders; "lineCore" and "glowCore" colours draw a solid line under either picture.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RenderComponents.h"
#include "engine/Vector.h"

struct BeamParts {
    engine::Handle<engine::SpriteRenderer> line;
    engine::Handle<engine::SpriteRenderer> line1;
    engine::Handle<engine::GameObject> lineGo;
    engine::Handle<engine::GameObject> line1Go;
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::GameObject> hit;

    // Makes the parts under the bullet's object from the row.
    void Build(engine::GameObject* bullet, const nlohmann::json& row);
    // Turns the root from start toward end and puts the impact at the far end; returns the 2D
    // distance between them.
    float Aim(engine::Vector3 start, engine::Vector3 end) const;
    // Draws the sprite at the size, from its holder's origin along the holder's up (back: down).
    static void Stretch(engine::SpriteRenderer* sprite, engine::Vector2 size, bool back = false);
    // A drawn size moved toward `to` by the fraction t (0: kept, 1: reached).
    static engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to, float t);
};
