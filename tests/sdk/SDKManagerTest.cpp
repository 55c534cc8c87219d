// The ad rules over every placement: who watches a rewarded video and what it counts, when an
// interstitial is skipped, what a shown one counts, and the ad break before the day's first.
#include <gtest/gtest.h>

#include "core/GameLanuch.h"
#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "sdk/SDKManager.h"
#include "tests/player/PlayerFixture.h"

namespace {

class AdRules : public playertest::PlayerFixture {
protected:
    // The base set-up comes first because it provides the user that is made current here. Clearing
    // the main thread drops callbacks an earlier test left queued.
    void SetUp() override {
        PlayerFixture::SetUp();
        UserData::SetCurrent(user.get());
        engine::MainThread::Clear();
    }
    // The hooks are static and may hold lambdas that capture a test's locals by reference, so they
    // must be cleared before another test can call them. The player stops being current before the
    // base fixture is torn down.
    void TearDown() override {
        UserData::SetCurrent(nullptr);
        SDKManager::battleType = nullptr;
        SDKManager::battleInterstitialShown = nullptr;
        engine::MainThread::Clear();
        PlayerFixture::TearDown();
    }
    // An ad-free card of the type, running or run out.
    void GiveCard(PrivilegeCardType type, bool running) {
        PrivilegeCard card;
        card.id = static_cast<int32_t>(type);
        // Card times are in seconds while nowMs is in milliseconds. A running card ends an hour
        // from now; one that has run out ended ten seconds ago.
        card.endTime = static_cast<int32_t>(nowMs / 1000 + (running ? 3600 : -10));
        user->cards()[type] = card;
    }
    // Counts the records of one kind for one placement. A record without a placement reads as an
    // empty string and so does not match, instead of raising an error.
    int Recorded(const std::string& kind, const std::string& placement) const {
        int n = 0;
        for (const auto& r : CorvaneBrume::RecordedAnalytics())
            n += r.kind == kind && r.data.value("placement", "") == placement ? 1 : 0;
        return n;
    }
    // Adds up the reported amounts and not the number of reports, so a single report of 2 would
    // count as 2.
    int WatchAdTasks() const {
        int n = 0;
        for (const auto& [type, count] : user->tasks) n += type == TaskType::WatchAd ? count : 0;
        return n;
    }
};

// Every placement, with each card state and each way the SDK's video can end.
TEST_F(AdRules, RewardedVideosOverEveryPlacement) {
    struct Card {
        const char* name;
        PrivilegeCardType type;
        bool running;
    } cards[] = {{"none", PrivilegeCardType::EveryDay, false},
                 {"AvoidAd", PrivilegeCardType::AvoidAd, true},
                 {"AvoidAd1", PrivilegeCardType::AvoidAd1, true},
                 {"AvoidAd2499", PrivilegeCardType::AvoidAd2499, true},
                 {"AvoidAd run out", PrivilegeCardType::AvoidAd, false}};
    // Walks the enumerators by value from 0, so a placement added after TrailSaveCardRoll is not
    // covered until this bound is moved.
    for (int value = 0; value <= static_cast<int>(RewardVideoType::TrailSaveCardRoll); ++value) {
        const auto type = static_cast<RewardVideoType>(value);
        const std::string placement = SDKManager::PlacementName(type);
        ASSERT_EQ(placement, Constants::RewardVideoTypeDic.at(type));
        for (const Card& card : cards) {
            // Cards stay with the player between rounds, so without this a running card from one
            // case would spare the next.
            user->cards().clear();
            if (std::string(card.name) != "none") GiveCard(card.type, card.running);
            // Only a running card spares the video; one that has run out must behave exactly like
            // having none.
            const bool spared = card.running;
            for (AdOutcome outcome : {AdOutcome::Rewarded, AdOutcome::Aborted, AdOutcome::Failed}) {
                SCOPED_TRACE(placement + ", card " + card.name + ", video " + CorvaneBrume::NameOf(outcome));
                // With a delay of 0 the video has ended by the time ShowRewardVideo returns, so
                // the results are checked without pumping.
                CorvaneBrume::SetRewardedVideoPolicy({outcome, 0});
                // Counters grow over the whole loop, so each round is judged by its difference
                // from these values.
                const int views = user->ViewVideoCount();
                const int tasks = WatchAdTasks();
                const int shows = Recorded("rewarded_video", placement);
                const int buttons = Recorded("rewarded_video_button_shown", placement);
                std::vector<bool> calls;
                SDKManager::PreLoadVideoReward(type);
                SDKManager::ShowRewardVideo([&](bool v) { calls.push_back(v); }, type);
                const bool earned = spared || outcome == AdOutcome::Rewarded;
                // An aborted or failed video makes no callback at all, not one with false. A
                // running card gives true even when the policy says Failed, because no video is
                // asked for.
                EXPECT_EQ(calls, earned ? std::vector<bool>{true} : std::vector<bool>{});
                EXPECT_EQ(WatchAdTasks(), tasks + 1) << "the ask counts, whatever follows";
                // Only a video watched to its reward counts as a view. With a running card the
                // task count still rises by one, while views and both analytics records stay as
                // they were.
                EXPECT_EQ(user->ViewVideoCount(), views + (!spared && outcome == AdOutcome::Rewarded ? 1 : 0));
                EXPECT_EQ(Recorded("rewarded_video", placement), shows + (spared ? 0 : 1));
                EXPECT_EQ(Recorded("rewarded_video_button_shown", placement), buttons + (spared ? 0 : 1));
            }
        }
    }
    EXPECT_EQ(SDKManager::PlacementName(RewardVideoType::BattleAdvancedFacility), "BattleAdvancedFaiclity");
}

// A video that ends after a scene reload counts for the player of that moment, and for no one
// when there is none.
TEST_F(AdRules, AVideoEndingWithoutAPlayerCountsNothing) {
    // The delay of 2 keeps the video unfinished while the player is removed below.
    CorvaneBrume::SetRewardedVideoPolicy({AdOutcome::Rewarded, 2});
    int calls = 0;
    SDKManager::ShowRewardVideo([&](bool) { ++calls; }, RewardVideoType::BagCard);
    UserData::SetCurrent(nullptr);
    for (int i = 0; i < 3; ++i) engine::MainThread::Pump();
    // The caller still gets its callback; only the counting needs a current player. The fixture's
    // user object still exists, so its untouched count can be read.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(user->ViewVideoCount(), 0);
}

// The skip test, each rule alone over every trigger: a purchase, the chapter and the days since
// install (equal does not skip, one less does), the trigger's flag, and the battle type.
TEST_F(AdRules, InterstitialSkipRulesOverEveryTrigger) {
    // Installed three days and an hour ago, as the SDK's storage counts it.
    engine::PlayerPrefs::DeleteAll();
    // The launch is recorded 73 hours before noon. The extra hour keeps the age clear of the
    // three-day boundary, so whole days come to 3.
    engine::WallClock::Fix(kNoon - (3 * 24 + 1) * 3'600'000LL);
    AnalyticsStorageHelper::Instance().RecordAppLaunch();
    engine::WallClock::Fix(kNoon);
    ASSERT_EQ(SDKManager::DaySinceInstall(), 3);
    // The fourth value is outside the three named triggers and stands for an unknown one.
    const InterstitialType types[] = {InterstitialType::EndGame, InterstitialType::GamePlay,
                                      InterstitialType::ForceExitGame, static_cast<InterstitialType>(3)};
    struct Case {
        const char* name;
        std::function<void(UserData&)> set;
        bool skips;
    } cases[] = {
        {"nothing", [](UserData&) {}, false},
        {"a purchase made", [](UserData& u) { u.AnyIAP(true); }, true},
        {"level equal to the chapter",
         [](UserData& u) {
             // Level 5 against chapter 5 shows the ad; level 4 in the next case skips it, so the
             // limit itself is allowed.
             u.level(5);
             GameLanuch::interstitialV6Config.Chapter = 5;
         },
         false},
        {"level below the chapter",
         [](UserData& u) {
             u.level(4);
             GameLanuch::interstitialV6Config.Chapter = 5;
         },
         true},
        {"days equal to the rule", [](UserData&) { GameLanuch::interstitialV6Config.DaySinceInstall = 3; }, false},
        {"a day less than the rule", [](UserData&) { GameLanuch::interstitialV6Config.DaySinceInstall = 4; }, true},
        {"a challenge battle", [](UserData&) { SDKManager::battleType = [] { return EBattleType::Challenge; }; }, true},
        {"a trail battle", [](UserData&) { SDKManager::battleType = [] { return EBattleType::Trail; }; }, true},
        {"a normal battle", [](UserData&) { SDKManager::battleType = [] { return EBattleType::Normal; }; }, false},
    };
    for (const Case& c : cases)
        for (InterstitialType type : types) {
            SCOPED_TRACE(std::string(c.name) + ", trigger " + std::to_string(static_cast<int>(type)));
            // Everything a case may change goes back to its default before set runs, so each case
            // tests one rule alone. Resetting after set would wipe out the case.
            GameLanuch::interstitialV6Config = InterstitialV6ABConfig{};
            SDKManager::battleType = nullptr;
            user->AnyIAP(false);
            user->level(1);
            c.set(*user);
            // A trigger other than the three never has its flag on.
            EXPECT_EQ(SDKManager::CheckSkipInterstitial(type), c.skips || static_cast<int>(type) > 2);
        }
    // Each trigger's own flag.
    GameLanuch::interstitialV6Config = InterstitialV6ABConfig{};
    // The last case above leaves its normal-battle hook installed, so it is removed before the
    // flags are tested.
    SDKManager::battleType = nullptr;
    GameLanuch::interstitialV6Config.GamePlayTrigger = false;
    // Turning off GamePlay must not affect EndGame, which shows that each trigger reads its own
    // flag.
    EXPECT_FALSE(SDKManager::CheckSkipInterstitial(InterstitialType::EndGame));
    EXPECT_TRUE(SDKManager::CheckSkipInterstitial(InterstitialType::GamePlay));
    GameLanuch::interstitialV6Config.EndGameTrigger = false;
    GameLanuch::interstitialV6Config.ForceExitGameTrigger = false;
    EXPECT_TRUE(SDKManager::CheckSkipInterstitial(InterstitialType::EndGame));
    EXPECT_TRUE(SDKManager::CheckSkipInterstitial(InterstitialType::ForceExitGame));
    UserData::SetCurrent(nullptr);
    // Default settings let this trigger through in the first case, so the missing player is the
    // only reason left to skip.
    GameLanuch::interstitialV6Config = InterstitialV6ABConfig{};
    EXPECT_TRUE(SDKManager::CheckSkipInterstitial(InterstitialType::EndGame)) << "no player, no ad";
    engine::WallClock::Release();
}

// A shown interstitial counts for the player and the battle; a failed one counts nothing; an
// ad-free card spares it with true; every placement is the trigger's name.
TEST_F(AdRules, InterstitialsCountWhatWasShown) {
    int battleCount = 0;
    // Captures a local by reference, which is why TearDown has to clear the hook.
    SDKManager::battleInterstitialShown = [&] { ++battleCount; };
    for (InterstitialType type :
         {InterstitialType::EndGame, InterstitialType::GamePlay, InterstitialType::ForceExitGame}) {
        const std::string placement = SDKManager::PlacementName(type);
        for (AdOutcome outcome : {AdOutcome::Rewarded, AdOutcome::Aborted, AdOutcome::Failed}) {
            SCOPED_TRACE(placement + " " + CorvaneBrume::NameOf(outcome));
            CorvaneBrume::SetInterstitialPolicy({outcome, 0});
            const int count = user->ViewInterstitialCount();
            const int before = battleCount;
            std::vector<bool> calls;
            SDKManager::ShowInterstitial([&](bool v) { calls.push_back(v); }, type);
            // An interstitial has no reward to earn, so an aborted one still counts as shown; only
            // a failure does not.
            const bool shown = outcome != AdOutcome::Failed;
            // Unlike a rewarded video, an interstitial calls back exactly once whatever happens,
            // with false when it failed.
            EXPECT_EQ(calls, std::vector<bool>{shown});
            EXPECT_EQ(user->ViewInterstitialCount(), count + (shown ? 1 : 0));
            EXPECT_EQ(battleCount, before + (shown ? 1 : 0));
        }
        // One record for each of the three outcomes: the failed attempt is recorded too, though it
        // adds to no counter.
        EXPECT_EQ(Recorded("interstitial", placement), 3);
    }
    GiveCard(PrivilegeCardType::AvoidAd2499, true);
    std::vector<bool> calls;
    SDKManager::ShowInterstitial([&](bool v) { calls.push_back(v); }, InterstitialType::EndGame);
    EXPECT_EQ(calls, std::vector<bool>{true});
    // The total is still 3 from the loop above, so the spared call never reached the ad SDK,
    // although its caller got true.
    EXPECT_EQ(Recorded("interstitial", "EndGame"), 3) << "no ad for a card holder";
}

// The day's first trigger opens the ad break and calls nothing back; later ones call back at
// once, before the ad even starts.
TEST_F(AdRules, TheFirstTriggerOfTheDayGoesThroughTheAdBreak) {
    int calls = 0;
    SDKManager::TriggerInterstitial(InterstitialType::EndGame, [&](bool) { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].first, "UIAdBreak");
    // The callback and the trigger are handed to the screen as parameters 0 and 1, in that order,
    // so the caller's answer now depends on the screen.
    ASSERT_NE(ParamAt<std::function<void(bool)>>(openings[0].second, 0), nullptr);
    ASSERT_NE(ParamAt<InterstitialType>(openings[0].second, 1), nullptr);
    EXPECT_EQ(*ParamAt<InterstitialType>(openings[0].second, 1), InterstitialType::EndGame);

    // A count above zero marks the day's first trigger as used, so the next one goes directly to
    // the ad.
    user->InterstitialSkipShowCount(1);
    // The delay keeps the ad on screen after TriggerInterstitial returns, which lets the test tell
    // the callback from the end of the ad.
    CorvaneBrume::SetInterstitialPolicy({AdOutcome::Rewarded, 3});
    // Starts as true so that the false expected below can only come from the callback.
    bool adRunningAtCallBack = true;
    SDKManager::TriggerInterstitial(InterstitialType::ForceExitGame, [&](bool ok) {
        ++calls;
        EXPECT_TRUE(ok);
        adRunningAtCallBack = CorvaneBrume::IsShowingAd();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(adRunningAtCallBack);
    EXPECT_TRUE(CorvaneBrume::IsShowingAd());
    // Still the one opening from the first trigger: the second did not open the ad break again.
    EXPECT_EQ(openings.size(), 1u);
    for (int i = 0; i < 3; ++i) engine::MainThread::Pump();
    // The view is counted when the ad ends, three pumps after the caller was answered. The first
    // trigger adds nothing, since it only opened the screen.
    EXPECT_EQ(user->ViewInterstitialCount(), 1);
}

}  // namespace
