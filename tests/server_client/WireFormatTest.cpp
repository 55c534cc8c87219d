#include <gtest/gtest.h>

#include "server_client/ApiRecords.h"

using namespace NakamaHttp;

TEST(WireFormat, WritesMembersInOrderSkippingAbsentOnes) {
    AuthenticateDeviceRequest device{.Account = AccountDevice{"dev-1"}};
    EXPECT_EQ(ToWireJson(device), R"({"account":{"id":"dev-1"},"utc_offset":0})");
    EXPECT_EQ(ToWireJson(*device.Account), R"({"id":"dev-1"})");

    UpdateAccountRequest update{.DisplayName = "Ann"};
    EXPECT_EQ(ToWireJson(update), R"({"display_name":"Ann"})");
    EXPECT_EQ(ToWireJson(DeleteAccountRequest{}), "{}");

    UpdatePlayerProfileReq profile{.DisplayName = "Bo", .AvatarId = "3", .FrameId = "7"};
    EXPECT_EQ(ToWireJson(profile), R"({"badge_ids":[],"display_name":"Bo","avatar_id":"3","frame_id":"7"})");

    AuthenticateEmailRequestCodeRequest code{.Email = "a@b.c"};
    EXPECT_EQ(ToWireJson(code), R"({"email":"a@b.c","create":false})");
    AuthenticateGoogleWithCodeRequest google{.Code = "c"};
    EXPECT_EQ(ToWireJson(google), R"({"code":"c"})");
    google.Create = false;
    EXPECT_EQ(ToWireJson(google), R"({"code":"c","create":false})");

    WriteStorageObject write{.Collection = "PlayerData", .Key = "K", .Value = R"({"a":"b\"c"})"};
    EXPECT_EQ(ToWireJson(write), R"({"collection":"PlayerData","key":"K","value":"{\"a\":\"b\\\"c\"}"})");
    write.Version = "";
    EXPECT_EQ(ToWireJson(write).substr(ToWireJson(write).size() - 14), R"(,"version":""})");

    std::optional<AccountDevice> none;
    EXPECT_EQ(ToWireJson(none), "null");
}

TEST(WireFormat, EscapesTextsWithUpperCaseHexAndLeavesTheRest) {
    std::string text = "q\" b\\ n\n r\r t\t b\b f\f \x01\x1f / \xC3\xA9";
    EXPECT_EQ(ToWireJson(StringValue{text}),
              R"({"value":"q\" b\\ n\n r\r t\t b\b f\f \u0001\u001F / )" "\xC3\xA9" R"("})");
    auto back = FromWireJson<StringValue>(ToWireJson(StringValue{text}));
    EXPECT_EQ(*back->Value, text);
}

TEST(WireFormat, WritesEnumsByNameAndFreshEchoRecordInFull) {
    EXPECT_EQ(ToWireJson(Leaderboard{.Operator = Operator::BEST}), R"({"operator":"BEST"})");
    EXPECT_EQ(ToWireJson(Leaderboard{.Operator = static_cast<Operator>(9)}), R"({"operator":9})");

    const std::string echo = ToWireJson(CodegenEchoMessage{});
    EXPECT_EQ(echo.find("null_message"), std::string::npos);
    EXPECT_EQ(echo.find("null_string"), std::string::npos);
    EXPECT_NE(echo.find(R"("string_string_map":{},)"), std::string::npos);
    EXPECT_NE(echo.find(R"("enum_list_multi_item":[],"null_int32":0,"null_int64":0,"null_bool":false,)"
                        R"("null_double":0,"filled_int32":0,"filled_int64":0,"filled_bool":false,)"
                        R"("filled_double":0,"filled_enum":"ENUM_VAL_1"})"),
              std::string::npos);

    LobbyData lobby;
    EXPECT_EQ(ToWireJson(lobby), R"({"joined_members":[],"created_unix":0,"expires_unix":0,"joined":false,"state":"OPEN"})");
}

TEST(WireFormat, IntegerKeyedMapsTravelWithDecimalKeysBothWays) {
    CodegenEchoMessage message;
    (*message.Int32Int32Map)[-3] = 4;
    (*message.Int32StringMap)[7] = "x";
    const std::string json = ToWireJson(message);
    EXPECT_NE(json.find(R"("int32_int32_map":{"-3":4},"int32_string_map":{"7":"x"})"), std::string::npos);
    auto back = FromWireJson<CodegenEchoMessage>(json);
    EXPECT_EQ(back->Int32Int32Map->at(-3), 4);
    EXPECT_EQ(back->Int32StringMap->at(7), "x");
    EXPECT_THROW(FromWireJson<CodegenEchoMessage>(R"({"int32_int32_map":{"k":1}})"), WireReadError);
}

TEST(WireFormat, ReaderIsTolerantWhereAnswersVary) {
    // Quoted numbers and booleans, unknown keys of every shape, missing lists stay empty.
    auto session = FromWireJson<Session>(
        R"({"token":"t","Token":"other","created":"true","extra":{"deep":[1,{"x":null}]},"n":BARE})");
    EXPECT_EQ(*session->Token, "t");
    EXPECT_TRUE(session->Created);
    EXPECT_FALSE(session->RefreshToken);
    EXPECT_FALSE(FromWireJson<Session>(R"({"token":"t"})")->Created);

    auto user = FromWireJson<User>(R"({"id":"u","device_ids":null})");
    ASSERT_TRUE(user->BadgeIds);
    EXPECT_TRUE(user->BadgeIds->empty());
    EXPECT_FALSE(user->DeviceIds);

    auto time = FromWireJson<ServerTime>(R"({"epoch_seconds":"1700000000"})");
    EXPECT_EQ(time->EpochSeconds, 1700000000);
    EXPECT_THROW(FromWireJson<ServerTime>(R"({"epoch_seconds":"soon"})"), WireReadError);
    EXPECT_THROW(FromWireJson<ServerTime>(R"({"epoch_seconds":4294967296})"), WireReadError);
    EXPECT_THROW(FromWireJson<ServerTime>(R"({"epoch_seconds":1.5})"), WireReadError);

    for (const char* form : {R"({"operator":"BEST"})", R"({"operator":BEST})", R"({"operator":1})",
                             R"({"operator":"1"})"}) {
        EXPECT_EQ(FromWireJson<Leaderboard>(form)->Operator, Operator::BEST) << form;
    }
    EXPECT_THROW(FromWireJson<Leaderboard>(R"({"operator":"best"})"), WireReadError);
    EXPECT_EQ(FromWireJson<Friend>(R"({})")->Status, FriendStatus::NOT_FRIEND);

    EXPECT_FALSE(FromWireJson<Empty>(""));
    EXPECT_FALSE(FromWireJson<Empty>(" null "));
    EXPECT_TRUE(FromWireJson<Empty>(R"({"anything":[1,2,3]})"));
    EXPECT_THROW(FromWireJson<Empty>("[1]"), WireReadError);
    EXPECT_THROW(FromWireJson<Empty>("{} trailing"), WireReadError);
}

TEST(WireFormat, PlayerProfilesAndAnyValuesKeepWhatTheServerSent) {
    auto profiles = FromWireJson<GetPlayerProfilesResp>(
        R"({"player_profiles":{"u1":{"display_name":"A","points":"5"},"u2":{}}})");
    ASSERT_EQ(profiles->PlayerProfiles->size(), 2u);
    EXPECT_EQ(profiles->PlayerProfiles->at("u1").Points, 5);
    EXPECT_FALSE(profiles->PlayerProfiles->at("u2").Badge);
    EXPECT_TRUE(FromWireJson<GetPlayerProfilesResp>(R"({"player_profiles":{}})")->PlayerProfiles->empty());

    auto objects = FromWireJson<StorageObjectsJson>(
        R"({"objects":[{"key":"k","value":{"n":1,"big":9007199254740993,"f":2.5,"s":"x","l":[true,null],"o":{}}},{"key":"none"}]})");
    const auto& value = *objects->Objects->at(0).Value;
    EXPECT_EQ(value.at("n").get<int64_t>(), 1);
    EXPECT_EQ(value.at("big").get<int64_t>(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(value.at("f").get<double>(), 2.5);
    EXPECT_FALSE(objects->Objects->at(1).Value);

    WriteStorageObjectJson write{.Key = "k", .Value = value};
    EXPECT_EQ(ToWireJson(write), R"({"key":"k","value":{"big":9007199254740993,"f":2.5,"l":[true,null],"n":1,"o":{},"s":"x"}})");
    EXPECT_EQ(ToWireJson(WriteStorageObjectJson{.Key = "k"}), R"({"key":"k"})");

    auto rewards = FromWireJson<RewardItems>(R"({"reward_to_count":{"gem":5}})");
    EXPECT_EQ(ToWireJson(*rewards), R"({"reward_to_count":{"gem":5}})");
}

TEST(WireFormat, EchoRecordRoundTripsEveryMemberKind) {
    CodegenEchoMessage m;
    m.FilledMessage = CodegenEchoSubMessage{.StringInt64Map = std::map<std::string, int64_t>{{"a", -9000000000LL}},
                                            .RepeatedString = std::vector<std::string>{"r"},
                                            .Int32Field = -1,
                                            .Int64Field = 1LL << 40};
    (*m.StringDoubleMap)["d"] = 0.1;
    (*m.StringBoolMap)["b"] = true;
    (*m.StringEnumMap)["e"] = EnumValue::ENUM_VAL_2;
    m.BoolListMultiItem = std::vector<bool>{true, false, true};
    m.DoubleListSingleItem = std::vector<double>{-1.25e-7};
    m.EnumListMultiItem = std::vector<EnumValue>{EnumValue::ENUM_VAL_2, EnumValue::ENUM_VAL_1};
    m.MessageListSingleItem = std::vector<CodegenEchoSubMessage>{CodegenEchoSubMessage{}};
    m.EmptyString = "";
    m.FilledString = "s";
    m.FilledDouble = 3.5;
    m.FilledEnum = EnumValue::ENUM_VAL_2;
    const std::string json = ToWireJson(m);
    auto back = FromWireJson<CodegenEchoMessage>(json);
    EXPECT_EQ(ToWireJson(*back), json);
    EXPECT_EQ(back->StringDoubleMap->at("d"), 0.1);
    EXPECT_EQ(*back->EmptyString, "");
    EXPECT_FALSE(back->NullString);
}

TEST(WireFormat, ReaderRejectsMalformedTextAndDeepNesting) {
    for (const char* bad : {"{", R"({"a":})", R"({"a" 1})", R"({"a":"\x"})", "[1,]", "01", "-", R"("\u12")",
                            R"({'a':1})"}) {
        EXPECT_THROW(WireValue::Parse(bad), WireReadError) << bad;
    }
    EXPECT_THROW(WireValue::Parse(std::string(200, '[') + std::string(200, ']')), WireReadError);
    EXPECT_EQ(WireValue::Parse(R"("\ud83d\ude00 \ud800")").text, "\xF0\x9F\x98\x80 \xEF\xBF\xBD");
    EXPECT_EQ(WireValue::Parse("\xEF\xBB\xBF {}").kind, WireValue::Kind::Object);
}
