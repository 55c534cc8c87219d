// Every route of the client's table answers on the local server, plus the service, tuning
// and client-attribute routes.
#include "tests/tools/server/ServerTestSupport.h"

namespace servertest {
namespace {

using ServiceRoutes = ServerTest;

TEST_F(ServiceRoutes, EveryClientRouteAnswers) {
    std::string token = TokenFor("device-aaaaaaaaaa");
    struct Row {
        const char* method;
        const char* path;
        bool session;
    };
    // Bodies are empty records; many routes then refuse them, but none is missing or fails.
    const Row rows[] = {
        {"GET", "/v2/account", true}, {"PUT", "/v2/account", true}, {"POST", "/v2/account/merge", true},
        {"PUT", "/v2/account/associate_corvane_id/x1", true}, {"DELETE", "/v2/account/unlink_corvane_id/x1", true},
        {"POST", "/v2/account/authenticate/apple", false}, {"POST", "/v2/account/authenticate/device", false},
        {"POST", "/v2/account/authenticate/email", false}, {"POST", "/v2/login/email/get_code", false},
        {"POST", "/v2/login/email/verify_code", false}, {"POST", "/v2/account/authenticate/facebook", false},
        {"POST", "/v2/account/authenticate/google", false}, {"POST", "/v2/account/authenticate/google/code", false},
        {"POST", "/v2/account/session/refresh", false}, {"POST", "/v2/account/link/apple", true},
        {"POST", "/v2/account/link/device", true}, {"POST", "/v2/account/link/email", true},
        {"POST", "/v2/link/email/get_code", true}, {"POST", "/v2/link/email/verify_code", true},
        {"POST", "/v2/account/link/facebook", true}, {"POST", "/v2/account/link/google", true},
        {"POST", "/v2/account/link/google/code", true}, {"POST", "/v2/account/unlink/apple", true},
        {"POST", "/v2/account/unlink/device", true}, {"POST", "/v2/account/unlink/email", true},
        {"POST", "/v2/account/unlink/facebook", true}, {"POST", "/v2/account/unlink/google", true},
        {"POST", "/v2/session/init", true}, {"POST", "/v2/friends", true}, {"POST", "/v2/friends/send", true},
        {"POST", "/v2/friends/accept", true}, {"POST", "/v2/friends/cancel", true}, {"POST", "/v2/friend/reject", true},
        {"POST", "/v2/friends/remove", true}, {"GET", "/v2/leaderboard/b?limit=10&offset=0&", true},
        {"GET", "/v2/leaderboard/b/owner/o", true}, {"GET", "/v2/leaderboard/player_data/b?limit=1&offset=0&", true},
        {"GET", "/v2/leaderboard/player_data/b/owner/o?limit=3&", true}, {"POST", "/v2/leaderboard/record/write", true},
        {"DELETE", "/v2/leaderboard/b", true}, {"POST", "/v2/debug/leaderboard/create", true},
        {"POST", "/v2/player_profile", true}, {"POST", "/v2/player_profiles", true},
        {"POST", "/v2/player_profiles/fallback", true}, {"POST", "/v2/player_profile/update", true},
        {"POST", "/v2/player_profile/badge/update", true}, {"POST", "/v2/storage", true},
        {"POST", "/v2/storage/json", true}, {"PUT", "/v2/storage", true}, {"PUT", "/v2/storage/json", true},
        {"PUT", "/v2/storage/delete", true}, {"POST", "/v2/user/client/attributes", true},
        {"POST", "/v2/user/client/attributes/delete", true}, {"POST", "/v2/user/last_active_time", true},
        {"POST", "/v2/marluneconfig/get", true}, {"POST", "/v2/marluneconfig/get/fallback", true},
        {"POST", "/v2/marluneconfig", true}, {"GET", "/v2/server_time", true}, {"GET", "/v2/version", false},
        {"GET", "/v2/echo", false}, {"GET", "/readiness", true}, {"GET", "/v2/debug/sleep?duration=0&", true},
        {"GET", "/v2/hammertime", true}, {"POST", "/v2/codegen/echo", true}, {"POST", "/v2/codegen/ignore", true},
        {"POST", "/v2/account/delete", true},
    };
    for (const Row& row : rows) {
        std::string method = row.method;
        json body = method == "GET" || method == "DELETE" ? json() : json::object();
        Answer a = Call(method, row.path, body, row.session ? Bearer(token) : Basic());
        bool missing = a.status == 404 && a.body.value("message", "") == "Not Found";
        EXPECT_TRUE(a.status >= 200 && a.status < 500 && !missing)
            << row.method << " " << row.path << " -> " << a.status << " " << a.text;
        EXPECT_TRUE(a.body.is_object()) << row.path << " " << a.text;
        if (a.status != 200) {
            EXPECT_TRUE(a.body.contains("code") && a.body.contains("message")) << a.text;
        }
    }
}

TEST_F(ServiceRoutes, ServiceRoutesAndTheirAuthorisation) {
    // The trusted clock asks without any authorisation.
    Answer time = Call("GET", "/v2/server_time", json(), "");
    ASSERT_EQ(time.status, 200);
    EXPECT_NEAR(time.body["epoch_seconds"].get<double>(), static_cast<double>(localserver::wire::Now()), 5);
    EXPECT_EQ(Call("GET", "/readiness", json(), "").status, 200);
    EXPECT_EQ(Call("GET", "/v2/version", json(), Basic()).status, 200);
    ExpectError(Call("GET", "/v2/version", json(), ""), 401, 16);
    EXPECT_EQ(Call("GET", "/v2/echo", json(), Basic()).body["ips"][0], "127.0.0.1");

    std::string token = TokenFor("device-aaaaaaaaaa");
    json echo = {{"filled_string", "x"}, {"int32_list_multi_item", {1, 2, 3}}, {"filled_enum", "ENUM_VAL_2"}};
    EXPECT_EQ(As(token, "POST", "/v2/codegen/echo", echo).body, echo);
    ExpectError(As(token, "GET", "/v2/debug/sleep?duration=-1&"), 400, 3);
}

TEST_F(ServiceRoutes, TuningConfigTravelsAsOneString) {
    std::string token = TokenFor("device-aaaaaaaaaa");
    ExpectError(As(token, "POST", "/v2/marluneconfig/get", {{"config_id", "ab"}, {"feature_id", "f"}}), 404, 5);
    EXPECT_EQ(As(token, "POST", "/v2/marluneconfig/get/fallback", {{"config_id", "ab"}}).body["config_json"], "{}");
    ExpectError(As(token, "POST", "/v2/marluneconfig", {{"config_id", "ab"}, {"config_json", "{oops"}}), 400, 3);
    const std::string doc = R"({"waves":[1,2],"name":"a"})";
    ASSERT_EQ(As(token, "POST", "/v2/marluneconfig", {{"config_id", "default"}, {"config_json", doc}}).status, 200);
    EXPECT_EQ(As(token, "POST", "/v2/marluneconfig/get", {{"config_id", "default"}}).body["config_json"], doc);
    EXPECT_EQ(As(token, "POST", "/v2/marluneconfig/get/fallback", {{"config_id", "ab"}}).body["config_json"], doc);
}

TEST_F(ServiceRoutes, ClientAttributesFromSessionInitAndDeviceSignIn) {
    Answer s = Key("/v2/account/authenticate/device?utc_offset=-3&install_source=store&", {{"id", "device-aaaaaaaaaa"}});
    std::string token = s.body["token"], user = s.body["user_id"];
    ASSERT_EQ(As(token, "POST", "/v2/session/init", {{"platform", "android"}, {"version", "1.2"}}).status, 200);
    Answer attrs = As(token, "POST", "/v2/user/client/attributes", {{"user_id", user}});
    ASSERT_EQ(attrs.status, 200) << attrs.text;
    json ca = attrs.body["client_attributes"];
    EXPECT_EQ(ca["platform"]["platform"], "android");
    EXPECT_EQ(ca["version"]["version"], "1.2");
    EXPECT_EQ(ca["install_source"]["install_source"], "store");
    EXPECT_TRUE(ca["install_source"]["install_source_history"].contains("store"));
    EXPECT_GT(As(token, "POST", "/v2/user/last_active_time", {{"user_id", user}}).body.value("last_active_time_unix", 0), 0);

    std::string other = TokenFor("device-bbbbbbbbbb");
    ExpectError(As(other, "POST", "/v2/user/client/attributes/delete", {{"user_id", user}}), 403, 7);
    ASSERT_EQ(As(token, "POST", "/v2/user/client/attributes/delete", {{"user_id", user}}).status, 200);
    EXPECT_FALSE(As(token, "POST", "/v2/user/client/attributes", {}).body.contains("client_attributes"));
}

}  // namespace
}  // namespace servertest
