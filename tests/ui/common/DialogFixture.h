// The scene of the dialog tests: the screen managers on a manual clock, every screen template,
// a small configuration (currencies, money packs, an equipment type, avatars) and a player whose
// records live in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITest.h"
#include "player/UserData.h"
#include "tests/core/CoreSceneFixture.h"
#include "tests/player/MemoryRecords.h"
#include "ui/GameBoot.h"

// Derived fixtures call this SetUp first and then add their own events or services, since those
// may need the configuration and the player made here. Tests reach the screens through Open and
// advance time only by stepping frames.
class DialogTest : public CoreSceneTest {
protected:
    // Currency 30 is of Type 3 (shown without amount); 13 has two one-off packs (Sort 2 and 1)
    // and two repeatable ones; 14 has none.
    static constexpr const char* kDoc = R"({
      "MoneyConfig": [
        {"id": 2, "name": "Money2", "desc": "MoneyDesc2", "icon": "Assets/Texture/Icon/Money/2.png", "type": 1, "quality": 2},
        {"id": 6, "name": "Money6", "desc": "MoneyDesc6", "icon": "Assets/Texture/Icon/Money/6.png", "type": 1, "quality": 4},
        {"id": 13, "name": "Money13", "desc": "MoneyDesc13", "icon": "Assets/Texture/Icon/Money/13.png", "type": 1, "quality": 3},
        {"id": 14, "name": "Money14", "desc": "MoneyDesc14", "icon": "Assets/Texture/Icon/Money/14.png", "type": 1, "quality": 2},
        {"id": 30, "name": "Money30", "desc": "MoneyDesc30", "icon": "Assets/Texture/Icon/Money/30.png", "type": 3, "quality": 1}
      ],
      "MoneyPack": [
        {"id": 1, "moneyId": 13, "name": "PackA", "args": "", "repeate": 0, "moneyIds": [13, 2], "moneyNums": [5, 100], "productId": "packA", "sort": 2},
        {"id": 2, "moneyId": 13, "name": "PackB", "args": "", "repeate": 0, "moneyIds": [13], "moneyNums": [3], "productId": "packB", "sort": 1},
        {"id": 3, "moneyId": 13, "name": "PackR1", "args": "", "repeate": 1, "moneyIds": [13], "moneyNums": [8], "productId": "packR1", "sort": 0},
        {"id": 4, "moneyId": 13, "name": "PackR2", "args": "", "repeate": 1, "moneyIds": [13, 2, 6], "moneyNums": [10, 500, 20], "productId": "packR2", "sort": 5}
      ],
      "Equip": [{"id": 11, "name": "Equip11", "icon": "Assets/Texture/Equip/11.png", "part": 1}],
      "AvatarHead": [{"id": 1, "name": "Assets/Texture/Avatar/head1.png", "bg": "Assets/Texture/Avatar/bg1.png"}],
      "AvatarFrame": [{"id": 2, "name": "Assets/Texture/Avatar/frame2.png"}]
    })";

    void SetUp() override {
        CoreSceneTest::SetUp();
        GameBoot::RegisterScreens();
        config = std::make_unique<ConfigManager>();
        // A failed load ends SetUp here with the parser's message. The test body is then skipped,
        // and TearDown can still run because resetting an empty pointer does nothing.
        ASSERT_TRUE(config->LoadConfigText(kDoc)) << (config->LastError() ? config->LastError()->ToString() : "");
        UserDataServices services;
        services.getData = records.Source();
        user = std::make_unique<UserData>(std::move(services));
        // The current player is set as a plain pointer; the fixture's user member keeps ownership.
        UserData::SetCurrent(user.get());
    }
    void TearDown() override {
        // The scene goes first, while the player and the configuration its screens may read still
        // exist. The player is then released before the configuration.
        CoreSceneTest::TearDown();
        user.reset();
        config.reset();
    }

    // Opens a screen, or passes new arguments to one already open, and runs three frames before
    // looking it up. The result is null when no such screen is open or it is not a T, so tests
    // check it before use.
    template <class T>
    T* Open(const std::string& name, ParamArray param = {}) {
        ui->OpenUI(name, std::move(param));
        Frames(3);
        return dynamic_cast<T*>(ui->GetUI(name));
    }
    // Steps whole frames until `seconds` of unscaled time have passed since `from`.
    void RunUntil(double from, double seconds) {
        while (engine::Time::unscaledTime() < from + seconds - 1e-6) Frames(1);
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static std::string SpriteOf(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::UIImage>() : nullptr;
        return image && image->sprite() ? image->sprite()->key() : "<none>";
    }

    std::unique_ptr<ConfigManager> config;
    // Declared before user, so it is destroyed after the player that gets its data source from it.
    MemoryRecords records;
    std::unique_ptr<UserData> user;
};
