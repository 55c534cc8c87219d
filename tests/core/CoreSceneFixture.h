// A frame loop on a manual clock with the main scene's managers on one object, for the tests of
// the screen manager, the asset loader and the pools.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"

class CoreSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        engine::Assets::ClearCache();
        root = engine::GameObject::Create("GameRoot");
        events = root->AddComponent<EventManager>();
        resources = root->AddComponent<ResourceManager>();
        pools = root->AddComponent<PoolManager>();
        ui = root->AddComponent<UIManager>();
        ui->CreateDefaultLayers(3);
    }
    void TearDown() override {
        app.reset();
        engine::Assets::ClearCache();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app->StepSeconds(0.02);
    }
    std::unique_ptr<engine::Application> app;
    engine::GameObject* root = nullptr;
    EventManager* events = nullptr;
    ResourceManager* resources = nullptr;
    PoolManager* pools = nullptr;
    UIManager* ui = nullptr;
};
