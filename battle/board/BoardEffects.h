// The short-lived effects of board objects under scene layer 0: the "+n" pop-up of a prop or
// relic, and pooled card effects, placed at the centre of the object's main sprite.
#pragma once

#include <string>

#include "battle/units/UnitEnums.h"
#include "engine/Vector.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace board_effects {

constexpr const char* kAddEffectKey = "Assets/Prefab/Game/Effect/AddEffect.prefab";
constexpr float kPopUpSeconds = 0.8f;

// The centre of the sprite's bounds, else the transform's position.
engine::Vector3 CentreOf(const engine::SpriteRenderer* sprite, const engine::Transform* fallback);
// A pooled object of the key under layer 0 at the world point (z = local y); it goes back to
// its pool after kPopUpSeconds of real time.
void ShowPooled(const std::string& key, engine::Vector3 world);
// "+num" of the kind (coin, hit points, shield, gold) at the world point.
void ShowAddEffect(engine::Vector3 world, AddEffectType type, int num);
// Every effect still showing goes back to its pool (the battle is left).
void ReleaseAll();

}  // namespace board_effects
