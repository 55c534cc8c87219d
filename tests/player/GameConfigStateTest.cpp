// The configuration reads the running game through GameConfigState: the A/B items in force, the
// current player's level and skin levels, and falls back to its defaults without a player.
#include "player/GameConfigState.h"

#include "config/ConfigHooks.h"
#include "core/GameLanuch.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

class GameConfigStateTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameConfigState::Install();
    }
    void TearDown() override {
        GameConfigState::Uninstall();
        UserData::SetCurrent(nullptr);
        PlayerFixture::TearDown();
    }
};

TEST_F(GameConfigStateTest, ReadsTheABItemsAndTheCurrentPlayer) {
    auto& state = config->GameState();
    EXPECT_EQ(state.PlayerLevel(), 1);  // no player yet
    EXPECT_EQ(ConfigHooks::facilitySelectSkinLevel(101), 0);
    EXPECT_EQ(ConfigHooks::manorLevel(), 0);

    GameLanuch::buyCellConfig.Open = true;
    GameLanuch::ndConfig.Difficulty = 7;
    GameLanuch::propUpgradeConfig.Open = false;
    EXPECT_TRUE(state.ABItems().buyCellOpen);
    EXPECT_EQ(state.ABItems().newDifficulty, 7);
    EXPECT_FALSE(ConfigHooks::propUpgradeOpen());

    UserData::SetCurrent(user.get());
    user->level(4);
    EXPECT_EQ(state.PlayerLevel(), 4);
    EXPECT_EQ(ConfigHooks::manorLevel(), user->ManorLv());
    const float draw = ConfigHooks::UnitRandom();
    EXPECT_GE(draw, 0.0f);
    EXPECT_LE(draw, 1.0f);
}

// Without a remote item every slot holds its type's default, and the configuration's own
// defaults (what a null game state answers) are the same: both come from core/ABConfigs.h.
TEST_F(GameConfigStateTest, TheItemsDefaultsAreTheRecordsDefaults) {
#define KEEPLINE_AB_DEFAULT(slot, type, ...) GameLanuch::slot = type{};
    KEEPLINE_AB_SLOTS(KEEPLINE_AB_DEFAULT)
#undef KEEPLINE_AB_DEFAULT
    EXPECT_TRUE(config->GameState().ABItems() == ConfigABItems{});
    GameLanuch::ResetStatics();
}

// The stage-pass sheet is chosen once, at indexing, from the items the running game fetched.
TEST_F(GameConfigStateTest, TheStagePassSheetFollowsTheFetchedItems) {
    GameLanuch::samcConfig.SweepAndMonthCard = true;
    GameLanuch::dmabConfig.Open = false;
    ASSERT_TRUE(config->LoadConfigText(R"({"new2SweepStagePassRew": [{"id": 7, "stage": 3}]})"));
    EXPECT_EQ(config->StagePassSheet(), "New2SweepStagePassReward");
    EXPECT_EQ(config->StagePassRewards().TryGet(7)->stage, 3);
    GameLanuch::ResetStatics();
}

TEST_F(GameConfigStateTest, UninstallRestoresTheDefaults) {
    GameConfigState::Uninstall();
    UserData::SetCurrent(user.get());
    user->level(4);
    EXPECT_EQ(config->GameState().PlayerLevel(), 1);
    EXPECT_FALSE(ConfigHooks::facilitySelectSkinLevel);
}

}  // namespace
}  // namespace playertest
