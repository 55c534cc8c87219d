// Passes and funds, their claimed rewards, and the three-day gifts.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// Pass 1 is free, 2 is bought; gifts show below their stage level: 1 from stage 4, 2 from
// stage 3, 3 from stage 7.
const char* kPassSheets = R"(,
    "Pass": [{"id":1,"productId":""},{"id":2,"productId":"pass2"}],
    "Gift3D": [{"id":1,"level":3},{"id":2,"level":2},{"id":3,"level":6}])";

// The tests buy and claim through the facade, then compare its records with the number of events
// raised. The configuration is loaded again with pass and gift rows, while the store and facade
// stay those the base SetUp opened. A gift lives in two maps: gift3DStatus holds the days
// available and gift3D the rewards taken, and a reward can be claimed while the second is behind
// the first.
class Passes : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        LoadConfig(10, kPassSheets);
    }
    static std::vector<int32_t> Ids(const std::vector<const QuickType::Gift3D*>& gifts) {
        std::vector<int32_t> out;
        for (const auto* g : gifts) out.push_back(g->Id);
        return out;
    }
};

TEST_F(Passes, FreePassesAreOpenAndBoughtOnesOpenOnce) {
    EventCounter changed(bus->OnLevelPassChanged);
    EXPECT_TRUE(user->CheckPassOpen(1));
    user->OpenPass(1);
    EXPECT_TRUE(user->passOpened().empty()) << "a free pass is not recorded";
    EXPECT_FALSE(user->CheckPassOpen(2));
    user->OpenPass(2);
    user->OpenPass(2);
    EXPECT_EQ(user->passOpened(), IntList{2});
    EXPECT_TRUE(user->CheckPassOpen(2));
    // Three OpenPass calls raise one event: the free pass and the repeated purchase change
    // nothing.
    EXPECT_EQ(changed.count, 1);
    // The dice funds have no row: only a purchase opens them.
    EXPECT_FALSE(user->CheckPassOpen(10));
    user->OpenPass(10);
    EXPECT_TRUE(user->CheckPassOpen(10));
}

TEST_F(Passes, ClaimedRewardsAreKeptPerPassWithoutDuplicates) {
    EventCounter changed(bus->OnLevelPassChanged);
    EXPECT_FALSE(user->CheckPassReward(2, 5));
    user->GetPassReward(2, 5);
    user->GetPassReward(2, 5);
    user->GetPassReward(2, 6);
    EXPECT_EQ(user->passStatus()[2], (IntList{5, 6}));
    EXPECT_TRUE(user->CheckPassReward(2, 5));
    EXPECT_FALSE(user->CheckPassReward(1, 5));
    // The repeated claim of 5 adds no entry but still raises the event.
    EXPECT_EQ(changed.count, 3);
    EXPECT_TRUE(Queued("ServerPassData"));
}

TEST_F(Passes, AGiftGivesOneDayRewardPerAvailableDayInOrder) {
    EventCounter changed(bus->OnGift3DChanged);
    EXPECT_FALSE(user->CheckGiftGet(1));
    user->AddGiftReward(1);  // not bought: nothing
    EXPECT_EQ(user->GetGiftReward(1), 0);
    EXPECT_FALSE(user->CheckGiftBuy(1));

    user->BuyGift(1);
    user->BuyGift(1);
    EXPECT_EQ(changed.count, 1);
    EXPECT_TRUE(user->CheckGiftBuy(1));
    // The purchase makes one day available, so index 0 can be taken and index 1 cannot. Without an
    // index the check asks about the next reward due.
    EXPECT_TRUE(user->CheckGiftGet(1, 0));
    EXPECT_FALSE(user->CheckGiftGet(1, 1));
    EXPECT_TRUE(user->CheckGiftGet(1));

    // Two days pass, which takes the available days from 1 to 3.
    user->ExecuteRefresh(2, true, true);
    EXPECT_EQ(user->gift3DStatus()[1], 3);
    EXPECT_FALSE(user->CheckGiftGet(1, 1)) << "days are taken in order";
    user->AddGiftReward(1);
    EXPECT_FALSE(user->CheckGiftGet(1, 0)) << "taken";
    EXPECT_TRUE(user->CheckGiftGet(1, 1));
    user->AddGiftReward(1);
    user->AddGiftReward(1);
    EXPECT_EQ(user->GetGiftReward(1), 3);
    // Five days available against three rewards taken: the limit of three decides, not the days.
    user->gift3DStatus()[1] = 5;
    EXPECT_FALSE(user->CheckGiftGet(1)) << "three rewards finish a gift";
    EXPECT_FALSE(user->CheckGiftGet(1, 3));
    // One raise for the purchase and one for each of the three rewards given; the refused calls
    // raise none.
    EXPECT_EQ(changed.count, 4);
}

TEST_F(Passes, GiftListsShowGiftsBelowTheStageUnfinishedFirst) {
    user->level(4);
    // At stage 4 the sheet levels 3 and 2 are below the stage and 6 is not, so gift 3 is missing
    // from both lists.
    EXPECT_EQ(Ids(user->GetGift3Ds()), (std::vector<int32_t>{2, 1})) << "by level";
    EXPECT_EQ(Ids(user->GetUnlockGift3Ds()), (std::vector<int32_t>{1, 2})) << "sheet order";
    user->level(7);
    user->BuyGift(2);
    user->gift3D()[2] = 3;
    user->BuyGift(3);
    user->gift3D()[3] = 2;
    // Gift 2 has its three rewards, so it goes last here and drops out of the list below. Gift 3
    // with two taken still counts as unfinished.
    EXPECT_EQ(Ids(user->GetGift3Ds()), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(Ids(user->GetUnlockGift3Ds()), (std::vector<int32_t>{1, 3}));
}

}  // namespace
}  // namespace playertest
