/*
 * Lends objects from the pool matching a kind and key, and takes them back. Take falls back to a
 * new object carrying BareMark, and Give uses that mark to tell which objects to destroy.
 */
#include "battle/units/UnitPools.h"

#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace unit_pools {

namespace {

// Marks an object made without a pool, so that Give destroys it.
class BareMark : public engine::Component {};

Pool* Find(Kind kind, const std::string& key) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return nullptr;
    auto from = [&key](std::map<std::string, engine::Handle<Pool>>& map) -> Pool* {
        // Looked up with find, so an unknown key adds no empty entry to the pool map.
        auto it = map.find(key);
        return it == map.end() ? nullptr : it->second.Get();
    };
    switch (kind) {
        case Kind::Unit: return from(pools->monsterPools);
        case Kind::Buff: return from(pools->buffPools);
        case Kind::Other: return pools->GetPool(key);
    }
    return nullptr;
}

}  // namespace

engine::GameObject* Take(Kind kind, const std::string& key, engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (Pool* pool = Find(kind, key)) go = pool->objectPool().Get();
    // Reached both without a pool and when the pool hands out nothing.
    if (!go) {
        go = engine::GameObject::Create(key);
        go->AddComponent<BareMark>();
    }
    if (parent) go->SetParent(parent->gameObject(), true);
    return go;
}

void Give(Kind kind, const std::string& key, engine::GameObject* go) {
    if (!go || !go->IsAlive()) return;
    // Tested before the pool lookup: a pool may exist under the key by now, and a bare object must
    // not enter it.
    if (go->GetComponent<BareMark>()) {
        engine::Object::Destroy(go);
        return;
    }
    if (Pool* pool = Find(kind, key)) {
        pool->objectPool().Release(go);
        return;
    }
    engine::Object::Destroy(go);
}

}  // namespace unit_pools
