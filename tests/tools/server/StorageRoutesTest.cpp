// Storage on the local server: versions, create-only and if-match writes, batches as one
// transaction, ownership and read permissions, deletes, lists and the JSON-object routes.
#include "tests/tools/server/ServerTestSupport.h"

namespace servertest {
namespace {

class StorageRoutes : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        json session = DeviceLogin("device-aaaaaaaaaa");
        token_ = session["token"];
        user_ = session["user_id"];
    }

    static json Object(const std::string& key, const std::string& value, const std::string& version) {
        return {{"collection", "PlayerData"}, {"key", key}, {"value", value}, {"version", version}};
    }
    Answer Write(const std::vector<json>& objects, const std::string& token = "") {
        return As(token.empty() ? token_ : token, "PUT", "/v2/storage", {{"objects", json(objects)}});
    }
    json Read(const std::string& key, const std::string& owner, const std::string& token = "") {
        Answer a = As(token.empty() ? token_ : token, "POST", "/v2/storage",
                      {{"object_ids", {{{"collection", "PlayerData"}, {"key", key}, {"user_id", owner}}}}});
        EXPECT_EQ(a.status, 200) << a.text;
        return a.body.value("objects", json::array());
    }

    std::string token_;
    std::string user_;
};

TEST_F(StorageRoutes, CreateOnlyThenIfMatchWithMd5Versions) {
    const std::string v1 = R"({"Level":1,"Name":"a \"quoted\" \\ name"})";
    Answer created = Write({Object("ServerStageData", v1, "*")});
    ASSERT_EQ(created.status, 200) << created.text;
    std::string version = created.body["acks"][0]["version"];
    EXPECT_EQ(version, localserver::crypto::Md5Hex(v1));
    EXPECT_EQ(created.body["acks"][0]["user_id"], user_);

    Answer again = Write({Object("ServerStageData", v1, "*")});
    ExpectError(again, 400, 3);
    EXPECT_EQ(again.body["message"], "Storage write rejected.");

    const std::string v2 = R"({"Level":2})";
    ExpectError(Write({Object("ServerStageData", v2, "not-the-version")}), 400, 3);
    Answer matched = Write({Object("ServerStageData", v2, version)});
    ASSERT_EQ(matched.status, 200) << matched.text;
    ExpectError(Write({Object("ServerStageData", v1, version)}), 400, 3);  // the old version is stale now
    ASSERT_EQ(Write({Object("ServerStageData", v1, "")}).status, 200);   // empty version: unconditional

    json objects = Read("ServerStageData", user_);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["value"], v1);
    EXPECT_EQ(objects[0]["version"], localserver::crypto::Md5Hex(v1));
    EXPECT_EQ(objects[0]["update_time"].get<std::string>().back(), 'Z');
    // A version on an object that does not exist is rejected too.
    ExpectError(Write({Object("Missing", "{}", "abc")}), 400, 3);
}

TEST_F(StorageRoutes, ARejectedObjectRollsBackTheWholeBatch) {
    ASSERT_EQ(Write({Object("B", "{}", "*")}).status, 200);
    ExpectError(Write({Object("A", R"({"a":1})", "*"), Object("B", "{}", "*")}), 400, 3);
    EXPECT_TRUE(Read("A", user_).empty());
    Answer both = Write({Object("A", R"({"a":1})", "*"), Object("C", R"({"c":1})", "")});
    ASSERT_EQ(both.status, 200);
    EXPECT_EQ(both.body["acks"].size(), 2u);
}

TEST_F(StorageRoutes, ObjectsBelongToTheirOwnerAndCollection) {
    ASSERT_EQ(Write({Object("K", R"({"mine":true})", "*")}).status, 200);
    json other = DeviceLogin("device-bbbbbbbbbb");
    std::string otherToken = other["token"];
    EXPECT_TRUE(Read("K", user_, otherToken).empty());  // owner-only by default
    // The other user's write of the same key is a separate object.
    ASSERT_EQ(Write({Object("K", R"({"theirs":true})", "*")}, otherToken).status, 200);
    EXPECT_EQ(Read("K", user_)[0]["value"], R"({"mine":true})");
    // Public objects (read permission 2) can be read by anyone.
    json pub = Object("Pub", "{}", "");
    pub["permission_read"] = 2;
    ASSERT_EQ(Write({pub}).status, 200);
    EXPECT_EQ(Read("Pub", user_, otherToken).size(), 1u);
    // A different collection with the same key holds nothing.
    Answer elsewhere = As(token_, "POST", "/v2/storage",
                          {{"object_ids", {{{"collection", "Other"}, {"key", "K"}, {"user_id", user_}}}}});
    EXPECT_FALSE(elsewhere.body.contains("objects"));
}

TEST_F(StorageRoutes, BadObjectsAreInvalidArguments) {
    ExpectError(Write({Object("K", "not json", "")}), 400, 3);
    ExpectError(Write({Object("K", "[1,2]", "")}), 400, 3);
    ExpectError(Write({Object("", "{}", "")}), 400, 3);
    json badPermission = Object("K", "{}", "");
    badPermission["permission_read"] = 3;
    ExpectError(Write({badPermission}), 400, 3);
}

TEST_F(StorageRoutes, DeleteHonoursVersions) {
    Answer w = Write({Object("K", R"({"x":1})", "*")});
    std::string version = w.body["acks"][0]["version"];
    auto del = [&](const std::string& v) {
        return As(token_, "PUT", "/v2/storage/delete",
                  {{"object_ids", {{{"collection", "PlayerData"}, {"key", "K"}, {"version", v}}}}});
    };
    ExpectError(del("wrong"), 400, 3);
    EXPECT_EQ(Read("K", user_).size(), 1u);
    EXPECT_EQ(del(version).status, 200);
    EXPECT_TRUE(Read("K", user_).empty());
    EXPECT_EQ(del("").status, 200);  // deleting what is gone is fine without a version
}

TEST_F(StorageRoutes, JsonRoutesCarryValuesAsObjects) {
    Answer w = As(token_, "PUT", "/v2/storage/json",
                  {{"objects", {{{"collection", "C"}, {"key", "K"}, {"value", {{"a", 1}, {"b", {1, 2}}}}, {"version", "*"}}}}});
    ASSERT_EQ(w.status, 200) << w.text;
    Answer r = As(token_, "POST", "/v2/storage/json",
                  {{"object_ids", {{{"collection", "C"}, {"key", "K"}, {"user_id", user_}}}}});
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.body["objects"][0]["value"], json({{"a", 1}, {"b", {1, 2}}}));
    // The text route sees the same object as JSON text.
    Answer t = As(token_, "POST", "/v2/storage", {{"object_ids", {{{"collection", "C"}, {"key", "K"}, {"user_id", user_}}}}});
    EXPECT_EQ(json::parse(t.body["objects"][0]["value"].get<std::string>()), json({{"a", 1}, {"b", {1, 2}}}));
}

TEST_F(StorageRoutes, ListPagesThroughACollection) {
    for (const char* key : {"a", "b", "c"}) ASSERT_EQ(Write({Object(key, "{}", "")}).status, 200);
    Answer first = As(token_, "GET", "/v2/storage/PlayerData?user_id=" + user_ + "&limit=2");
    ASSERT_EQ(first.status, 200) << first.text;
    ASSERT_EQ(first.body["objects"].size(), 2u);
    ASSERT_TRUE(first.body.contains("cursor"));
    Answer second = As(token_, "GET", "/v2/storage/PlayerData?user_id=" + user_ + "&limit=2&cursor=" +
                                          first.body["cursor"].get<std::string>());
    ASSERT_EQ(second.body["objects"].size(), 1u);
    EXPECT_EQ(second.body["objects"][0]["key"], "c");
    EXPECT_FALSE(second.body.contains("cursor"));
    ExpectError(As(token_, "GET", "/v2/storage/PlayerData?limit=500"), 400, 3);
}

}  // namespace
}  // namespace servertest
