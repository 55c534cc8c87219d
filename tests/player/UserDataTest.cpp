// The facade: every assignment stores its field and queues its record, reads always see the
// current record, the five properties with a step after the save, and the saves of many kinds.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

class Facade : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Tick();  // the defaulted records written, the queue empty
        profiles.clear();
    }
};

TEST_F(Facade, AssignmentsQueueTheirRecordOnce) {
    ASSERT_EQ(QueuedCount(), 0u);
    user->wave(4);
    user->level(3);
    user->luckyCredits(9);
    EXPECT_EQ(store->DataToSave().size(), 2u);
    EXPECT_TRUE(Queued("ServerStageData"));
    EXPECT_TRUE(Queued("ServerLuckyData"));
    EXPECT_EQ(store->GetData<ServerStageData>()->wave, 4);
    Tick();
    Restart();
    EXPECT_EQ(user->level(), 3);
    EXPECT_EQ(user->wave(), 4);
    EXPECT_EQ(user->luckyCredits(), 9);
}

TEST_F(Facade, ReadsFollowAReplacedRecord) {
    auto fresh = std::make_shared<ServerMoneyData>();
    fresh->moneys[2] = 77;
    store->ReplaceData(fresh);
    EXPECT_EQ(user->GetMoneyNum(2), 77);
    user->moneys()[2] = 5;
    EXPECT_EQ(fresh->moneys.at(2), 5);  // the property hands out the record's own map
}

TEST_F(Facade, ElementChangesWithoutASaveQueueNothing) {
    user->moneys()[6] = 100;
    user->EnemyKillCount(user->EnemyKillCount() + 1);
    user->EnemyKillCount(user->EnemyKillCount() + 1);
    EXPECT_EQ(QueuedCount(), 0u);
    user->wave(2);  // the stage record's next save carries the kill count
    Tick();
    Restart();
    EXPECT_EQ(user->EnemyKillCount(), 2);
    EXPECT_EQ(user->GetMoneyNum(6), 0);
}

TEST_F(Facade, ProfileChangesSendTheWholeProfile) {
    user->UserName("Ada");
    user->UserHeadId(4);
    user->UserFrameId(9);
    EXPECT_EQ(profiles, (std::vector<Profile>{{"Ada", "1", "1"}, {"Ada", "4", "1"}, {"Ada", "4", "9"}}));
    EXPECT_TRUE(Queued("ServerAccountData"));
}

TEST_F(Facade, VideoAndAnnouncementAssignmentsRaiseTheirEvents) {
    EventCounter video(bus->OnViewVideoComplete);
    EventCounter claimed(bus->AnnouncementClaimed);
    user->ViewVideoCount(0);
    user->ViewVideoCount(0);
    user->AnnouncementRewardClaimed(true);
    EXPECT_EQ(video.count, 2);
    EXPECT_EQ(claimed.count, 1);
    EXPECT_TRUE(Queued("ServerRewardVideoData"));
}

TEST_F(Facade, SaveAllQueuesSeventeenKinds) {
    user->SaveAll();
    user->SaveAll();
    EXPECT_EQ(QueuedCount(), 17u);
    for (const char* left : {"ServerTaskData", "ServerActivityGiftData", "ServerTrailData"}) EXPECT_FALSE(Queued(left));
    user->SaveEquipData();
    EXPECT_EQ(QueuedCount(), 17u);
}

TEST_F(Facade, GetDataShowsThePropertiesAndTheInterstitialTime) {
    user->level(5);
    user->moneys()[2] = 40;
    const auto j = nlohmann::json::parse(user->GetData());
    EXPECT_EQ(j["level"], 5);
    EXPECT_EQ(j["moneys"]["2"], 40);
    EXPECT_EQ(j["cards"]["EveryDay"]["endTime"], -1);
    EXPECT_EQ(j["LastInterstitialTime"], 0);
    EXPECT_TRUE(j.contains("TaskData"));
}

TEST_F(Facade, WithoutRecordsPropertiesReadEmptyAndWritesAreDropped) {
    store->ClearData();
    EXPECT_EQ(user->level(), 0);
    EXPECT_TRUE(user->moneys().empty());
    user->moneys()[1] = 5;
    EXPECT_TRUE(user->moneys().empty());  // a scratch map, not kept
    user->level(4);
    user->AddMoney(2, 10, ItemTransactionPlacement::gm);
    EXPECT_EQ(QueuedCount(), 0u);
}

}  // namespace
}  // namespace playertest
