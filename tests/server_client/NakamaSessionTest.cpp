#include <gtest/gtest.h>

#include "engine/Base64.h"
#include "server_client/NakamaSession.h"
#include "server_client/TextCodec.h"

using NakamaHttp::NakamaSession;
using NakamaHttp::TextCodec;

namespace {

std::string Token(const std::string& claims) {
    return engine::Base64::EncodeUrl(R"({"alg":"HS256","typ":"JWT"})") + "." + engine::Base64::EncodeUrl(claims) + ".sig";
}

}  // namespace

TEST(NakamaSession, ReadsUserIdNameVariablesAndExpiryFromTheToken) {
    const std::string token = Token(R"({"uid":"u-1","usn":"ann","exp":2000000000,"vrs":{"k":"v","n":3}})");
    NakamaSession session(token, Token(R"({"exp":2100000000})"), true);
    EXPECT_EQ(session.AuthToken(), token);
    EXPECT_TRUE(session.Created());
    EXPECT_EQ(session.UserId(), "u-1");
    EXPECT_EQ(session.Username(), "ann");
    EXPECT_EQ(session.Vars().at("k"), "v");
    EXPECT_EQ(session.Vars().count("n"), 0u);
    EXPECT_EQ(session.ExpireTime(), 2000000000);
    EXPECT_FALSE(session.HasExpired(1999999999));
    EXPECT_TRUE(session.HasExpired(2000000000));
    EXPECT_EQ(session.RefreshExpireTime(), 2100000000);
}

TEST(NakamaSession, UnreadableTokensCountAsExpired) {
    for (const std::string& token : {std::string("tok"), std::string("a.b.c"), Token("[1]"), Token(R"({"exp":"soon"})"),
                                     Token(R"({"exp":-5})"), std::string("a.!!!.c")}) {
        SCOPED_TRACE(token);
        NakamaSession session(token, "", false);
        EXPECT_TRUE(session.IsExpired());
        EXPECT_TRUE(session.UserId().empty());
    }
}

TEST(NakamaSession, RestoresFromASavedTokenButNotFromNothing) {
    EXPECT_EQ(NakamaSession::Restore(""), nullptr);
    auto restored = NakamaSession::Restore(Token(R"({"uid":"u-2","exp":1})"), "r");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->UserId(), "u-2");
    EXPECT_EQ(restored->RefreshToken(), "r");
    EXPECT_FALSE(restored->Created());
    EXPECT_TRUE(restored->IsExpired());
}

TEST(TextCodec, EscapesUriData) {
    EXPECT_EQ(TextCodec::EscapeUriData("a b/c?&=~._-Z9\xC3\xA9"), "a%20b%2Fc%3F%26%3D~._-Z9%C3%A9");
}
