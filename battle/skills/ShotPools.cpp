/*
 * Take and Give are the two ends of a pooled shot's life and need the same key, since Give finds
 * the pool by the key alone. Take answers null for an empty or unserved key, so its result has to
 * be tested before use.
 */
#include "battle/skills/ShotPools.h"

#include <set>

#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace shot_pools {

namespace {

Pool* Find(const std::string& key) {
    if (PoolManager* pools = PoolManager::Instance()) return pools->GetPool(key);  // reports once itself
    // Kept for the whole process, so a missing pool manager logs each key once and not on every
    // shot.
    static std::set<std::string> reported;
    if (reported.insert(key).second) engine::Log::Error(key + ": no pool for this shot; skipped");
    return nullptr;
}

}  // namespace

engine::GameObject* Take(const std::string& key, engine::Transform* parent) {
    Pool* pool = key.empty() ? nullptr : Find(key);
    engine::GameObject* go = pool ? pool->objectPool().Get() : nullptr;
    if (go && parent) go->SetParent(parent->gameObject(), true);
    return go;
}

void Give(const std::string& key, engine::GameObject* go) {
    // An object destroyed while its release was pending is skipped.
    if (!go || !go->IsAlive()) return;
    PoolManager* pools = PoolManager::Instance();
    if (Pool* pool = pools ? pools->GetPool(key) : nullptr) {
        pool->objectPool().Release(go);
        return;
    }
    engine::Object::Destroy(go);
}

}  // namespace shot_pools
