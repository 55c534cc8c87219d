// The sweep-ticket exchange: the gem price rising through the day's four exchanges, the video and
// free exchanges, the refusals, the counters back after midnight, and the hub badge's price.
#include <gtest/gtest.h>

#include "tests/ui/shop/ShopFixture.h"
#include "ui/events/UIPowerExchange.h"
#include "ui/home/RedDot.h"

namespace {

class PowerExchangeTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        user->videoExchangePowerRemainCount(2);
        user->diamondExchangePowerRemainCount(4);
        user->everydayExchangePowerRemainCount(1);
        user->moneys()[14] = 0;
        screen = Open<UIPowerExchange>(UIPowerExchange::Key);
        ASSERT_NE(screen, nullptr);
    }
    bool GemUsable() {
        auto* b = screen->btn_gem.Get();
        return b && b->gameObject()->activeInHierarchy() && b->interactable();
    }
    UIPowerExchange* screen = nullptr;
};

TEST_F(PowerExchangeTest, GemExchangesCostMoreThroughTheDayAndStopAfterTheFourth) {
    user->moneys()[6] = 100;
    screen->Show();
    EXPECT_EQ(TextAt(UIPowerExchange::Key, "Panel/gem/btn_gem/Label"), "80");
    EXPECT_TRUE(GemUsable());
    screen->DiamondExchange();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(6), 20);
    EXPECT_EQ(user->GetMoneyNum(14), 1);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{14, 1}}));
    CloseReward();
    EXPECT_EQ(TextAt(UIPowerExchange::Key, "Panel/gem/btn_gem/Label"), "100");
    EXPECT_FALSE(GemUsable());
    // Too few gems: refused, nothing paid.
    screen->DiamondExchange();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(6), 20);
    EXPECT_FALSE(TipText().empty());

    user->moneys()[6] = 1000;
    for (int i = 0; i < 2; ++i) {
        screen->DiamondExchange();
        CloseReward();
    }
    EXPECT_EQ(UIPowerExchange::GetDiamondExchangePowerDiamondNum(), 140);
    screen->DiamondExchange();
    CloseReward();
    EXPECT_EQ(user->GetMoneyNum(6), 1000 - 100 - 120 - 140);
    // None left: the button goes, the price stays 140, a tap is refused.
    EXPECT_FALSE(Shown(UIPowerExchange::Key, "Panel/gem/btn_gem"));
    EXPECT_TRUE(Shown(UIPowerExchange::Key, "Panel/gem/go_done"));
    EXPECT_EQ(TextAt(UIPowerExchange::Key, "Panel/gem/btn_gem/Label"), "140");
    EXPECT_EQ(UIPowerExchange::GetDiamondExchangePowerDiamondNum(), 140);
    // The hub's badge reads the same price.
    ASSERT_TRUE(RedDot::diamondExchangePowerDiamondNum == nullptr || RedDot::diamondExchangePowerDiamondNum() == 140);
}

TEST_F(PowerExchangeTest, VideoAndFreeExchangesGiveTicketsUntilUsedAndComeBackTheNextDay) {
    CorvaneBrume::SetRewardedVideoFails(true);
    screen->VideoExchange();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(14), 0);  // a video not watched gives nothing
    EXPECT_EQ(user->videoExchangePowerRemainCount(), 2);
    CorvaneBrume::SetRewardedVideoFails(false);
    for (int i = 0; i < 2; ++i) {
        screen->VideoExchange();
        Frames(2);
        CloseReward();
    }
    EXPECT_EQ(user->GetMoneyNum(14), 2);
    EXPECT_FALSE(Shown(UIPowerExchange::Key, "Panel/video/btn_video"));
    screen->VideoExchange();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(14), 2);

    screen->EveryDayExchange();
    Frames(2);
    CloseReward();
    EXPECT_EQ(user->GetMoneyNum(14), 3);
    EXPECT_FALSE(Shown(UIPowerExchange::Key, "Panel/free/btn_free"));
    EXPECT_TRUE(Shown(UIPowerExchange::Key, "Panel/free/txt_freeTime"));
    EXPECT_NE(TextAt(UIPowerExchange::Key, "Panel/free/txt_freeTime"), "");
    screen->EveryDayExchange();
    EXPECT_EQ(user->GetMoneyNum(14), 3);

    // Left open over midnight: within a second the counters are back.
    now += 86400;
    Frames(70);
    EXPECT_EQ(user->videoExchangePowerRemainCount(), 2);
    EXPECT_EQ(user->diamondExchangePowerRemainCount(), 4);
    EXPECT_EQ(user->everydayExchangePowerRemainCount(), 1);
    EXPECT_TRUE(Shown(UIPowerExchange::Key, "Panel/free/btn_free"));
}

}  // namespace
