// The scene of the home-screen tests: the screen managers on a manual clock, every screen
// template, the shipped configuration, and a player whose records live in memory on a fixed
// clock. The A/B items and the publisher SDK stand-in start from their defaults.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "core/LocalizationManager.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITest.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "tests/core/CoreSceneFixture.h"
#include "tests/player/MemoryRecords.h"
#include "ui/GameBoot.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeBattle.h"

class HomeTest : public CoreSceneTest {
public:
    // 2026-12-26 12:00:00 UTC.
    static constexpr int64_t kNow = 1'798'286'400;

    static const std::string& ShippedConfig() {
        static const std::string text = [] {
            const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
            std::ifstream f(entry ? entry->path : std::string(), std::ios::binary);
            std::ostringstream out;
            out << f.rdbuf();
            return out.str();
        }();
        return text;
    }

    void SetUp() override {
        CoreSceneTest::SetUp();
        GameLanuch::ResetStatics();
        CorvaneBrume::Reset();
        CorvaneBrumeOptions sdk;
        sdk.writeAnalyticsFile = false;
        CorvaneBrume::Initialize(sdk);
        ServerAccountData::SendProfile = [](const std::string&, const std::string&, const std::string&) {};
        GameBoot::RegisterScreens();
        // English texts, as the launch scene loads them.
        LocalizationManager::SetSystemLanguage("en");
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        for (int i = 0; i < 300 && !LocalizationManager::Instance()->Loaded(); ++i) Frames(1);
        config = std::make_unique<ConfigManager>();
        ASSERT_TRUE(config->LoadConfigText(ShippedConfig()));
        NewPlayer();
    }
    void TearDown() override {
        CoreSceneTest::TearDown();
        HomeBattle::loadGame = {};
        HomeBattle::checkRecord = {};
        HomeBattle::loadRecoveryGame = {};
        HomeBattle::deleteRecord = {};
        GameRoot::services = {};
        ServerAccountData::SendProfile = {};
        GameLanuch::ResetStatics();
        user.reset();
        config.reset();
    }

    // A fresh player (records made from their defaults on first use) after its first start.
    void NewPlayer() {
        UserData::SetCurrent(nullptr);
        records.records.clear();
        UserDataServices services;
        services.getData = records.Source(true);
        services.clock.unixMilliseconds = [this] { return now * 1000; };
        services.openUI = [this](const std::string& name, ParamArray param) { ui->OpenUI(name, std::move(param)); };
        user = std::make_unique<UserData>(std::move(services));
        UserData::SetCurrent(user.get());
        // The start-of-game pass a new account goes through.
        user->Init();
    }
    // Plenty of every currency and item.
    void Rich() {
        if (const auto* moneys = config->RootData() ? &config->RootData()->MoneyConfig : nullptr)
            for (const auto& row : *moneys) user->moneys()[row.Id] = 1'000'000;
    }
    // Facility kind 101 unlocked at level 1.
    void UnlockFacility101() {
        user->UnlockProp(*config->GetPropLevel(101, 1));
        user->facilityLevel()[101] = 1;
    }
    // A root object that does not run the start-up chain (no loading screen, no server).
    GameRoot* MakeRoot() {
        GameRoot::services.loadConfig = [](std::function<void()>) {};
        GameRoot::services.makeUserData = [] { return std::unique_ptr<UserData>(); };
        auto* r = root->AddComponent<GameRoot>();
        r->isLoadingMain = true;
        Frames(1);
        return r;
    }

    template <class T>
    T* Open(const std::string& name, ParamArray param = {}) {
        ui->OpenUI(name, std::move(param));
        Frames(3);
        return dynamic_cast<T*>(ui->GetUI(name));
    }
    bool IsOpen(const std::string& name) { return ui->GetUI(name) != nullptr; }
    // The object below an open screen, or none.
    engine::GameObject* Find(const std::string& screen, const std::string& path) {
        UIBase* s = ui->GetUI(screen);
        return s ? s->gameObject()->FindChild(path) : nullptr;
    }
    bool Shown(const std::string& screen, const std::string& path) {
        engine::GameObject* go = Find(screen, path);
        return go && go->activeInHierarchy();
    }
    std::string TextAt(const std::string& screen, const std::string& path) {
        engine::GameObject* go = Find(screen, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->shownText() : "<none>";
    }

    int64_t now = kNow;
    std::unique_ptr<ConfigManager> config;
    MemoryRecords records;
    std::unique_ptr<UserData> user;
};
