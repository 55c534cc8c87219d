// Every operation of the client, in both call forms, against a loopback server: each request
// must reach it as the expected "METHOD path?query | Authorization | body".
#include "tests/server_client/ClientFixture.h"

using namespace NakamaHttp;
using testsupport::kBasic;

namespace {

const std::string T = "Bearer tok";
const std::string B = kBasic;

struct Row {
    const char* name;
    std::string expected;
    std::function<engine::Task<std::string>(NakamaHttpClient&)> awaitable;
    std::function<void(NakamaHttpClient&, std::function<void(std::string)>)> callback;
};

template <class T>
engine::Task<std::string> Discard(engine::Task<T> task) {
    return testsupport::Outcome(std::move(task));
}

// Callback form: reports "" from success, the error text from either failure callback, and
// marks a callback that ran off the main thread.
template <class Resp>
auto Report(std::function<void(std::string)> done) {
    auto mark = [](std::string text) {
        if (!engine::MainThread::IsCurrent()) text += " (off the main thread)";
        return text;
    };
    return std::make_tuple([done, mark](const Resp&) { done(mark("")); },
                           [done, mark](const ApiResponseException& e) { done(mark(e.ToString())); },
                           [done, mark](const std::exception& e) { done(mark(e.what())); });
}

#define ROW(Name, Request, Expected)                                                                \
    Row{#Name, Expected, [](NakamaHttpClient& c) { return Discard(c.Name##Async(Request)); },       \
        [](NakamaHttpClient& c, std::function<void(std::string)> done) {                            \
            using Resp = decltype(c.Name##Async(Request))::value_type;                              \
            auto [ok, api, generic] = Report<Resp>(std::move(done));                                \
            c.Name(Request, ok, api, generic);                                                      \
        }}
#define ROW0(Name, Expected)                                                                        \
    Row{#Name, Expected, [](NakamaHttpClient& c) { return Discard(c.Name##Async()); },              \
        [](NakamaHttpClient& c, std::function<void(std::string)> done) {                            \
            using Resp = decltype(c.Name##Async())::value_type;                                     \
            auto [ok, api, generic] = Report<Resp>(std::move(done));                                \
            c.Name(ok, api, generic);                                                               \
        }}

std::vector<Row> AllOperations() {
    const std::string emptyEcho =
        R"({"string_string_map":{},"string_int32_map":{},"string_int64_map":{},"string_double_map":{},)"
        R"("string_bool_map":{},"string_message_map":{},"string_enum_map":{},"int32_int32_map":{},)"
        R"("int32_string_map":{},"int32_list_empty":[],"int32_list_single_item":[],"int32_list_multi_item":[],)"
        R"("int64_list_empty":[],"int64_list_single_item":[],"int64_list_multi_item":[],"bool_list_empty":[],)"
        R"("bool_list_single_item":[],"bool_list_multi_item":[],"double_list_empty":[],)"
        R"("double_list_single_item":[],"double_list_multi_item":[],"message_list_empty":[],)"
        R"("message_list_single_item":[],"message_list_multi_item":[],"string_list_empty":[],)"
        R"("string_list_single_item":[],"string_list_multi_item":[],"enum_list_empty":[],)"
        R"("enum_list_single_item":[],"enum_list_multi_item":[],"null_int32":0,"null_int64":0,)"
        R"("null_bool":false,"null_double":0,"filled_int32":0,"filled_int64":0,"filled_bool":false,)"
        R"("filled_double":0,"filled_enum":"ENUM_VAL_1"})";
    const std::string email = R"({"email":"a@b.c","password":"p w"})";
    return {
        ROW0(GetAccount, "GET /v2/account | " + T + " | -"),
        ROW(UpdateAccount, (UpdateAccountRequest{.DisplayName = "Ann"}),
            "PUT /v2/account | " + T + R"( | {"display_name":"Ann"})"),
        ROW(DeleteAccount, DeleteAccountRequest{}, "POST /v2/account/delete | " + T + " | {}"),
        ROW(AssociateCorvaneId, CorvaneId{"a b/c"}, "PUT /v2/account/associate_corvane_id/a%20b%2Fc | " + T + " | -"),
        ROW(UnlinkCorvaneId, CorvaneId{"x~y.z_1-2"}, "DELETE /v2/account/unlink_corvane_id/x~y.z_1-2 | " + T + " | -"),
        ROW(MergeAccount, MergeAccountRequest{"other"},
            "POST /v2/account/merge | " + T + R"( | {"from_account_session_token":"other"})"),
        ROW(AuthenticateApple, (AuthenticateAppleRequest{AccountApple{"ap"}, true}),
            "POST /v2/account/authenticate/apple?create=true& | " + B + R"( | {"token":"ap"})"),
        ROW(AuthenticateDevice, (AuthenticateDeviceRequest{AccountDevice{"dev"}, true, std::nullopt, -5, "store"}),
            "POST /v2/account/authenticate/device?create=true&utc_offset=-5&install_source=store& | " + B +
                R"( | {"id":"dev"})"),
        ROW(AuthenticateEmail, (AuthenticateEmailRequest{AccountEmail{"a@b.c", "p w"}}),
            "POST /v2/account/authenticate/email | " + B + " | " + email),
        ROW(AuthenticateEmailRequestCode, AuthenticateEmailRequestCodeRequest{"a@b.c"},
            "POST /v2/login/email/get_code | " + B + R"( | {"email":"a@b.c","create":false})"),
        ROW(AuthenticateEmailVerifyCode, (AuthenticateEmailVerifyCodeRequest{"a@b.c", "123", true}),
            "POST /v2/login/email/verify_code | " + B + R"( | {"email":"a@b.c","code":"123","create":true})"),
        ROW(AuthenticateFacebook, (AuthenticateFacebookRequest{AccountFacebook{"fb"}, true, false}),
            "POST /v2/account/authenticate/facebook?create=true&sync=false& | " + B + R"( | {"token":"fb"})"),
        ROW(AuthenticateGoogle, (AuthenticateGoogleRequest{AccountGoogle{"gg"}, false}),
            "POST /v2/account/authenticate/google?create=false& | " + B + R"( | {"token":"gg"})"),
        ROW(AuthenticateGoogleWithCode, AuthenticateGoogleWithCodeRequest{"c&=d"},
            "POST /v2/account/authenticate/google/code | " + B + R"( | {"code":"c&=d"})"),
        ROW(SessionRefresh, SessionRefreshRequest{"ref"},
            "POST /v2/account/session/refresh | " + B + R"( | {"token":"ref"})"),
        ROW(LinkApple, AccountApple{"ap"}, "POST /v2/account/link/apple | " + T + R"( | {"token":"ap"})"),
        ROW(LinkDevice, AccountDevice{"dev"}, "POST /v2/account/link/device | " + T + R"( | {"id":"dev"})"),
        ROW(LinkEmail, (AccountEmail{"a@b.c", "p w"}), "POST /v2/account/link/email | " + T + " | " + email),
        ROW(LinkEmailRequestCode, LinkEmailRequestCodeRequest{"a@b.c"},
            "POST /v2/link/email/get_code | " + T + R"( | {"email":"a@b.c"})"),
        ROW(LinkEmailVerifyCode, (LinkEmailVerifyCodeRequest{"a@b.c", "9"}),
            "POST /v2/link/email/verify_code | " + T + R"( | {"email":"a@b.c","code":"9"})"),
        ROW(LinkFacebook, (LinkFacebookRequest{AccountFacebook{"fb"}, true}),
            "POST /v2/account/link/facebook?sync=true& | " + T + R"( | {"token":"fb"})"),
        ROW(LinkGoogle, AccountGoogle{"gg"}, "POST /v2/account/link/google | " + T + R"( | {"token":"gg"})"),
        ROW(LinkGoogleWithCode, LinkGoogleWithCodeRequest{"c"},
            "POST /v2/account/link/google/code | " + T + R"( | {"code":"c"})"),
        ROW(UnlinkApple, AccountApple{"ap"}, "POST /v2/account/unlink/apple | " + T + R"( | {"token":"ap"})"),
        ROW(UnlinkDevice, AccountDevice{"dev"}, "POST /v2/account/unlink/device | " + T + R"( | {"id":"dev"})"),
        ROW(UnlinkEmail, (AccountEmail{"a@b.c", "p w"}), "POST /v2/account/unlink/email | " + T + " | " + email),
        ROW(UnlinkFacebook, AccountFacebook{"fb"}, "POST /v2/account/unlink/facebook | " + T + R"( | {"token":"fb"})"),
        ROW(UnlinkGoogle, AccountGoogle{"gg"}, "POST /v2/account/unlink/google | " + T + R"( | {"token":"gg"})"),
        ROW(OnSessionInit, (OnSessionInitReq{"linux", "1.0", "store"}),
            "POST /v2/session/init | " + T + R"( | {"platform":"linux","version":"1.0","install_source":"store"})"),

        ROW(GetFriends, GetFriendsReq{}, "POST /v2/friends | " + T + " | {}"),
        ROW(SendFriendRequest, SendFriendRequestReq{"u2"}, "POST /v2/friends/send | " + T + R"( | {"user_id":"u2"})"),
        ROW(AcceptFriendRequest, AcceptFriendRequestReq{"u2"},
            "POST /v2/friends/accept | " + T + R"( | {"user_id":"u2"})"),
        ROW(CancelFriendRequest, CancelFriendRequestReq{"u2"},
            "POST /v2/friends/cancel | " + T + R"( | {"user_id":"u2"})"),
        ROW(RejectFriendRequest, RejectFriendRequestReq{"u2"}, "POST /v2/friend/reject | " + T + R"( | {"user_id":"u2"})"),
        ROW(RemoveFriend, RemoveFriendReq{"u2"}, "POST /v2/friends/remove | " + T + R"( | {"user_id":"u2"})"),

        ROW(ListLeaderboardRecords,
            (ListLeaderboardRecordsRequest{std::vector<std::string>{"a", "b"}, "weekly", 10, 0}),
            "GET /v2/leaderboard/weekly?limit=10&offset=0&owner_ids=a&owner_ids=b& | " + T + " | -"),
        ROW(ListLeaderboardRecordsAroundOwner, (ListLeaderboardRecordsAroundOwnerRequest{"w b", std::nullopt, "u1"}),
            "GET /v2/leaderboard/w%20b/owner/u1 | " + T + " | -"),
        ROW(ListLeaderboardPlayerDataRecords, (ListLeaderboardRecordsRequest{std::nullopt, "top", 100, 5}),
            "GET /v2/leaderboard/player_data/top?limit=100&offset=5& | " + T + " | -"),
        ROW(ListLeaderboardPlayerDataRecordsAroundOwner, (ListLeaderboardRecordsAroundOwnerRequest{"top", 0, "u/1"}),
            "GET /v2/leaderboard/player_data/top/owner/u%2F1?limit=0& | " + T + " | -"),
        ROW(WriteLeaderboardRecord, (WriteLeaderboardRecordRequest{"top", 42}),
            "POST /v2/leaderboard/record/write | " + T + R"( | {"leaderboard_id":"top","score":42})"),
        ROW(DeleteLeaderboardRecord, DeleteLeaderboardRecordRequest{"top"},
            "DELETE /v2/leaderboard/top | " + T + " | -"),
        ROW(DebugCreateLeaderboard, (CreateLeaderboard{"top", "BEST", "Top"}),
            "POST /v2/debug/leaderboard/create | " + T + R"( | {"id":"top","operator":"BEST","title":"Top"})"),

        ROW(GetPlayerProfile, GetPlayerProfileReq{}, "POST /v2/player_profile | " + T + " | {}"),
        ROW(GetPlayerProfiles, (GetPlayerProfilesReq{std::vector<std::string>{"u1", "u2"}}),
            "POST /v2/player_profiles | " + T + R"( | {"user_ids":["u1","u2"]})"),
        ROW(GetPlayerProfilesWithFallback, GetPlayerProfilesReq{},
            "POST /v2/player_profiles/fallback | " + T + R"( | {"user_ids":[]})"),
        ROW(UpdatePlayerProfile, (UpdatePlayerProfileReq{.DisplayName = "Bo", .AvatarId = "3", .FrameId = "7"}),
            "POST /v2/player_profile/update | " + T +
                R"( | {"badge_ids":[],"display_name":"Bo","avatar_id":"3","frame_id":"7"})"),
        ROW(DebugUpdateBadge, (UpdatePlayerProfileBadgeReq{"u1", 2, "c", 3}),
            "POST /v2/player_profile/badge/update | " + T +
                R"( | {"user_id":"u1","best_position":2,"campaign_id":"c","tier":3})"),

        ROW(ReadStorageObjects,
            (ReadStorageObjectsRequest{std::vector{ReadStorageObjectId{"PlayerData", "ServerStageData", "u1"}}}),
            "POST /v2/storage | " + T +
                R"( | {"object_ids":[{"collection":"PlayerData","key":"ServerStageData","user_id":"u1"}]})"),
        ROW(ReadStorageObjectsJson, (ReadStorageObjectsRequest{std::vector{ReadStorageObjectId{"PlayerData", "K", "u1"}}}),
            "POST /v2/storage/json | " + T + R"( | {"object_ids":[{"collection":"PlayerData","key":"K","user_id":"u1"}]})"),
        ROW(WriteStorageObjects,
            (WriteStorageObjectsRequest{std::vector{WriteStorageObject{"PlayerData", "K", R"({"a":1})", ""}}}),
            "PUT /v2/storage | " + T +
                R"( | {"objects":[{"collection":"PlayerData","key":"K","value":"{\"a\":1}","version":""}]})"),
        ROW(WriteStorageObjectsJson,
            (WriteStorageObjectsJsonRequest{std::vector{WriteStorageObjectJson{
                "PlayerData", "K", std::map<std::string, JsonAny>{{"a", 1}}, std::nullopt}}}),
            "PUT /v2/storage/json | " + T + R"( | {"objects":[{"collection":"PlayerData","key":"K","value":{"a":1}}]})"),
        ROW(DeleteStorageObjects, (DeleteStorageObjectsRequest{std::vector{DeleteStorageObjectId{"PlayerData", "K"}}}),
            "PUT /v2/storage/delete | " + T + R"( | {"object_ids":[{"collection":"PlayerData","key":"K"}]})"),

        ROW(GetUserClientAttributes, GetUserClientAttributesReq{"u1"},
            "POST /v2/user/client/attributes | " + T + R"( | {"user_id":"u1"})"),
        ROW(DeleteUserClientAttributes, DeleteUserClientAttributesReq{"u1"},
            "POST /v2/user/client/attributes/delete | " + T + R"( | {"user_id":"u1"})"),
        ROW(GetUserLastActiveTime, GetUserLastActiveTimeReq{"u1"},
            "POST /v2/user/last_active_time | " + T + R"( | {"user_id":"u1"})"),
        ROW(GetMarluneConfig, (GetMarluneConfigReq{"cfg", "feat"}),
            "POST /v2/marluneconfig/get | " + T + R"( | {"config_id":"cfg","feature_id":"feat"})"),
        ROW(GetMarluneConfigWithFallback, (GetMarluneConfigReq{"cfg", "feat"}),
            "POST /v2/marluneconfig/get/fallback | " + T + R"( | {"config_id":"cfg","feature_id":"feat"})"),
        ROW(SetMarluneConfigDebug, (SetMarluneConfigReq{"cfg", R"({"k":[1]})"}),
            "POST /v2/marluneconfig | " + T + R"( | {"config_id":"cfg","config_json":"{\"k\":[1]}"})"),

        ROW0(ServerTime, "GET /v2/server_time | " + T + " | -"),
        ROW0(Version, "GET /v2/version | " + B + " | -"),
        ROW0(Echo, "GET /v2/echo | " + B + " | -"),
        ROW0(Readiness, "GET /readiness | " + T + " | -"),
        ROW(Sleep, SleepReq{0}, "GET /v2/debug/sleep?duration=0& | " + T + " | -"),
        ROW0(StopHammertime, "GET /v2/hammertime | " + T + " | -"),
        ROW(CodeGenEcho, CodegenEchoMessage{}, "POST /v2/codegen/echo | " + T + " | " + emptyEcho),
        ROW(Codegen, (GenericRpcMessageContainer{Rpc{"r", "p", "k"}}),
            "POST /v2/codegen/ignore | " + T + R"( | {"rpc":{"id":"r","payload":"p","http_key":"k"}})"),
    };
}

class RouteTableTest : public testsupport::ClientFixture {};

}  // namespace

TEST_F(RouteTableTest, EveryOperationSendsItsRequestInBothForms) {
    const auto rows = AllOperations();
    ASSERT_EQ(rows.size(), 66u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = Lines().size();
        EXPECT_EQ(AwaitOnMain(row.awaitable(*client)), "");
        ASSERT_EQ(Lines().size(), before + 1);
        EXPECT_EQ(LastLine(), row.expected);

        std::optional<std::string> result;
        row.callback(*client, [&result](std::string outcome) { result = std::move(outcome); });
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, "");
        ASSERT_EQ(Lines().size(), before + 2);
        EXPECT_EQ(LastLine(), row.expected);
    }
    EXPECT_EQ(callbacks->calls, 0);
}
