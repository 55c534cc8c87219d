// The backend sample app against the local game server: its counters and their saves, the
// start button, the leaderboard list with the local player placed in it, the profile it sends,
// and the account-choice popup of a merge conflict.
#ifdef KEEPLINE_HAS_SERVER

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ui/UITest.h"
#include "tests/online/SignInFixture.h"
#include "tools/sample/ExampleSaveSystem.h"
#include "tools/sample/ExampleScreens.h"
#include "tools/sample/NakamaLeaderboardManager.h"

namespace signintest {
namespace {

class SampleAppTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        app_ = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        NakamaLeaderboardManager::ResetInstance();
    }
    void TearDown() override {
        NotConnectedScreen::StartServer = nullptr;
        NakamaLeaderboardManager::ResetInstance();
        app_.reset();
        SignInTest::TearDown();
    }
    void StartSample() {
        manager_ = NakamaManager::Create(nakama_);
        manager_->_AndroidSupportedProviders = {ELoginType::Email};
        bool started = false;
        manager_->StartServer(std::make_shared<ExampleCloudDataConfig>(), [&] { started = true; });
        ASSERT_TRUE(PumpUntil([&] { return started; }));
    }
    static NakamaHttp::PlayerData Row(const std::string& user, int32_t points) {
        NakamaHttp::PlayerData row;
        row.UserId = user;
        row.DisplayName = user;
        row.Points = points;
        return row;
    }
    std::unique_ptr<engine::Application> app_;
};

TEST_F(SampleAppTest, CountersNeverGoBelowZeroAndEveryChangeIsQueued) {
    StartSample();
    EXPECT_EQ(ExampleSaveSystem::GetCurrentSoft(), 0);
    ConnectedScreen screen;
    screen.OnSoftMinus();
    EXPECT_EQ(ExampleSaveSystem::GetCurrentSoft(), 0);
    EXPECT_TRUE(manager_->GetDataManager()->DataToSave().count("CurrenciesSaveData"));
    ExampleSaveSystem::SetCurrentLevel(5);
    manager_->SavePendingData();
    screen.OnLevelPlus();
    EXPECT_EQ(ExampleSaveSystem::GetCurrentLevel(), 6);
    EXPECT_TRUE(manager_->GetDataManager()->DataToSave().count("LevelSaveData"));
}

TEST_F(SampleAppTest, BeforeTheDataIsLoadedTheRecordsAreNoneAndTheCountersZero) {
    EXPECT_EQ(ExampleSaveSystem::LevelData(), nullptr);
    EXPECT_EQ(ExampleSaveSystem::GetCurrentLevel(), 0);
    ExampleSaveSystem::SetCurrentSoft(3);  // nothing to store into
    EXPECT_EQ(ExampleSaveSystem::GetCurrentSoft(), 0);
}

TEST_F(SampleAppTest, PressingStartTwiceStartsTheServerOnce) {
    int starts = 0;
    NotConnectedScreen::StartServer = [&](std::function<void()>) { ++starts; };
    ExampleMainCanvas::Build();
    ASSERT_TRUE(engine::UITest::Click("SampleCanvas/NotConnectedScreen/Start"));
    ASSERT_TRUE(engine::UITest::Click("SampleCanvas/NotConnectedScreen/Start"));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(ExampleMainCanvas::Instance()->NotConnected()->loading);
}

TEST_F(SampleAppTest, ConnectedScreenShowsTheCountersAndOnlyTheOfferedSignIns) {
    StartSample();
    ExampleMainCanvas::Build();
    ExampleMainCanvas::Instance()->NotConnected()->OnNakamaComplete();
    app_->StepSeconds(0.02);
    ASSERT_TRUE(engine::UITest::Click("SampleCanvas/ConnectedScreen/Body/Soft/Plus"));
    app_->StepSeconds(0.02);
    const std::string dump = engine::UITest::Dump();
    EXPECT_NE(dump.find("text=\"Soft 1\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"Not logged in\""), std::string::npos);
    EXPECT_NE(dump.find("text=\"User ID : " + nakama_->UserId() + "\""), std::string::npos);
    EXPECT_NE(dump.find("LoginRoot/LoginEmail active=1"), std::string::npos);
    EXPECT_NE(dump.find("LoginRoot/LoginApple active=0"), std::string::npos);
    EXPECT_NE(dump.find("LoggedInRoot active=0"), std::string::npos);
}

TEST_F(SampleAppTest, DisplayNameIsDrawnAnewUntilStored) {
    auto board = NakamaLeaderboardManager::Instance();
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) names.insert(board->DisplayName());
    EXPECT_GT(names.size(), 1u);
    for (const auto& n : names) EXPECT_EQ(n.rfind("player", 0), 0u) << n;
    board->SetDisplayName("Rook");
    EXPECT_EQ(board->DisplayName(), "Rook");
}

TEST_F(SampleAppTest, LocalPlayerGoesAboveTheRowsItTiesWithAndItsServerRowGoes) {
    StartSample();
    auto board = NakamaLeaderboardManager::Instance();
    board->SetDisplayName("me");
    const std::string me = nakama_->UserId();
    board->_topRecords = {Row("a", 50), Row("b", 30), Row(me, 20), Row("c", 30), Row("d", 10)};
    struct Case {
        int32_t score;
        std::string expected;
    };
    for (const Case& c : {Case{30, "0 50 a\n1 30 me\n2 30 b\n3 30 c\n4 10 d\n"}, Case{0, "0 50 a\n1 30 b\n2 30 c\n3 10 d\n"},
                          Case{5, "0 50 a\n1 30 b\n2 30 c\n3 10 d\n4 5 me\n"}}) {
        board->SetScore(c.score);
        EXPECT_EQ(board->LeaderboardText(), c.expected) << c.score;
    }
}

TEST_F(SampleAppTest, ScoreZeroIsNotSentAndTheProfileCarriesEmptyAvatarAndFrame) {
    StartSample();
    auto board = NakamaLeaderboardManager::Instance();
    board->SetDisplayName("Rook");
    board->SetScore(0);
    board->Refresh();
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(wire_->SentTo("/v2/leaderboard/record/write").empty());
    board->SetScore(3);
    board->SendLeaderboardScore();
    // The score write and the profile the refresh found missing both go out, however slow the machine.
    ASSERT_TRUE(PumpUntil([&] {
        return !wire_->SentTo("/v2/leaderboard/record/write").empty() && !wire_->SentTo("/v2/player_profile/update").empty();
    }));
    EXPECT_EQ(wire_->SentTo("/v2/leaderboard/record/write").size(), 1u);
    const auto profile = wire_->SentTo("/v2/player_profile/update");
    const auto body = nlohmann::json::parse(profile.back().body);
    EXPECT_EQ(body["display_name"], "Rook");
    EXPECT_EQ(body["avatar_id"], "");
    EXPECT_EQ(body["frame_id"], "");
    EXPECT_TRUE(body["badge_ids"].is_array() && body["badge_ids"].empty());
}

TEST_F(SampleAppTest, AccountChoiceShowsBothAccountsAndKeepNewAnswersKeepOtherOnce) {
    StartSample();
    ExampleMainCanvas::Build();
    ExampleSaveSystem::SetCurrentLevel(4);
    auto level = std::make_shared<LevelSaveData>();
    level->level = 12;
    std::vector<AccountMergeOption> answers;
    ExampleCloudDataConfig config;
    config.OpenCloudSaveSelectAccountPopUp({level}, [&](AccountMergeOption o) { answers.push_back(o); });
    app_->StepSeconds(0.02);
    const std::string dump = engine::UITest::Dump();
    EXPECT_NE(dump.find("CurrentAccount/Item0/Text active=1 text=\"Level 4\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("OtherAccount/Item0/Text active=1 text=\"Level 12\""), std::string::npos);
    EXPECT_NE(dump.find("OtherAccount/Item1/Text active=1 text=\"Soft 0\""), std::string::npos);
    ASSERT_TRUE(engine::UITest::Click("SampleCanvas/AccountPopup/OtherAccount/Keep"));
    EXPECT_EQ(answers, std::vector<AccountMergeOption>{AccountMergeOption::KeepOther});
    EXPECT_FALSE(ExampleMainCanvas::Instance()->AccountPopup()->gameObject()->activeSelf());
    ExampleMainCanvas::Instance()->AccountPopup()->OnKeepNewClicked();
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace signintest

#endif
