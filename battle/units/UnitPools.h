// Taking the battle's pooled objects (units by model id, buff objects by prefab, effects and
// numbers by template key) and giving them back. Without a pool (a tool, a test, a template
// that never loaded) an object is made bare and destroyed on return, so the rules still run.
#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace unit_pools {

enum class Kind { Unit, Buff, Other };

// An active object from the pool of the key, parented to `parent` (world position kept), or a
// new bare object when there is no such pool.
engine::GameObject* Take(Kind kind, const std::string& key, engine::Transform* parent);
// Back to the pool it came from (hidden), or destroyed when it came from none.
void Give(Kind kind, const std::string& key, engine::GameObject* go);

}  // namespace unit_pools
