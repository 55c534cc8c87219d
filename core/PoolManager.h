// Object pools keyed by template: units, bullets, effects, numbers and list items are taken from
// a pool and returned instead of being made and destroyed each time. Pools are made lazily from
// templates the asset loader already holds, and live as long as the manager's scene.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Pool;

// The instances of one pool: idle ones wait inactive under the pool's root.
class ObjectPool {
public:
    static constexpr int DefaultCapacity = 100;
    static constexpr int MaxSize = 300;

    explicit ObjectPool(Pool* owner);
    // An idle instance, or a new one; active either way.
    engine::GameObject* Get();
    // Back to idle (destroyed when MaxSize are idle already). Returning an idle instance again, or
    // one this pool did not make, is refused with an error.
    void Release(engine::GameObject* instance);
    // Destroys every idle instance; instances in use are untouched.
    void Clear();
    int CountInactive() const { return static_cast<int>(idle_.size()); }
    int CountAll() const { return countAll_; }

private:
    Pool* owner_;
    std::vector<engine::Handle<engine::GameObject>> idle_;
    std::set<uint64_t> made_;
    int countAll_ = 0;
};

class Pool : public engine::Component {
public:
    std::string key;
    std::shared_ptr<const engine::ObjectTemplate> prefab;
    engine::Handle<engine::Transform> root;

    ObjectPool& objectPool();

private:
    std::unique_ptr<ObjectPool> m_Pool;
};

class PoolManager : public MonoSingleton<PoolManager> {
public:
    engine::Handle<Pool> zombitHitNumPool;
    engine::Handle<Pool> hitGroundPool;
    static constexpr const char* kDefaultBuffKey = "Assets/Prefab/Game/Effect/Buff/Buff.prefab";
    static constexpr const char* kUnitKeyFormat = "Assets/Prefab/Game/Unit/{0}.prefab";

    std::map<std::string, engine::Handle<Pool>> monsterPools;  // by unit model id
    std::map<std::string, engine::Handle<Pool>> buffPools;
    std::map<std::string, engine::Handle<Pool>> otherPoos;

    // The pool of a template address, made on first use from the template cache; null (logged
    // once per address) when the template was never loaded.
    Pool* GetPool(const std::string& path);
    // The battle's pools, made at the start of every battle: one per unit model (the models of
    // the configuration's units, in sheet order) and one per buff template (an empty key: the
    // default buff), each from the template cache; a model or buff already pooled is skipped.
    void InitGamePools(const std::vector<std::string>& unitModels, const std::vector<std::string>& buffPrefabs);
    // A new pool object under the manager for a cached template.
    Pool* MakePool(const std::string& key, std::shared_ptr<const engine::ObjectTemplate> prefab);

private:
    std::set<std::string> reportedMissing_;
};
