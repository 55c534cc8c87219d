// Where skills take their bullets, blasts and traps: the object pool of the asset key, or
// nothing. A key that no pool serves skips that shot or blast (a bare stand-in would fly without
// a picture or a collider) and is reported once per key.
#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shot_pools {

// An active pooled object parented to `parent` (world position kept), or null.
engine::GameObject* Take(const std::string& key, engine::Transform* parent);
// Back to the pool of the key; an object of no pool is destroyed.
void Give(const std::string& key, engine::GameObject* go);

}  // namespace shot_pools
