// Opens screens by key: at most one instance per key, placed on the layer the screen declares,
// handed the arguments of every open call. Arguments that arrive while a screen is loading are
// queued and handed over, in order, once it is open; closing a screen that is still loading
// closes it as soon as it is made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/Params.h"
#include "core/UIBase.h"
#include "engine/Assets.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

class UIManager : public MonoSingleton<UIManager> {
public:
    // The device screen in pixels for the canvas scaling rule; 0: the engine's screen size.
    static inline float screenWidth = 0;
    static inline float screenHeight = 0;

    // The screen layers (full-screen canvases), drawn in list order; index 0 also holds new
    // screens while they are made.
    std::vector<engine::Handle<engine::RectTransform>> layers;
    std::map<std::string, bool> isLoading;
    std::map<std::string, engine::Handle<UIBase>> uiMap;
    std::map<std::string, std::vector<ParamArray>> loadingParamDic;
    // Screens closed while they were still loading: destroyed as soon as they are made, unless a
    // later open asks for them again.
    std::map<std::string, bool> closeWhenLoaded;

    void OpenUI(const std::string& name, ParamArray param = {});
    void CloseUI(const std::string& name);
    void CloseUI(engine::GameObject* go);
    UIBase* GetUI(const std::string& name);
    std::vector<std::string> GetAllUI();
    float Width() const;
    float Height() const;

    void OnLoadSuc(const std::string& name, std::shared_ptr<const engine::ObjectTemplate> prefab, const ParamArray& param);
    void OnLoadFail(const std::string& name, const ParamArray& param);

    // Makes `count` full-screen canvas layers (1080 × 1920 reference) when the scene supplies none.
    void CreateDefaultLayers(int count);

protected:
    void Awake() override;
    void Start() override;

private:
    void Created(const std::string& name, const engine::AssetHandle<engine::Handle<engine::GameObject>>& handle,
                 const ParamArray& param);
};
