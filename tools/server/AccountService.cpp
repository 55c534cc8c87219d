/*
 * Signs players in, creates their accounts, and links, unlinks and merges the identities that lead
 * to them. Register ties each HTTP route to a handler that checks the request and then calls
 * Authenticate, Link, Unlink or Merge, or runs a short statement itself. Accounts and email codes
 * live in the database reached through context_, while tokens are issued, checked and revoked by
 * sessions_. Refusals are thrown as ApiError. Signing in or linking by email code takes two calls,
 * where CheckCode must be given the same email, purpose and user id that SendCode stored.
 */
#include "tools/server/AccountService.h"

#include <algorithm>
#include <cctype>

#include "engine/JsonLimits.h"
#include "tools/server/ApiError.h"
#include "tools/server/Crypto.h"
#include "tools/server/Jwt.h"
#include "tools/server/Wire.h"

namespace localserver {

using nlohmann::json;

namespace {

constexpr int kMaxCodeAttempts = 5;
const json kEmpty = json::object();

std::string NormalizeEmail(const std::string& raw) {
    if (raw.empty()) throw ApiError(GrpcCode::InvalidArgument, "Email address is required.");
    std::string email = raw;
    std::transform(email.begin(), email.end(), email.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t at = email.find('@');
    // Requires exactly one "@", not in first place, and a dot somewhere after it that is not the
    // last character.
    bool ok = email.size() <= 255 && at != std::string::npos && at > 0 &&
              email.find('@', at + 1) == std::string::npos &&
              email.find('.', at + 1) != std::string::npos && email.back() != '.';
    // Refuses spaces, control characters and DEL anywhere in the address; bytes above 0x7f pass.
    for (unsigned char c : email) ok = ok && c > ' ' && c != 0x7f;
    if (!ok) throw ApiError(GrpcCode::InvalidArgument, "Invalid email address format.");
    return email;
}

void CheckPassword(const std::string& password) {
    // The length is counted in bytes, so a character that takes several bytes in UTF-8 counts more
    // than once.
    if (password.size() < 8) {
        throw ApiError(GrpcCode::InvalidArgument, "Password must be at least 8 characters long.");
    }
}

const char* NameOf(Identity kind) {
    switch (kind) {
        case Identity::Email: return "Email";
        case Identity::Apple: return "Apple ID";
        case Identity::Google: return "Google ID";
        case Identity::Facebook: return "Facebook ID";
        case Identity::Device: return "Device ID";
        case Identity::Corvane: return "Corvane ID";
    }
    return "ID";
}

// The platform user id of a token in its test form.
std::string PlatformIdFromJwt(Identity kind, const std::string& token) {
    if (token.empty()) {
        throw ApiError(GrpcCode::InvalidArgument, std::string(NameOf(kind)) + " token is required.");
    }
    auto payload = Jwt::UnverifiedPayload(token);
    // A payload that is missing or not a JSON object leaves sub empty, and so ends in the same
    // Unauthenticated error as an expired token.
    json claims = payload ? engine::ParseJsonWithinLimit(*payload) : json();
    std::string sub = claims.is_object() && claims.contains("sub") && claims["sub"].is_string()
                          ? claims["sub"].get<std::string>()
                          : std::string();
    // A token is still accepted during the very second named by exp; it counts as expired from the
    // next one.
    bool expired = claims.is_object() && claims.contains("exp") &&
                   claims["exp"].is_number_integer() &&
                   claims["exp"].get<std::int64_t>() < wire::Now();
    if (sub.empty() || expired) {
        throw ApiError(GrpcCode::Unauthenticated,
                       std::string("Could not authenticate ") + NameOf(kind) + " token.");
    }
    return sub;
}

std::string PlatformIdFromTestCode(Identity kind, const std::string& code) {
    if (code.empty()) {
        throw ApiError(GrpcCode::InvalidArgument, std::string(NameOf(kind)) + " token is required.");
    }
    // The rfind call with position 0 tests for the prefix. "test:42" gives the id "42", while a
    // bare "test:" is refused because its id would be empty.
    if (code.rfind("test:", 0) != 0 || code.size() == 5) {
        throw ApiError(GrpcCode::Unauthenticated,
                       std::string("Could not authenticate ") + NameOf(kind) + " token.");
    }
    return code.substr(5);
}

void CheckDeviceId(const std::string& id) {
    if (id.size() < 10 || id.size() > 128) {
        throw ApiError(GrpcCode::InvalidArgument, "Device ID invalid, must be 10-128 bytes.");
    }
}

std::optional<std::string> CurrentIdentity(const UserRow& u, Identity kind) {
    switch (kind) {
        case Identity::Email: return u.email;
        case Identity::Apple: return u.appleId;
        case Identity::Google: return u.googleId;
        case Identity::Facebook: return u.facebookId;
        // Device and Corvane ids are kept in tables of their own rather than in the user row, so
        // callers have to handle them separately.
        default: return std::nullopt;
    }
}

// Records the latest source along with the time each source was first seen. Source a at 100, b at
// 200 and a again at 300 leave the history as a: 100, b: 200, with a as the current source,
// updated at 300.
void UpdateInstallSource(Database& db, const std::string& userId, const std::string& source,
                         std::int64_t now) {
    Statement read(db, "SELECT install_source_history FROM client_attributes WHERE user_id = ?");
    read.Bind(1, userId);
    json history = json::object();
    if (read.Step()) {
        history = engine::ParseJsonWithinLimit(read.Text(0));
        // Starts over if the stored text is not an object, since setting a key on a JSON array or
        // string throws.
        if (!history.is_object()) history = json::object();
    }
    if (!history.contains(source)) history[source] = now;
    // The numbered parameters are used by both the insert and the update, so one set of four
    // values serves a first visit and later ones.
    Statement st(db,
                 "INSERT INTO client_attributes (user_id, install_source, install_source_updated, "
                 "install_source_history) VALUES (?1, ?2, ?3, ?4) ON CONFLICT(user_id) DO UPDATE SET "
                 "install_source = ?2, install_source_updated = ?3, install_source_history = ?4");
    st.BindAll(userId, source, now, history.dump()).Run();
}

}  // namespace

AccountService::AccountService(ServerContext& context, Sessions& sessions)
    : context_(context), sessions_(sessions) {}

// Turns a missing account into a NotFound error. Handlers need this even with a valid token, as
// the account may have been deleted since the token was issued.
UserRow AccountService::MustFind(const std::string& userId) {
    auto user = Users::Find(context_.db, userId);
    if (!user) throw ApiError(GrpcCode::NotFound, "User account not found.");
    return *user;
}

// Issues a session for the account that owns the identity, or creates that account if allowed. It
// does not compare passwords: passwordHash is only stored on a new account, so the caller must
// have proved the identity beforehand.
json AccountService::Authenticate(Identity kind, const std::string& value, bool create,
                                  const std::string& passwordHash) {
    Database& db = context_.db;
    if (auto id = Users::FindIdBy(db, kind, value)) {
        UserRow user = MustFind(*id);
        // Any disable time above zero bars the account; it is not compared with the current time.
        if (user.disableTime > 0) throw ApiError(GrpcCode::PermissionDenied, "User account banned.");
        return sessions_.Issue(user, false);
    }
    if (!create) throw ApiError(GrpcCode::NotFound, "User account not found.");
    // The account, its identity and its password are committed together, so a failure halfway does
    // not leave an account that nobody can sign in to.
    Transaction tx(db);
    std::string id = Users::Create(db, wire::Now());
    Users::SetIdentity(db, id, kind, value);
    if (!passwordHash.empty()) {
        Statement st(db, "UPDATE users SET password = ? WHERE id = ?");
        st.BindAll(passwordHash, id).Run();
    }
    tx.Commit();
    // The user is read again to pick up the identity and password just written. The true flag
    // marks the session as belonging to a new account.
    return sessions_.Issue(MustFind(id), true);
}

void AccountService::Link(const std::string& userId, Identity kind, const std::string& value) {
    auto owner = Users::FindIdBy(context_.db, kind, value);
    // Linking an identity the user already has succeeds without a write, so a client may repeat
    // the call.
    if (owner && *owner == userId) return;
    if (owner) {
        // An identity is not taken from another account here; Merge is the way to bring two
        // accounts together.
        throw ApiError(GrpcCode::AlreadyExists, std::string(NameOf(kind)) + " is already in use.");
    }
    Users::SetIdentity(context_.db, userId, kind, value);
}

// Removes an identity but refuses to take the last one, which would leave no way to sign in. A
// wrong value, an identity that is not linked and a last link all give the same error.
void AccountService::Unlink(const std::string& userId, Identity kind, const std::string& value) {
    Database& db = context_.db;
    UserRow user = MustFind(userId);
    const std::string lastLink =
        "Cannot unlink last account identifier. Check profile exists and is not last link.";
    if (kind == Identity::Device) {
        auto owner = Users::FindIdBy(db, kind, value);
        // Devices are looked up by owner, because one account can have several and the user row
        // names none of them.
        if (!owner || *owner != userId || Users::IdentityCount(db, userId) <= 1) {
            throw ApiError(GrpcCode::PermissionDenied, lastLink);
        }
        Statement st(db, "DELETE FROM user_devices WHERE id = ? AND user_id = ?");
        st.BindAll(value, userId).Run();
        return;
    }
    auto current = CurrentIdentity(user, kind);
    // An empty value unlinks whatever is linked (the game sends no token when unlinking).
    bool matches = current && (value.empty() || *current == value);
    if (!matches || Users::IdentityCount(db, userId) <= 1) {
        throw ApiError(GrpcCode::PermissionDenied, lastLink);
    }
    Users::SetIdentity(db, userId, kind, std::nullopt);
    if (kind == Identity::Email) {
        // The password is only used together with the email, so it goes with it; an email linked
        // later does not bring the old password back.
        Statement st(db, "UPDATE users SET password = NULL WHERE id = ?");
        st.Bind(1, userId).Run();
    }
}

// Stores a new code with its attempts at zero, then hands it over for delivery. Only the hash is
// written to the database, so the code itself cannot be read back from there.
void AccountService::SendCode(const std::string& email, const std::string& purpose,
                              const std::string& userId, bool createAccount) {
    std::string code = crypto::RandomDigits(6);
    Statement st(context_.db,
                 "INSERT OR REPLACE INTO email_codes (email, purpose, user_id, code_hash, "
                 "create_account, expires, attempts) VALUES (?, ?, ?, ?, ?, ?, 0)");
    st.BindAll(email, purpose, userId, crypto::Sha256Hex(code), createAccount ? 1 : 0,
               wire::Now() + context_.settings.emailCodeExpirySec)
        .Run();
    // Delivery comes after the row is written, so the code can already be checked when it arrives.
    context_.DeliverEmailCode(email, code);
}

// Accepts a code once. The row is deleted on success, on expiry and on the last permitted wrong
// try; other wrong tries raise the counter.
void AccountService::CheckCode(const std::string& email, const std::string& purpose,
                               const std::string& userId, const std::string& code) {
    Database& db = context_.db;
    // One error covers an unknown, expired or wrong code, so the answer does not tell the client
    // which it was.
    const ApiError invalid(GrpcCode::InvalidArgument, "Invalid or expired code.");
    Statement st(db,
                 "SELECT code_hash, expires, attempts FROM email_codes "
                 "WHERE email = ? AND purpose = ? AND user_id = ?");
    st.BindAll(email, purpose, userId);
    if (!st.Step()) throw invalid;
    std::string hash = st.Text(0);
    std::int64_t expires = st.Int(1), attempts = st.Int(2);
    bool good = !code.empty() && expires >= wire::Now() && attempts < kMaxCodeAttempts &&
                crypto::ConstantTimeEquals(hash, crypto::Sha256Hex(code));
    // With a limit of 5, wrong tries at stored counts 0 to 3 raise the counter. A fifth wrong try
    // finds 4, and 4 + 1 reaches the limit, so the code is deleted; a correct fifth try is still
    // accepted.
    if (good || expires < wire::Now() || attempts + 1 >= kMaxCodeAttempts) {
        Statement del(db, "DELETE FROM email_codes WHERE email = ? AND purpose = ? AND user_id = ?");
        del.BindAll(email, purpose, userId).Run();
    } else {
        Statement inc(db,
                      "UPDATE email_codes SET attempts = attempts + 1 "
                      "WHERE email = ? AND purpose = ? AND user_id = ?");
        inc.BindAll(email, purpose, userId).Run();
    }
    if (!good) throw invalid;
}

// Moves the identities of the account behind fromToken to keptId, then deletes that other account.
// The token shows that the caller is signed in to the second account as well.
json AccountService::Merge(const std::string& keptId, const std::string& fromToken) {
    Database& db = context_.db;
    auto from = sessions_.CheckToken(fromToken);
    if (!from) throw ApiError(GrpcCode::InvalidArgument, "Invalid from-account session token.");
    if (from->userId == keptId) {
        throw ApiError(GrpcCode::InvalidArgument, "Cannot merge an account with itself.");
    }
    // Both rows are read before anything changes; the loop below relies on these copies after the
    // database rows have been altered.
    UserRow kept = MustFind(keptId);
    UserRow other = MustFind(from->userId);
    Transaction tx(db);
    // Device and Corvane ids all move, since an account can hold several. This has to happen
    // before the other account is deleted, so that they go on leading to a live one.
    Statement devices(db, "UPDATE user_devices SET user_id = ? WHERE user_id = ?");
    devices.BindAll(keptId, other.id).Run();
    Statement corvane(db, "UPDATE user_corvane_ids SET user_id = ? WHERE user_id = ?");
    corvane.BindAll(keptId, other.id).Run();
    // The kept account's own identities win; the other's fill the gaps.
    for (Identity kind : {Identity::Email, Identity::Apple, Identity::Google, Identity::Facebook}) {
        auto theirs = CurrentIdentity(other, kind);
        // If the kept account has an Apple id and the other has an Apple id and an email, only the
        // email moves; the other Apple id goes with its account.
        if (!theirs || CurrentIdentity(kept, kind)) continue;
        // Cleared on the old account first, so the value is never held by two accounts at once.
        Users::SetIdentity(db, other.id, kind, std::nullopt);
        Users::SetIdentity(db, keptId, kind, theirs);
        if (kind == Identity::Email) {
            // The password follows its email, or the player could not sign in with the pair they
            // know.
            Statement pw(db, "UPDATE users SET password = ? WHERE id = ?");
            pw.Bind(1, other.password).Bind(2, keptId).Run();
        }
    }
    Users::Delete(db, other.id);
    tx.Commit();
    // Revoked only after the commit, so a merge that fails leaves the other account's session
    // usable.
    sessions_.Revoke(*from);
    // Read again because the copy in kept predates the merge.
    return json{{"account", Users::AccountJson(db, MustFind(keptId))}};
}

// Adds the account routes. The handlers capture this, so the service must outlive the router's use
// of them.
void AccountService::Register(Router& r) {
    // Sign-in creates an unknown account unless the query says create=false.
    auto create = [](RequestContext& c) { return c.QueryBool("create").value_or(true); };

    r.Add("POST", "/v2/account/authenticate/device", AuthKind::ServerKey, [this, create](RequestContext& c) {
        std::string id = wire::Str(c.body, "id");
        CheckDeviceId(id);
        // Sign-in comes first because the optional values below are stored under the account id it
        // returns. They are stored for new and returning players alike.
        json session = Authenticate(Identity::Device, id, create(c));
        std::string userId = session["user_id"];
        std::int64_t now = wire::Now();
        if (auto corvane = c.Query("corvane_id"); corvane && !corvane->empty()) {
            Users::SetIdentity(context_.db, userId, Identity::Corvane, *corvane);
        }
        if (auto offset = c.QueryInt("utc_offset")) {
            Statement st(context_.db, "UPDATE users SET utc_offset = ? WHERE id = ?");
            st.Bind(1, *offset).Bind(2, userId).Run();
        }
        if (auto source = c.Query("install_source"); source && !source->empty()) {
            UpdateInstallSource(context_.db, userId, *source, now);
        }
        return session;
    });
    r.Add("POST", "/v2/account/authenticate/email", AuthKind::ServerKey, [this, create](RequestContext& c) {
        std::string email = NormalizeEmail(wire::Str(c.body, "email"));
        std::string password = wire::Str(c.body, "password");
        if (password.empty()) throw ApiError(GrpcCode::InvalidArgument, "Password is required.");
        // Existing accounts are handled here and not by Authenticate, which would issue a session
        // without looking at the password.
        if (auto id = Users::FindIdBy(context_.db, Identity::Email, email)) {
            UserRow user = MustFind(*id);
            // An account without a password, such as one created through an emailed code, gets the
            // same error as a wrong password.
            if (!user.password || !crypto::VerifyPassword(password, *user.password)) {
                throw ApiError(GrpcCode::Unauthenticated, "Invalid credentials.");
            }
            return sessions_.Issue(user, false);
        }
        if (!create(c)) throw ApiError(GrpcCode::NotFound, "User account not found.");
        // The length rule applies only to new accounts; for an existing one the stored hash
        // decides.
        CheckPassword(password);
        return Authenticate(Identity::Email, email, true,
                            crypto::HashPassword(password, context_.settings.passwordIterations));
    });
    r.Add("POST", "/v2/account/authenticate/apple", AuthKind::ServerKey, [this, create](RequestContext& c) {
        return Authenticate(Identity::Apple, PlatformIdFromJwt(Identity::Apple, wire::Str(c.body, "token")),
                            create(c));
    });
    r.Add("POST", "/v2/account/authenticate/google", AuthKind::ServerKey, [this, create](RequestContext& c) {
        return Authenticate(Identity::Google,
                            PlatformIdFromJwt(Identity::Google, wire::Str(c.body, "token")), create(c));
    });
    r.Add("POST", "/v2/account/authenticate/facebook", AuthKind::ServerKey, [this, create](RequestContext& c) {
        return Authenticate(Identity::Facebook,
                            PlatformIdFromTestCode(Identity::Facebook, wire::Str(c.body, "token")),
                            create(c));
    });
    r.Add("POST", "/v2/account/authenticate/google/code", AuthKind::ServerKey, [this](RequestContext& c) {
        return Authenticate(Identity::Google,
                            PlatformIdFromTestCode(Identity::Google, wire::Str(c.body, "code")),
                            wire::Bool(c.body, "create", true));
    });
    r.Add("POST", "/v2/login/email/get_code", AuthKind::ServerKey, [this](RequestContext& c) {
        std::string email = NormalizeEmail(wire::Str(c.body, "email"));
        bool createAccount = wire::Bool(c.body, "create");
        // No code is sent to an address without an account unless the client asked to create one.
        if (!createAccount && !Users::FindIdBy(context_.db, Identity::Email, email)) {
            throw ApiError(GrpcCode::NotFound, "User account not found.");
        }
        // The user id stays empty because nobody is signed in yet; verify_code has to pass the
        // same empty id.
        SendCode(email, "login", "", createAccount);
        return kEmpty;
    });
    r.Add("POST", "/v2/login/email/verify_code", AuthKind::ServerKey, [this](RequestContext& c) {
        std::string email = NormalizeEmail(wire::Str(c.body, "email"));
        // Throws on a bad code, so the sign-in below is reached only after the address is proved.
        // The code is used up even if that sign-in then fails.
        CheckCode(email, "login", "", wire::Str(c.body, "code"));
        return Authenticate(Identity::Email, email, wire::Bool(c.body, "create"));
    });
    r.Add("POST", "/v2/account/session/refresh", AuthKind::ServerKey, [this](RequestContext& c) {
        std::string token = wire::Str(c.body, "token");
        if (token.empty()) throw ApiError(GrpcCode::InvalidArgument, "Refresh token is required.");
        auto claims = sessions_.CheckRefreshToken(token);
        if (!claims) throw ApiError(GrpcCode::Unauthenticated, "Refresh token invalid or expired.");
        return sessions_.Issue(MustFind(claims->userId), false);
    });
    r.Add("POST", "/v2/session/logout", AuthKind::Session, [this](RequestContext& c) {
        // A token is revoked only if it checks out and belongs to the caller. Others are passed
        // over silently, so logging out with missing or old tokens still succeeds.
        if (auto t = sessions_.CheckToken(wire::Str(c.body, "token")); t && t->userId == c.userId) {
            sessions_.Revoke(*t);
        }
        if (auto t = sessions_.CheckRefreshToken(wire::Str(c.body, "refresh_token"));
            t && t->userId == c.userId) {
            sessions_.Revoke(*t);
        }
        return kEmpty;
    });

    r.Add("GET", "/v2/account", AuthKind::Session, [this](RequestContext& c) {
        return Users::AccountJson(context_.db, MustFind(c.userId));
    });
    // Changes only the fields present in the body, and each one written also moves update_time.
    // The limits of 255 and 512 count bytes.
    r.Add("PUT", "/v2/account", AuthKind::Session, [this](RequestContext& c) {
        Database& db = context_.db;
        std::int64_t now = wire::Now();
        if (auto name = wire::OptStr(c.body, "display_name")) {
            if (name->size() > 255) throw ApiError(GrpcCode::InvalidArgument, "Display name too long.");
            Statement st(db, "UPDATE users SET display_name = ?, update_time = ? WHERE id = ?");
            st.BindAll(*name, now, c.userId).Run();
        }
        if (auto url = wire::OptStr(c.body, "avatar_url")) {
            if (url->size() > 512) throw ApiError(GrpcCode::InvalidArgument, "Avatar URL too long.");
            Statement st(db, "UPDATE users SET avatar_url = ?, update_time = ? WHERE id = ?");
            st.BindAll(*url, now, c.userId).Run();
        }
        return kEmpty;
    });
    r.Add("POST", "/v2/account/delete", AuthKind::Session, [this](RequestContext& c) {
        Transaction tx(context_.db);
        Users::Delete(context_.db, c.userId);
        tx.Commit();
        // Logged after the commit, so a deletion that failed leaves no such line.
        context_.log.Info("Deleted account " + c.userId);
        return kEmpty;
    });
    r.Add("POST", "/v2/account/merge", AuthKind::Session, [this](RequestContext& c) {
        // The signed-in account is the one kept; the account named by the token in the body
        // disappears.
        return Merge(c.userId, wire::Str(c.body, "from_account_session_token"));
    });
    // Builds the answer shared by the two Corvane id routes. Their handlers capture a copy of it,
    // since this local is gone once Register returns.
    auto corvaneAccount = [this](const std::string& userId) {
        json out = json::object();
        out["account"] = Users::AccountJson(context_.db, MustFind(userId));
        json ids = json::array();
        for (const auto& id : Users::CorvaneIds(context_.db, userId)) ids.push_back({{"id", id}});
        wire::PutJson(out, "corvane_ids", ids);
        return out;
    };
    r.Add("PUT", "/v2/account/associate_corvane_id/{id}", AuthKind::Session,
          [this, corvaneAccount](RequestContext& c) {
              Link(c.userId, Identity::Corvane, c.Path("id"));
              return corvaneAccount(c.userId);
          });
    r.Add("DELETE", "/v2/account/unlink_corvane_id/{id}", AuthKind::Session,
          [this, corvaneAccount](RequestContext& c) {
              // The user id in the condition leaves another account's id alone. If nothing
              // matches, nothing is deleted and the account is returned all the same.
              Statement st(context_.db, "DELETE FROM user_corvane_ids WHERE id = ? AND user_id = ?");
              st.BindAll(c.Path("id"), c.userId).Run();
              return corvaneAccount(c.userId);
          });

    r.Add("POST", "/v2/account/link/device", AuthKind::Session, [this](RequestContext& c) {
        std::string id = wire::Str(c.body, "id");
        CheckDeviceId(id);
        Link(c.userId, Identity::Device, id);
        return kEmpty;
    });
    r.Add("POST", "/v2/account/link/email", AuthKind::Session, [this](RequestContext& c) {
        std::string email = NormalizeEmail(wire::Str(c.body, "email"));
        std::string password = wire::Str(c.body, "password");
        CheckPassword(password);
        // Linking comes before the password update: an email owned by another account throws here
        // and leaves the caller's password as it was. For an email already linked to the caller,
        // the route simply sets a new password.
        Link(c.userId, Identity::Email, email);
        Statement st(context_.db, "UPDATE users SET password = ? WHERE id = ?");
        st.BindAll(crypto::HashPassword(password, context_.settings.passwordIterations), c.userId).Run();
        return kEmpty;
    });
    r.Add("POST", "/v2/account/link/apple", AuthKind::Session, [this](RequestContext& c) {
        Link(c.userId, Identity::Apple, PlatformIdFromJwt(Identity::Apple, wire::Str(c.body, "token")));
        return kEmpty;
    });
    r.Add("POST", "/v2/account/link/google", AuthKind::Session, [this](RequestContext& c) {
        Link(c.userId, Identity::Google, PlatformIdFromJwt(Identity::Google, wire::Str(c.body, "token")));
        return kEmpty;
    });
    r.Add("POST", "/v2/account/link/google/code", AuthKind::Session, [this](RequestContext& c) {
        Link(c.userId, Identity::Google, PlatformIdFromTestCode(Identity::Google, wire::Str(c.body, "code")));
        return kEmpty;
    });
    r.Add("POST", "/v2/account/link/facebook", AuthKind::Session, [this](RequestContext& c) {
        Link(c.userId, Identity::Facebook,
             PlatformIdFromTestCode(Identity::Facebook, wire::Str(c.body, "token")));
        return kEmpty;
    });
    r.Add("POST", "/v2/link/email/get_code", AuthKind::Session, [this](RequestContext& c) {
        std::string email = NormalizeEmail(wire::Str(c.body, "email"));
        auto owner = Users::FindIdBy(context_.db, Identity::Email, email);
        // Refuses before a code is sent; the caller's own address is allowed.
        if (owner && *owner != c.userId) throw ApiError(GrpcCode::AlreadyExists, "Email is already in use.");
        SendCode(email, "link", c.userId, false);
        return kEmpty;
    });
    r.Add("POST", "/v2/link/email/verify_code", AuthKind::Session, [this](RequestContext& c) {
        std::string email = NormalizeEmail(wire::Str(c.body, "email"));
        // The code is tied to the account that asked for it, so a code requested by one user does
        // not match for another.
        CheckCode(email, "link", c.userId, wire::Str(c.body, "code"));
        // Link checks the owner again, because another account may have taken the address since
        // the code was sent.
        Link(c.userId, Identity::Email, email);
        return kEmpty;
    });

    r.Add("POST", "/v2/account/unlink/device", AuthKind::Session, [this](RequestContext& c) {
        Unlink(c.userId, Identity::Device, wire::Str(c.body, "id"));
        return kEmpty;
    });
    r.Add("POST", "/v2/account/unlink/email", AuthKind::Session, [this](RequestContext& c) {
        std::string email = wire::Str(c.body, "email");
        // NormalizeEmail throws on an empty string, so that case goes past it to Unlink, which
        // then removes whichever email is linked.
        Unlink(c.userId, Identity::Email, email.empty() ? email : NormalizeEmail(email));
        return kEmpty;
    });
    // Makes the unlink handler for one platform; jwt selects how its token is read. The inner
    // lambda copies kind and jwt because it runs long after this call has returned.
    auto unlinkToken = [this](Identity kind, bool jwt) {
        return [this, kind, jwt](RequestContext& c) {
            std::string token = wire::Str(c.body, "token");
            std::string id;
            // Without a token the id stays empty and Unlink removes whatever is linked. A token
            // that is sent must be readable and name the linked id.
            if (!token.empty()) id = jwt ? PlatformIdFromJwt(kind, token) : PlatformIdFromTestCode(kind, token);
            Unlink(c.userId, kind, id);
            return kEmpty;
        };
    };
    r.Add("POST", "/v2/account/unlink/apple", AuthKind::Session, unlinkToken(Identity::Apple, true));
    r.Add("POST", "/v2/account/unlink/google", AuthKind::Session, unlinkToken(Identity::Google, true));
    r.Add("POST", "/v2/account/unlink/facebook", AuthKind::Session, unlinkToken(Identity::Facebook, false));
}

}  // namespace localserver
