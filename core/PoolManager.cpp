/*
 * Keeps game objects for reuse, with one ObjectPool behind each Pool component and PoolManager
 * creating those components by asset key. Get hands out an idle object or instantiates the pool's
 * prefab, and Release switches the object off and stores it under the pool's root. Prefabs come
 * from ResourceManager's object cache, so an asset has to be in that cache before its pool can be
 * made.
 */
#include "core/PoolManager.h"

#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

ObjectPool::ObjectPool(Pool* owner) : owner_(owner) { idle_.reserve(DefaultCapacity); }

// Takes the object released last and drops handles whose object has died in the meantime. With
// nothing idle it makes a new one; callers must expect null when there is no prefab or
// instantiation fails.
engine::GameObject* ObjectPool::Get() {
    while (!idle_.empty()) {
        engine::GameObject* go = idle_.back().Get();
        idle_.pop_back();
        if (!go) continue;  // destroyed while idle
        go->SetActive(true);
        return go;
    }
    if (!owner_->prefab) return nullptr;
    engine::Transform* root = owner_->root.Get();
    engine::GameObject* go = owner_->prefab->Instantiate(root ? root->gameObject() : owner_->gameObject());
    if (!go) return nullptr;
    // Recording the key is what lets Release tell this pool's objects from foreign ones.
    made_.insert(go->handle().Key());
    ++countAll_;
    go->SetActive(true);
    return go;
}

// Null and dead objects are ignored. The idle list is searched first, because an object released
// twice is also in made_ and would pass the second check; stored twice, it could be handed to two
// users. The search is linear in the number of idle objects.
void ObjectPool::Release(engine::GameObject* instance) {
    if (!instance || !instance->IsAlive()) return;
    const auto key = instance->handle().Key();
    for (const auto& h : idle_)
        if (h.Key() == key) {
            engine::Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
    if (!made_.count(key)) {
        engine::Log::Error("Trying to release an object that this pool did not make: " + instance->name());
        return;
    }
    instance->SetActive(false);
    engine::Transform* root = owner_->root.Get();
    instance->SetParent(root ? root->gameObject() : owner_->gameObject(), true);
    // When the store is full the object is destroyed instead, and it is first taken out of the
    // bookkeeping so that made_ and countAll_ no longer include it.
    if (static_cast<int>(idle_.size()) >= MaxSize) {
        made_.erase(key);
        --countAll_;
        engine::Object::Destroy(instance);
        return;
    }
    idle_.push_back(instance->handle());
}

// Destroys the idle objects only. Those in use stay in made_, so they can still be released to
// this pool afterwards.
void ObjectPool::Clear() {
    for (auto& h : idle_)
        if (auto* go = h.Get()) {
            made_.erase(h.Key());
            --countAll_;
            engine::Object::Destroy(go);
        }
    idle_.clear();
}

ObjectPool& Pool::objectPool() {
    // Made on first use. The ObjectPool reads prefab and root through its owner on every call, so
    // MakePool can fill them in after adding the component.
    if (!m_Pool) m_Pool = std::make_unique<ObjectPool>(this);
    return *m_Pool;
}

// Names the pool's object after the last part of the asset key without its extension:
// "units/Orc.prefab" gives "Orc". A name that begins with its only dot is kept whole.
Pool* PoolManager::MakePool(const std::string& key, std::shared_ptr<const engine::ObjectTemplate> prefab) {
    std::string name = prefab ? prefab->key : key;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    auto* go = engine::GameObject::Create(name, gameObject());
    auto* pool = go->AddComponent<Pool>();
    pool->key = key;
    pool->prefab = std::move(prefab);
    // The pool's own object serves as the root, so idle objects sit beneath it and the pool
    // beneath the manager.
    pool->root = go->transform();
    return pool;
}

Pool* PoolManager::GetPool(const std::string& path) {
    if (auto it = otherPoos.find(path); it != otherPoos.end()) {
        // The map holds handles, so a pool destroyed since the last call reads as null; its entry
        // is removed and the pool is built again below.
        if (Pool* p = it->second.Get()) return p;
        otherPoos.erase(it);
    }
    auto* resources = ResourceManager::Instance();
    auto cached = resources ? resources->objects.find(path) : decltype(resources->objects.end()){};
    if (!resources || cached == resources->objects.end()) {
        // Said once per address: callers carry on without the pooled object.
        if (reportedMissing_.insert(path).second) engine::Log::Error(path + " not found");
        return nullptr;
    }
    Pool* pool = MakePool(path, cached->second);
    otherPoos[path] = pool;
    return pool;
}

// Can be called again with overlapping lists: names that already have a live pool are skipped, and
// a missing prefab skips only its own entry.
void PoolManager::InitGamePools(const std::vector<std::string>& unitModels, const std::vector<std::string>& buffPrefabs) {
    auto* resources = ResourceManager::Instance();
    auto cached = [resources](const std::string& key) -> std::shared_ptr<const engine::ObjectTemplate> {
        if (!resources) return nullptr;
        auto it = resources->objects.find(key);
        return it == resources->objects.end() ? nullptr : it->second;
    };
    for (const std::string& model : unitModels) {
        if (auto it = monsterPools.find(model); it != monsterPools.end() && it->second) continue;
        std::string key = model;
        auto prefab = cached(key);
        if (!prefab) {
            // The name is tried as a full key first and only then inside the unit key pattern. The
            // pattern must contain "{0}", or replace would throw.
            key = kUnitKeyFormat;
            key.replace(key.find("{0}"), 3, model);
            prefab = cached(key);
        }
        if (!prefab) {
            engine::Log::Info(model + " not found");
            continue;
        }
        Pool* pool = MakePool(model, prefab);
        // Stored under the name the caller passed, not the key that matched, so lookups use the
        // same name as the list.
        monsterPools[model] = pool;
    }
    for (const std::string& prefabKey : buffPrefabs) {
        if (auto it = buffPools.find(prefabKey); it != buffPools.end() && it->second) continue;
        const std::string key = prefabKey.empty() ? std::string(kDefaultBuffKey) : prefabKey;
        auto prefab = cached(key);
        if (!prefab) {
            engine::Log::Error(key + " not found");
            continue;
        }
        Pool* pool = MakePool(key, prefab);
        if (prefabKey.empty()) pool->gameObject()->SetName("Buff");
        // An empty entry means the default buff: its prefab is found by the default key, but the
        // pool is filed under the empty string.
        buffPools[prefabKey] = pool;
    }
}
