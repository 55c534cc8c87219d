// The store boxes' rules over the shipped configuration: the guaranteed draw of the main
// equipment box and its counter, the pity text, the refusal of a pool that draws nothing, and
// the odds of many seeded draws against the configured weights.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/StoreBoxes.h"

namespace {

class StoreBoxesTest : public ShopTest {
protected:
    // A box whose normal pool is one white sword and whose guaranteed pool is one purple sword.
    static QuickType::EquipStore Box(int mustNum) {
        QuickType::EquipStore box;
        box.Id = 9;
        box.EquipTemplateIds = {1101};
        box.Weights = {1};
        box.MustNum = mustNum;
        box.MustEquipTemplateIds = {11014};
        box.MustWeights = {1};
        return box;
    }
};

// Pearson's statistic of the counts against the expected shares; `cells` - 1 degrees of freedom.
double ChiSquare(const std::map<int, int>& counts, const std::map<int, double>& shares, int draws) {
    double chi = 0;
    for (const auto& [id, share] : shares) {
        const double expected = share * draws;
        const auto it = counts.find(id);
        const double seen = it == counts.end() ? 0 : it->second;
        chi += (seen - expected) * (seen - expected) / expected;
    }
    return chi;
}

// Far beyond what chance gives (about five standard deviations above the mean): a draw whose
// odds differ from the weights fails, a fair one does not.
double Bound(std::size_t cells) {
    const double dof = static_cast<double>(cells) - 1;
    return dof + 5 * std::sqrt(2 * dof);
}

TEST_F(StoreBoxesTest, TheGuaranteedDrawComesOnceTheCounterReachesThePeriod) {
    struct Case {
        int mustNum, counter, times;
        std::vector<int> guaranteed;  // the draws (from 0) that came from the guaranteed pool
        int after;
        const char* what;
    };
    const Case cases[] = {
        {10, 9, 1, {0}, 0, "the tenth counted draw"},
        {10, 5, 10, {4}, 5, "inside ten draws, on whichever reaches the period"},
        {10, 0, 10, {9}, 0, "ten draws from nothing end on the guaranteed one"},
        {10, 0, 25, {9, 19}, 5, "every period again"},
        {10, 14, 2, {0}, 1, "a counter left above a lowered period gives it at once"},
        {0, 3, 4, {}, 7, "no period, no guaranteed draw"},
    };
    for (const Case& c : cases) {
        user->storeEquipMainCount(c.counter);
        const QuickType::EquipStore box = Box(c.mustNum);
        const StoreBoxes::EquipDraws draws = StoreBoxes::CountedDraws(*user, *config, box, c.times);
        ASSERT_EQ(draws.equips.size(), static_cast<size_t>(c.times)) << c.what;
        std::vector<int> purple;
        for (size_t i = 0; i < draws.equips.size(); ++i)
            if (draws.equips[i].quality == 4) purple.push_back(static_cast<int>(i));
        EXPECT_EQ(purple, c.guaranteed) << c.what;
        EXPECT_EQ(draws.guaranteed, static_cast<int>(c.guaranteed.size())) << c.what;
        EXPECT_EQ(user->storeEquipMainCount(), c.after) << c.what;
    }
}

TEST_F(StoreBoxesTest, ThePityTextCountsTheDrawsUpToTheGuaranteedOneAndNeverLessThanOne) {
    EXPECT_EQ(StoreBoxes::DrawsToGuarantee(0, 10), 10);
    EXPECT_EQ(StoreBoxes::DrawsToGuarantee(9, 10), 1);
    EXPECT_EQ(StoreBoxes::DrawsToGuarantee(10, 10), 1);
    EXPECT_EQ(StoreBoxes::DrawsToGuarantee(23, 10), 1);
    EXPECT_TRUE(StoreBoxes::NextIsGuaranteed(9, 10));
    EXPECT_FALSE(StoreBoxes::NextIsGuaranteed(8, 10));
    EXPECT_FALSE(StoreBoxes::NextIsGuaranteed(100, 0));
}

TEST_F(StoreBoxesTest, APoolThatDrawsNothingIsAConfigurationErrorAndTheBoxIsRefused) {
    engine::LogCapture log;
    QuickType::EquipStore box = Box(10);
    EXPECT_TRUE(StoreBoxes::EquipPoolsUsable(box, true));
    box.MustWeights = {0};
    EXPECT_FALSE(StoreBoxes::EquipPoolsUsable(box, true));
    // The second box never draws from its guaranteed pool.
    EXPECT_TRUE(StoreBoxes::EquipPoolsUsable(box, false));
    box.Weights = {0};
    EXPECT_FALSE(StoreBoxes::EquipPoolsUsable(box, false));
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.text.find("configuration error: EquipStore") != std::string::npos;
    EXPECT_EQ(errors, 2);

    // Facility boxes: weights of 0, or only facilities the player has not unlocked yet.
    QuickType::FacilityStore shelf;
    shelf.Ids1 = {101, 108};  // Shield Camp (level 1), Bird Nest (level 3)
    shelf.Weights1 = {0, 0};
    shelf.Nums1 = {1, 2};
    shelf.Nums2 = {0, 0};
    EXPECT_FALSE(StoreBoxes::FacilityPoolsUsable(*config, shelf));
    shelf.Weights1 = {0, 5};
    user->level(2);
    EXPECT_FALSE(StoreBoxes::FacilityPoolsUsable(*config, shelf));
    user->level(3);
    EXPECT_TRUE(StoreBoxes::FacilityPoolsUsable(*config, shelf));
}

TEST_F(StoreBoxesTest, ManySeededDrawsFollowTheConfiguredWeights) {
    constexpr int kDraws = 60000;
    for (int row : {1, 2}) {
        const QuickType::EquipStore* box = config->GetEquipStore(row);
        ASSERT_NE(box, nullptr);
        for (bool must : {false, true}) {
            if (must && box->MustNum <= 0) continue;
            std::map<int, double> shares;
            for (const Structure::RandomData& d : config->GetEquipStoreAllReward(*box, must)) shares[d.id] += d.ratio;
            std::map<int, int> counts;
            for (int n = 0; n < kDraws; ++n)
                for (const Structure::RandomData& d : config->GetEquipStoreReward(*box, must)) ++counts[d.id];
            int total = 0;
            for (const auto& [id, count] : counts) {
                EXPECT_TRUE(shares.count(id)) << "box " << row << " drew " << id << ", which it does not list";
                total += count;
            }
            EXPECT_EQ(total, kDraws);
            EXPECT_LT(ChiSquare(counts, shares, kDraws), Bound(shares.size())) << "box " << row << (must ? " guaranteed" : "");
        }
    }
    // A facility box at stage 3: only facilities unlocked by then, each by its weight among them,
    // with one or two pieces of the army pool and one of the building pool per open.
    user->level(3);
    const QuickType::FacilityStore* supply = config->GetFacilityStore(1);
    ASSERT_NE(supply, nullptr);
    const ConfigManager::FacilityItem unlocked = config->GetFacilityUnluckItem(*supply);
    std::map<int, double> shares;
    double sum = 0;
    for (int w : unlocked.Weights1) sum += w;
    for (size_t i = 0; i < unlocked.Ids1.size(); ++i) shares[unlocked.Ids1[i]] = unlocked.Weights1[i] / sum;
    ASSERT_LT(shares.size(), supply->Ids1.size());  // some facilities are still locked at stage 3
    std::map<int, int> counts;
    int pieces = 0, opens = 0;
    for (; opens < kDraws / 2; ++opens)
        for (const RewardData& r : StoreBoxes::OpenFacility(*config, *supply, 1)) {
            if (shares.count(r.id)) counts[r.id] += r.num;
            pieces += r.num;
        }
    int armyPieces = 0;
    for (const auto& [id, count] : counts) armyPieces += count;
    EXPECT_LT(ChiSquare(counts, shares, armyPieces), Bound(shares.size()));
    EXPECT_NEAR(static_cast<double>(armyPieces) / opens, 1.5, 0.02);
    EXPECT_EQ(pieces - armyPieces, opens);  // the building pool's one piece each time
}

}  // namespace
