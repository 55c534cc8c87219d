// Stage and challenge progress, pass rewards, sweep options, the shell ladder, settings,
// tutorials and viewed marks.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// The closing Tick empties the write queue after the fixture's set-up, so later QueuedCount and
// Queued checks see just what the test itself saves.
class StageProgress : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Tick();
    }
};

TEST_F(StageProgress, WinningTheLastStageKeepsItAndMarksItCleared) {
    user->level(9);
    user->wave(5);
    // Level 9 rises to 10, a stage still to be played, so hiddenLevel stays 0 while the wave
    // starts over at 0.
    user->AddLevel();
    EXPECT_EQ(user->level(), 10);
    EXPECT_EQ(user->hiddenLevel(), 0);
    EXPECT_EQ(user->wave(), 0);
    // This configuration has no stage 11. The level stays at 10 and hiddenLevel turns 1, which
    // tells a cleared last stage from one still being played.
    user->AddLevel();
    EXPECT_EQ(user->level(), 10);
    EXPECT_EQ(user->hiddenLevel(), 1);
}

TEST_F(StageProgress, ChangeLevelClampsAndRaisesStageChange) {
    EventCounter changed(bus->StageChange);
    // 25 is cut to 10 and counts as cleared. Going back to 4 must also reset hiddenLevel, or stage
    // 4 would read as a cleared last stage.
    user->ChangeLevel(25);
    EXPECT_EQ(user->level(), 10);
    EXPECT_EQ(user->hiddenLevel(), 1);
    user->ChangeLevel(4);
    EXPECT_EQ(user->level(), 4);
    EXPECT_EQ(user->hiddenLevel(), 0);
    EXPECT_EQ(changed.count, 2);
}

TEST_F(StageProgress, AStageListWithoutStagesLeavesTheProgressAlone) {
    user->level(7);
    // With zero stages there is no last stage to clamp to, so Init, AddLevel and ChangeLevel must
    // skip the upper limit instead of treating 0 as one.
    LoadConfig(0);
    user->Init();  // fits the progress to the stages in force
    EXPECT_EQ(user->level(), 7);
    EXPECT_EQ(user->hiddenLevel(), 0);
    user->AddLevel();
    EXPECT_EQ(user->level(), 8);
    user->ChangeLevel(3);
    EXPECT_EQ(user->level(), 3);
    EXPECT_EQ(user->hiddenLevel(), 0);
}

TEST_F(StageProgress, WavesOnlyRise) {
    user->SetWave(3);
    EXPECT_EQ(user->wave(), 3);
    Tick();
    // Equal and lower waves are both refused before a save is queued; the Tick above emptied the
    // queue, so a count of 0 proves it.
    user->SetWave(3);
    user->SetWave(2);
    EXPECT_EQ(user->wave(), 3);
    EXPECT_EQ(QueuedCount(), 0u);

    // SetChallengeWave stores one less than its argument, unlike SetWave: 4 becomes 3. Its repeat
    // check has to allow for that shift, as a second 4 queues nothing.
    user->SetChallengeWave(4);
    EXPECT_EQ(user->challengeWave(), 3);
    Tick();
    user->SetChallengeWave(4);
    EXPECT_EQ(QueuedCount(), 0u);
    user->AddChallengeLevel();
    EXPECT_EQ(user->challengeLevel(), 2);
    EXPECT_EQ(user->challengeWave(), 0);
}

TEST_F(StageProgress, PlayedStagesAndAttempts) {
    // The battle type is folded into the stored id: Normal keeps 3, Challenge adds 10000 and Trail
    // adds 20000. One list can so hold all three, and the repeated Normal entry is not added
    // twice.
    user->AddPlayedStage(3, EBattleType::Normal);
    user->AddPlayedStage(3, EBattleType::Challenge);
    user->AddPlayedStage(3, EBattleType::Trail);
    user->AddPlayedStage(3, EBattleType::Normal);
    EXPECT_EQ(user->playedStage(), (IntList{3, 10003, 20003}));
    EXPECT_TRUE(user->CheckStagePlayed(3, EBattleType::Trail));
    EXPECT_FALSE(user->CheckStagePlayed(4, EBattleType::Normal));

    EXPECT_EQ(user->GetLevelAttemptCount(1), 0);
    user->AddLevelAttemptCount(1);
    user->AddLevelAttemptCount(1);
    user->AddLevelAttemptCount(2);  // not the current stage
    EXPECT_EQ(user->GetLevelAttemptCount(1), 2);
    EXPECT_FALSE(user->LevelAttemptCount().contains(2));
}

TEST_F(StageProgress, PassRewardsBecomeClaimableInOrder) {
    EventCounter changed(bus->PassRewardChanged);
    // Reward 1 is (stage 1, wave 3), reward 2 is (stage 2, wave 1).
    user->wave(3);
    // passRewardId names the next reward to claim. On the reward's own stage the stored wave must
    // be past the reward's wave: 3 is not enough for wave 3, but 4 is.
    EXPECT_FALSE(user->CheckPassReward());
    user->wave(4);
    EXPECT_TRUE(user->CheckPassReward());
    user->AddPassRewardId();
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(user->CheckPassReward());
    user->level(2);
    user->wave(2);
    EXPECT_TRUE(user->CheckPassReward());
    user->AddPassRewardId();
    EXPECT_FALSE(user->CheckPassReward());  // id 3 names no reward
    // Every reward of a cleared last stage is claimable.
    user->passRewardId(2);
    user->level(2);
    // Wave 0 is below reward 2's wave 1, so the wave comparison refuses it. hiddenLevel has to
    // override that, because winning a stage sets the wave back to 0.
    user->wave(0);
    EXPECT_FALSE(user->CheckPassReward());
    user->hiddenLevel(1);
    EXPECT_TRUE(user->CheckPassReward());
}

TEST_F(StageProgress, SweepOptionsFollowTheMonthCard) {
    EXPECT_EQ(user->GetUserSweepConfig(), (std::vector<int32_t>{1}));
    // endTime is in seconds while nowMs is in milliseconds, hence the division; the card has 60
    // seconds left.
    user->cards()[PrivilegeCardType::Month] = PrivilegeCard{2, static_cast<int32_t>(nowMs / 1000) + 60, false};
    EXPECT_EQ(user->GetUserSweepConfig(), (std::vector<int32_t>{1, 3, 5}));
    user->cards()[PrivilegeCardType::Month].endTime = static_cast<int32_t>(nowMs / 1000);  // that second is expired
    EXPECT_EQ(user->GetUserSweepConfig(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(user->CheckCardOpen(PrivilegeCardType::EveryDay));  // a permanent card
}

TEST_F(StageProgress, TheShellLadderTarget) {
    const auto ladder = config->GetLevelPass({10});
    ASSERT_EQ(ladder.size(), 3u);
    struct Case {
        int32_t shells, target;
    };
    // The target is the first step above the shell count, so reaching 50 already gives 120. With
    // no higher step left, 300 and 900 both stay at 300.
    for (const Case c : {Case{0, 50}, Case{50, 120}, Case{119, 120}, Case{299, 300}, Case{300, 300}, Case{900, 300}}) {
        user->moneys()[29] = c.shells;
        EXPECT_EQ(user->GetTarget(ladder, {10}), c.target) << c.shells;
    }
}

TEST_F(StageProgress, SettingsSwitches) {
    user->SetVibrateOpen(true);
    user->SetSoundOpen(false);
    user->SetMusicOpen(false);
    user->SetFacilityUpgradeUseUniShardOpen(true);
    EXPECT_EQ(user->SetSort(2), 2);
    EXPECT_EQ(user->GetSort(), 2);
    Tick();
    // Restarting after the Tick makes the checks below read saved records, not values still in
    // memory.
    Restart();
    EXPECT_TRUE(user->vibrateOpen());
    EXPECT_FALSE(user->soundOpen());
    EXPECT_FALSE(user->musicOpen());
    EXPECT_TRUE(user->FacilityUpgradeUseUniShard());
    EXPECT_EQ(user->equipSort(), 2);
}

TEST_F(StageProgress, TutorialsAndViewedMarks) {
    user->FinishTutorial(TutorialType::Talent);
    Tick();
    user->FinishTutorial(2);
    EXPECT_EQ(user->tutorial(), (IntList{2}));
    EXPECT_TRUE(Queued("ServerTutorialData"));  // saved even when already finished
    EXPECT_TRUE(user->CheckTutorial(2));
    EXPECT_FALSE(user->CheckTutorial(6));

    EventCounter viewed(bus->OnAvatarUnlockViewed);
    // Heads and frames keep separate marks, and id 1 counts as viewed from the start in both.
    // Marking head 2 therefore leaves frame 2 unviewed.
    EXPECT_TRUE(user->GetHeadRedViewed(1));
    EXPECT_FALSE(user->GetHeadRedViewed(2));
    EXPECT_TRUE(user->GetFrameRedViewed(1));
    user->SetHeadRedViewed(2);
    user->SetFrameRedViewed(3);
    EXPECT_TRUE(user->GetHeadRedViewed(2));
    EXPECT_TRUE(user->GetFrameRedViewed(3));
    EXPECT_FALSE(user->GetFrameRedViewed(2));
    EXPECT_EQ(viewed.count, 2);
}

TEST_F(StageProgress, NewPiecesTakeTheSmallestFreeId) {
    EquipData piece{-1, 12, 1, 1, 2, 0, false};
    user->AddNewEquip(piece);
    user->AddNewEquip(piece);
    EXPECT_EQ(user->equipDatas().size(), 3u);
    // Opens a gap at id 2 while 3 is still in use. An id taken from the size plus one would now be
    // 3 and collide with that piece.
    user->equipDatas().erase(2);
    user->AddNewEquip(piece);
    EXPECT_EQ(user->equipDatas().at(2).id, 2);
    EXPECT_EQ(user->GetNextAvailableId(), 4);
}

}  // namespace
}  // namespace playertest
