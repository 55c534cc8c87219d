// Loads assets by key for four kinds (object templates, sprites, materials, text), caches each
// loaded asset for the rest of the run, merges requests for a key whose load is running, and
// answers through success and failure steps. Steps run either at once (cache hit, finished
// load) or on a later frame; a new load never completes inside the call that starts it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/Params.h"
#include "engine/Assets.h"

template <class T>
using LoadSuccessCallBack = std::function<void(const std::string& address, std::shared_ptr<const T> asset,
                                               const ParamArray& param)>;
using LoadFailCallBack = std::function<void(const std::string& address, const ParamArray& param)>;

// One load of one address and the steps waiting for it.
template <class T>
class LoadAssetData {
public:
    engine::AssetHandle<T> handle;
    ParamArray param;
    std::vector<LoadSuccessCallBack<T>> successCallBack;
    std::vector<LoadFailCallBack> failCallBack;

    void AddSuccess(LoadSuccessCallBack<T> cb) {
        if (cb) successCallBack.push_back(std::move(cb));
    }
    void AddFail(LoadFailCallBack cb) {
        if (cb) failCallBack.push_back(std::move(cb));
    }
    void onLoadSuccess(const std::string& address, std::shared_ptr<const T> asset, const ParamArray& p) {
        if (successCallBack.empty()) return;
        auto steps = std::move(successCallBack);  // a step may request the address again
        successCallBack.clear();
        failCallBack.clear();
        for (auto& step : steps) step(address, asset, p);
    }
    void onLoadFail(const std::string& address, const ParamArray& p) {
        if (failCallBack.empty()) return;
        auto steps = std::move(failCallBack);
        successCallBack.clear();
        failCallBack.clear();
        for (auto& step : steps) step(address, p);
    }
};

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    using Template = engine::ObjectTemplate;

    void LoadGameObject(const std::string& address, LoadSuccessCallBack<Template> successCallBack,
                        LoadFailCallBack failCallBack = nullptr, ParamArray param = {});
    void LoadMaterial(const std::string& address, LoadSuccessCallBack<engine::Material> successCallBack,
                      LoadFailCallBack failCallBack = nullptr, ParamArray param = {});
    void LoadSprite(const std::string& address, LoadSuccessCallBack<engine::Sprite> successCallBack,
                    LoadFailCallBack failCallBack = nullptr);
    void LoadTextAsset(const std::string& address, LoadSuccessCallBack<engine::TextAsset> successCallBack,
                       LoadFailCallBack failCallBack = nullptr);
    // Forgets the template cache only.
    void Clear() { objects.clear(); }

    // The template cache, also filled by the loading screen's preload.
    std::map<std::string, std::shared_ptr<const Template>> objects;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> sprites;
    std::map<std::string, std::shared_ptr<const engine::Material>> cacheData;
    std::map<std::string, std::shared_ptr<const engine::TextAsset>> cacheTaData;

    std::map<std::string, LoadAssetData<Template>> objData;
    std::map<std::string, LoadAssetData<engine::Sprite>> spData;
    std::map<std::string, LoadAssetData<engine::Material>> data;
    std::map<std::string, LoadAssetData<engine::TextAsset>> taData;

    // Completion steps of the four kinds, run when a handle finishes.
    void HandleGameObjectCompleted(const engine::AssetHandle<Template>& handle);
    void HandleSpriteCompleted(const engine::AssetHandle<engine::Sprite>& handle);
    void HandleObjectCompleted(const engine::AssetHandle<engine::Material>& handle);
    void HandleTextAssetCompleted(const engine::AssetHandle<engine::TextAsset>& handle);

private:
    template <class T, class Starter, class Done>
    void Request(std::map<std::string, std::shared_ptr<const T>>& cache, std::map<std::string, LoadAssetData<T>>& records,
                 const std::string& address, LoadSuccessCallBack<T> success, LoadFailCallBack fail, ParamArray param,
                 bool keepParam, Starter start, Done done);
    template <class T>
    void Completed(std::map<std::string, std::shared_ptr<const T>>& cache, std::map<std::string, LoadAssetData<T>>& records,
                   const engine::AssetHandle<T>& handle, bool keepParam);
};
