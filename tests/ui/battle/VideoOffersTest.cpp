// The battle's video offers against a scripted video service: the speed trial takes a video of
// the day's allowance and holds the battle's pause it took; the exchange and prop offers run
// their action whatever the video's outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/Time.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/battle/UIVideoOffers.h"

namespace {

class VideoOffersTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        RewardVideos::preLoad = [this](RewardVideoType t) { preloads.push_back(t); };
        RewardVideos::show = [this](std::function<void(bool)> cb, RewardVideoType t) {
            shown.push_back(t);
            if (answer) cb(*answer);
        };
    }
    void TearDown() override {
        RewardVideos::preLoad = {};
        RewardVideos::show = {};
        engine::Time::SetTimeScale(1);
        HomeTest::TearDown();
    }
    std::vector<RewardVideoType> preloads, shown;
    std::optional<bool> answer = true;
};

TEST_F(VideoOffersTest, TheSpeedTrialTakesTheDaysVideoAndGivesThePauseBack) {
    std::vector<float> speeds;
    events->OnBattleSpeedChanged += EventHandler<float>::Lambda(this, "speed", [&](float s) { speeds.push_back(s); });
    user->battleSpeedRemainCount(1);
    engine::Time::SetTimeScale(1);
    auto* offer = Open<UIMonthCard>(UIMonthCard::Key);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(preloads, (std::vector<RewardVideoType>{RewardVideoType::BattleSpeed}));
    EXPECT_TRUE(offer->go_lock->activeSelf());
    // An unfinished video grants nothing and keeps the offer.
    answer = false;
    offer->OnBattleSpeedTrialClick();
    Frames(2);
    EXPECT_TRUE(IsOpen(UIMonthCard::Key));
    EXPECT_EQ(user->battleSpeedRemainCount(), 1);
    answer = true;
    offer->OnBattleSpeedTrialClick();
    Frames(3);
    EXPECT_FALSE(IsOpen(UIMonthCard::Key));
    EXPECT_EQ(user->battleSpeedRemainCount(), 0);
    EXPECT_EQ(user->battleSpeedEndTime(), now + Constants::TrialSpeedUpTime * 60);
    EXPECT_EQ(speeds, (std::vector<float>{1.5f}));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The day's video used: greyed, no preload, the countdown shown; a paused battle stays paused.
    engine::Time::SetTimeScale(0);
    offer = Open<UIMonthCard>(UIMonthCard::Key);
    EXPECT_FALSE(offer->go_lock->activeSelf());
    EXPECT_TRUE(offer->txt_time->gameObject()->activeSelf());
    shown.clear();
    offer->OnBattleSpeedTrialClick();
    EXPECT_TRUE(shown.empty());
    ui->CloseUI(UIMonthCard::Key);
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(VideoOffersTest, ExchangeAndPropOffersActOnAnyOutcome) {
    int exchanged = 0, got = 0;
    std::function<void()> exchange = [&] { ++exchanged; };
    answer = false;
    auto* coin = Open<UIExchangeCoinVideo>(UIExchangeCoinVideo::Key, {std::string("Watch for 30 gold"), std::string("1/1"), exchange});
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->txt_content->text(), "Watch for 30 gold");
    coin->OnClickSure();
    Frames(2);
    EXPECT_EQ(exchanged, 1);
    EXPECT_FALSE(IsOpen(UIExchangeCoinVideo::Key));
    std::function<void()> get = [&] { ++got; };
    auto* prop = Open<UIPropVideo>(UIPropVideo::Key, {std::string("A rare facility"), true, std::string("Assets/Texture/Icon/Prop/1.png"), get});
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->rvtype, RewardVideoType::BattleAdvancedFacility);
    prop->OnClickGet();
    Frames(2);
    EXPECT_EQ(got, 1);
    // Arguments of another type read as none.
    auto* bare = Open<UIPropVideo>(UIPropVideo::Key, {5, std::string("no"), 7, 8});
    EXPECT_EQ(bare->rvtype, RewardVideoType::BattleAdvancedCell);
    bare->OnClickGet();
    Frames(2);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(preloads.back(), RewardVideoType::BattleAdvancedCell);
}

}  // namespace
