// How the battle is seen, for the geometry helpers: the main camera's world ↔ viewport mapping
// and the world y of the current map's wall. The root object fills these in when it sets up its
// camera and map; until then nothing is on screen.
#pragma once

#include <functional>
#include <optional>

#include "engine/Vector.h"

struct GameView {
    static inline std::function<engine::Vector3(engine::Vector3)> worldToViewport;

    static std::optional<engine::Vector3> WorldToViewport(engine::Vector3 world) {
        if (!worldToViewport) return std::nullopt;
        return worldToViewport(world);
    }
    static void Clear() { worldToViewport = nullptr; }
};
