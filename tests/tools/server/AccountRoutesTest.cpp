// Sign-in, sessions, linking, merging and deleting accounts on the local server.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/tools/server/ServerTestSupport.h"
#include "tools/server/Jwt.h"

namespace servertest {
namespace {

using AccountRoutes = ServerTest;

// Reads the claims without checking the signature; the server's own checks are tested elsewhere. A
// token without a readable payload gives a null json, on which value() throws, so a test fails
// instead of passing on defaults.
json Claims(const std::string& token) {
    auto payload = localserver::Jwt::UnverifiedPayload(token);
    return payload ? json::parse(*payload) : json();
}

TEST_F(AccountRoutes, DeviceSignInCreatesOnceAndCarriesTheClaims) {
    // The same device id is sent twice: the first call makes the account, the second has to find
    // it again.
    json first = DeviceLogin("device-aaaaaaaaaa");
    EXPECT_TRUE(first.value("created", false));
    json again = DeviceLogin("device-aaaaaaaaaa");
    EXPECT_FALSE(again.contains("created"));  // false is a zero value, left out
    EXPECT_EQ(first["user_id"], again["user_id"]);
    json claims = Claims(again["token"]);
    EXPECT_EQ(claims["uid"], first["user_id"]);
    EXPECT_FALSE(claims.value("usn", "").empty());
    // A missing exp falls back to 0, which can't exceed the present time, so its absence fails
    // here too.
    EXPECT_GT(claims.value("exp", 0), localserver::wire::Now());

    Answer account = As(again["token"], "GET", "/v2/account");
    // ASSERT ends the test before the body of a refused call is indexed; the streamed text shows
    // what the server said.
    ASSERT_EQ(account.status, 200) << account.text;
    EXPECT_EQ(account.body["user"]["id"], first["user_id"]);
    EXPECT_EQ(account.body["devices"][0]["id"], "device-aaaaaaaaaa");
}

TEST_F(AccountRoutes, RefusalsCarryTheirGrpcCodeAndStatus) {
    // Server key missing or wrong, token missing or forged: 401 with code 16.
    ExpectError(Call("POST", "/v2/account/authenticate/device", {{"id", "device-aaaaaaaaaa"}}, ""), 401, 16);
    // In Basic credentials the part before the colon is the user name. The server key travels
    // there, with an empty password after it.
    ExpectError(Call("POST", "/v2/account/authenticate/device", {{"id", "device-aaaaaaaaaa"}},
                     "Basic " + engine::Base64::Encode("wrong:")),
                401, 16);
    ExpectError(Call("GET", "/v2/account", json(), ""), 401, 16);
    ExpectError(Call("GET", "/v2/account", json(), Bearer("a.b.c")), 401, 16);
    std::string token = TokenFor("device-aaaaaaaaaa");
    // Keeps header, payload and the second dot and replaces just the signature: "h.p.sig" becomes
    // "h.p.AAAA". The claims stay those of a real account, so a refusal can come only from the
    // signature.
    std::string forged = token.substr(0, token.rfind('.') + 1) + "AAAA";
    ExpectError(Call("GET", "/v2/account", json(), Bearer(forged)), 401, 16);
    // No account and create=false: 404 code 5; a bad device id or body: 400 code 3.
    ExpectError(Key("/v2/account/authenticate/device?create=false&utc_offset=0&", {{"id", "device-bbbbbbbbbb"}}),
                404, 5);
    // Three malformed requests follow, each with the right key so that only the body can be at
    // fault: an id of five characters, an array in place of an object, and an id that is a number.
    ExpectError(Key("/v2/account/authenticate/device", {{"id", "short"}}), 400, 3);
    ExpectError(Call("POST", "/v2/account/authenticate/device", json::array({1}), Basic()), 400, 3);
    ExpectError(Key("/v2/account/authenticate/device", {{"id", 5}}), 400, 3);
    // An unknown route answers with the same pair as a missing account, even though no credentials
    // are given.
    ExpectError(Call("GET", "/v2/no/such/route", json(), ""), 404, 5);
}

TEST_F(AccountRoutes, EmailPasswordIsCheckedAndStoredOnlyAsASaltedHash) {
    // The database must be a real file here, because the test reads it after the server has gone.
    // The fresh UUID keeps runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("keepline-server-" + localserver::crypto::NewUuid());
    auto settings = TestSettings();
    settings.dataDir = dir;
    settings.databaseFile = "";
    StartServer(settings);

    // The address is registered in mixed case and then used in lower case below, both for signing
    // in and in the SQL query. Both work only if the server brings addresses to lower case before
    // storing them.
    const json account = {{"email", "Player@Example.com"}, {"password", "correct horse"}};
    Answer created = Key("/v2/account/authenticate/email", account);
    ASSERT_EQ(created.status, 200) << created.text;
    EXPECT_TRUE(created.body.value("created", false));
    // With create=false the call can't make a second account, so a 200 proves that the first one
    // was found.
    Answer again = Key("/v2/account/authenticate/email?create=false&",
                       {{"email", "player@example.com"}, {"password", "correct horse"}});
    ASSERT_EQ(again.status, 200) << again.text;
    EXPECT_EQ(again.body["user_id"], created.body["user_id"]);

    // Creation is not switched off here, yet a wrong password for a known address gives 401 and no
    // new account. An unknown address with create=false gives 404 instead.
    ExpectError(Key("/v2/account/authenticate/email", {{"email", "player@example.com"}, {"password", "wrong horse"}}),
                401, 16);
    ExpectError(Key("/v2/account/authenticate/email?create=false&", {{"email", "nobody@example.com"}, {"password", "12345678"}}),
                404, 5);
    // Each of these two requests has one thing wrong. The five-character password is refused,
    // while "12345678" got as far as the account lookup above, so in the next request only the
    // address can cause the 400.
    ExpectError(Key("/v2/account/authenticate/email", {{"email", "new@example.com"}, {"password", "short"}}), 400, 3);
    ExpectError(Key("/v2/account/authenticate/email", {{"email", "not-an-address"}, {"password", "12345678"}}), 400, 3);

    // The server goes first, so that it no longer holds the database when the test opens the file
    // and later deletes the directory.
    server_.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "keepline.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The result needs no check of its own: if preparing fails, st stays null, sqlite3_step
    // answers SQLITE_MISUSE and the assertion below stops the test.
    sqlite3_prepare_v2(db, "SELECT password FROM users WHERE email = 'player@example.com'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Copied into a string at once, because SQLite's text pointer is valid only until the
    // statement is stepped, reset or finalized.
    std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // Finalizing comes before closing: sqlite3_close refuses with SQLITE_BUSY while a statement is
    // still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the stored text has this prefix.
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$1000$", 0), 0u) << stored;
    EXPECT_EQ(stored.find("correct horse"), std::string::npos);
}

TEST_F(AccountRoutes, RefreshAndLogOut) {
    json session = DeviceLogin("device-aaaaaaaaaa");
    // The refresh token alone, sent with the server key, buys a second session token for the same
    // user.
    Answer refreshed = Key("/v2/account/session/refresh", {{"token", session["refresh_token"]}});
    ASSERT_EQ(refreshed.status, 200) << refreshed.text;
    EXPECT_EQ(refreshed.body["user_id"], session["user_id"]);
    EXPECT_EQ(As(refreshed.body["token"], "GET", "/v2/account").status, 200);
    // A session token is no refresh token, and the other way round.
    ExpectError(Key("/v2/account/session/refresh", {{"token", session["token"]}}), 401, 16);
    ExpectError(Call("GET", "/v2/account", json(), Bearer(session["refresh_token"])), 401, 16);

    // Logging out names both tokens, and both are refused afterwards. The token obtained by the
    // refresh above belongs to the same account but wasn't named, which shows that tokens are
    // revoked one by one and not per account.
    Answer out = As(session["token"], "POST", "/v2/session/logout",
                    {{"token", session["token"]}, {"refresh_token", session["refresh_token"]}});
    ASSERT_EQ(out.status, 200) << out.text;
    ExpectError(As(session["token"], "GET", "/v2/account"), 401, 16);
    ExpectError(Key("/v2/account/session/refresh", {{"token", session["refresh_token"]}}), 401, 16);
    EXPECT_EQ(As(refreshed.body["token"], "GET", "/v2/account").status, 200);  // other sessions live on
}

TEST_F(AccountRoutes, ShortTokenLifetimeReachesExpiry) {
    auto settings = TestSettings();
    // Lifetimes count in whole seconds: a token issued late in a second loses the rest of it, so
    // one of 2 s lives at least 1 s, time enough for the first call on a slow machine.
    settings.tokenExpirySec = 2;
    StartServer(settings);
    json session = DeviceLogin("device-aaaaaaaaaa");
    EXPECT_EQ(As(session["token"], "GET", "/v2/account").status, 200);
    // The wait below follows the token's own exp instead of a fixed sleep. If the claim were
    // missing, the default 0 would end the loop at once, which the assertion prevents.
    const std::int64_t expiry = Claims(session["token"]).value("exp", std::int64_t{0});
    ASSERT_GT(expiry, 0);
    while (localserver::wire::Now() < expiry) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop ends as soon as the clock equals exp, so the token must already be refused in that
    // very second: exp is the first second in which it no longer counts.
    ExpectError(As(session["token"], "GET", "/v2/account"), 401, 16);
    // The refresh token outlives the session token, otherwise a client couldn't recover from
    // expiry without signing in again.
    EXPECT_EQ(Key("/v2/account/session/refresh", {{"token", session["refresh_token"]}}).status, 200);
}

TEST_F(AccountRoutes, EmailCodeGoesToTheHookAndSignsInOnce) {
    std::string hooked;
    server_->SetEmailCodeHook([&](const std::string& email, const std::string& code) {
        if (email == "coder@example.com") hooked = code;
    });
    // Without leave to create, an unknown address is refused before any code is made. With
    // create=true a code goes out, but the account itself appears only when the code is verified,
    // as the created flag below shows.
    ExpectError(Key("/v2/login/email/get_code", {{"email", "coder@example.com"}, {"create", false}}), 404, 5);
    ASSERT_EQ(Key("/v2/login/email/get_code", {{"email", "coder@example.com"}, {"create", true}}).status, 200);
    ASSERT_EQ(hooked.size(), 6u);
    EXPECT_EQ(server_->LastEmailCode("coder@example.com"), hooked);
    // Picks a code sure to differ from the real one, even if that happens to be 000000.
    std::string wrong = hooked == "000000" ? "111111" : "000000";
    // A wrong guess doesn't use up the code: the right one still works in the next call.
    ExpectError(Key("/v2/login/email/verify_code", {{"email", "coder@example.com"}, {"code", wrong}, {"create", true}}),
                400, 3);
    Answer session = Key("/v2/login/email/verify_code", {{"email", "coder@example.com"}, {"code", hooked}, {"create", true}});
    ASSERT_EQ(session.status, 200) << session.text;
    EXPECT_TRUE(session.body.value("created", false));
    ExpectError(Key("/v2/login/email/verify_code", {{"email", "coder@example.com"}, {"code", hooked}, {"create", true}}),
                400, 3);  // used up

    // Linking by code attaches the address to a device account.
    std::string token = TokenFor("device-aaaaaaaaaa");
    // This address now belongs to the account made above, so the conflict is reported already when
    // the code is asked for.
    ExpectError(As(token, "POST", "/v2/link/email/get_code", {{"email", "coder@example.com"}}), 409, 6);
    ASSERT_EQ(As(token, "POST", "/v2/link/email/get_code", {{"email", "second@example.com"}}).status, 200);
    ASSERT_EQ(As(token, "POST", "/v2/link/email/verify_code",
                 {{"email", "second@example.com"}, {"code", server_->LastEmailCode("second@example.com")}})
                  .status,
              200);
    EXPECT_EQ(As(token, "GET", "/v2/account").body.value("email", ""), "second@example.com");
}

TEST_F(AccountRoutes, PlatformTokensInTestFormLinkUnlinkAndSignIn) {
    std::string a = TokenFor("device-aaaaaaaaaa");
    std::string b = TokenFor("device-bbbbbbbbbb");
    ASSERT_EQ(As(a, "POST", "/v2/account/link/apple", {{"token", PlatformToken("apple-1")}}).status, 200);
    ExpectError(As(b, "POST", "/v2/account/link/apple", {{"token", PlatformToken("apple-1")}}), 409, 6);
    // apple-2 is linked to nobody, so this 401 comes from the token itself and not from a conflict
    // like the one above.
    ExpectError(As(b, "POST", "/v2/account/link/apple", {{"token", PlatformToken("apple-2", 1000)}}), 401, 16);
    // In test form the id follows the "test:" prefix, so "test:g-1" links the id "g-1", as
    // google_id confirms below. A code without the prefix is refused.
    ASSERT_EQ(As(a, "POST", "/v2/account/link/google/code", {{"code", "test:g-1"}}).status, 200);
    ExpectError(As(a, "POST", "/v2/account/link/google/code", {{"code", "real-looking-code"}}), 401, 16);

    // create=false keeps both sign-ins from making accounts, so equal user ids mean that both
    // links lead to the one account.
    Answer apple = Key("/v2/account/authenticate/apple?create=false&", {{"token", PlatformToken("apple-1")}});
    ASSERT_EQ(apple.status, 200) << apple.text;
    Answer google = Key("/v2/account/authenticate/google/code", {{"code", "test:g-1"}, {"create", false}});
    ASSERT_EQ(google.status, 200) << google.text;
    EXPECT_EQ(apple.body["user_id"], google.body["user_id"]);
    json user = As(a, "GET", "/v2/account").body["user"];
    EXPECT_EQ(user["apple_id"], "apple-1");
    EXPECT_EQ(user["google_id"], "g-1");

    // The game unlinks with an empty token; the last sign-in method stays.
    ASSERT_EQ(As(a, "POST", "/v2/account/unlink/apple", {{"token", ""}}).status, 200);
    ASSERT_EQ(As(a, "POST", "/v2/account/unlink/google", {{"token", ""}}).status, 200);
    // With both platform links gone the device is the only way in, and removing it would lock the
    // player out: 403 with code 7.
    ExpectError(As(a, "POST", "/v2/account/unlink/device", {{"id", "device-aaaaaaaaaa"}}), 403, 7);
    // The unlinked id no longer finds its old account and is treated as unknown.
    ExpectError(Key("/v2/account/authenticate/apple?create=false&", {{"token", PlatformToken("apple-1")}}), 404, 5);
}

TEST_F(AccountRoutes, MergeMovesTheOtherAccountsSignInsAndRemovesIt) {
    std::string kept = TokenFor("device-aaaaaaaaaa");
    // No account has this id yet, so the sign-in makes a second one, separate from the device
    // account.
    Answer other = Key("/v2/account/authenticate/apple", {{"token", PlatformToken("apple-9")}});
    ASSERT_EQ(other.status, 200);
    std::string otherToken = other.body["token"];
    // The innermost braces build one object and the pair around them an array that holds it, which
    // is the form "objects" needs.
    ASSERT_EQ(As(otherToken, "PUT", "/v2/storage",
                 {{"objects", {{{"collection", "PlayerData"}, {"key", "K"}, {"value", "{}"}, {"version", ""}}}}})
                  .status,
              200);

    // Merging an account into itself is refused and changes nothing: the same token still carries
    // out the real merge next.
    ExpectError(As(kept, "POST", "/v2/account/merge", {{"from_account_session_token", kept}}), 400, 3);
    Answer merged = As(kept, "POST", "/v2/account/merge", {{"from_account_session_token", otherToken}});
    ASSERT_EQ(merged.status, 200) << merged.text;
    EXPECT_EQ(merged.body["account"]["user"]["apple_id"], "apple-9");

    // The token hasn't expired, but its account no longer exists, so it is refused like a forged
    // one.
    ExpectError(As(otherToken, "GET", "/v2/account"), 401, 16);
    // The moved sign-in must now lead to the kept account, and create=false rules out a new one.
    Answer apple = Key("/v2/account/authenticate/apple?create=false&", {{"token", PlatformToken("apple-9")}});
    EXPECT_EQ(apple.body["user_id"], merged.body["account"]["user"]["id"]);
}

TEST_F(AccountRoutes, DeletionRemovesTheAccountAndItsData) {
    json session = DeviceLogin("device-aaaaaaaaaa");
    std::string token = session["token"];
    ASSERT_EQ(As(token, "PUT", "/v2/storage",
                 {{"objects", {{{"collection", "PlayerData"}, {"key", "K"}, {"value", "{}"}, {"version", "*"}}}}})
                  .status,
              200);
    ASSERT_EQ(As(token, "POST", "/v2/account/delete").status, 200);
    ExpectError(As(token, "GET", "/v2/account"), 401, 16);
    // The device id is free again after the deletion, so the same id makes a new account under a
    // new user id.
    json fresh = DeviceLogin("device-aaaaaaaaaa");
    EXPECT_TRUE(fresh.value("created", false));
    EXPECT_NE(fresh["user_id"], session["user_id"]);
    // Asks for the old user's id on purpose: the fresh account never wrote anything, so reading
    // its own objects would prove nothing.
    Answer read = As(fresh["token"], "POST", "/v2/storage",
                     {{"object_ids", {{{"collection", "PlayerData"}, {"key", "K"}, {"user_id", session["user_id"]}}}}});
    // A read that finds nothing leaves "objects" out of the answer instead of sending an empty
    // list.
    EXPECT_FALSE(read.body.contains("objects")) << read.text;
}

TEST_F(AccountRoutes, AccountUpdateAndPublisherIds) {
    std::string token = TokenFor("device-aaaaaaaaaa");
    ASSERT_EQ(As(token, "PUT", "/v2/account", {{"display_name", "Wall Keeper"}}).status, 200);
    // The id holds a space (%20) and a slash (%2F). It must be decoded only after the path is
    // split, or the slash would cut it in two and the route wouldn't match.
    Answer linked = As(token, "PUT", "/v2/account/associate_corvane_id/a%20b%2Fc");
    ASSERT_EQ(linked.status, 200) << linked.text;
    EXPECT_EQ(linked.body["corvane_ids"][0]["id"], "a b/c");
    EXPECT_EQ(linked.body["account"]["user"]["display_name"], "Wall Keeper");
    // A publisher id belongs to one account at a time, so a second account gets a conflict.
    ExpectError(As(TokenFor("device-bbbbbbbbbb"), "PUT", "/v2/account/associate_corvane_id/a%20b%2Fc"), 409, 6);
    Answer unlinked = As(token, "DELETE", "/v2/account/unlink_corvane_id/a%20b%2Fc");
    ASSERT_EQ(unlinked.status, 200);
    EXPECT_FALSE(unlinked.body.contains("corvane_ids"));
}

TEST_F(AccountRoutes, LogNeverHoldsTokensOrPasswords) {
    auto settings = TestSettings();
    settings.logRequests = true;
    StartServer(settings);
    Answer email = Key("/v2/account/authenticate/email", {{"email", "quiet@example.com"}, {"password", "secret-pass-1"}});
    ASSERT_EQ(email.status, 200);
    std::string token = email.body["token"], refresh = email.body["refresh_token"];
    // The answers to these three calls aren't checked; they serve to send tokens and passwords
    // past the log, including a wrong password.
    Key("/v2/account/session/refresh", {{"token", refresh}});
    As(token, "POST", "/v2/account/link/email", {{"email", "quiet2@example.com"}, {"password", "secret-pass-2"}});
    Key("/v2/account/authenticate/email", {{"email", "quiet@example.com"}, {"password", "secret-pass-3"}});
    auto lines = LogLines();
    // With no lines the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // The shared beginning "secret-pass" covers all three passwords used above.
        for (const std::string& secret : {std::string("secret-pass"), token, refresh, std::string("testkey")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST(ServerTokens, VerifyChecksSignatureAndExpiry) {
    // The last field is the expiry: at 199 the token holds, at 200 it doesn't. Time 150 lies well
    // inside, so there only the key or the shape of the token can cause the refusal.
    localserver::TokenClaims claims{"t", "u", "n", 100, 200};
    std::string token = localserver::Jwt::Sign(claims, "key");
    EXPECT_TRUE(localserver::Jwt::Verify(token, "key", 199));
    EXPECT_FALSE(localserver::Jwt::Verify(token, "key", 200));
    EXPECT_FALSE(localserver::Jwt::Verify(token, "other", 150));
    EXPECT_FALSE(localserver::Jwt::Verify("x.y", "key", 150));
}

}  // namespace
}  // namespace servertest
