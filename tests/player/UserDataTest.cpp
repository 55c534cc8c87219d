// The facade: every assignment stores its field and queues its record, reads always see the
// current record, the five properties with a step after the save, and the saves of many kinds.
#include <filesystem>
#include <regex>

#include "engine/Files.h"
#include "engine/SourceDir.h"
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

TEST_F(Facade, TheRulesReachTheConfigurationEventsAndScreensOfTheirServices) {
    UserDataServices services = user->Services();
    services.config = [this] { return config.get(); };
    services.events = [this] { return bus; };
    TestUserData own(services);
    // Later instances take over ConfigManager::Instance and EventManager::Instance; the facade
    // keeps to its services.
    ConfigManager later;
    ASSERT_TRUE(later.LoadConfigText(R"({"MoneyConfig":[{"id":2}]})"));
    auto* laterBus = engine::GameObject::Create("LaterBus")->AddComponent<EventManager>();
    ASSERT_EQ(ConfigManager::Instance(), &later);
    ASSERT_EQ(EventManager::Instance(), laterBus);

    EXPECT_EQ(own.StageCount(), 10);
    EventCounter ours(bus->MoneyChanged), theirs(laterBus->MoneyChanged);
    own.AddMoney(2, 5, ItemTransactionPlacement::gm);
    EXPECT_EQ(ours.count, 1);
    EXPECT_EQ(theirs.count, 0);
    own.BuyActivityGift(4);
    EXPECT_EQ(screens, std::vector<std::string>{"UICommonReward: " + Utils::GetLanguage("UICommonReward1")});
}

// The rules reach the screen manager, the configuration and the event bus only through the
// facade's services (UserData.cpp resolves them); records and the configuration's game state
// are made before any facade exists.
TEST(PlayerLayer, OnlyTheFacadeResolvesItsServices) {
    namespace fs = std::filesystem;
    const std::regex helper(R"(ConfigManager\s*\*\s*Config\s*\(\s*\)\s*\{)");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(engine::SourceDir()) / "player")) {
        const std::string name = entry.path().filename().string();
        const std::string text = engine::Files::ReadAllText(entry.path()).value_or("");
        ++files;
        if (name == "UserData.cpp") continue;
        EXPECT_EQ(text.find("UIManager::"), std::string::npos) << name;
        EXPECT_EQ(text.find("EventManager::Instance()"), std::string::npos) << name;
        if (name != "GameConfigState.cpp" && name != "ServerRecords.cpp") {
            EXPECT_EQ(text.find("ConfigManager::Instance()"), std::string::npos) << name;
        }
        EXPECT_FALSE(std::regex_search(text, helper)) << name << " defines its own Config() helper";
    }
    EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace playertest
