// The ad popups over the shipped configuration: the ad break's offers and the three ways out of
// it (each calls the caller back once), the countdown variant and its pause, the
// interstitial-skip offer, the hint that explains interstitials and the mark of a video button.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/ui/UITest.h"
#include "platform/CorvaneBrume.h"
#include "sdk/StoreCatalogue.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/UIVipCard.h"
#include "ui/shop/AdElements.h"
#include "ui/shop/UIAdBreak.h"
#include "ui/shop/UIInterstitialSkip.h"

namespace {

class AdPopups : public HomeTest {
protected:
    UIAdBreak* Break(InterstitialType type = InterstitialType::EndGame) {
        return Open<UIAdBreak>(UIAdBreak::Key,
                               {std::function<void(bool)>([this](bool v) { calls.push_back(v); }), type});
    }
    std::vector<std::string> ShownOffers(const std::vector<engine::Handle<UIVipCardItem>>& items) {
        std::vector<std::string> shown;
        for (const auto& h : items)
            if (h && h->gameObject()->activeSelf()) shown.push_back(std::to_string(static_cast<int>(h->type)));
        return shown;
    }
    int Interstitials() const {
        int n = 0;
        for (const auto& r : CorvaneBrume::RecordedAnalytics()) n += r.kind == "interstitial" ? 1 : 0;
        return n;
    }
    std::vector<bool> calls;
};

// Month and lifetime cards follow SweepAndMonthCard; of the three ad-free cards only the one on
// sale shows (cards without a row of the configuration stay hidden either way).
TEST_F(AdPopups, TheAdBreakOffersTheCardsTheItemsPutOnSale) {
    struct Case {
        bool monthCards;
        int onSale;
        std::vector<std::string> shown;
    } cases[] = {{true, 2, {"2", "3", "1"}},
                 {false, 2, {"1"}},
                 {true, 6, {"2", "3", "6"}},
                 {false, 5, {"5"}},
                 {true, 9, {"2", "3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.monthCards) + " " + std::to_string(c.onSale));
        GameLanuch::samcConfig.SweepAndMonthCard = c.monthCards;
        GameLanuch::acardConfig.Id = c.onSale;
        UIAdBreak* screen = Break();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(ShownOffers(screen->items), c.shown);
        screen->OnShowBtnClick();
        Frames(2);
    }
}

// The show button calls back at once and then shows the ad; the close button and an ad-free
// card bought on the break call back too, on the next frame and without an ad. Each way out
// counts the day's break once, and the caller hears once.
TEST_F(AdPopups, EveryWayOutOfTheAdBreakCallsTheCallerBackOnce) {
    CorvaneBrume::SetInterstitialPolicy({AdOutcome::Rewarded, 0});
    Break();
    ASSERT_TRUE(engine::UITest::Click("UILayer2/UIAdBreak/Panel/btn_show"));
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(Interstitials(), 1);
    Frames(3);
    EXPECT_EQ(ui->GetUI(UIAdBreak::Key), nullptr);
    EXPECT_EQ(user->InterstitialSkipShowCount(), 1);
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    Break();
    ASSERT_TRUE(engine::UITest::Click("UILayer2/UIAdBreak/Panel/btn_close"));
    Frames(3);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(Interstitials(), 1) << "closed: no ad";
    EXPECT_EQ(user->InterstitialSkipShowCount(), 2);

    calls.clear();
    Break();
    user->cards()[PrivilegeCardType::AvoidAd] =
        PrivilegeCard{static_cast<int32_t>(PrivilegeCardType::AvoidAd), -1, false};
    events->EmitCardChange();
    Frames(3);
    EXPECT_EQ(ui->GetUI(UIAdBreak::Key), nullptr);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(Interstitials(), 1);
}

// Two triggers while the break is up: both callers hear once.
TEST_F(AdPopups, AnAdBreakAskedTwiceCallsBothCallersBack) {
    int first = 0, second = 0;
    ui->OpenUI(UIAdBreak::Key, {std::function<void(bool)>([&](bool) { ++first; }), InterstitialType::ForceExitGame});
    ui->OpenUI(UIAdBreak::Key, {std::function<void(bool)>([&](bool) { ++second; }), InterstitialType::EndGame});
    Frames(3);
    auto* screen = dynamic_cast<UIAdBreak*>(ui->GetUI(UIAdBreak::Key));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->type, InterstitialType::EndGame);
    screen->OnShowBtnClick();
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The countdown goes on to the ad once it passes five seconds of fixed steps, once; the waiting
// screen of a purchase stops the count while it is up.
TEST_F(AdPopups, TheCountdownStartsTheAdOnceAndStandsStillWhileAPurchaseWaits) {
    auto* screen =
        Open<UIAdLoading>(UIAdLoading::Key, {std::function<void(bool)>([this](bool v) { calls.push_back(v); }),
                                             InterstitialType::EndGame});
    ASSERT_NE(screen, nullptr);
    events->EmitOnWaitingOpen();
    const float held = screen->cur;
    Frames(600);
    EXPECT_FLOAT_EQ(screen->cur, held);
    EXPECT_TRUE(calls.empty());
    events->EmitOnWaitingClose();
    const int steps = static_cast<int>(screen->max / engine::Time::fixedDeltaTime());
    Frames(steps - 5);
    EXPECT_TRUE(calls.empty());
    Frames(10);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(Interstitials(), 1);
    Frames(5);
    EXPECT_EQ(ui->GetUI(UIAdLoading::Key), nullptr);
    EXPECT_EQ(calls.size(), 1u);
}

// The interstitial-skip offer counts as the day's break, shows the card's store price, buys it
// without a waiting screen, closes once the card is held and lets the hub show its next popup.
TEST_F(AdPopups, TheInterstitialSkipOfferSellsItsCardAndLetsTheHubGoOn) {
    StoreCatalogue::Register(*config);
    CorvaneBrume::SetDebugPurchases(true);
    int continues = 0;
    events->ContinuePop += EventHandler<>::Lambda(this, "continue", [&] { ++continues; });
    auto* screen = Open<UIInterstitialSkip>(UIInterstitialSkip::Key);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(user->InterstitialSkipShowCount(), 1);
    ASSERT_NE(screen->card, nullptr);
    EXPECT_EQ(screen->txt_price->text(), CorvaneBrume::GetLocalizedProductPrice("vip7"));
    EXPECT_FALSE(screen->txt_price->text().empty());
    std::vector<std::string> bought;
    struct Listener : IPurchaseListener {
        std::vector<std::string>* seen;
        bool OnPurchaseComplete(const ProductReceivedInfo& i) override {
            seen->push_back(i.ProductId);
            return true;
        }
        void OnPurchaseFailure(int, const ProductReceivedInfo&, const std::string&) override {}
        void OnPurchaseDeferred(const ProductReceivedInfo&) override {}
    } listener;
    listener.seen = &bought;
    CorvaneBrume::RegisterIAPListener(&listener);
    ASSERT_TRUE(engine::UITest::Click("UILayer2/UIInterstitialSkip/Panel/btn_buy"));
    CorvaneBrume::UnregisterIAPListener(&listener);
    EXPECT_EQ(bought, std::vector<std::string>{"vip7"});
    EXPECT_EQ(ui->GetUI("UIWaiting"), nullptr);
    // The delivery opens the card; the offer closes on the card change.
    user->OpenCard(PrivilegeCardType::InterstitialSkip);
    Frames(3);
    EXPECT_EQ(ui->GetUI(UIInterstitialSkip::Key), nullptr);
    EXPECT_EQ(continues, 1);
    events->ContinuePop -= EventHandler<>::Lambda(this, "continue", [&] { ++continues; });
}

// The hint stays hidden for a player who never saw an interstitial or bought anything; it opens
// the explanation, which holds countdowns while it is up. A video button's mark tells the ad
// rules each time the button shows.
TEST_F(AdPopups, TheHintAndTheVideoMark) {
    Break();
    EXPECT_FALSE(engine::UITest::Find("UILayer2/UIAdBreak/Panel/CommonFsTips")->activeSelf());
    ui->CloseUI(UIAdBreak::Key);
    Frames(3);
    user->ViewInterstitialCount(1);
    Break();
    EXPECT_TRUE(engine::UITest::Find("UILayer2/UIAdBreak/Panel/CommonFsTips")->activeSelf());
    int waits = 0;
    events->OnWaitingOpen += EventHandler<>::Lambda(this, "wait", [&] { ++waits; });
    ASSERT_TRUE(engine::UITest::Click("UILayer2/UIAdBreak/Panel/CommonFsTips/btn_info"));
    Frames(3);
    EXPECT_NE(ui->GetUI(UIInterstitialSkipInfo::Key), nullptr);
    EXPECT_EQ(waits, 1);
    events->OnWaitingOpen -= EventHandler<>::Lambda(this, "wait", [&] { ++waits; });

    auto* button = engine::GameObject::Create("video");
    AdShow::Add(button, RewardVideoType::StoreEquipBox, true);
    Frames(2);
    button->SetActive(false);
    button->SetActive(true);
    int marks = 0;
    for (const auto& r : CorvaneBrume::RecordedAnalytics())
        marks += r.kind == "rewarded_video_button_shown" && r.data.value("placement", "") == "StoreEquipBox" ? 1 : 0;
    EXPECT_EQ(marks, 2);
}

}  // namespace
