/*
 * Runs the four asset kinds through one shared pair of templates, Request and Completed, each kind
 * with its own cache and record map. A request is answered from the cache, then from a finished
 * load's record, then by joining a running load, and only then starts a new one. When a load ends,
 * the kind's handler passes its maps to Completed, which finds the record, runs the waiting steps
 * and fills the cache. A failed load leaves a record with a released handle, so the address can be
 * requested again.
 */
#include "core/ResourceManager.h"

#include "engine/Log.h"

// The start argument begins the engine load and done is the member handler for the same kind. Both
// must match the maps passed in, or the finished load will not find its record.
template <class T, class Starter, class Done>
void ResourceManager::Request(std::map<std::string, std::shared_ptr<const T>>& cache,
                              std::map<std::string, LoadAssetData<T>>& records, const std::string& address,
                              LoadSuccessCallBack<T> success, LoadFailCallBack fail, ParamArray param, bool keepParam,
                              Starter start, Done done) {
    if (auto hit = cache.find(address); hit != cache.end()) {
        if (success) success(address, hit->second, param);
        return;
    }
    // Still reached for a loaded template after Clear, which empties the cache but not the
    // records; the finished handle then answers without a new load.
    if (auto rec = records.find(address); rec != records.end() && rec->second.handle.IsValid()) {
        auto& record = rec->second;
        if (record.handle.Status() == engine::AsyncOperationStatus::Succeeded) {
            if (success) success(address, record.handle.Result(), param);
            return;
        }
        // None means the load is still running. The joined steps will receive the param stored by
        // the request that started it.
        if (record.handle.Status() == engine::AsyncOperationStatus::None) {
            record.AddSuccess(std::move(success));
            record.AddFail(std::move(fail));
            return;
        }
    }
    LoadAssetData<T> record;
    record.handle = start(address);
    if (keepParam) record.param = std::move(param);
    record.AddSuccess(std::move(success));
    record.AddFail(std::move(fail));
    engine::AssetHandle<T> handle = record.handle;
    // Stored before subscribing, because Completed finds the address by searching the records for
    // this handle.
    records[address] = std::move(record);
    // Subscribed once per load. The manager may be gone by the time the load ends.
    auto self = engine::Handle<engine::Component>(this);
    handle.OnCompleted([self, done](const engine::AssetHandle<T>& h) {
        if (auto* me = static_cast<ResourceManager*>(self.Get())) (me->*done)(h);
    });
}

template <class T>
void ResourceManager::Completed(std::map<std::string, std::shared_ptr<const T>>& cache,
                                std::map<std::string, LoadAssetData<T>>& records, const engine::AssetHandle<T>& handle,
                                bool keepParam) {
    // The handle is matched by operation, as it does not give the address here. If the record has
    // been replaced by a newer load, nothing matches and the old completion is ignored.
    auto rec = records.begin();
    for (; rec != records.end(); ++rec)
        if (rec->second.handle.SameOperation(handle)) break;
    if (rec == records.end()) return;
    const std::string address = rec->first;
    auto& record = rec->second;
    // Copied, because a step may start a load that overwrites the record while later steps still
    // need the param.
    const ParamArray param = keepParam ? record.param : ParamArray{};
    if (handle.Status() == engine::AsyncOperationStatus::Succeeded) {
        auto result = handle.Result();
        // Steps run before the cache is filled. One that asks for the same address again is
        // answered from the record, whose handle has already succeeded.
        record.onLoadSuccess(address, result, param);
        // An entry put there by other means, such as the preload, is kept.
        if (!cache.count(address)) cache[address] = result;
        return;
    }
    engine::Log::Error("Asset for " + address + " failed to load.");
    // Steps may start a new load of this address, which replaces the record: work on copies.
    engine::AssetHandle<T> failed = record.handle;
    LoadAssetData<T> finished = std::move(record);
    record = LoadAssetData<T>{};
    record.handle = failed;
    // Done before the fail steps, so a step that retries at once finds an invalid handle and
    // starts a fresh load. Its new record is not touched by the steps still running from the moved
    // copy.
    failed.Release();  // invalid from now on: the next request loads again
    finished.onLoadFail(address, param);
}

void ResourceManager::LoadGameObject(const std::string& address, LoadSuccessCallBack<Template> successCallBack,
                                     LoadFailCallBack failCallBack, ParamArray param) {
    Request(objects, objData, address, std::move(successCallBack), std::move(failCallBack), std::move(param), true,
            [](const std::string& a) { return engine::Assets::LoadTemplate(a); },
            &ResourceManager::HandleGameObjectCompleted);
}

void ResourceManager::LoadMaterial(const std::string& address, LoadSuccessCallBack<engine::Material> successCallBack,
                                   LoadFailCallBack failCallBack, ParamArray param) {
    Request(cacheData, data, address, std::move(successCallBack), std::move(failCallBack), std::move(param), true,
            [](const std::string& a) { return engine::Assets::LoadMaterial(a); },
            &ResourceManager::HandleObjectCompleted);
}

// Sprites and texts take no param, so their steps get an empty one.
void ResourceManager::LoadSprite(const std::string& address, LoadSuccessCallBack<engine::Sprite> successCallBack,
                                 LoadFailCallBack failCallBack) {
    Request(sprites, spData, address, std::move(successCallBack), std::move(failCallBack), {}, false,
            [](const std::string& a) { return engine::Assets::LoadSprite(a); },
            &ResourceManager::HandleSpriteCompleted);
}

void ResourceManager::LoadTextAsset(const std::string& address, LoadSuccessCallBack<engine::TextAsset> successCallBack,
                                    LoadFailCallBack failCallBack) {
    Request(cacheTaData, taData, address, std::move(successCallBack), std::move(failCallBack), {}, false,
            [](const std::string& a) { return engine::Assets::LoadText(a); },
            &ResourceManager::HandleTextAssetCompleted);
}

// The last argument must agree with keepParam in the matching Load method; otherwise the stored
// param is lost or an empty one is copied.
void ResourceManager::HandleGameObjectCompleted(const engine::AssetHandle<Template>& handle) {
    Completed(objects, objData, handle, true);
}
void ResourceManager::HandleSpriteCompleted(const engine::AssetHandle<engine::Sprite>& handle) {
    Completed(sprites, spData, handle, false);
}
void ResourceManager::HandleObjectCompleted(const engine::AssetHandle<engine::Material>& handle) {
    Completed(cacheData, data, handle, true);
}
void ResourceManager::HandleTextAssetCompleted(const engine::AssetHandle<engine::TextAsset>& handle) {
    Completed(cacheTaData, taData, handle, false);
}
