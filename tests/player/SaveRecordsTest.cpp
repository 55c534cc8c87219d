// The twenty save records: a new player's values, their exact JSON, the populate-with-replace
// reading of stored objects, null collections, the registration order and the merge choice.
#include <map>
#include <set>

#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using Json = ServerBaseData::Json;

// Records are looked at in three states: as constructed, after Init has given them a new player's
// values, and after ReadJson has filled them from stored text. Some tests build records directly
// and compare their text; others go through the fixture's store, where a kind without a file is
// created and queued and a kind with a file is just loaded. Later starts read this text, so a
// changed member name or key form changes what existing saves mean.
class SaveRecords : public PlayerFixture {};

TEST_F(SaveRecords, ANewPlayerGetsTheStartValuesAndEveryRecordIsQueued) {
    // No kind has a file yet, so all twenty are newly made and wait for their first write.
    EXPECT_EQ(QueuedCount(), 20u);
    EXPECT_EQ(user->level(), 1);
    EXPECT_EQ(user->challengeLevel(), 1);
    EXPECT_EQ(user->passRewardId(), 1);
    EXPECT_EQ(user->talentStage(), 1);
    EXPECT_EQ(user->talentManorRewardTime(), -1);  // no manor level without experience
    EXPECT_FALSE(user->vibrateOpen());
    EXPECT_TRUE(user->musicOpen());
    EXPECT_TRUE(user->soundOpen());
    EXPECT_FLOAT_EQ(user->battleTimeScale(), 1.0f);
    EXPECT_EQ(user->battleSpeedRemainCount(), 1);
    EXPECT_EQ(user->luckyStatus(), -1);
    EXPECT_EQ(user->DiceOpenStatus(), -1);
    EXPECT_EQ(user->TrailTheme(), 1);
    EXPECT_EQ(user->TrailRemainPlayTimes(), 3);
    ASSERT_EQ(user->cards().size(), 1u);
    EXPECT_EQ(user->cards().at(PrivilegeCardType::EveryDay).endTime, -1);
    EXPECT_EQ(user->skins(), (IntList{1, 100, 101, 201, 301, 701}));
    EXPECT_EQ(user->dressedSkins().size(), 5u);
    EXPECT_EQ(user->dressedSkins().at(SkinPos::Face), 701);
    // The starter comes from the template row 1102, but it is stored under its own id 1; 11 is the
    // equipId of that row.
    ASSERT_EQ(user->equipDatas().size(), 1u);
    const EquipData& starter = user->equipDatas().at(1);
    EXPECT_EQ(starter.id, 1);
    EXPECT_EQ(starter.equipId, 11);
    EXPECT_TRUE(starter.S);
    EXPECT_TRUE(user->dressedEquips().empty());
    EXPECT_TRUE(user->ExchangeStoreBuyData().empty());
    EXPECT_TRUE(user->TaskData().empty());

    const std::string name = user->UserName();
    // The prefix of six letters is followed by six characters drawn from ServerAccountData::chars.
    ASSERT_EQ(name.size(), 12u);
    EXPECT_EQ(name.substr(0, 6), "Player");
    for (char c : name.substr(6)) EXPECT_NE(std::string(ServerAccountData::chars).find(c), std::string::npos);
    // The profile is sent once for a new player, with the head and frame ids as text.
    EXPECT_EQ(profiles, (std::vector<Profile>{{name, "1", "1"}}));
}

TEST_F(SaveRecords, ConstructedRecordsWriteEveryMemberWithTheirKeyForms) {
    // The comparison is on exact text, so member order, number forms such as 1.0 and enum keys
    // written by name all count. A userName without a value is written as null, not left out.
    EXPECT_EQ(ServerAccountData().ToJsonText(),
              R"({"userHeadId":1,"userFrameId":1,"userName":null,"playDays":1,"lastRefreshTime":null,)"
              R"("headRedViewedDic":{"1":true},"frameRedViewedDic":{"1":true},"announcementRewardClaimed":false,)"
              R"("announcementShowToday":false})");
    EXPECT_EQ(ServerTalentData().ToJsonText(),
              R"({"talentExp":0,"talentRewardMaxExp":0,"talentStage":1,"talentManorRewardTime":-1,)"
              R"("talentManorRewardGemTime":-1,"talentLv":{"WallHp":0,"Atk":0,"Hp":0}})");
    EXPECT_EQ(ServerPurchaseData().ToJsonText(),
              R"({"cards":{"EveryDay":{"id":0,"endTime":-1,"got":false}},"everydayStoreBuyTime":{},)"
              R"("everyWeekStoreBuyState":{},"everyMonthStoreBuyState":{},"passOpened":[],"chapterPack":[],)"
              R"("MoneyPackIds":[],"gift3D":{},"gift3DStatus":{},"firstChargeIds":[]})");
    EXPECT_EQ(ServerSettingData().ToJsonText(),
              R"({"battleTimeScale":1.0,"battleSpeedEndTime":0,"battleSpeedRemainCount":1,)"
              R"("FacilityUpgradeUseUniShard":false,"musicOpen":true,"soundOpen":true,"vibrateOpen":true,"equipSort":0})");
    EXPECT_EQ(ServerExchangeStoreData().ToJsonText(), R"({"exchangeData":{}})");

    ServerEquipData equip;
    // The values follow the member order: id, equipId, level, tier, quality, qualityLv and S. The
    // number key 7 becomes the text "7", while the enum key is written as "Ring".
    equip.equipDatas[7] = EquipData{7, 11, 2, 1, 3, 0, true};
    equip.dressedEquips[EquipPart::Ring] = 7;
    EXPECT_EQ(equip.ToJsonText(),
              R"({"equipDatas":{"7":{"id":7,"equipId":11,"level":2,"tier":1,"quality":3,"qualityLv":0,"S":true}},)"
              R"("dressedEquips":{"Ring":7}})");
    ServerTaskData task;
    // The outer key 2 and the inner key 5 are repeated inside the entry as System and Type.
    task.TaskData[2][5] = TaskStruct{3, 9, 2, 5};
    EXPECT_EQ(task.ToJsonText(), R"({"TaskData":{"2":{"5":{"Stage":3,"Count":9,"System":2,"Type":5}}}})");
}

// Every kind, filled with values off its start values, reads back to the same text.
TEST_F(SaveRecords, EveryKindRoundTrips) {
    // A template lambda, so that ForEachRecordKind can run the same check with each record type as
    // T.
    auto roundTrip = [&]<class T>() {
        T record;
        record.Init();
        Json j = Json::parse(record.ToJsonText());
        // Nudge every number and flip every bool so a member lost on the way shows.
        for (auto& [key, value] : j.items()) {
            // Only whole numbers and bools at the top level are changed; -1 becomes 2, for
            // example. Nested maps stay as Init left them, which is why the trail record below is
            // filled by hand.
            if (value.is_number_integer()) value = value.template get<int>() + 3;
            else if (value.is_boolean()) value = !value.template get<bool>();
        }
        T written;
        written.ReadJson(j);
        T read;
        read.ReadJson(Json::parse(written.ToJsonText()));
        EXPECT_EQ(read.ToJsonText(), written.ToJsonText()) << T::StaticType().name;
        // The comparison above would still pass if ReadJson dropped a member, because both records
        // would then hold the same default. Comparing with the changed input shows the loss.
        EXPECT_EQ(Json::parse(read.ToJsonText()), j) << T::StaticType().name;
    };
    ForEachRecordKind(roundTrip);

    ServerTrailData trail;
    trail.themeDic[2] = 4;
    // A stored false has to come back as an entry of its own, since a missing key is something
    // else; at() below throws if it was lost.
    trail.diffRewardDic[3][301] = false;
    trail.diffWinDic[3] = 1;
    trail.chooseIdList = {5, 6};
    ServerTrailData back;
    back.ReadJson(Json::parse(trail.ToJsonText()));
    EXPECT_EQ(back.ToJsonText(), trail.ToJsonText());
    EXPECT_FALSE(back.diffRewardDic.at(3).at(301));
}

// The member initialisers are the defaults; a new player differs from them only in these members.
TEST_F(SaveRecords, ANewPlayerDiffersFromTheInitialisersOnlyWhereItStartsOtherwise) {
    // Kinds not named here must come out of Init with the values they were constructed with.
    const std::map<std::string, std::set<std::string>> differs = {
        {"ServerAccountData", {"userName"}},
        {"ServerSettingData", {"vibrateOpen"}},
        {"ServerEquipData", {"equipDatas"}},
        {"ServerSkinData", {"skins", "dressedSkins"}},
    };
    int kinds = 0;
    ForEachRecordKind([&]<class T>() {
        ++kinds;
        T newPlayer;
        newPlayer.Init();
        // This record is constructed without Init, so its text shows the member initialisers
        // alone.
        const Json fresh = Json::parse(T().ToJsonText());
        const Json started = Json::parse(newPlayer.ToJsonText());
        std::set<std::string> changed;
        // A member that only the started record writes makes at() throw, so both texts need the
        // same members.
        for (const auto& [key, value] : started.items())
            if (fresh.at(key) != value) changed.insert(key);
        const auto expected = differs.find(T::StaticType().name);
        EXPECT_EQ(changed, expected == differs.end() ? std::set<std::string>{} : expected->second)
            << T::StaticType().name;
    });
    // Guards the loop itself: a kind left out of ForEachRecordKind would otherwise go unchecked
    // without a failure.
    EXPECT_EQ(kinds, 20);
}

TEST_F(SaveRecords, StoredObjectsPopulateAFreshRecord) {
    ServerSettingData setting;
    setting.ReadJson(Json::parse(R"({"musicOpen":false})"));
    EXPECT_TRUE(setting.vibrateOpen);  // absent: the constructor's value, not the new player's
    EXPECT_FALSE(setting.musicOpen);
    ServerLuckyData lucky;
    // The status is absent from the text, so it must keep the initialiser's -1 and not fall to 0.
    lucky.ReadJson(Json::parse(R"({"luckyCredits":4})"));
    EXPECT_EQ(lucky.luckyStatus, -1);
    ServerDiceData dice;
    dice.ReadJson(Json::parse(R"({"boardIndex":2})"));
    EXPECT_EQ(dice.openStatus, -1);
    // A stored map replaces the constructed one whole.
    ServerTalentData talent;
    // A constructed record has three talents at 0. After the read Atk is the only one left, so the
    // maps are not merged.
    talent.ReadJson(Json::parse(R"({"talentLv":{"Atk":4}})"));
    EXPECT_EQ(talent.talentLv.size(), 1u);
    EXPECT_EQ(talent.talentLv.at(TalentType::Atk), 4);
}

TEST_F(SaveRecords, NullCollectionsReadAsEmpty) {
    ServerTaskData task;
    task.ReadJson(Json::parse(R"({"TaskData":null})"));
    EXPECT_TRUE(task.TaskData.empty());
    ServerExchangeStoreData exchange;
    exchange.ReadJson(Json::parse(R"({"exchangeData":null})"));
    EXPECT_TRUE(exchange.exchangeData.empty());
    ServerPassData pass;
    // A null inside a map keeps its key: 4 is present with an empty list.
    pass.ReadJson(Json::parse(R"({"passStatus":{"4":null,"5":[1,2]}})"));
    EXPECT_TRUE(pass.passStatus.at(4).empty());
    EXPECT_EQ(pass.passStatus.at(5), (IntList{1, 2}));
    ServerAccountData account;
    // Null depends on the member: the optional name has no value, while the map loses its
    // constructed entry for 1 and is written back as {} and not as null.
    account.ReadJson(Json::parse(R"({"userName":null,"headRedViewedDic":null})"));
    EXPECT_FALSE(account.userName.has_value());
    EXPECT_TRUE(account.headRedViewedDic.empty());
    EXPECT_EQ(account.ToJsonText().find("\"headRedViewedDic\":{}") != std::string::npos, true);
}

TEST_F(SaveRecords, BadKeysFailTheRead) {
    // In turn: a key that is no number, a fraction, a number too large for int32_t, and an array
    // where an object belongs.
    for (const char* text : {R"({"moneys":{"x":1}})", R"({"moneys":{"1.5":1}})", R"({"moneys":{"99999999999":1}})",
                             R"({"moneys":[1,2]})"}) {
        ServerMoneyData money;
        EXPECT_ANY_THROW(money.ReadJson(Json::parse(text))) << text;
    }
    ServerMoneyData money;
    // A sign is accepted in front of the digits, so "+7" reads as 7.
    money.ReadJson(Json::parse(R"({"moneys":{"-3":1,"+7":2}})"));
    EXPECT_EQ(money.moneys.at(-3), 1);
    EXPECT_EQ(money.moneys.at(7), 2);
    // An enum key of a newer version keeps its number.
    ServerSkinData skin;
    skin.ReadJson(Json::parse(R"({"dressedSkins":{"Suit":1,"9":5}})"));
    // The unknown position is kept and written back as "9", so reading and saving does not lose
    // it.
    EXPECT_EQ(skin.dressedSkins.at(static_cast<SkinPos>(9)), 5);
    EXPECT_NE(skin.ToJsonText().find(R"("9":5)"), std::string::npos);
}

TEST_F(SaveRecords, StoredFilesAreLoadedAndNotQueued) {
    ServerStageData stage;
    stage.level = 6;
    stage.bossKillDic["boss_3"] = 2;
    // Written straight to the storage, past the store. Restart then drops the records in memory
    // unwritten, so level 6 can only come from this file.
    handler->Storage().WriteToLocal(stage.TypeName(), stage.ToJsonText());
    Restart();
    EXPECT_EQ(user->level(), 6);
    EXPECT_EQ(store->GetData<ServerStageData>()->bossKillDic.at("boss_3"), 2);
    EXPECT_FALSE(Queued("ServerStageData"));
    // Nothing was ticked before the restart, so this kind still has no file and is made anew.
    EXPECT_TRUE(Queued("ServerMoneyData"));
}

TEST_F(SaveRecords, TheKindsRegisterInTheirFixedOrder) {
    // The vectors are compared in order, so a new kind needs its place in this list as well as a
    // change to the counts of twenty above.
    EXPECT_EQ(store->RegisteredNames(),
              (std::vector<std::string>{"ServerCollectsData", "ServerEquipData", "ServerFacilityData", "ServerLuckyData",
                                        "ServerMoneyData", "ServerPassData", "ServerPurchaseData", "ServerRelicsData",
                                        "ServerRewardVideoData", "ServerSettingData", "ServerSkinData",
                                        "ServerStageData", "ServerTalentData", "ServerTutorialData",
                                        "ServerAccountData", "ServerExchangeStoreData", "ServerDiceData",
                                        "ServerTaskData", "ServerActivityGiftData", "ServerTrailData"}));
}

TEST_F(SaveRecords, MergeChoiceKeepsTheHigherStageLevel) {
    // The choice is given just the other account's records; the level to compare them with, 11,
    // comes from the current facade.
    UserData::SetCurrent(user.get());
    user->level(11);
    auto stageAt = [](int lv) {
        auto s = std::make_shared<ServerStageData>();
        s->level = lv;
        return s;
    };
    struct Case {
        std::vector<std::shared_ptr<ServerBaseData>> other;
        AccountMergeOption expected;
    };
    // The other account must be strictly higher: 12 wins over 11, and an equal 11 keeps the
    // current one. The first case puts a money record in front, so the stage record has to be
    // searched for. Without a stage record, or with no records at all, the current account is
    // kept.
    const std::vector<Case> cases = {
        {{std::make_shared<ServerMoneyData>(), stageAt(12)}, AccountMergeOption::KeepOther},
        {{stageAt(11)}, AccountMergeOption::KeepCurrent},
        {{std::make_shared<ServerMoneyData>()}, AccountMergeOption::KeepCurrent},
        {{}, AccountMergeOption::KeepCurrent},
    };
    GameCloudDataConfig configurator;
    for (const auto& c : cases) {
        std::vector<AccountMergeOption> answers;
        configurator.OpenCloudSaveSelectAccountPopUp(c.other, [&](AccountMergeOption o) { answers.push_back(o); });
        // Comparing the whole list also checks that the callback has run exactly once by the time
        // the call returns.
        EXPECT_EQ(answers, (std::vector<AccountMergeOption>{c.expected}));
    }
    // Cleared before TearDown destroys the facade it points to.
    UserData::SetCurrent(nullptr);

    // The flag is set even when loading is reported as false; the fixture reset the statics at the
    // start.
    configurator.OnDataLoaded(false);
    EXPECT_TRUE(GameLanuch::SDKInited);
}

}  // namespace
}  // namespace playertest
