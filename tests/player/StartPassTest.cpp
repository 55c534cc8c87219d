// The start-of-game pass: the legacy save moved into the records (and surviving a kill right
// after), stage and talent progress fitted to the configuration, manor times, the event step,
// the starter equipment catch-up and the daily refresh.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// Init is the pass under test. Tests put state in place first, call Init, and compare; the Tick
// here keeps set-up writes out of their queue checks.
class StartPass : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Tick();
    }
    // Stores the raw text under the legacy key, which is what Init looks for when it decides
    // whether to migrate.
    static void SetLegacy(const std::string& text) {
        engine::PlayerPrefs::SetString(UserData::LegacyDataKey, text);
        engine::PlayerPrefs::Save();
    }
};

// The text is deliberately partial: it has no cards and no luckyStatus, and talentLv names Atk
// alone. That lets the test below tell loaded values from constructed ones. Its single piece has
// id 3, leaving 1 and 2 free.
constexpr const char* kLegacy = R"({"level":7,"wave":2,"challengeLevel":3,"battleTimeScale":1.5,"passRewardId":4,
    "talentExp":30,"talentStage":2,"talentLv":{"Atk":3},"tutorial":[1,2],"playedStage":[1,2,10001],
    "moneys":{"2":500,"6":40},"FacilityUpgradeUseUniShard":false,"vibrateOpen":false,
    "equipDatas":{"3":{"id":3,"equipId":11,"level":4,"tier":1,"quality":2,"qualityLv":0,"S":false}},
    "dressedEquips":{"Weapon":3},"skins":[1,100],"dressedSkins":{"Suit":1},"luckyCredits":12,
    "LevelAttemptCount":{"7":5},"passStatus":{"1":[1,2]},"gift3D":{"2":1},"gift3DStatus":{"2":1},
    "lastLoginTime":1700000000,"powerElapsedTime":9})";

TEST_F(StartPass, TheLegacySaveMovesIntoTheRecordsAndSurvivesAKill) {
    SetLegacy(kLegacy);
    user->Init();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(UserData::LegacyDataKey));
    // The backup holds the legacy text unchanged, character for character, not a re-serialized
    // copy.
    EXPECT_EQ(engine::PlayerPrefs::GetString(UserData::LegacyBackupKey), kLegacy);
    // Killed before any tick: the records were written before "data" went.
    Restart();
    // The key must still be gone after the restart, or the next Init would migrate again over
    // newer progress.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(UserData::LegacyDataKey));
    EXPECT_EQ(user->level(), 7);
    EXPECT_EQ(user->challengeLevel(), 3);
    EXPECT_FLOAT_EQ(user->battleTimeScale(), 1.5f);
    EXPECT_EQ(user->passRewardId(), 4);
    EXPECT_EQ(user->GetMoneyNum(2), 500);
    EXPECT_EQ(user->GetMoneyNum(6), 40);
    EXPECT_FALSE(user->FacilityUpgradeUseUniShard());
    // The legacy pieces replace the starter one.
    ASSERT_EQ(user->equipDatas().size(), 1u);
    EXPECT_EQ(user->equipDatas().at(3).level, 4);
    EXPECT_EQ(user->dressedEquips().at(EquipPart::Weapon), 3);
    EXPECT_EQ(user->skins(), (IntList{1, 100}));
    EXPECT_EQ(user->luckyCredits(), 12);
    EXPECT_EQ(user->luckyStatus(), -1);  // absent from the legacy text
    EXPECT_EQ(user->GetLevelAttemptCount(7), 5);
    EXPECT_EQ(user->passStatus().at(1), (IntList{1, 2}));
    ASSERT_TRUE(user->cards().contains(PrivilegeCardType::EveryDay));  // absent: the constructed card
    // talentLv merges into the constructed map.
    EXPECT_EQ(user->talentLv().size(), 3u);
    EXPECT_EQ(user->talentLv().at(TalentType::Atk), 3);
    EXPECT_EQ(user->talentLv().at(TalentType::Hp), 0);
    // The later steps, queued but not yet written when killed, run again: level 7 is past the
    // equipment unlock, so tutorial 6 and a starter piece under the smallest free id.
    EXPECT_EQ(user->tutorial(), (IntList{1, 2}));
    // This second pass finds no legacy key, so it just repeats the later steps. The new piece gets
    // id 1 because 3 is the only id in use.
    user->Init();
    EXPECT_EQ(user->tutorial(), (IntList{1, 2, 6}));
    EXPECT_EQ(user->equipDatas().at(1).equipId, 11);
    EXPECT_EQ(user->level(), 7);
}

TEST_F(StartPass, AFailedWriteKeepsTheLegacySave) {
    SetLegacy(kLegacy);
    // Makes the store's writes fail. Init may drop the legacy key only after the records are
    // written, since that text is then the sole copy of the progress.
    flushWorks = false;
    user->Init();
    EXPECT_EQ(engine::PlayerPrefs::GetString(UserData::LegacyDataKey), kLegacy);
    // The process ends with its writes unfinished. Writing works again from the next line on, so
    // the reopened store shows the constructed level 1 until Init finds the kept text.
    Kill();
    flushWorks = true;
    OpenStore();
    EXPECT_EQ(user->level(), 1);  // nothing reached the files
    user->Init();
    EXPECT_EQ(user->level(), 7);  // migrated at the next start
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(UserData::LegacyDataKey));
}

TEST_F(StartPass, AnUnreadableLegacySaveIsKeptAndThePassGoesOn) {
    // Four ways to fail: text that is not JSON, a JSON null, an array in place of an object, and
    // an object whose level has the wrong type.
    for (const char* bad : {"not json", "null", "[1,2]", R"({"level":"high"})"}) {
        SetLegacy(bad);
        user->stageRewardDoubleCount(0);
        // Without a last refresh time the daily refresh is due again. Clearing it, and zeroing the
        // counter above, lets each round prove that the refresh ran; otherwise the first round's
        // result would carry over.
        store->GetData<ServerAccountData>()->lastRefreshTime.reset();
        user->Init();
        EXPECT_EQ(engine::PlayerPrefs::GetString(UserData::LegacyDataKey), bad);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(UserData::LegacyBackupKey));
        EXPECT_EQ(user->level(), 1);
        EXPECT_EQ(user->stageRewardDoubleCount(), 2) << bad;  // the daily refresh still ran
    }
}

TEST_F(StartPass, SaveOtherLoadsALegacyObject) {
    // A null field is treated as absent, not as an error: cards keeps its constructed card, and
    // moneys ends up empty.
    auto old = OldUserData::Parse(R"({"level":3,"cards":null,"moneys":null,"talentLv":{"WallHp":2}})");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->cards.size(), 1u);
    EXPECT_TRUE(old->moneys.empty());
    user->SaveOther(*old);
    EXPECT_EQ(user->level(), 3);
    // SetUp emptied the queue, so all 17 saves come from SaveOther. The number changes when
    // SaveOther starts or stops writing a record.
    EXPECT_EQ(QueuedCount(), 17u);
    EXPECT_EQ(user->talentLv().at(TalentType::WallHp), 2);
}

TEST_F(StartPass, StageProgressFitsTheStageCount) {
    struct Case {
        int stages, level, hidden, level2, hidden2;
    };
    // A level above the count is cut to it and marked cleared (205 of 200 gives 200 and 1). A
    // cleared stage that is no longer last moves on, so 200 with hidden 1 becomes 201 with 0 when
    // there are 210. The other two cases already fit.
    for (const Case c : {Case{200, 205, 0, 200, 1}, Case{200, 200, 1, 200, 1}, Case{210, 200, 1, 201, 0},
                         Case{210, 12, 0, 12, 0}}) {
        LoadConfig(c.stages);
        OpenStore();
        user->level(c.level);
        user->hiddenLevel(c.hidden);
        // These levels are past the equipment unlock. With tutorial 6 finished, Init's starter
        // piece catch-up has nothing to add, and the case is about stage progress alone.
        user->FinishTutorial(6);
        user->Init();
        EXPECT_EQ(user->level(), c.level2) << c.stages << " " << c.level;
        EXPECT_EQ(user->hiddenLevel(), c.hidden2) << c.stages << " " << c.level;
    }
}

TEST_F(StartPass, TalentStagesFitTheConfiguration) {
    struct Case {
        int stage;
        std::vector<std::pair<TalentType, int>> levels;
        int stage2;
        std::vector<int> levels2;
    };
    // Stage 5 is cut to 3, and all levels become 15. At stage 2, levels 10, 12 and 10 complete the
    // stage, so it moves to 3 with zeros; a single 9 holds it back. An empty map at stage 1 moves
    // to 2 and stays empty, and stage 3 with Atk 4 is left as it is.
    const std::vector<Case> cases = {
        {5, {{TalentType::WallHp, 1}, {TalentType::Atk, 2}, {TalentType::Hp, 3}}, 3, {15, 15, 15}},
        {2, {{TalentType::WallHp, 10}, {TalentType::Atk, 12}, {TalentType::Hp, 10}}, 3, {0, 0, 0}},
        {2, {{TalentType::WallHp, 10}, {TalentType::Atk, 9}, {TalentType::Hp, 10}}, 2, {10, 9, 10}},
        {1, {}, 2, {}},
        {3, {{TalentType::Atk, 4}}, 3, {4}},
    };
    for (const auto& c : cases) {
        OpenStore();
        TalentLevelMap map;
        for (auto [type, lv] : c.levels) map[type] = lv;
        user->talentLv(map);
        user->talentStage(c.stage);
        user->Init();
        EXPECT_EQ(user->talentStage(), c.stage2) << c.stage;
        std::vector<int> got;
        // Collects in the map's own iteration order, so levels2 must be listed in that order too.
        for (auto [type, lv] : user->talentLv()) got.push_back(lv);
        EXPECT_EQ(got, c.levels2) << c.stage;
        EXPECT_TRUE(Queued("ServerTalentData"));
    }
}

TEST_F(StartPass, ManorTimesAreRepaired) {
    struct Case {
        int time, gem, time2, gem2;
    };
    // 0 is not a valid time and -1 stands for a closed clock. A gold time of 0 becomes -1, and a
    // gem time of 0 takes the gold clock's value: 500 and 0 give 500 twice. A gem time already
    // set, like 700, is kept.
    for (const Case c : {Case{0, 0, -1, -1}, Case{500, 0, 500, 500}, Case{0, 700, -1, 700}, Case{-1, -1, -1, -1}}) {
        user->talentManorRewardTime(c.time);
        user->talentManorRewardGemTime(c.gem);
        user->Init();
        EXPECT_EQ(user->talentManorRewardTime(), c.time2);
        EXPECT_EQ(user->talentManorRewardGemTime(), c.gem2);
    }
}

TEST_F(StartPass, TheLimitedTimeEventStep) {
    GameLanuch::diceActivityConfig.Open = true;
    user->luckyStatus(0);
    user->Init();
    EXPECT_EQ(user->DiceOpenStatus(), 1);
    EXPECT_EQ(user->DiceFinishTime(), 1'798'243'200 + 5 * 86400);  // today's midnight + five days
    EXPECT_EQ(user->luckyStatus(), 0);
    EXPECT_TRUE(user->eventCalls.empty());
    // The event is open by now, so the pass checks it instead of opening it anew; a fresh opening
    // would push the finish time back.
    user->Init();
    EXPECT_EQ(user->eventCalls, (std::vector<std::string>{"CheckLimitedTimeActivity"}));

    GameLanuch::diceActivityConfig.Open = false;
    user->eventCalls.clear();
    // With the switch off, both statuses go to -1 and the lucky spin calls follow in this order.
    // The list was cleared above, so it shows this pass alone.
    user->Init();
    EXPECT_EQ(user->luckyStatus(), -1);
    EXPECT_EQ(user->DiceOpenStatus(), -1);
    EXPECT_EQ(user->eventCalls, (std::vector<std::string>{"OpenLuckySpin", "UpdateLuckySpin"}));
}

TEST_F(StartPass, StarterEquipmentIsCaughtUpPastItsUnlock) {
    // Level 4 is still before the unlock and 5 is past it. Tutorial 6 is the mark that the piece
    // was given, which is why the third Init adds nothing.
    user->level(4);
    user->Init();
    EXPECT_FALSE(user->CheckTutorial(6));
    EXPECT_EQ(user->equipDatas().size(), 1u);
    user->level(5);
    user->Init();
    EXPECT_TRUE(user->CheckTutorial(6));
    ASSERT_EQ(user->equipDatas().size(), 2u);
    EXPECT_EQ(user->equipDatas().at(2).equipId, 11);
    user->Init();
    EXPECT_EQ(user->equipDatas().size(), 2u);
}

TEST_F(StartPass, TheRefreshRunsAndTheInterstitialClockStarts) {
    user->Init();
    // Starting the clock here keeps the ad cooldown from being over right at launch; the value is
    // in seconds, while kNoon is in milliseconds.
    EXPECT_EQ(user->LastInterstitialTime, static_cast<int32_t>(kNoon / 1000));
    EXPECT_EQ(user->tasks, (std::vector<std::pair<TaskType, int32_t>>{{TaskType::Login, 1}}));
    EXPECT_TRUE(store->GetData<ServerAccountData>()->lastRefreshTime.has_value());
}

}  // namespace
}  // namespace playertest
