// A second start reads what the first saved: the store is created over the data directory,
// loaded (offline), changed through the facade, ticked, dropped and created again.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

class PlayerSave : public PlayerFixture {};

TEST_F(PlayerSave, ASecondStartReadsWhatTheFirstSaved) {
    const std::string name = user->UserName();
    user->Init();
    user->AddMoney(2, 250, ItemTransactionPlacement::level_reward);
    user->AddLevel();
    user->FinishTutorial(TutorialType::Play);
    Tick();
    EXPECT_TRUE(engine::Files::FileExists(FileOf("ServerMoneyData")));

    Restart();
    EXPECT_EQ(QueuedCount(), 0u);  // everything came from its file
    user->Init();
    EXPECT_EQ(user->UserName(), name);
    EXPECT_EQ(user->GetMoneyNum(2), 250);
    EXPECT_EQ(user->level(), 2);
    EXPECT_TRUE(user->CheckTutorial(1));
    EXPECT_EQ(user->PlayDays(), 1);  // same day: no second refresh
    EXPECT_EQ(user->tasks.size(), 0u);
}

}  // namespace
}  // namespace playertest
