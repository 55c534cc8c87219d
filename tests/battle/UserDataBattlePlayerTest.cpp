// The battle's player seam over the real save records: the battle rules see the player's
// facility levels, workers, kept trail cards and relic talents.
#include <gtest/gtest.h>

#include "battle/UserDataBattlePlayer.h"
#include "tests/player/PlayerFixture.h"

namespace {

class BattlePlayerSeam : public playertest::PlayerFixture {};

TEST_F(BattlePlayerSeam, AnswersFromTheSaveRecords) {
    UserDataBattlePlayer seam(*user);
    EXPECT_EQ(seam.GetFacilityLevel(101), 1);
    user->UpgradeFacility(101);
    EXPECT_EQ(seam.GetFacilityLevel(101), 2);
    EXPECT_EQ(seam.GetWorkerNum(), user->GetWorkerNum());
    user->GetTrailChooseIds() = {1001, 1002};
    EXPECT_EQ(seam.GetTrailChooseIds(), (std::vector<int32_t>{1001, 1002}));
    user->relicsTalentUnlocked() = {11101};
    EXPECT_EQ(seam.relicsTalentUnlocked(), std::vector<int32_t>{11101});
    EXPECT_TRUE(seam.GetDressedEquips().empty());
    EXPECT_FLOAT_EQ(seam.AddExpDelta(), user->AddExpDelta());
}

}  // namespace
