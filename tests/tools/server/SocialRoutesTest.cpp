// Leaderboards, player profiles and friends on the local server.
#include "tests/tools/server/ServerTestSupport.h"

namespace servertest {
namespace {

class SocialRoutes : public ServerTest {
protected:
    struct Player {
        std::string token;
        std::string id;
    };
    Player Login(const std::string& device) {
        json s = DeviceLogin(device);
        return {s["token"], s["user_id"]};
    }
    Answer Score(const Player& p, const std::string& board, json score) {
        return As(p.token, "POST", "/v2/leaderboard/record/write", {{"leaderboard_id", board}, {"score", score}});
    }
};

TEST_F(SocialRoutes, LeaderboardKeepsBestScoresAndRanksThem) {
    Player a = Login("device-aaaaaaaaaa"), b = Login("device-bbbbbbbbbb"), c = Login("device-cccccccccc");
    ASSERT_EQ(Score(a, "stage", 30).status, 200);
    ASSERT_EQ(Score(b, "stage", 50).status, 200);
    ASSERT_EQ(Score(c, "stage", 10).status, 200);
    Answer lower = Score(a, "stage", 20);  // BEST keeps 30
    ASSERT_EQ(lower.status, 200) << lower.text;
    EXPECT_EQ(lower.body["score"], 30);
    EXPECT_EQ(lower.body["rank"], 2);
    EXPECT_EQ(lower.body["owner_id"], a.id);

    Answer top = As(a.token, "GET", "/v2/leaderboard/stage?limit=2&offset=0&owner_ids=" + c.id + "&");
    ASSERT_EQ(top.status, 200) << top.text;
    ASSERT_EQ(top.body["records"].size(), 2u);
    EXPECT_EQ(top.body["records"][0]["owner_id"], b.id);
    EXPECT_EQ(top.body["records"][1]["rank"], 2);
    EXPECT_EQ(top.body["owner_records"][0]["rank"], 3);
    EXPECT_EQ(top.body["total"], 3);

    ASSERT_EQ(As(b.token, "PUT", "/v2/account", {{"display_name", "Bea"}}).status, 200);
    Answer withPlayers = As(a.token, "GET", "/v2/leaderboard/player_data/stage?limit=10&offset=0&owner_ids=" + a.id + "&");
    ASSERT_EQ(withPlayers.status, 200);
    json first = withPlayers.body["records"][0];
    EXPECT_EQ(first["leaderboard_id"], "stage");
    EXPECT_EQ(first["player_data"]["display_name"], "Bea");
    EXPECT_EQ(first["player_data"]["points"], 50);
    EXPECT_EQ(first["player_data"]["position_in_ranking"], 1);
    EXPECT_EQ(withPlayers.body["owner_records"][0]["player_data"]["user_id"], a.id);

    Answer around = As(a.token, "GET", "/v2/leaderboard/player_data/stage/owner/" + c.id + "?limit=2&");
    ASSERT_EQ(around.status, 200);
    ASSERT_EQ(around.body["records"].size(), 2u);
    EXPECT_EQ(around.body["records"][1]["player_data"]["user_id"], c.id);

    ASSERT_EQ(As(b.token, "DELETE", "/v2/leaderboard/stage").status, 200);
    EXPECT_EQ(As(a.token, "GET", "/v2/leaderboard/stage?limit=1&offset=0&").body["records"][0]["owner_id"], a.id);
    ExpectError(As(a.token, "GET", "/v2/leaderboard/stage?limit=101&offset=0&"), 400, 3);
    // An unknown board lists nothing; an id with a slash stays one path segment.
    EXPECT_FALSE(As(a.token, "GET", "/v2/leaderboard/none?limit=5&offset=0&").body.contains("records"));
    ASSERT_EQ(Score(a, "week/1 a", 7).status, 200);
    EXPECT_EQ(As(a.token, "GET", "/v2/leaderboard/week%2F1%20a?limit=5&offset=0&").body["records"][0]["score"], 7);
}

TEST_F(SocialRoutes, LeaderboardOperatorsFromTheDebugRoute) {
    Player a = Login("device-aaaaaaaaaa");
    Answer made = As(a.token, "POST", "/v2/debug/leaderboard/create", {{"id", "kills"}, {"operator", "INCREMENT"}, {"title", "Kills"}});
    ASSERT_EQ(made.status, 200) << made.text;
    EXPECT_EQ(made.body["operator"], 3);
    Score(a, "kills", 4);
    EXPECT_EQ(Score(a, "kills", 5).body["score"], 9);
    As(a.token, "POST", "/v2/debug/leaderboard/create", {{"id", "last"}, {"operator", "SET"}});
    Score(a, "last", 40);
    EXPECT_EQ(Score(a, "last", 5).body["score"], 5);
    ExpectError(As(a.token, "POST", "/v2/debug/leaderboard/create", {{"id", "x"}, {"operator", "MOST"}}), 400, 3);
    ExpectError(As(a.token, "POST", "/v2/leaderboard/record/write", {{"leaderboard_id", "x"}, {"score", 1e300}}), 400, 3);
    ExpectError(As(a.token, "POST", "/v2/leaderboard/record/write", {{"leaderboard_id", "x"}, {"score", "ten"}}), 400, 3);
    EXPECT_EQ(As(a.token, "POST", "/v2/leaderboard/record/write", {{"leaderboard_id", "x"}, {"score", "10"}}).body["score"], 10);
}

TEST_F(SocialRoutes, IncrementAndDecrementNeverWrapPastTheSignedRange) {
    Player a = Login("device-aaaaaaaaaa");
    constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    As(a.token, "POST", "/v2/debug/leaderboard/create", {{"id", "up"}, {"operator", "INCREMENT"}});
    As(a.token, "POST", "/v2/debug/leaderboard/create", {{"id", "down"}, {"operator", "DECREMENT"}});
    ASSERT_EQ(Score(a, "up", kMax - 1).status, 200);
    ASSERT_EQ(Score(a, "down", 0).status, 200);
    ASSERT_EQ(As(a.token, "POST", "/v2/leaderboard/record/write", {{"leaderboard_id", "down"}, {"score", 5}, {"operator", 2}}).status,
              200);  // SET to 5
    const struct {
        const char* board;
        json score;
    } refused[] = {
        {"up", 2},                      // kMax - 1 + 2
        {"up", std::to_string(kMax)},   // as text
        {"down", kMin},                 // 5 - kMin
        {"down", 18446744073709551615u},  // a number past the signed range, not -1
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.score.dump());
        ExpectError(Score(a, c.board, c.score), 400, 3);
    }
    EXPECT_EQ(Score(a, "up", 1).body["score"], kMax);  // exactly the top still fits
    EXPECT_EQ(Score(a, "down", 1).body["score"], 4);     // the refused writes changed nothing
    const Answer floor = Score(a, "down", 10);  // zero stays the floor (a zero is sent as absent)
    EXPECT_EQ(floor.status, 200);
    EXPECT_FALSE(floor.body.contains("score")) << floor.text;
}

TEST_F(SocialRoutes, ProfileUpdateChecksNameAndCountry) {
    Player a = Login("device-aaaaaaaaaa");
    Answer updated = As(a.token, "POST", "/v2/player_profile/update",
                        {{"badge_ids", json::array()}, {"display_name", "Keeper"}, {"avatar_id", "3"}, {"frame_id", "7"}});
    ASSERT_EQ(updated.status, 200) << updated.text;
    EXPECT_FALSE(updated.body.contains("result"));  // SUCCESS is 0, a zero value
    EXPECT_EQ(updated.body["player_profile"]["display_name"], "Keeper");
    EXPECT_EQ(updated.body["player_profile"]["avatar_id"], "3");

    Answer badCountry = As(a.token, "POST", "/v2/player_profile/update", {{"country_code", "usa"}, {"display_name", "Other"}});
    EXPECT_EQ(badCountry.body["result"], 2);
    EXPECT_EQ(badCountry.body["player_profile"]["display_name"], "Keeper");  // nothing changed
    EXPECT_EQ(As(a.token, "POST", "/v2/player_profile/update", {{"display_name", "   "}}).body["result"], 1);

    Answer read = As(a.token, "POST", "/v2/player_profile");
    EXPECT_EQ(read.body["player_profile"]["frame_id"], "7");
    EXPECT_TRUE(read.body["player_profile"].value("online", false));
    Player b = Login("device-bbbbbbbbbb");
    Answer many = As(b.token, "POST", "/v2/player_profiles", {{"user_ids", {a.id, "missing"}}});
    ASSERT_EQ(many.body["player_profiles"].size(), 1u);
    EXPECT_EQ(many.body["player_profiles"][a.id]["display_name"], "Keeper");
    ASSERT_EQ(As(b.token, "POST", "/v2/player_profile/badge/update", {{"user_id", a.id}, {"tier", 2}}).status, 200);
    EXPECT_EQ(As(a.token, "POST", "/v2/player_profile").body["player_profile"]["badge"]["tier"], 2);
}

TEST_F(SocialRoutes, FriendRequestsRoundTrip) {
    Player a = Login("device-aaaaaaaaaa"), b = Login("device-bbbbbbbbbb");
    Answer sent = As(a.token, "POST", "/v2/friends/send", {{"user_id", b.id}});
    ASSERT_EQ(sent.status, 200) << sent.text;
    EXPECT_FALSE(sent.body.contains("status"));  // SUCCESS
    EXPECT_EQ(sent.body["data"]["friends"][0]["status"], 3);  // OUTGOING_REQUEST
    EXPECT_EQ(As(b.token, "POST", "/v2/friends").body["data"]["friends"][0]["status"], 2);  // INCOMING
    EXPECT_EQ(As(a.token, "POST", "/v2/friends/accept", {{"user_id", b.id}}).body["status"], 1);  // not incoming for a
    Answer accepted = As(b.token, "POST", "/v2/friends/accept", {{"user_id", a.id}});
    EXPECT_FALSE(accepted.body.contains("status"));
    EXPECT_EQ(accepted.body["data"]["friends"][0]["status"], 1);
    EXPECT_EQ(accepted.body["data"]["friends"][0]["player"]["user_id"], a.id);
    ASSERT_EQ(As(a.token, "POST", "/v2/friends/remove", {{"user_id", b.id}}).status, 200);
    EXPECT_FALSE(As(b.token, "POST", "/v2/friends").body["data"].contains("friends"));

    As(a.token, "POST", "/v2/friends/send", {{"user_id", b.id}});
    EXPECT_EQ(As(a.token, "POST", "/v2/friend/reject", {{"user_id", b.id}}).body["status"], 1);
    EXPECT_FALSE(As(b.token, "POST", "/v2/friend/reject", {{"user_id", a.id}}).body.contains("status"));
    EXPECT_EQ(As(a.token, "POST", "/v2/friends/send", {{"user_id", a.id}}).body["status"], 1);  // not oneself
}

}  // namespace
}  // namespace servertest
