// The periodic stores, one-time packs, exchange counts, battle speed and its trial, the store
// video counters and the ad cooldown.
#include <functional>

#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// kNow is the fixture's noon in whole seconds, the unit in which buy times and trial ends are
// stored.
class Stores : public PlayerFixture {
protected:
    static constexpr int32_t kNow = static_cast<int32_t>(kNoon / 1000);
};

// One row of operations per store lets a single test body drive the daily, weekly and monthly
// stores, although the daily one records a time and the others a flag.
struct PeriodicStore {
    const char* name;
    std::function<bool(UserData&, int32_t)> check;
    std::function<void(UserData&, int32_t)> buy;
    // Returns a reference because EventCounter must subscribe to the manager's own event. The
    // lambdas spell out the return type, since a deduced one would drop the reference.
    std::function<Event<>&(EventManager&)> changed;
    std::function<void(UserData&, int32_t)> reset;  // what the daily refresh does to an entry
};

TEST_F(Stores, PeriodicStoreItemsAreBoughtOncePerPeriod) {
    const std::vector<PeriodicStore> stores{
        {"daily", [](UserData& u, int32_t id) { return u.CheckEverydayStore(id); },
         [](UserData& u, int32_t id) { u.BuyEverydayStore(id); },
         [](EventManager& e) -> Event<>& { return e.OnEverydayStoreChanged; },
         [](UserData& u, int32_t id) { u.everydayStoreBuyTime()[id] = 0; }},
        {"weekly", [](UserData& u, int32_t id) { return u.CheckEveryWeekStore(id); },
         [](UserData& u, int32_t id) { u.BuyEveryWeekStore(id); },
         [](EventManager& e) -> Event<>& { return e.OnEveryWeekStoreChanged; },
         [](UserData& u, int32_t id) { u.everyWeekStoreBuyState()[id] = false; }},
        {"monthly", [](UserData& u, int32_t id) { return u.CheckEveryMonthStore(id); },
         [](UserData& u, int32_t id) { u.BuyEveryMonthStore(id); },
         [](EventManager& e) -> Event<>& { return e.OnEveryMonthStoreChanged; },
         [](UserData& u, int32_t id) { u.everyMonthStoreBuyState()[id] = false; }},
    };
    for (const auto& s : stores) {
        SCOPED_TRACE(s.name);
        // Empties the queue left by the previous store, so the ServerPurchaseData check below can
        // be met only by this store's purchase.
        Tick();
        EventCounter changed(s.changed(*bus));
        // The check answers whether the item can still be bought. An id without an entry reads as
        // available, and so does one that the refresh has set to 0 or false.
        EXPECT_TRUE(s.check(*user, 7));
        s.buy(*user, 7);
        EXPECT_FALSE(s.check(*user, 7));
        EXPECT_TRUE(s.check(*user, 8));
        EXPECT_TRUE(Queued("ServerPurchaseData"));
        s.buy(*user, 7);  // the same value again, announced again
        EXPECT_EQ(changed.count, 2);
        s.reset(*user, 7);
        EXPECT_TRUE(s.check(*user, 7));
    }
    EXPECT_EQ(user->everydayStoreBuyTime()[7], 0);
    // The daily store keeps the moment of purchase in seconds, and a nonzero time is what marks
    // the item as bought.
    user->BuyEverydayStore(9);
    EXPECT_EQ(user->everydayStoreBuyTime()[9], kNow);
}

TEST_F(Stores, OneTimePacksAreRecordedOnce) {
    EventCounter chapter(bus->OnChapterPackChanged);
    // The second round must change nothing: the lists keep one id each, and the chapter event
    // stays at a single call.
    for (int i = 0; i < 2; ++i) {
        user->BuyChapterPack(3);
        user->BuyMoneyPack(4);
        user->AddFirstChargeId(5);
    }
    EXPECT_EQ(user->chapterPack(), IntList{3});
    EXPECT_EQ(user->MoneyPackIds(), IntList{4});
    EXPECT_EQ(user->firstChargeIds(), IntList{5});
    EXPECT_EQ(chapter.count, 1);
    EXPECT_TRUE(user->CheckChapterPack(3));
    EXPECT_TRUE(user->CheckMoneyPack(4));
    EXPECT_TRUE(user->CheckFirstChargeIds(5));
    // The three kinds of pack have separate lists, so an id bought in one must not show up in
    // another.
    EXPECT_FALSE(user->CheckChapterPack(4));
    EXPECT_FALSE(user->CheckMoneyPack(5));
    EXPECT_FALSE(user->CheckFirstChargeIds(3));
    Tick();
    Restart();
    EXPECT_TRUE(user->CheckChapterPack(3)) << "saved";
}

TEST_F(Stores, ExchangeCountsAddUp) {
    EventCounter changed(bus->OnExchangeStoreChanged);
    EXPECT_EQ(user->GetExchangeStoreItemBuyCount(12), 0);
    user->BuyExchangeStoreItem(12);
    user->BuyExchangeStoreItem(12);
    // A different item gets its own count, and the event is raised for each purchase, so two of 12
    // and one of 13 give 3 calls.
    user->BuyExchangeStoreItem(13);
    EXPECT_EQ(user->GetExchangeStoreItemBuyCount(12), 2);
    EXPECT_EQ(user->GetExchangeStoreItemBuyCount(13), 1);
    EXPECT_EQ(changed.count, 3);
    EXPECT_TRUE(Queued("ServerExchangeStoreData"));
}

TEST_F(Stores, BattleSpeedFallsBackWhenItsTrialOrCardIsOver) {
    user->ChangeBattleTimeScale(1.5f);
    // The read itself applies the fallback: it also sets the stored scale back to 1, as the next
    // line shows. That is why the tests below set the scale again before reading it.
    EXPECT_EQ(user->GetBattleTimeScale(), 1.0f) << "no trial running";
    EXPECT_EQ(user->battleTimeScale(), 1.0f);

    // A trial lasts 10 minutes, and while one is running the next extends its end, so two give 20
    // minutes.
    user->AddBattleSpeedTrial();
    user->AddBattleSpeedTrial();
    EXPECT_EQ(user->battleSpeedEndTime(), kNow + 20 * 60) << "a second trial adds to the first";
    user->ChangeBattleTimeScale(1.5f);
    // Moves the clock exactly onto the end time, which still counts for a trial. A privilege card
    // differs: it is already expired in its end second.
    nowMs += int64_t{20} * 60 * 1000;
    EXPECT_TRUE(user->CheckBattleSpeedTrial()) << "its last second still counts";
    EXPECT_EQ(user->GetBattleTimeScale(), 1.5f);
    nowMs += 1000;
    EXPECT_FALSE(user->CheckBattleSpeedTrial());
    EXPECT_EQ(user->GetBattleTimeScale(), 1.0f);
    // The clock is now one second past the old end. The new 10 minutes start from that moment, so
    // no time is credited to the gap.
    user->AddBattleSpeedTrial();
    EXPECT_EQ(user->battleSpeedEndTime(), kNow + 20 * 60 + 1 + 10 * 60) << "an ended trial counts from now";

    user->ChangeBattleTimeScale(2.0f);
    EXPECT_EQ(user->GetBattleTimeScale(), 1.0f) << "no Month card";
    // Scale 2 depends on the Month card, not on the trial that is running here. It must be set
    // again, because the read above put it back to 1.
    user->OpenCard(PrivilegeCardType::Month);
    user->ChangeBattleTimeScale(2.0f);
    // Clears the queue, so the ServerSettingData save found below must come from the read.
    Tick();
    EXPECT_EQ(user->GetBattleTimeScale(), 2.0f);
    EXPECT_TRUE(Queued("ServerSettingData")) << "saved on every read";
}

TEST_F(Stores, VideoCountersAndTheAdCooldown) {
    EventCounter videos(bus->StoreVideoChanged);
    user->AddStoreFacilityVideoCount();
    user->AddStoreEquipVideoCount();
    user->AddStoreEquipVideoCount();
    EXPECT_EQ(user->storeFacilityVideoCount(), 1);
    EXPECT_EQ(user->storeEquipVideoCount(), 2);
    EXPECT_EQ(videos.count, 3);
    user->AddEquipMustCount();
    user->AddEquipMustCount();
    EXPECT_EQ(user->storeEquipMainCount(), 2);
    // The must count shares the store's record of counters but not its event: the total is still 3
    // after two more calls.
    EXPECT_EQ(videos.count, 3);
    user->ResetEquipMustCount();
    EXPECT_EQ(user->storeEquipMainCount(), 0);

    user->Init();
    EXPECT_FALSE(user->IsInterstitialTime()) << "the cooldown counts from the start";
    // The cooldown has to be exceeded, not just reached: 300 seconds are not enough and 301 are.
    nowMs += 300'000;
    EXPECT_FALSE(user->IsInterstitialTime());
    nowMs += 1000;
    EXPECT_TRUE(user->IsInterstitialTime());
    user->ResetInterstitialTime();
    EXPECT_FALSE(user->IsInterstitialTime());

    user->level(1);
    EXPECT_FALSE(user->RVOpen());
    // Stage 2 is the first at which RVOpen holds.
    user->level(2);
    EXPECT_TRUE(user->RVOpen());
}

}  // namespace
}  // namespace playertest
