// Linking a platform account that already owns another server account: the other account's
// saves, the decision (by weight or by the configurator, once), the server merge, and what
// each outcome leaves behind locally; including a merge request that fails.
#ifdef KEEPLINE_HAS_SERVER

#include "engine/Files.h"
#include "tests/online/SignInFixture.h"

namespace signintest {
namespace {

// Each test begins with two server accounts: the other one owns the e-mail and a stage record at
// level 99, while this device is signed in as me_ with level 5 on disk. LogIn then tries to link
// that same e-mail, which runs into the other account and brings up the decision preset in
// config_->choice. The outcome shows in the user id, the stage level, the reload flag and the
// requests sent.
class AccountMergeTest : public SignInTest {
protected:
    // The other account: signed in by e-mail, with a saved stage record at level 99.
    void SetUp() override {
        SignInTest::SetUp();
        otherToken_ = OtherAccount();
        otherUser_ = UserOf(otherToken_);
        // The e-mail must belong to the other account before LogIn runs, or there would be no
        // conflict to decide.
        Raw("POST", "/v2/account/link/email", {{"email", "other@example.com"}, {"password", "other-pass-1"}}, otherToken_);
        SaveFor(otherToken_, "FixtureStageData", {{"level", 99}, {"name", "theirs"}});
        Start({ELoginType::Email});
        me_ = nakama_->UserId();
        manager_->GetData<FixtureStageData>()->level = 5;
        manager_->GetData<FixtureStageData>()->Save();
        // Flushed now because the file's raw text becomes the snapshot that later checks compare
        // with.
        manager_->SavePendingData();
        localStage_ = engine::Files::ReadAllText(FileOf("FixtureStageData")).value_or("");
        manager_->SetEmailCredentials("other@example.com", "other-pass-1");
    }
    // True after either kind of merge, false when the merge request fails or the decision is
    // Cancel.
    bool LogIn() { return Await(manager_->LogIn(ELoginType::Email)); }

    std::string otherToken_, otherUser_, me_, localStage_;
};

TEST_F(AccountMergeTest, KeepCurrentMergesTheOtherAccountIntoThisOne) {
    config_->choice = AccountMergeOption::KeepCurrent;
    engine::LogCapture log;
    EXPECT_TRUE(LogIn());
    ASSERT_EQ(config_->popups, 1);  // weight 0: the configurator decides
    ASSERT_EQ(config_->seen.size(), 1u);
    // The configurator is shown the other account's records, hence 99 and not the local 5.
    EXPECT_EQ(std::static_pointer_cast<FixtureStageData>(config_->seen[0])->level, 99);
    EXPECT_TRUE(log.Contains("NakamaServer Link Result: AnotherAccountAlreadyExists"));
    EXPECT_TRUE(log.Contains("Merge conflict score: 0"));
    EXPECT_EQ(nakama_->UserId(), me_);
    EXPECT_EQ(manager_->GetData<FixtureStageData>()->level, 5);
    EXPECT_FALSE(NakamaManager::ReloadingGame);
    EXPECT_EQ(config_->reloads, 0);
    EXPECT_TRUE(Provider<EmailPasswordAuthProvider>()->IsLinked());
    EXPECT_EQ(events_, std::vector<std::string>{"log_in"});
    // The e-mail now signs in to this account; the other one is gone.
    auto again = Await(Provider<EmailPasswordAuthProvider>()->Authenticate());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetSession()->UserId(), me_);
    // The capture began before LogIn, so this covers both the linking and the second sign-in with
    // the password.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("other-pass-1"), std::string::npos) << line.text;
}

TEST_F(AccountMergeTest, KeepOtherSwitchesTheSessionReplacesLocalDataAndReloads) {
    config_->choice = AccountMergeOption::KeepOther;
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(nakama_->UserId(), otherUser_);
    // The stored token is checked apart from the live session: a switch in memory alone would
    // leave the old account's token behind.
    EXPECT_EQ(UserOf(engine::SecureStore::GetString(nakama_->TokenKey())), otherUser_);
    EXPECT_TRUE(NakamaManager::ReloadingGame);
    EXPECT_EQ(config_->reloads, 1);
    const auto file = engine::Files::ReadAllText(FileOf("FixtureStageData"));
    ASSERT_TRUE(file);
    EXPECT_NE(*file, localStage_);
    // Decoded into a new record, so the 99 can only come from the file and not from the manager's
    // live object.
    auto fresh = std::make_shared<FixtureStageData>();
    fresh->ReadJson(nlohmann::ordered_json::parse(*engine::Base64::Decode(*file)));
    EXPECT_EQ(fresh->level, 99);
}

TEST_F(AccountMergeTest, FailedMergeRequestLeavesLocalDataAndTheSessionAsTheyWere) {
    // Both choices run in one fixture, so the second pass also relies on the first having left the
    // e-mail unlinked and the session unchanged.
    for (AccountMergeOption choice : {AccountMergeOption::KeepOther, AccountMergeOption::KeepCurrent}) {
        config_->choice = choice;
        wire_->Fail("/v2/account/merge");
        engine::LogCapture log;
        EXPECT_FALSE(LogIn());
        EXPECT_TRUE(log.Contains("Can't merge accounts. Decision was " + ToString(choice) + " Error: Internal error."));
        EXPECT_EQ(nakama_->UserId(), me_);
        EXPECT_EQ(UserOf(engine::SecureStore::GetString(nakama_->TokenKey())), me_);
        EXPECT_FALSE(NakamaManager::ReloadingGame);
        EXPECT_EQ(config_->reloads, 0);
        EXPECT_EQ(engine::Files::ReadAllText(FileOf("FixtureStageData")).value_or(""), localStage_);
        ASSERT_TRUE(manager_->GetData<FixtureStageData>());
        EXPECT_EQ(manager_->GetData<FixtureStageData>()->level, 5);
        EXPECT_FALSE(Provider<EmailPasswordAuthProvider>()->IsLinked());
        EXPECT_TRUE(events_.empty());
    }
}

TEST_F(AccountMergeTest, CancelledDecisionUnlinksAndKeepsEverything) {
    config_->choice = AccountMergeOption::Cancel;
    EXPECT_FALSE(LogIn());
    // Cancelling sends no merge request, just one unlink for the e-mail.
    EXPECT_EQ(wire_->SentTo("/v2/account/merge").size(), 0u);
    EXPECT_EQ(wire_->SentTo("/v2/account/unlink/email").size(), 1u);
    EXPECT_EQ(nakama_->UserId(), me_);
    EXPECT_FALSE(NakamaManager::ReloadingGame);
}

TEST_F(AccountMergeTest, TheFirstAnswerIsTheDecision) {
    config_->choice = AccountMergeOption::KeepCurrent;
    // Were the second answer to count, the user id would be otherUser_ and the reload flag would
    // be set.
    config_->answerTwice = true;  // then KeepOther
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(nakama_->UserId(), me_);
    EXPECT_FALSE(NakamaManager::ReloadingGame);
    EXPECT_EQ(config_->reloads, 0);
}

TEST_F(AccountMergeTest, OtherAccountWithoutSavesGivesAnEmptyListToTheConfigurator) {
    // A third account on its own device id, for which nothing is saved.
    const std::string empty = OtherAccount("other-device-0000002");
    Raw("POST", "/v2/account/link/email", {{"email", "empty@example.com"}, {"password", "other-pass-2"}}, empty);
    manager_->SetEmailCredentials("empty@example.com", "other-pass-2");
    config_->choice = AccountMergeOption::KeepCurrent;
    // A placeholder that the configurator's list must replace: if it were never handed over, seen
    // would still hold one entry and the emptiness check would fail.
    config_->seen.push_back(nullptr);
    engine::LogCapture log;
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(config_->popups, 1);
    EXPECT_TRUE(config_->seen.empty());
    EXPECT_TRUE(log.Contains("Merge conflict score: 0"));
}

// --- the decision by weight ---

class MergeDecisionTest : public SignInTest {};

TEST_F(MergeDecisionTest, WeightAgainstTheBound) {
    Start();
    struct Case {
        int32_t bound;
        int32_t weight;
        std::optional<AccountMergeOption> automatic;  // none: the configurator decides
    };
    // The decision is automatic once the weight's magnitude reaches the bound, and its sign picks
    // the side. With bound 10, weight 10 keeps the current account and -11 the other one; with
    // bound INT32_MAX, 5 falls short and the configurator is asked. Weight 0 at bound 0 counts as
    // reached and keeps the current account.
    const Case cases[] = {
        {INT32_MAX, 5, std::nullopt},
        {INT32_MAX, -5, std::nullopt},
        {INT32_MAX, INT32_MAX, AccountMergeOption::KeepCurrent},
        {INT32_MAX, -INT32_MAX, AccountMergeOption::KeepOther},
        {INT32_MAX, INT32_MIN, std::nullopt},  // |INT32_MIN| stays negative
        {10, 10, AccountMergeOption::KeepCurrent},
        {10, -11, AccountMergeOption::KeepOther},
        {0, 0, AccountMergeOption::KeepCurrent},
    };
    for (const Case& c : cases) {
        manager_->_maxMergeConflictWeight = c.bound;
        auto other = std::make_shared<FixtureWeightData>();
        other->weight = c.weight;
        std::vector<std::shared_ptr<ServerBaseData>> records{other};
        config_->popups = 0;
        // No row expects Cancel automatically, so seeing it means the configurator answered.
        config_->choice = AccountMergeOption::Cancel;
        std::optional<AccountMergeOption> decided;
        manager_->OnMergeConflict("other", &records, [&](AccountMergeOption o) { decided = o; });
        // Checked straight after the call, so the callback has to run before OnMergeConflict
        // returns.
        ASSERT_TRUE(decided);
        EXPECT_EQ(*decided, c.automatic.value_or(AccountMergeOption::Cancel)) << c.bound << " " << c.weight;
        EXPECT_EQ(config_->popups, c.automatic ? 0 : 1) << c.bound << " " << c.weight;
    }
    std::optional<AccountMergeOption> decided;
    // The bound is still 0 from the last row; a null list gives the same answer as weight 0 did
    // there.
    manager_->OnMergeConflict("other", nullptr, [&](AccountMergeOption o) { decided = o; });
    EXPECT_EQ(decided, AccountMergeOption::KeepCurrent);
}

}  // namespace
}  // namespace signintest

#endif
