// Facility levels, upgrade tests and their badges, the collection and its one-off rewards,
// facility skins (choice, unlock, levels, badges, rows in force) and the card sums.
#include "config/ConfigHooks.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using Facilities = PlayerFixture;

// Kinds: 101 and 102 barracks, 1 an "other" kind, 201 a building out of the game (weight 0).
// 101 has three upgrade rows (top level 3), priced in gold (2) and ores 17 / 18; its last row
// has no second price. Cards 601-604 sit on the upgrade rows and the relic talents.
const char* kFacilitySheets = R"(,
    "Prop": [{"id":101,"type":1,"weight":100},{"id":102,"type":1,"weight":100},
             {"id":1,"type":0,"weight":50},{"id":201,"type":2,"weight":0}],
    "PropLevel": [{"id":101,"level":1,"unlockReward":20},{"id":101,"level":2},{"id":102,"level":1},
                  {"id":1,"level":1},{"id":201,"level":1}],
    "PropUpgrades": [
        {"id":101,"level":1,"money1":2,"money1NumA":100,"money1NumB":80,"money2":17,"money2Num":2,"chooseId":601},
        {"id":101,"level":2,"money1":2,"money1NumA":200,"money1NumB":200,"money2":18,"money2Num":3,"chooseId":602},
        {"id":101,"level":3,"money1":2,"money1NumA":300,"money1NumB":300,"chooseId":0},
        {"id":102,"level":1,"money1":4,"money1NumA":10,"money1NumB":10,"chooseId":603},
        {"id":102,"level":2,"money1":4,"money1NumA":20,"money1NumB":20,"chooseId":9999},
        {"id":1,"level":1,"money1":2,"money1NumA":50,"money1NumB":50,"money2":19,"money2Num":1},
        {"id":1,"level":2,"money1":2,"money1NumA":60,"money1NumB":60,"money2":19,"money2Num":1},
        {"id":201,"level":1,"money1":20,"money1NumA":1,"money1NumB":1},
        {"id":201,"level":2,"money1":20,"money1NumA":1,"money1NumB":1}],
    "Choose": [{"id":601,"func":"Atk,Hp","funcValue":"1,10"},{"id":602,"func":"Atk","funcValue":"2"},
               {"id":603,"func":"Atk","funcValue":"4","skillId":[10],"skillLevel":[1]},
               {"id":604,"func":"Crit","funcValue":"0.5","skillId":[10],"skillLevel":[2]}],
    "Skill": [{"id":10,"level":1,"atk3":1.5},{"id":10,"level":2,"atk3":4}],
    "RelicsTalent": [{"id":1101,"chooseId":604},{"id":1102,"chooseId":602},{"id":1103,"chooseId":9999}],
    "Equip": [{"id":11,"part":1}],
    "PropSkin": [{"skinId":10100,"propId":101,"default":1,"unlockType":0},
                 {"skinId":10101,"propId":101,"unlockType":1,"moneyId":6,"moneyNum":800},
                 {"skinId":10102,"propId":101,"unlockType":2,"productId":"skin10102"},
                 {"skinId":10103,"propId":101,"unlockType":0},
                 {"skinId":10104,"propId":101,"unlockType":5},
                 {"skinId":10200,"propId":102,"default":1,"unlockType":0},
                 {"skinId":100,"propId":1,"default":1,"unlockType":0}],
    "PropSkinLevel": [{"skinId":10100,"level":1,"moneyId":16,"moneyNum":5,"forProp":0},
                      {"skinId":10100,"level":2,"moneyId":16,"moneyNum":6,"forProp":1},
                      {"skinId":10101,"level":1,"moneyId":16,"moneyNum":5,"forProp":1},
                      {"skinId":10101,"level":2,"moneyId":16,"moneyNum":6,"forProp":0},
                      {"skinId":10200,"level":1,"moneyId":16,"moneyNum":5},
                      {"skinId":100,"level":1,"moneyId":16,"moneyNum":1}]
)";

// Gives each test the sheets above and an empty purse, so a test names exactly which kinds are on
// the board and which currencies are held. Tests on plain Facilities run without these sheets and
// load their own rows when they need them.
class FacilityFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        LoadConfig(1, kFacilitySheets);
        // Runs after the base set-up so that no starting balance is left. The "short" and "enough"
        // cases below depend on a currency being at zero until Hold sets it.
        user->moneys().clear();
    }
    void TearDown() override {
        // The hook is global, not part of the player, and the upgrade test installs one that
        // switches to the B price. Left in place it would make kind 101 cost 80 gold instead of
        // 100 in later tests.
        ConfigHooks::propUpgradeOpen = nullptr;
        PlayerFixture::TearDown();
    }
    // Unlocks through the same call the game data uses, with just the id and level filled in. The
    // level matters: a row at level 2 does not open the kind for upgrades, which is why 1 is the
    // default.
    void PutOnBoard(int32_t id, int32_t level = 1) {
        QuickType::PropLevel row;
        row.Id = id;
        row.Level = level;
        user->UnlockProp(row);
    }
    // Replaces the balance rather than adding to it, so a test can step from just enough to one
    // short by calling it again.
    void Hold(int32_t id, int32_t num) { user->moneys()[id] = num; }
};

// A kind with no saved level reads as 1, so the first upgrade stores 2. UpgradeFacility itself
// asks for no price and no board entry here; those checks belong to FacilityCanUpgrade and
// BuyFacilityUpgrade.
TEST_F(Facilities, LevelsStartAtOneAndRise) {
    EXPECT_EQ(user->GetFacilityLevel(101), 1);
    int ups = 0;
    bus->OnFacilityLevelUp += EventHandler<int>::Lambda(this, "f", [&](int) { ++ups; });
    user->UpgradeFacility(101);
    EXPECT_EQ(user->facilityLevel()[101], 2);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(Queued("ServerFacilityData"));
}

TEST_F(Facilities, ACollectionRewardIsPaidOnlyOnce) {
    QuickType::PropLevel row;
    row.Id = 101;
    row.Level = 3;
    row.UnlockReward = 20;
    std::vector<std::tuple<int32_t, int32_t, float>> flights;
    // Records the currency, the amount and the x of the start point. The row pays 20 of currency 6
    // from (4, 5, 0), so exactly one entry {6, 20, 4} must remain after both reward calls.
    UserData::PlayFlyMoneyAnim = [&](int32_t id, int32_t num, engine::Vector3 from) { flights.emplace_back(id, num, from.x); };
    user->GetUnlockPropReward(row, {4, 5, 0});  // locked: nothing
    EXPECT_EQ(user->GetMoneyNum(6), 0);
    user->UnlockProp(row);
    EXPECT_TRUE(user->CheckUnlock(row));
    EXPECT_FALSE(user->CheckGetUnlockReward(row));
    // The key joins kind and level as id * 1000 + level, so 101 at level 3 gives 101003. The
    // stored flag is false while the row is unlocked with its reward still waiting, and true once
    // it is taken.
    EXPECT_FALSE(user->collects()[101003]);
    // Created after the unlock, so it counts announcements from the two reward calls alone: the
    // first pays and announces, the second does neither.
    EventCounter announced(bus->CollectChanged);
    user->GetUnlockPropReward(row, {4, 5, 0});
    user->GetUnlockPropReward(row, {4, 5, 0});
    EXPECT_EQ(user->GetMoneyNum(6), 20);
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(flights, (std::vector<std::tuple<int32_t, int32_t, float>>{{6, 20, 4.0f}}));
    EXPECT_TRUE(user->CheckGetUnlockReward(row));
    // Unlocking the same row again must not set its flag back to false, or the reward could be
    // collected a second time.
    user->UnlockProp(row);  // stays taken
    EXPECT_TRUE(user->CheckGetUnlockReward(row));
}

TEST_F(Facilities, SkinChoiceDefaultsAndUnlocks) {
    LoadConfig(1, R"(,"PropSkin":[{"skinId":10,"propId":100,"default":0},{"skinId":11,"propId":100,"default":1}])");
    // Asking for the selection also unlocks the default skin, so this line has to come before the
    // unlock check below it. The row marked default wins although skin 10 is listed first.
    EXPECT_EQ(user->GetFacilitySelectSkin(100), 11);
    EXPECT_TRUE(user->IsFacilitySkinUnlock(11));
    // A kind with no skin rows has no default to fall back on and answers 0.
    EXPECT_EQ(user->GetFacilitySelectSkin(200), 0);
    // Unlocking also selects the skin, which replaces the default 11 until the explicit choice
    // below puts it back. An unlocked skin that was never levelled still has level 0.
    user->OnFacilitySkinUnlock(10, 100);
    EXPECT_EQ(user->GetFacilitySelectSkin(100), 10);
    user->SetFacilitySelectSkin(100, 11);
    EXPECT_EQ(user->GetFacilitySelectSkin(100), 11);
    EXPECT_EQ(user->GetFacilitySkinLevel(10), 0);
}

TEST_F(FacilityFixture, UpgradeNeedsTheKindOnTheBoardBothPricesAndALevelBelowTheTop) {
    // Both prices of the first upgrade row are held exactly, 100 gold and 2 of currency 17, so the
    // first two refusals can come only from the board state.
    Hold(2, 100);
    Hold(17, 2);
    EXPECT_FALSE(user->FacilityCanUpgrade(101)) << "never put on the board at level 1";
    PutOnBoard(101, 2);
    EXPECT_FALSE(user->FacilityCanUpgrade(101)) << "only level 1 unlocks the kind";
    PutOnBoard(101);
    EXPECT_TRUE(user->FacilityCanUpgrade(101));
    EXPECT_TRUE(user->FacilityCanUpgrade(0, config->GetProp(101))) << "the row given names the kind";
    Hold(17, 1);
    EXPECT_FALSE(user->FacilityCanUpgrade(101)) << "second price short";
    Hold(17, 2);
    Hold(2, 99);
    EXPECT_FALSE(user->FacilityCanUpgrade(101)) << "first price short";
    // With the hook open the first price comes from money1NumB, 80 instead of 100, so the 99 gold
    // that was short a line earlier is now enough.
    ConfigHooks::propUpgradeOpen = [] { return true; };
    EXPECT_TRUE(user->FacilityCanUpgrade(101)) << "the A/B price is 80";

    // Level 2 is priced by the second row; level 3 is the top.
    user->facilityLevel()[101] = 2;
    // The row of the current level sets the price: at level 2 that is 200 gold and 3 of currency
    // 18. The hook is still open, but both price columns hold 200 in this row.
    Hold(2, 1000);
    Hold(18, 3);
    EXPECT_TRUE(user->FacilityCanUpgrade(101));
    // Three upgrade rows make level 3 the top, so the answer is no even though the gold is
    // plentiful.
    user->facilityLevel()[101] = 3;
    EXPECT_FALSE(user->FacilityCanUpgrade(101));
    EXPECT_FALSE(user->FacilityCanUpgrade(999)) << "a kind without rows";
}

// The detail screen's upgrade: shards stand in only for the part of the first price not held,
// the second price is always paid, and every call checks again, so a stale tap spends nothing.
TEST_F(FacilityFixture, AnUpgradeIsPaidWithShardsForTheShortfallAndCheckedOnEveryCall) {
    PutOnBoard(101);
    // Holdings before the call, whether shards may be used, the expected outcome, then holdings
    // after. In refused cases the last three repeat the first three, which proves that a refusal
    // takes no part of the price.
    struct Case {
        int32_t gold, shards, ore;
        bool useShards;
        bool bought;
        int32_t goldAfter, shardsAfter, oreAfter;
    };
    const Case cases[] = {
        {100, 50, 2, false, true, 0, 50, 0},  // enough gold: no shard spent even when allowed
        {100, 50, 2, true, true, 0, 50, 0},   {0, 100, 2, true, true, 0, 0, 0},  // shards for the whole first price
        {40, 70, 2, true, true, 0, 10, 0},     // shards for the 60 short, then the 40 held
        {40, 70, 2, false, false, 40, 70, 2},  // switch off: shards do not count
        {40, 59, 2, true, false, 40, 59, 2},   // together short
        {100, 0, 1, true, false, 100, 0, 1},   // second price short
    };
    for (const Case& c : cases) {
        // Puts the level back so that each case meets the same first row: 100 gold and 2 of
        // currency 17. Without it a bought case would leave the next one priced by the second row.
        user->facilityLevel()[101] = 1;
        Hold(2, c.gold);
        Hold(16, c.shards);
        Hold(17, c.ore);
        // The affordability question and the purchase must agree. Asking first also shows that the
        // question spends nothing, since the balances checked below allow for a single payment.
        EXPECT_EQ(user->FacilityUpgradeAffordable(101, c.useShards), c.bought) << c.gold << "/" << c.shards;
        EXPECT_EQ(user->BuyFacilityUpgrade(101, c.useShards), c.bought) << c.gold << "/" << c.shards;
        EXPECT_EQ(user->GetFacilityLevel(101), c.bought ? 2 : 1);
        EXPECT_EQ(user->GetMoneyNum(2), c.goldAfter);
        EXPECT_EQ(user->GetMoneyNum(16), c.shardsAfter);
        EXPECT_EQ(user->GetMoneyNum(17), c.oreAfter);
    }
    EXPECT_EQ(Transactions().back()["placement"], "facility_upgrade");

    // Level 2 to 3, then the top (3 rows): no price row, nothing to buy.
    user->facilityLevel()[101] = 2;
    // The second row costs 200 gold and 3 of currency 18. The balance is compared after the
    // refused call at the top level as well, so 9,800 shows that just one payment was made.
    Hold(2, 10'000);
    Hold(18, 10);
    EXPECT_NE(user->GetFacilityUpgradePrice(101), nullptr);
    EXPECT_TRUE(user->BuyFacilityUpgrade(101, false));
    EXPECT_EQ(user->GetFacilityUpgradePrice(101), nullptr);
    EXPECT_FALSE(user->BuyFacilityUpgrade(101, true));
    EXPECT_EQ(user->GetFacilityLevel(101), 3);
    EXPECT_EQ(user->GetMoneyNum(2), 10'000 - 200);
    // A level the sheet has no row for (content shrunk under a save) reads as the top.
    user->facilityLevel()[101] = 7;
    // Level 7 is past the three rows. The price lookup gives null and the purchase refuses, so
    // callers must be ready for a null price at the top level and for unknown kinds.
    EXPECT_EQ(user->GetFacilityUpgradePrice(101), nullptr);
    EXPECT_FALSE(user->BuyFacilityUpgrade(101, true));
    EXPECT_EQ(user->GetFacilityUpgradePrice(999), nullptr);
}

TEST_F(FacilityFixture, TheTabBadgeCountsOnlyKindsInTheGame) {
    Hold(20, 5);
    PutOnBoard(201);
    // Asked by id, kind 201 counts as upgradable: it is on the board and costs 1 of the 5 held.
    // Asked without an id, the search passes over kinds of weight 0, so the badge stays off until
    // 102 can pay its 10 of currency 4.
    EXPECT_TRUE(user->FacilityCanUpgrade(201));
    EXPECT_FALSE(user->FacilityCanUpgrade()) << "weight 0";
    Hold(4, 10);
    PutOnBoard(102);
    EXPECT_TRUE(user->FacilityCanUpgrade());
}

TEST_F(FacilityFixture, UpgradeMoneysOfUnlockedKindsInFirstUseOrder) {
    EXPECT_TRUE(user->GetFacilityUpgradeMoneyIds().empty());
    // Kind 1 goes on the board before 101, yet the result starts with 101's currencies, so the
    // order comes from the sheet and not from unlocking. Currency 4 is absent because 102 was not
    // unlocked, and 20 because 201 has weight 0.
    PutOnBoard(1);
    PutOnBoard(201);  // out of the game
    PutOnBoard(101);
    // Prop sheet order: 101 (2, 17, 2, 18, 2 and no second price), then 1 (2, 19).
    EXPECT_EQ(user->GetFacilityUpgradeMoneyIds(), (std::vector<int32_t>{2, 17, 18, 19}));
}

TEST_F(FacilityFixture, UnlockCountsAndTheTrackingText) {
    EXPECT_EQ(user->GetFacilityLevelTrackJson(), "{}");
    // Nothing is put on the board in this test, so the counts and the text rest on the upgraded
    // levels alone.
    user->UpgradeFacility(102);
    user->UpgradeFacility(1);
    user->UpgradeFacility(101);
    user->UpgradeFacility(101);
    user->UpgradeFacility(201);
    user->UpgradeFacility(777);  // not in the sheet
    EXPECT_EQ(user->GetFacilityUnlockCount(0), 1);
    EXPECT_EQ(user->GetFacilityUnlockCount(1), 3);
    // Kinds appear in the order of their first upgrade, not by id. One upgrade gives level 2 and
    // the second on 101 gives 3, without moving it. Kind 777 is written too, although the sheet
    // has no row for it.
    EXPECT_EQ(user->GetFacilityLevelTrackJson(), R"({"102":2,"1":2,"101":3,"201":2,"777":2})");
}

// Walks through the unlockType values: 0 is free, 1 costs money, 2 starts a store purchase, and 5
// is unknown and does nothing. The unlock counter runs through the whole test and ends at 2, for
// skins 10103 and 10101.
TEST_F(FacilityFixture, SkinUnlockByItsKind) {
    EventCounter unlocked(bus->OnFacilitySkinUnlock);
    EventCounter moneyEvents(bus->MoneyChanged);

    user->TryFacilitySkinUnlock(10103);  // free
    EXPECT_TRUE(user->IsFacilitySkinUnlock(10103));
    EXPECT_EQ(user->GetFacilitySelectSkin(101), 10103);
    EXPECT_EQ(unlocked.count, 1);

    // One below the price of 800, so the boundary itself is tested: no unlock, no spending and no
    // tip on screen.
    Hold(6, 799);
    user->TryFacilitySkinUnlock(10101);  // short of money: nothing
    EXPECT_FALSE(user->IsFacilitySkinUnlock(10101));
    EXPECT_EQ(user->GetMoneyNum(6), 799);
    EXPECT_TRUE(screens.empty());

    Hold(6, 1700);
    // Clears whatever was counted so far, so that the later check speaks for the paid unlock,
    // which takes 800 from 1,700.
    moneyEvents.count = 0;
    user->TryFacilitySkinUnlock(10101);
    EXPECT_EQ(user->GetMoneyNum(6), 900);
    EXPECT_TRUE(user->IsFacilitySkinUnlock(10101));
    EXPECT_EQ(user->GetFacilitySelectSkin(101), 10101) << "a new skin is selected at once";
    EXPECT_GE(moneyEvents.count, 1);
    EXPECT_EQ(screens, (std::vector<std::string>{"UITip: UIFacilitySkin1"}));
    const auto spent = Transactions().back();
    EXPECT_EQ(spent["placement"], "facility_skin");
    // The 900 left would cover the price again, so it is ownership and not a lack of money that
    // stops a second payment.
    user->TryFacilitySkinUnlock(10101);  // owned: not paid again
    EXPECT_EQ(user->GetMoneyNum(6), 900);

    screens.clear();
    // With purchases disabled the request ends without opening a screen. Once enabled, the same
    // call shows the waiting screen and records a purchase for the product.
    CorvaneBrume::SetIAPEnabled(false);
    user->TryFacilitySkinUnlock(10102);
    EXPECT_TRUE(screens.empty());
    CorvaneBrume::SetIAPEnabled(true);
    user->TryFacilitySkinUnlock(10102);
    EXPECT_EQ(screens, (std::vector<std::string>{"UIWaiting"}));
    bool purchased = false;
    // Searches all the recorded events by kind and product, so other analytics before or after the
    // purchase do not matter.
    for (const auto& r : CorvaneBrume::RecordedAnalytics())
        if (r.kind == "purchase" && r.data["productId"] == "skin10102") purchased = true;
    EXPECT_TRUE(purchased);
    EXPECT_FALSE(user->IsFacilitySkinUnlock(10102)) << "the unlock follows on delivery";

    user->TryFacilitySkinUnlock(10104);  // unknown unlock kind
    user->TryFacilitySkinUnlock(55555);  // no row
    EXPECT_FALSE(user->IsFacilitySkinUnlock(10104));
    EXPECT_EQ(unlocked.count, 2);
}

TEST_F(FacilityFixture, SkinLevelsAreBoughtOneAtATimeUpToTheTop) {
    EventCounter levelled(bus->OnFacilitySkinLevelUp);
    Hold(16, 100);
    // The second argument is the level the caller believes the skin has. The purchase goes through
    // only if it matches the stored level, which is how a repeated request for level 1 costs
    // nothing: 100 - 5 = 95, and later 95 - 6 = 89.
    user->FacilitySkinLevelUp(10100, 0);
    EXPECT_EQ(user->GetFacilitySkinLevel(10100), 1);
    EXPECT_EQ(user->GetMoneyNum(16), 95);
    user->FacilitySkinLevelUp(10100, 0);  // a stale screen asking for level 1 again
    EXPECT_EQ(user->GetFacilitySkinLevel(10100), 1);
    EXPECT_EQ(user->GetMoneyNum(16), 95);
    user->FacilitySkinLevelUp(10100, 1);
    EXPECT_EQ(user->GetFacilitySkinLevel(10100), 2);
    user->FacilitySkinLevelUp(10100, 2);  // top level
    EXPECT_EQ(user->GetFacilitySkinLevel(10100), 2);
    EXPECT_EQ(user->GetMoneyNum(16), 89);
    EXPECT_EQ(levelled.count, 2);
    EXPECT_TRUE(Queued("ServerFacilityData"));

    // Skin 10200 asks 5 for its first level, so 4 held is one short, and both level and balance
    // must stay as they are.
    Hold(16, 4);
    user->FacilitySkinLevelUp(10200, 0);  // short
    EXPECT_EQ(user->GetFacilitySkinLevel(10200), 0);
    EXPECT_EQ(user->GetMoneyNum(16), 4);
}

TEST_F(FacilityFixture, SkinBadges) {
    EXPECT_FALSE(user->CanFacilitySkinUpgrade(101));
    Hold(6, 800);
    EXPECT_TRUE(user->CanFacilitySkinUpgrade(101)) << "a money skin is affordable";
    EXPECT_TRUE(user->FacilitySkinCanUpgrade());
    // Takes away the money that could buy skin 10101, so that from here on the badge can come only
    // from levelling with currency 16.
    Hold(6, 0);
    Hold(16, 5);
    EXPECT_FALSE(user->CanFacilitySkinUpgrade(101)) << "the default skin is not unlocked before it is asked for";
    // Called for its side effect: reading the selection unlocks default skin 10100, whose first
    // level costs the 5 held.
    user->GetFacilitySelectSkin(101);
    EXPECT_TRUE(user->CanFacilitySkinUpgrade(101)) << "the next level of an unlocked skin is affordable";
    Hold(16, 4);
    EXPECT_FALSE(user->CanFacilitySkinUpgrade(101));
    Hold(16, 50);
    // Written straight into the saved levels to reach the top without paying. 10101 has level rows
    // that the 50 held could buy, but it is still locked, so they do not light the badge.
    user->Get<ServerFacilityData>()->skinLevelDic[10100] = 2;
    EXPECT_FALSE(user->CanFacilitySkinUpgrade(101)) << "at its top level; the purchase skin never counts";
    EXPECT_FALSE(user->FacilitySkinCanUpgrade());

    // Only barracks kinds make the overall badge.
    user->GetFacilitySelectSkin(1);
    // Skin 100 needs 1 of the 50 held, so kind 1 has a badge of its own. It is of type 0, and the
    // overall check leaves it out.
    EXPECT_TRUE(user->CanFacilitySkinUpgrade(1));
    EXPECT_FALSE(user->FacilitySkinCanUpgrade());
}

TEST_F(FacilityFixture, ActiveSkinRowsAreTheSelectedSkinsAndTheOthersSharedOnes) {
    // Levels are set directly and 10101 is not unlocked at first, yet its row is listed below: the
    // active rows follow the levels, not the unlock state.
    auto& levels = user->Get<ServerFacilityData>()->skinLevelDic;
    levels[10100] = 2;
    levels[10101] = 1;
    const auto rows = [&] {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto* r : user->GetFacilitySkinActiveProperties(101)) out.emplace_back(r->SkinId, r->Level);
        return out;
    };
    using Rows = std::vector<std::pair<int32_t, int32_t>>;
    // The selected skin gives every row up to its level, and other skins give just those with
    // forProp 1. With 10100 selected, both its rows count, plus the shared first row of 10101.
    // After 10101 is selected, 10100 keeps only its level 2 row.
    EXPECT_EQ(rows(), (Rows{{10100, 1}, {10100, 2}, {10101, 1}})) << "default selected";
    user->OnFacilitySkinUnlock(10101, 101);
    EXPECT_EQ(rows(), (Rows{{10100, 2}, {10101, 1}}));
    levels[10101] = 0;
    EXPECT_EQ(rows(), (Rows{{10100, 2}})) << "a skin at level 0 adds nothing";
}

TEST_F(FacilityFixture, CardSumsFollowTheFacilityLevelsTheRelicTalentsAndTheDocument) {
    // Every kind counts its level-1 rows, upgraded or not.
    EXPECT_FLOAT_EQ(user->GetPropPropertyByChooseKey("Atk"), 5);
    EXPECT_FLOAT_EQ(user->GetPropPropertyByChooseKey("Hp"), 10);
    EXPECT_FLOAT_EQ(user->GetPropPropertyByChooseKey("Crit"), 0);
    EXPECT_FLOAT_EQ(user->GetPropPropertySkillByChooseKey(10), 1.5f);
    // Rows add up with the level instead of replacing each other: card 602 brings 2 more Atk on
    // top of the 5.
    user->UpgradeFacility(101);
    EXPECT_FLOAT_EQ(user->GetPropPropertyByChooseKey("Atk"), 7);
    user->UpgradeFacility(102);  // its level-2 card is missing from the sheet
    EXPECT_FLOAT_EQ(user->GetPropPropertyByChooseKey("Atk"), 7);

    user->ActiveRelicsTalent(1101);
    // Talent 1103 points to card 9999, which has no row. It must add nothing to the sums and must
    // not disturb talent 1101 beside it.
    user->ActiveRelicsTalent(1103);
    EXPECT_FLOAT_EQ(user->GetRelicsTalentPropertyByChooseKey("Crit"), 0) << "no weapon worn";
    EXPECT_FLOAT_EQ(user->GetRelicsTalentPropertySkillByChooseKey(10), 0);
    EquipData sword;
    sword.id = 1;
    sword.equipId = 11;
    // Owned equipment is keyed by its own id, 1, and the weapon slot refers to that id. The sheet
    // row, 11, is reached through equipId.
    user->equipDatas()[1] = sword;
    user->dressedEquips()[EquipPart::Weapon] = 1;
    // The weapon makes talent 1101 count: card 604 gives Crit 0.5 and skill 10 at level 2, whose
    // atk3 is 4. Atk is still 0 here because the facility cards are summed apart from the talents.
    EXPECT_FLOAT_EQ(user->GetRelicsTalentPropertyByChooseKey("Crit"), 0.5f);
    EXPECT_FLOAT_EQ(user->GetRelicsTalentPropertySkillByChooseKey(10), 4);
    EXPECT_FLOAT_EQ(user->GetRelicsTalentPropertyByChooseKey("Atk"), 0);
    user->ActiveRelicsTalent(1102);
    EXPECT_FLOAT_EQ(user->GetRelicsTalentPropertyByChooseKey("Atk"), 2);

    // A new document, which may sit where the old one was, is read afresh.
    std::string changed = kFacilitySheets;
    // The replacement has the same length as the text it replaces, six characters with the quotes,
    // so the document keeps its size while card 601's Atk goes from 1 to 3. The new sum is 3 + 2 +
    // 4 = 9; sums kept from the old document would still give 7.
    changed.replace(changed.find("\"1,10\""), 6, "\"3,10\"");
    LoadConfig(1, changed);
    EXPECT_FLOAT_EQ(user->GetPropPropertyByChooseKey("Atk"), 9);
}

TEST_F(Facilities, SkinLookupsAnswerAlikeFromIndexesAndScans) {
    // Duplicate skin ids, two defaults, levels out of order and a level given twice.
    LoadConfig(1, R"(,
        "PropSkin": [{"skinId":1,"propId":7,"default":0},{"skinId":2,"propId":7,"default":1},
                     {"skinId":1,"propId":8,"default":1},{"skinId":3,"propId":7,"default":1}],
        "PropSkinLevel": [{"skinId":1,"level":3,"moneyNum":30},{"skinId":1,"level":1,"moneyNum":10},
                          {"skinId":2,"level":1,"moneyNum":5},{"skinId":1,"level":3,"moneyNum":31},
                          {"skinId":1,"level":2,"moneyNum":20}])");
    // Flattens every lookup into one list, with -1 for a missing row, so a single comparison
    // covers both ways of looking up. Skin 4, kind 9 and levels 0 and 4 have no rows and test the
    // misses. Lists are added in the order returned, so a different order fails too.
    const auto answers = [&] {
        std::vector<int32_t> out;
        for (int id : {1, 2, 3, 4}) {
            const auto* skin = config->GetPropSkin(id);
            out.push_back(skin ? skin->PropId : -1);
            out.push_back(config->GetPropSkinMaxLevel(id));
            for (const auto* l : config->GetPropSkinLevels(id)) out.push_back(l->MoneyNum);
            for (int lv : {0, 1, 2, 3, 4}) {
                const auto* l = config->GetPropSkinLevel(id, lv);
                out.push_back(l ? l->MoneyNum : -1);
            }
        }
        for (int prop : {7, 8, 9}) {
            out.push_back(config->GetPropDefaultSkinId(prop));
            for (const auto* s : config->GetAllPropSkinByPropId(prop)) out.push_back(s->SkinId);
        }
        return out;
    };
    // The plain scan runs first and serves as the reference for the indexed answers. Indexes are
    // left on, so the two checks at the end read through them.
    config->SetLookupIndexes(false);
    const auto scanned = answers();
    config->SetLookupIndexes(true);
    EXPECT_EQ(answers(), scanned);
    // Level 3 of skin 1 is given twice, with 30 and then 31. An index that let later rows
    // overwrite earlier ones would answer 31. In the same way kind 7 has defaults 2 and 3, and the
    // first one counts.
    EXPECT_EQ(config->GetPropSkinLevel(1, 3)->MoneyNum, 30) << "the first of equal rows";
    EXPECT_EQ(config->GetPropDefaultSkinId(7), 2);
}

}  // namespace
}  // namespace playertest
