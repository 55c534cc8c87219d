// The lucky spin over the shipped slots (weights 40, 30, 15, 10, 10, 4, 1 for ids 0 to 6): the
// cost by multiplier, a spin played out on fixed frames with the strip stopping under the
// pointer on the slot it won, the credits and stages it brings, free spins that replace what is
// left at the winning multiplier, and a finished track refusing to spin.
#include <gtest/gtest.h>

#include "config/Constants.h"
#include "engine/Random.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/events/UILuckySpin.h"

namespace {

class LuckySpinScreenTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        user->SetLuckySpin(1, static_cast<int32_t>(now + 3 * 86400));
        user->moneys()[11] = 0;
        screen = Open<UILuckySpin>(UILuckySpin::Key);
        ASSERT_NE(screen, nullptr);
    }
    // Spins with the weight draw `r` and plays frames until the strip and the track are done.
    void Spin(int r) {
        engine::Random::Script({static_cast<double>(r)});
        screen->OnClickStart();
        ASSERT_TRUE(screen->spinning());
        EXPECT_FALSE(screen->btn_close->interactable());
        for (int i = 0; i < 8000 && (screen->spinning() || screen->animating()); ++i) Frames(1);
        ASSERT_FALSE(screen->spinning());
        ASSERT_FALSE(screen->animating());
    }
    std::string UnderPointer() {
        const int view = UILuckySpinStrip::ViewAtPosition(screen->spin->motion.targetIndex);
        return TextAt(UILuckySpin::Key, "Panel/bottom/spin/mask/slot" + std::to_string(view) + "/txt_credits");
    }
    UILuckySpin* screen = nullptr;
};

TEST_F(LuckySpinScreenTest, ASpinCostsByItsMultiplierAndStopsOnTheSlotItWon) {
    screen->OnAddBtnClick();
    screen->OnAddBtnClick();  // x5
    user->moneys()[11] = 20;
    screen->ShowRatio();
    EXPECT_EQ(TextAt(UILuckySpin::Key, "Panel/bottom/btn_start/txt_cost"), "25");
    EXPECT_FALSE(screen->btn_start->interactable());
    user->moneys()[11] = 25;
    screen->ShowRatio();
    EXPECT_TRUE(screen->btn_start->interactable());
    const int credits = user->luckyCredits();
    Spin(50);  // id 1: PointsMult 2
    EXPECT_EQ(user->GetMoneyNum(11), 0);
    const int expected = 5 * config->GetLuckyReward(1)->PointsMult * Constants::LuckyCreditsMult;
    EXPECT_EQ(screen->spin->motion.targetIndex, StripMotion::TargetTable().at(2));
    EXPECT_EQ(UnderPointer(), std::to_string(expected));
    // The credits moved the track (stages passed pay at once; what is left stays on the stage).
    int total = 0;
    for (int s = 1; s < user->luckyStage(); ++s) total += config->GetLuckyStage(s)->Points;
    EXPECT_EQ(total + user->luckyCredits(), credits + expected);
    EXPECT_TRUE(screen->btn_close->interactable());
}

TEST_F(LuckySpinScreenTest, WonFreeSpinsReplaceTheOnesLeftAtTheWinningMultiplier) {
    user->moneys()[11] = 1000;
    screen->OnAddBtnClick();  // x3
    user->SetLuckyFree(1, 1);
    screen->ShowRatio();
    EXPECT_EQ(TextAt(UILuckySpin::Key, "Panel/bottom/btn_start/txt_cost"), "0");
    EXPECT_FALSE(screen->btn_plus->interactable());
    EXPECT_FALSE(screen->btn_minus->interactable());
    Spin(100);  // id 4: two free spins, in place of the one left
    EXPECT_EQ(user->GetMoneyNum(11), 1000);
    EXPECT_EQ(user->luckyFreeCount(), 2);
    EXPECT_EQ(user->luckyFreeRatio(), 1);
    for (int i = 0; i < 2; ++i) Spin(0);
    EXPECT_EQ(user->luckyFreeCount(), 0);
    EXPECT_EQ(user->GetMoneyNum(11), 1000);
    EXPECT_TRUE(screen->btn_plus->interactable());
    EXPECT_EQ(TextAt(UILuckySpin::Key, "Panel/bottom/btn_start/txt_cost"), "15");
}

TEST_F(LuckySpinScreenTest, AFinishedTrackRefusesToSpin) {
    user->moneys()[11] = 100;
    auto lucky = user->Get<ServerLuckyData>();
    lucky->luckyStage = config->GetMaxLuckyStage()->Stage + 1;
    screen->OnClickStart();
    Frames(2);
    EXPECT_FALSE(screen->spinning());
    EXPECT_EQ(user->GetMoneyNum(11), 100);
    EXPECT_EQ(TipText(), Utils::GetLanguage("UITipScript14"));
}

TEST_F(LuckySpinScreenTest, TheTrackDrawsWholeGroupsOfFourAndEachSlotViewShowsItsRow) {
    EXPECT_EQ(screen->groups, config->GetLuckyStageCount() / 4);
    EXPECT_EQ(UILuckySpin::EntryOfStage(8), 2);
    EXPECT_EQ(UILuckySpin::EntryOfStage(6), 2);
    EXPECT_EQ(UILuckySpin::EntryOfStage(1), 1);
    // Every slot position 1 to 7 shows the row whose target lands there; position 0 the fixed one.
    for (const auto& [target, position] : StripMotion::TargetTable()) {
        const QuickType::LuckyReward shown = UILuckySpin::SlotOfView(UILuckySpinStrip::ViewAtPosition(position));
        EXPECT_EQ(shown.Id, target - 1) << position;
    }
    EXPECT_EQ(UILuckySpin::SlotOfView(UILuckySpinStrip::ViewAtPosition(0)).PointsMult, 3);
}

}  // namespace
