// The scene of the shop tests: the home screens' scene (every screen template, the shipped
// configuration, a player in memory on a fixed clock) with the configuration reading the
// player's level, the stand-in SDK's purchases off, and a few helpers to open and read screens.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigManager.h"
#include "engine/Random.h"
#include "player/GameConfigState.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/UICommonReward.h"
#include "ui/common/UITip.h"

class ShopTest : public HomeTest {
public:
    void SetUp() override {
        HomeTest::SetUp();
        GameConfigState::Install();
        engine::Random::InitState(7);
        for (TutorialType t : {TutorialType::Play, TutorialType::Talent, TutorialType::Facility, TutorialType::KingEquip})
            user->FinishTutorial(t);
    }
    void TearDown() override {
        GameConfigState::Uninstall();
        engine::Random::ClearScript();
        HomeTest::TearDown();
    }

    // Loads the shipped document as `edit` changes it, in place of the shipped one.
    template <class Edit>
    void Reload(Edit&& edit) {
        nlohmann::json doc = nlohmann::json::parse(ShippedConfig());
        edit(doc);
        config.reset();
        config = std::make_unique<ConfigManager>();
        ASSERT_TRUE(config->LoadConfigText(doc.dump()));
        GameConfigState::Install();
    }
    // The rewards the reward popup shows, or none when it is closed.
    std::vector<RewardData> Rewarded() {
        auto* popup = dynamic_cast<UICommonReward*>(ui->GetUI(UICommonReward::Key));
        return popup ? popup->data : std::vector<RewardData>{};
    }
    std::vector<EquipData> RewardedEquips() {
        auto* popup = dynamic_cast<UICommonReward*>(ui->GetUI(UICommonReward::Key));
        return popup ? popup->equipDatas : std::vector<EquipData>{};
    }
    void CloseReward() {
        ui->CloseUI(UICommonReward::Key);
        Frames(2);
    }
    // The shown text of a tip, empty when none is shown.
    std::string TipText() {
        auto* tip = dynamic_cast<UITip*>(ui->GetUI(UITip::Key));
        return tip && tip->text.Get() ? tip->text->shownText() : std::string();
    }
};
