/*
 * Gives the engine one builder for each scene, which creates that scene's objects in code. The
 * launch builder sets up languages and the GameLanuch object, whose Update later loads the main
 * scene and so runs the second builder.
 */
#include "core/GameScenes.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/LocalizationManager.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {
int g_mainLoads = 0;
}

void GameScenes::Register() {
    engine::SceneManager::Register(LaunchScene, [] {
        // On its own object: the first one survives every reload, a later one destroys itself.
        engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
        engine::GameObject::Create("GameLanuch")->AddComponent<GameLanuch>();
    });
    engine::SceneManager::Register(MainScene, [] {
        // Counted first, so the hook at the end already sees this build included: 1 on the first
        // load.
        ++g_mainLoads;
        auto* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<EventManager>();
        root->AddComponent<ResourceManager>();
        root->AddComponent<PoolManager>();
        root->AddComponent<AudioManager>();
        auto* uiObject = engine::GameObject::Create("UIRoot", root);
        uiObject->SetLayer(5);
        uiObject->AddComponent<UIManager>()->CreateDefaultLayers(LayerCount);
        // Runs after the managers and UI layers exist, so the hook can use them. An unset hook is
        // skipped, as calling an empty std::function would throw.
        if (onMainSceneBuilt) onMainSceneBuilt(root);
        engine::Log::Info("main scene loaded");
    });
}

int GameScenes::MainSceneLoads() { return g_mainLoads; }
