// Store boxes and lucky rolls with a scripted random source, the odds they show, money rows and
// the shop catalogue, passes, relics, tasks, avatars and trail prices.
#include <iterator>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/config/LookupFixture.h"

using namespace QuickType;
using Structure::RandomData;
using Structure::RanodmType;

namespace {

// Pieces 501 and 502 belong to props of level 1; 503 to a prop of level 5.
const char* kStoreDoc = R"({
    "Prop": [{"id": 1, "level": 1}, {"id": 2, "level": 1}, {"id": 3, "level": 5}],
    "MoneyConfig": [{"id": 501, "propId": 1, "name": "piece1"}, {"id": 502, "propId": 2}, {"id": 503, "propId": 3},
                    {"id": 2, "name": "gold"}],
    "FacilityStore": [
        {"id": 1, "ids1": [501, 503, 502], "weights1": [30, 50, 10], "nums1": [2, 3], "ids2": [503], "weights2": [5], "nums2": [1, 1]},
        {"id": 2, "ids1": [501], "weights1": [0], "nums1": [1, 1]}
    ],
    "EquipStore": [{"id": 1, "equipTemplateIds": [7, 8], "weights": [50, 50], "otherMoneyID": [2], "otherMoneyNum": [300],
                    "otherMoneyWeights": [100], "mustEquipTemplateIds": [9], "mustWeights": [0]}],
    "LuckyReward": [{"id": 1, "weight": 0}, {"id": 2, "weight": 3}, {"id": 3, "weight": 7}],
    "LuckyStage": [{"stage": 1, "points": 10}, {"stage": 2, "points": 20}],
    "SweepLuckStage": [{"stage": 1, "points": 11}],
    "GachaInfoData": [{"id": 1, "type": 2}, {"id": 2, "type": 1}, {"id": 3, "type": 2}],
    "VipCard": [{"id": 2, "money1List": [6], "money1ListNum": [100], "money2List": [6, 2], "money2ListNum": [10, 500]}],
    "EverydayStore": [{"id": 1, "sort": 3}, {"id": 2, "sort": 1}, {"id": 3, "sort": 3}, {"id": 4, "sort": 2}],
    "EveryWeekStore": [{"id": 1, "sort": 2}, {"id": 2, "sort": 1}],
    "MoneyPack": [{"id": 1, "moneyId": 6}, {"id": 2, "moneyId": 2}, {"id": 3, "moneyId": 6}],
    "ExchangeStore": [{"id": 1, "type": 1, "moneyNum": 5}, {"id": 2, "type": 2}],
    "ActivityGift": [{"id": 1, "sys": 1, "limit": 1}, {"id": 2, "sys": 2, "limit": 0}, {"id": 3, "sys": 1, "limit": 1}],
    "Skin": [{"id": 40, "moneyId": 4000}],
    "Pass": [{"id": 1, "name": "free"}, {"id": 2, "name": "paid"}, {"id": 3, "name": "empty"}],
    "PassPoint": [
        {"id": 1, "type": 1, "ids": [2], "nums": [100]}, {"id": 2, "type": 1, "ids": [6, 2], "nums": [5, 50], "skinId": 40},
        {"id": 3, "type": 1, "skinId": 99},
        {"id": 2, "type": 2, "ids": [6], "nums": [1]}, {"id": 1, "type": 2, "ids": [6], "nums": [2]}, {"id": 3, "type": 2}
    ],
    "RelicsTalent": [{"id": 1, "type": 1, "col": 2, "lv": 3, "name": "a"}, {"id": 2, "type": 1, "col": 2, "lv": 3, "name": "b"}],
    "RelicsTalentClass": [{"id": 1, "type": 1, "col": 1}, {"id": 2, "type": 1, "col": 2}],
    "Relics": [{"id": 5}], "RelicsTemplate": [{"id": 6}],
    "Task": [{"id": 1, "sys": 1, "type": 3, "stage": 1}, {"id": 2, "sys": 1, "type": 3, "stage": 4},
             {"id": 3, "sys": 2, "type": 3, "stage": 4}, {"id": 4, "sys": 2, "type": 5, "stage": 2}],
    "AvatarHead": [{"id": 7, "name": "first"}, {"id": 8}],
    "AvatarFrame": [{"id": 9}],
    "TrailChallenge": [{"theme": 1, "diff": 1, "stage": 10}, {"theme": 1, "diff": 2, "stage": 11}, {"theme": 2, "diff": 1}],
    "TrailBuyPlay": [{"moneyNum": 10}, {"moneyNum": 20}, {"moneyNum": 30}]
})";

// Reduces a draw or an odds list to its ids in the order given, so a test can compare which
// entries came out without spelling out ratio, number and type.
std::vector<int> Ids(const std::vector<RandomData>& list) {
    std::vector<int> ids;
    for (const RandomData& d : list) ids.push_back(d.id);
    return ids;
}

}  // namespace

// A piece is filtered through two sheets: MoneyConfig gives its propId, and the Prop row gives the
// level the player must have reached. Dropping 503 must drop its weight 50 as well; otherwise 502
// would be drawn with the wrong weight.
TEST_F(LookupTest, FacilityPoolsFollowThePlayersLevel) {
    Load(kStoreDoc);
    const FacilityStore& store = *config->GetFacilityStore(1);
    ConfigManager::FacilityItem pools = config->GetFacilityUnluckItem(store);
    EXPECT_EQ(pools.Ids1, (std::vector<int>{501, 502}));
    EXPECT_EQ(pools.Weights1, (std::vector<int>{30, 10}));
    EXPECT_TRUE(pools.Ids2.empty());
    EXPECT_TRUE(config->GetFacilityStoreAllReward(*config->GetFacilityStore(1)).size() == 2);
    // The level changes without a reload, so the pools have to be worked out anew on each call.
    // The sheet's order is kept, with 503 back between 501 and 502.
    game->level = 5;
    pools = config->GetFacilityUnluckItem(store);
    EXPECT_EQ(pools.Ids1, (std::vector<int>{501, 503, 502}));
    EXPECT_EQ(pools.Ids2, (std::vector<int>{503}));
}

// The script fixes the order in which random numbers are used: the count for pool 1, one pick for
// each item, then the same for pool 2. Changing that order in the code would shift every later
// value to a different purpose.
TEST_F(LookupTest, FacilityBoxOpeningDrawsTheCountThenEachPick) {
    Load(kStoreDoc);
    const FacilityStore& store = *config->GetFacilityStore(1);
    struct Case {
        std::vector<double> script;  // count, picks of pool 1, count of pool 2 (nothing to pick there)
        std::vector<RewardData> expected;
    };
    // Pool 1 at level 1 is 501 (weights 0..29) and 502 (30..39).
    const Case cases[] = {
        {{2, 0, 29, 1}, {{501, 2}}},
        {{3, 35, 0, 39, 1}, {{502, 2}, {501, 1}}},
        {{4, 0, 0, 0, 1}, {{501, 3}}},  // the count draw never exceeds the range's upper end
    };
    for (const Case& c : cases) {
        engine::Random::Script(c.script);
        EXPECT_EQ(config->GetFacilityStoreReward(store), c.expected);
        // Nothing left over means that exactly the scripted number of draws was made, including
        // the count for pool 2, which is drawn even though that pool is empty at level 1.
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
    }
    // At level 5 pool 1 covers 0..29 for 501, 30..79 for 503 and 80..89 for 502. Pool 2 now holds
    // 503, so its count draw of 1 is followed by a pick.
    game->level = 5;
    engine::Random::Script({2, 85, 0, 1, 0});  // 85 falls on 502 with pool (501 30, 503 50, 502 10)
    EXPECT_EQ(config->GetFacilityStoreReward(store), (std::vector<RewardData>{{502, 1}, {501, 1}, {503, 1}}));
}

TEST_F(LookupTest, BoxOddsAndEmptyOrZeroWeightPools) {
    Load(kStoreDoc);
    const auto facility = config->GetFacilityStoreAllReward(*config->GetFacilityStore(1));
    ASSERT_EQ(facility.size(), 2u);
    // The odds use only the pieces open at this level: 30 / (30 + 10) = 0.75. Counting the locked
    // 503 would give 30 / 90.
    EXPECT_FLOAT_EQ(facility[0].ratio, 0.75f);
    // The number shown is the lower end of the nums1 range of 2 to 3.
    EXPECT_EQ(facility[0].num, 2);
    EXPECT_EQ(facility[0].weight, 0);
    // Weights summing to 0 show 0, not NaN; nothing is drawn from them.
    const auto zero = config->GetFacilityStoreAllReward(*config->GetFacilityStore(2));
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].ratio, 0.0f);
    // The script holds a single count and no pick value, because a pool whose weights sum to 0 has
    // nothing to pick.
    engine::Random::Script({1});
    EXPECT_TRUE(config->GetFacilityStoreReward(*config->GetFacilityStore(2)).empty());

    const EquipStore& equip = *config->GetEquipStore(1);
    // Equipment and other money share one total: 50 + 50 + 100 = 200, so each template shows 0.25
    // and the money 0.5. Equipment comes first in the list. The flag switches to the must lists,
    // which here hold template 9 alone.
    const auto odds = config->GetEquipStoreAllReward(equip, false);
    EXPECT_EQ(Ids(odds), (std::vector<int>{7, 8, 2}));
    EXPECT_FLOAT_EQ(odds[0].ratio, 0.25f);
    EXPECT_FLOAT_EQ(odds[1].ratio, 0.25f);
    EXPECT_FLOAT_EQ(odds[2].ratio, 0.5f);
    EXPECT_EQ(odds[2].type, RanodmType::Item);
    EXPECT_EQ(odds[2].num, 300);
    EXPECT_EQ(odds[0].type, RanodmType::Equip);
    const auto mustOdds = config->GetEquipStoreAllReward(equip, true);
    ASSERT_EQ(mustOdds.size(), 1u);
    EXPECT_EQ(mustOdds[0].ratio, 0.0f);
}

// The bands follow the order of the odds list: 0..49 is template 7, 50..99 is template 8 and
// 100..199 is money 2. The draw of 50 tests the edge, where a wrong comparison would still give 7.
TEST_F(LookupTest, EquipmentBoxAndLuckyDraws) {
    Load(kStoreDoc);
    const EquipStore& equip = *config->GetEquipStore(1);
    engine::Random::Script({150});
    EXPECT_EQ(Ids(config->GetEquipStoreReward(equip, false)), (std::vector<int>{2}));
    engine::Random::Script({50});
    EXPECT_EQ(Ids(config->GetEquipStoreReward(equip, false)), (std::vector<int>{8}));
    EXPECT_TRUE(config->GetEquipStoreReward(equip, true).empty());  // must pool of weight 0

    // Row 1 has weight 0, so even a draw of 0 passes over it. Row 2 takes 0..2 and row 3 takes
    // 3..9; the pairs test both ends of each band.
    const std::pair<double, int> lucky[] = {{0, 2}, {2, 2}, {3, 3}, {9, 3}};
    for (auto [draw, id] : lucky) {
        engine::Random::Script({draw});
        EXPECT_EQ(config->GetLuckyRewardByWeight()->Id, id);
    }
    // Loading again replaces the earlier rows. With only a zero weight left, the lookup answers
    // null instead of falling back to the single row.
    Load(R"({"LuckyReward": [{"id": 1, "weight": 0}]})");
    EXPECT_EQ(config->GetLuckyRewardByWeight(), nullptr);
}

// The item switches between two sheets without a reload. Stage 2 exists only in LuckyStage, so
// with the item on it is null and not borrowed from the other sheet.
TEST_F(LookupTest, LuckyStageSheetFollowsTheItemAtEachCall) {
    Load(kStoreDoc);
    game->items.sweepAndMonthCard = false;
    EXPECT_EQ(config->GetLuckyStageCount(), 2);
    EXPECT_EQ(config->GetMaxLuckyStage()->Points, 20);
    EXPECT_EQ(config->GetLuckyStage(2)->Points, 20);
    game->items.sweepAndMonthCard = true;
    EXPECT_EQ(config->GetLuckyStageCount(), 1);
    EXPECT_EQ(config->GetMaxLuckyStage()->Points, 11);
    EXPECT_EQ(config->GetLuckyStage(2), nullptr);
    // The argument is the type and not the id: rows 1 and 3 match, whereas id 2 would match one
    // row.
    EXPECT_EQ(config->GetGachaInfoData(2).size(), 2u);
}

TEST_F(LookupTest, ShopCatalogue) {
    Load(kStoreDoc);
    // Works on lists of row pointers of differing row types, as long as the rows have an Id.
    auto ids = [](const auto& rows) {
        std::vector<int> out;
        for (const auto* r : rows) out.push_back(r->Id);
        return out;
    };
    game->items.sweepAndMonthCard = false;
    // Rows are ordered by sort, and equal values keep the sheet's order: row 1 stays before row 3,
    // both with sort 3. Row 2 appears only when the item is on, and then comes first with sort 1.
    EXPECT_EQ(ids(config->GetEverydayStore()), (std::vector<int>{4, 1, 3}));
    game->items.sweepAndMonthCard = true;
    EXPECT_EQ(ids(config->GetEverydayStore()), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(ids(config->GetEveryWeekStore()), (std::vector<int>{2, 1}));
    EXPECT_EQ(ids(config->GetMoneyPackList(6)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(config->GetMoneyPackList(11).empty());
    EXPECT_EQ(config->GetMoneyPackList().size(), 3u);
    EXPECT_EQ(config->GetExchangeStore(1)->MoneyNum, 5);
    // An unknown id gives a row with Id 0 and not null, so callers have to test the Id to notice a
    // miss.
    ASSERT_NE(config->GetExchangeStore(404), nullptr);
    EXPECT_EQ(config->GetExchangeStore(404)->Id, 0);
    EXPECT_EQ(ids(config->GetExchangeStoreList(2)), (std::vector<int>{2}));
    EXPECT_EQ(ids(config->GetActivityGifts(1)), (std::vector<int>{1, 3}));
    EXPECT_EQ(config->GetEverydayResetActivityGiftIds(), (std::vector<int>{1, 3}));
    // The name goes through the text lookup; the row's own "gold" is not returned as it stands.
    EXPECT_EQ(config->GetMoneyName(2), "text of gold");

    // The money1 lists are paid on opening the card and the money2 lists every day, each pairing
    // ids with amounts by position.
    EXPECT_EQ(config->GetVipCardOpenReward(2), (std::vector<ItemData>{{6, 100}}));
    EXPECT_EQ(game->vipEvents, 0);
    EXPECT_EQ(config->GetVipCardEveryDayReward(2), (std::vector<ItemData>{{6, 10}, {2, 500}}));
    EXPECT_EQ(config->GetVipCardEveryDayReward(2).size(), 2u);
    // Two daily calls have raised two events, while the opening call raised none. Asking for the
    // daily reward therefore has a side effect, and an extra call changes this count.
    EXPECT_EQ(game->vipEvents, 2);
    engine::LogCapture log;
    EXPECT_TRUE(config->GetVipCardOpenReward(5).empty());
    EXPECT_EQ(config->GetMoneyName(404), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(LookupTest, PassRewardsMergeByIdAndTheSideBySideViewFollowsTheFirstPass) {
    Load(kStoreDoc);
    // Points belong to a pass through their type. Gold adds up over points 1 and 2 to 100 + 50 =
    // 150, skin 40 becomes one of its money 4000, and skin 99, which has no row, adds nothing.
    EXPECT_EQ(config->GetPassRewards(1), (std::vector<RewardData>{{2, 150}, {6, 5}, {4000, 1}}));
    EXPECT_EQ(config->GetPassRewards(2), (std::vector<RewardData>{{6, 3}}));

    // The view has one entry for each point of the first pass listed. Points of the other passes
    // are matched by id and not by position: pass 1 lists them as 1, 2, 3, yet its point 2 stands
    // in the first entry.
    const auto view = config->GetLevelPass({2, 3, 1});
    ASSERT_EQ(view.size(), 3u);
    const int pointOrder[] = {2, 1, 3};  // pass 2's order, not pass 1's
    for (std::size_t i = 0; i < view.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(view[i].pass, nullptr);
        EXPECT_EQ(view[i].pass->Id, 2);
        ASSERT_EQ(view[i].passPoints.size(), 2u);  // pass 3 has no points and is ignored
        auto second = std::next(view[i].passPoints.begin());
        // The passes keep the order of the argument, 2 before 1, so this map does not sort by key.
        EXPECT_EQ(view[i].passPoints.begin()->first, 2);
        EXPECT_EQ(second->first, 1);
        EXPECT_EQ(second->second->Id, pointOrder[i]);
    }
    engine::LogCapture log;
    EXPECT_TRUE(config->GetLevelPass({3}).empty());
    EXPECT_TRUE(config->GetPassRewards(3).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// Two talents share type, column and level, so both lookups must agree on the earlier one, "a".
TEST_F(LookupTest, RelicsTasksAvatarsAndTrail) {
    Load(kStoreDoc);
    EXPECT_EQ(config->GetRelicsTalentByTypeColLv(1, 2, 3)->Name.str(), "a");
    EXPECT_EQ(config->GetRelicsTalentByTypeAndColAndLv(1, 2, 3)->Name.str(), "a");
    EXPECT_TRUE(config->GetRelicsTalentList(9).empty());
    EXPECT_EQ(config->GetRelicsTalentList(1).size(), 2u);
    EXPECT_EQ(config->GetRelicsTalentClassByTypeAndCol(1, 2)->Id, 2);
    EXPECT_EQ(config->GetRelics(5)->Id, 5);
    EXPECT_EQ(config->GetRelicsTemplate(6)->Id, 6);

    // Runs the same task checks with the lookup indexes on and off, so both ways must give the
    // same answers, ties and misses included.
    for (bool indexed : {true, false}) {
        SCOPED_TRACE(indexed);
        config->SetLookupIndexes(indexed);
        EXPECT_EQ(config->GetTaskMaxStage(3), 4);
        EXPECT_EQ(config->GetTaskMaxStageByType(3)->Id, 2);  // the earlier of equal stages
        EXPECT_EQ(config->GetTaskMaxStage(9), 0);
        EXPECT_EQ(config->GetTaskMaxStageByType(9), nullptr);
        EXPECT_EQ(config->GetTask(3)->sys, 2);
        EXPECT_EQ(config->GetTask(5), nullptr);
    }
    // The loop ends with the indexes off, so they are switched on again for the lookups that
    // follow.
    config->SetLookupIndexes(true);
    std::vector<int> ofType3;
    for (const Task* t : config->GetTaskRowsOfType(3)) ofType3.push_back(t->Id);
    // Rows of a type are gathered across both sys values in sheet order, whereas GetTaskList below
    // selects by sys.
    EXPECT_EQ(ofType3, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(config->GetTaskRowsOfType(9).empty());
    EXPECT_EQ(config->GetTaskList(2).size(), 2u);

    EXPECT_EQ(config->GetAvatarHeadById(8)->Id, 8);
    // An unknown id falls back to the first row of the sheet, here head 7 and, for frames, 9.
    EXPECT_EQ(config->GetAvatarHeadById(404)->Id, 7);
    EXPECT_EQ(config->GetAvatarFrameById(404)->Id, 9);
    EXPECT_EQ(config->GetTrailChallenge(1, 2)->Stage, 11);
    EXPECT_EQ(config->GetTrailChallengeThemeDiffCount(1), 2);
    // The index counts from 0 and is held within the sheet: 3 and 50 give the last price, -1 the
    // first.
    const std::pair<int, int> prices[] = {{0, 10}, {2, 30}, {3, 30}, {50, 30}, {-1, 10}};
    for (auto [index, price] : prices) EXPECT_EQ(config->GetTrailBuyPlay(index)->MoneyNum, price) << index;

    // An empty head sheet and an absent frame sheet leave no first row to fall back on, so both
    // lookups answer null and log one error each.
    Load(R"({"AvatarHead": []})");
    engine::LogCapture log;
    EXPECT_EQ(config->GetAvatarHeadById(1), nullptr);
    EXPECT_EQ(config->GetAvatarFrameById(1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}
