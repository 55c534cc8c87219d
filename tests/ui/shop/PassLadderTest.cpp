// The ladders of the level pass and the event fund: which rows can be claimed (by the stage
// cleared, by the shells held), where the list opens, the marks of a reward and its claim.
#include <gtest/gtest.h>

#include <deque>

#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/PassLadder.h"

namespace {

class PassLadderTest : public ShopTest {
protected:
    // One row per point of the free pass 1 (and of pass 2 when `paid`), needing these points.
    PassLadder::Rows Ladder(const std::vector<int>& needs, bool paid = false) {
        PassLadder::Rows rows;
        for (size_t i = 0; i < needs.size(); ++i) {
            Structure::LevelPass row;
            for (int pass : paid ? std::vector<int>{1, 2} : std::vector<int>{1}) {
                QuickType::PassPoint& p = points_.emplace_back();
                p.Id = static_cast<int>(i) + 1;
                p.Sort = static_cast<int>(i) + 1;
                p.Point = needs[i];
                p.Type = pass;
                row.passPoints.insert_or_assign(pass, &p);
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::deque<QuickType::PassPoint> points_;  // stable addresses for the rows
};

TEST_F(PassLadderTest, ALevelPassRowCanBeClaimedOnceItsStageIsCleared) {
    // With gaps a row opens once the next row's stage is reached; the last once it is cleared.
    const PassLadder::Rows gaps = Ladder({5, 10, 15});
    const std::pair<int, int> byLevel[] = {{4, 0}, {5, 0}, {9, 0}, {10, 1}, {12, 1}, {15, 2}, {16, 3}, {40, 3}};
    for (auto [level, target] : byLevel) EXPECT_EQ(PassLadder::LevelPassTarget(gaps, 1, level), target) << "level " << level;
    const PassLadder::Rows steps = Ladder({1, 2, 3, 4});
    EXPECT_EQ(PassLadder::LevelPassTarget(steps, 1, 1), 0);
    EXPECT_EQ(PassLadder::LevelPassTarget(steps, 1, 3), 2);
    EXPECT_EQ(PassLadder::LevelPassTarget(steps, 1, 5), 4);
}

TEST_F(PassLadderTest, AFundRowCanBeClaimedFromTheMomentTheShellsHeldReachIt) {
    const PassLadder::Rows fund = Ladder({5, 10, 15});
    const std::pair<int, int> byShells[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {15, 3}, {99, 3}};
    for (auto [shells, target] : byShells) EXPECT_EQ(PassLadder::FundTarget(fund, 1, shells), target) << shells;
}

TEST_F(PassLadderTest, TheListOpensAtTheFirstUnclaimedRewardWithinReach) {
    const PassLadder::Rows rows = Ladder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true);
    // Pass 1 is free (open); pass 2 is a paid pass not bought.
    user->passStatus()[1] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(PassLadder::ScrollIndex(rows, {1, 2}, 10, 9), 6);  // row 7: three below the target 9
    user->passStatus()[1] = {1, 2};
    EXPECT_EQ(PassLadder::ScrollIndex(rows, {1, 2}, 10, 9), 2);
    // Within 3 of the target the list opens 3 rows above it; nothing in reach opens at the top.
    EXPECT_EQ(PassLadder::ScrollIndex(rows, {1, 2}, 10, 4), 1);
    user->passStatus()[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(PassLadder::ScrollIndex(rows, {1, 2}, 10, 9), 0);
    user->passStatus()[1] = {};
    EXPECT_EQ(PassLadder::ScrollIndex(rows, {1, 2}, 0, 9), 0);
    EXPECT_EQ(PassLadder::ScrollIndex(rows, {1, 2}, 0, 2), 0);
}

TEST_F(PassLadderTest, AClaimGrantsOnceAndALockedOrClaimedRewardOnlyShowsWhatItIs) {
    // The shipped pass 1 (free) and 2 (paid) at stage 4: rows 1 to 3 can be claimed.
    user->level(4);
    const PassLadder::Rows rows = config->GetLevelPass({1, 2});
    const int target = PassLadder::LevelPassTarget(rows, 1, user->level());
    ASSERT_EQ(target, 3);
    const QuickType::PassPoint& free = *PassLadder::Point(rows[0], 1);
    const QuickType::PassPoint& paid = *PassLadder::Point(rows[0], 2);
    const int gold = user->GetMoneyNum(2);
    PassLadder::Claim(free, 0, target, 0);
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(2), gold + free.Nums[0]);
    EXPECT_TRUE(user->CheckPassReward(1, free.Id));
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{free.Ids[0], free.Nums[0]}}));
    const PassLadder::Marks claimed = PassLadder::MarksOf(free, 0, target);
    EXPECT_TRUE(claimed.got && claimed.mask && !claimed.red && !claimed.lock);
    CloseReward();
    // Again: nothing more, the money's card instead.
    PassLadder::Claim(free, 0, target, 0);
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(2), gold + free.Nums[0]);
    EXPECT_TRUE(IsOpen("UIMoneyInfo"));
    ui->CloseUI("UIMoneyInfo");
    // The paid pass is locked until bought; a row beyond the target is masked.
    const PassLadder::Marks locked = PassLadder::MarksOf(paid, 0, target);
    EXPECT_TRUE(locked.lock && !locked.red && !locked.got);
    PassLadder::Claim(paid, 0, target, 0);
    Frames(3);
    EXPECT_FALSE(user->CheckPassReward(2, paid.Id));
    EXPECT_TRUE(IsOpen("UIMoneyInfo"));
    EXPECT_TRUE(PassLadder::MarksOf(*PassLadder::Point(rows[5], 1), 5, target).mask);
    user->OpenPass(2);
    const PassLadder::Marks open = PassLadder::MarksOf(paid, 0, target);
    EXPECT_TRUE(open.red && open.light && !open.lock && !open.mask);
}

TEST_F(PassLadderTest, ASkinRewardIsGivenDressedAndListedAsItsOwnMoney) {
    // The royal pass's last row pays the knight plate.
    user->level(20);
    user->OpenPass(3);
    const PassLadder::Rows rows = config->GetLevelPass({1, 2, 3});
    const int target = PassLadder::LevelPassTarget(rows, 1, user->level());
    const QuickType::PassPoint& last = *PassLadder::Point(rows.back(), 3);
    ASSERT_NE(last.SkinId, 0);
    const QuickType::Skin* skin = config->GetSkin(last.SkinId);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(PassLadder::SlotsOf(last).at(0).icon, skin->Icon.str());
    EXPECT_EQ(PassLadder::SlotsOf(last).at(0).count, "");
    PassLadder::Claim(last, static_cast<int>(rows.size()) - 1, target, 0);
    Frames(3);
    EXPECT_TRUE(std::find(user->skins().begin(), user->skins().end(), skin->Id) != user->skins().end());
    EXPECT_EQ(user->GetDressedSkinByPos(static_cast<SkinPos>(skin->Type)), skin->Id);
    ASSERT_NE(config->GetMoneyConfig(skin->MoneyId), nullptr);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{skin->MoneyId, 1}}));
}

}  // namespace
