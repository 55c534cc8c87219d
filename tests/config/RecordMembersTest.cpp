// Computed members of records: card descriptions by skin level, skin bonus lines, talent-step
// descriptions.
#include <gtest/gtest.h>

#include "config/ConfigHooks.h"
#include "config/ConfigManager.h"
#include "engine/Log.h"

using namespace QuickType;

namespace {

class RecordMembers : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigServices services;
        manager_ = std::make_unique<ConfigManager>(std::move(services));
        ASSERT_TRUE(manager_->LoadConfigText(R"({
            "Choose": [{"id": 300, "type": 4, "desc": "own", "skinLv": [1, 2], "skinDes": [301, 0]},
                       {"id": 301, "desc": "skin1"}, {"id": 302, "desc": "plain", "skinLv": []},
                       {"id": 303, "desc": "short", "skinLv": [5], "skinDes": []}],
            "ManorLevel": [{"level": 1, "coin": 7, "gem": 2}, {"level": 2, "coin": 9, "gem": 3}]
        })"));
        ConfigHooks::formatLanguage = [](const std::string& key, const std::vector<std::string>& args) {
            std::string out = key;
            for (const auto& a : args) out += "|" + a;
            return out;
        };
        // The "L:" prefix tells a plain text lookup apart from a formatted one.
        ConfigHooks::getLanguage = [](const std::string& key) { return "L:" + key; };
    }
    void TearDown() override {
        // Must be cleared: the card test's lambda refers to that test's local variables, which are
        // gone once it ends.
        ConfigHooks::facilitySelectSkinLevel = nullptr;
        ConfigHooks::formatLanguage = nullptr;
        ConfigHooks::getLanguage = nullptr;
        ConfigHooks::talentProperty = nullptr;
        ConfigHooks::manorLevel = nullptr;
    }
    const Choose& Card(std::size_t i) { return manager_->RootData()->Choose[i]; }
    std::unique_ptr<ConfigManager> manager_;
};

TEST_F(RecordMembers, CardDescriptionFollowsTheSkinLevelOfItsLine) {
    int level = 0, askedFor = -1;
    ConfigHooks::facilitySelectSkinLevel = [&](int prop) {
        askedFor = prop;
        return level;
    };
    engine::LogCapture log;
    level = 1;
    EXPECT_EQ(Card(0).GetDesc(), "skin1");
    EXPECT_EQ(askedFor, 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Level 2 is listed but its SkinDes entry is 0, and level 3 is not listed at all. Both fall
    // back to the card's own text and log an error.
    for (int l : {2, 3}) {
        level = l;
        EXPECT_EQ(Card(0).GetDesc(), "own");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "三选一300当前等级"), 2u);
    EXPECT_EQ(Card(2).GetDesc(), "plain");
    level = 5;
    EXPECT_EQ(Card(3).GetDesc(), "short");  // SkinDes shorter than SkinLv
}

TEST_F(RecordMembers, SkinBonusLineNamesTheFirstStatThatIsNotZero) {
    Skin skin;
    EXPECT_EQ(skin.GetDes(), "");
    skin.Hp = 50;
    skin.Atk = 20;
    // Hp wins although Atk is set as well.
    EXPECT_EQ(skin.GetDes(), "UIEquipScript4|50");
    skin = Skin{};
    skin.HurtReduce = -0.15f;
    // The sign is dropped and the share becomes a percentage: -0.15 gives 15.
    EXPECT_EQ(skin.GetDes(), "UIEquipScript7|15");
    skin = Skin{};
    skin.Crit = 0.025f;
    EXPECT_EQ(skin.GetDes(), "UIEquipScript9|2.5");
}

TEST_F(RecordMembers, TalentStepDescriptionByFormat) {
    ConfigHooks::talentProperty = [](int exp, TalentPropertyType type) -> std::optional<float> {
        if (exp == 40 && type == TalentPropertyType::AddBattleGoldDelta) return 0.05f + 0.1f;
        return std::nullopt;
    };
    ConfigHooks::manorLevel = [] { return 2; };
    TalentReward step;
    step.ExpMax = 40;
    step.Format = 1;
    step.Desc = "talentDesc";
    step.Choose = "AddBattleGoldDelta";
    EXPECT_EQ(step.GetDesc(), "talentDesc|15.0%");
    step.Choose = "AddExpDelta";  // a property without a value
    EXPECT_EQ(step.GetDesc(), "talentDesc|0.0%");
    step.Choose = "NoSuchProperty";
    // An unknown property name falls back to the plain text without arguments.
    EXPECT_EQ(step.GetDesc(), "L:talentDesc");
    step.Format = 2;
    // Format 2 takes coin 9 and gem 3 from the ManorLevel row for level 2, the level the hook
    // returns.
    EXPECT_EQ(step.GetDesc(), "talentDesc|9|3");
    step.Desc = "";
    EXPECT_EQ(step.GetDesc(), "");
}

}  // namespace
