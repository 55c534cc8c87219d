// Facility levels, the collection and its one-off rewards, and the facility skin choice.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using Facilities = PlayerFixture;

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
    user->GetUnlockPropReward(row);  // locked: nothing
    EXPECT_EQ(user->GetMoneyNum(6), 0);
    user->UnlockProp(row);
    EXPECT_TRUE(user->CheckUnlock(row));
    EXPECT_FALSE(user->CheckGetUnlockReward(row));
    EXPECT_FALSE(user->collects()[101003]);
    EventCounter announced(bus->CollectChanged);
    user->GetUnlockPropReward(row);
    user->GetUnlockPropReward(row);
    EXPECT_EQ(user->GetMoneyNum(6), 20);
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(user->CheckGetUnlockReward(row));
    user->UnlockProp(row);  // stays taken
    EXPECT_TRUE(user->CheckGetUnlockReward(row));
}

TEST_F(Facilities, SkinChoiceDefaultsAndUnlocks) {
    LoadConfig(1, R"(,"PropSkin":[{"skinId":10,"propId":100,"default":0},{"skinId":11,"propId":100,"default":1}])");
    EXPECT_EQ(user->GetFacilitySelectSkin(100), 11);
    EXPECT_TRUE(user->IsFacilitySkinUnlock(11));
    EXPECT_EQ(user->GetFacilitySelectSkin(200), 0);
    user->OnFacilitySkinUnlock(10, 100);
    EXPECT_EQ(user->GetFacilitySelectSkin(100), 10);
    user->SetFacilitySelectSkin(100, 11);
    EXPECT_EQ(user->GetFacilitySelectSkin(100), 11);
    EXPECT_EQ(user->GetFacilitySkinLevel(10), 0);
}

}  // namespace
}  // namespace playertest
