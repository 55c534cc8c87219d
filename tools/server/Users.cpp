/*
 * Keeps the user rows and turns them into the JSON records of the answers. Find loads a whole row
 * by column position into a UserRow, which the record builders then read; UserJson and AccountJson
 * also query the linked ids, while PlayerDataJson works from the row alone. An identity is either
 * a column of users or a row in a table of its own, and FindIdBy and SetIdentity choose between
 * the two by kind. No method opens a transaction, so grouping several calls is up to the caller.
 */
#include "tools/server/Users.h"

#include "engine/JsonLimits.h"
#include "tools/server/Crypto.h"
#include "tools/server/Wire.h"

namespace localserver {

using nlohmann::json;

namespace {

// ReadRow takes these by position, id at 0 through disable_time at 18; add new columns at the end
// or renumber there.
constexpr const char* kColumns =
    "id, username, display_name, avatar_url, avatar_id, frame_id, country_code, badge_ids, badge, "
    "email, password, apple_id, google_id, facebook_id, utc_offset, create_time, update_time, "
    "last_active, disable_time";

// Needs a statement that selected kColumns and already stands on a row. The columns from badge to
// facebook_id are kept as optionals, so a missing value stays distinct from an empty text.
UserRow ReadRow(const Statement& st) {
    UserRow u;
    u.id = st.Text(0);
    u.username = st.Text(1);
    u.displayName = st.Text(2);
    u.avatarUrl = st.Text(3);
    u.avatarId = st.Text(4);
    u.frameId = st.Text(5);
    u.countryCode = st.Text(6);
    u.badgeIds = st.Text(7);
    u.badge = st.OptionalText(8);
    u.email = st.OptionalText(9);
    u.password = st.OptionalText(10);
    u.appleId = st.OptionalText(11);
    u.googleId = st.OptionalText(12);
    u.facebookId = st.OptionalText(13);
    u.utcOffset = st.Int(14);
    u.createTime = st.Int(15);
    u.updateTime = st.Int(16);
    u.lastActive = st.Int(17);
    u.disableTime = st.Int(18);
    return u;
}

// Collects the first column of all rows, in the order the query gives them. The SQL must take the
// user id as its first parameter; no rows give an empty list.
std::vector<std::string> Column(Database& db, const char* sql, const std::string& userId) {
    Statement st(db, sql);
    st.Bind(1, userId);
    std::vector<std::string> out;
    while (st.Step()) out.push_back(st.Text(0));
    return out;
}

// Reads a JSON array text leniently: ["a",5,"b"] gives a and b, and anything but an array gives an
// empty list.
std::vector<std::string> JsonList(const std::string& text) {
    std::vector<std::string> out;
    json j = engine::ParseJsonWithinLimit(text);
    if (j.is_array()) {
        for (const auto& v : j) {
            if (v.is_string()) out.push_back(v.get<std::string>());
        }
    }
    return out;
}

// Seconds without a request after which a player no longer counts as online.
constexpr std::int64_t kOnlineWindowSec = 120;

}  // namespace

std::optional<UserRow> Users::Find(Database& db, const std::string& id) {
    Statement st(db, std::string("SELECT ") + kColumns + " FROM users WHERE id = ?");
    st.Bind(1, id);
    if (!st.Step()) return std::nullopt;
    return ReadRow(st);
}

// Returns the id of the user who holds this identity, or nothing. A column or table name cannot be
// a bound parameter, hence a full statement for each kind. A new Identity needs a case here and in
// SetIdentity, as sql starts out null.
std::optional<std::string> Users::FindIdBy(Database& db, Identity kind, const std::string& value) {
    const char* sql = nullptr;
    switch (kind) {
        case Identity::Email: sql = "SELECT id FROM users WHERE email = ?"; break;
        case Identity::Apple: sql = "SELECT id FROM users WHERE apple_id = ?"; break;
        case Identity::Google: sql = "SELECT id FROM users WHERE google_id = ?"; break;
        case Identity::Facebook: sql = "SELECT id FROM users WHERE facebook_id = ?"; break;
        case Identity::Device: sql = "SELECT user_id FROM user_devices WHERE id = ?"; break;
        case Identity::Corvane: sql = "SELECT user_id FROM user_corvane_ids WHERE id = ?"; break;
    }
    Statement st(db, sql);
    st.Bind(1, value);
    if (!st.Step()) return std::nullopt;
    return st.Text(0);
}

// Inserts a user with a random ten-letter name; display name, avatar and the rest are left to the
// column defaults.
std::string Users::Create(Database& db, std::int64_t now) {
    static const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id = crypto::NewUuid();
    for (int attempt = 0;; ++attempt) {
        std::string name;
        // The byte is held unsigned so that the index stays between 0 and 51: 200 % 52 is 44, the
        // letter s.
        for (unsigned char c : crypto::RandomBytes(10)) name.push_back(letters[c % 52]);
        Statement exists(db, "SELECT 1 FROM users WHERE username = ?");
        exists.Bind(1, name);
        // A taken name is redrawn for attempts 0 to 9. The eleventh name goes to the INSERT
        // whatever the lookup said, so the loop ends.
        if (exists.Step() && attempt < 10) continue;
        Statement st(db,
                     "INSERT INTO users (id, username, create_time, update_time, last_active) "
                     "VALUES (?, ?, ?, ?, ?)");
        st.BindAll(id, name, now, now, now).Run();
        return id;
    }
}

// Column kinds overwrite the old value and set update_time. The two table kinds add a row and
// return early, leaving the users row alone.
void Users::SetIdentity(Database& db, const std::string& userId, Identity kind,
                        const std::optional<std::string>& value) {
    const char* sql = nullptr;
    switch (kind) {
        case Identity::Email: sql = "UPDATE users SET email = ?, update_time = ? WHERE id = ?"; break;
        case Identity::Apple: sql = "UPDATE users SET apple_id = ?, update_time = ? WHERE id = ?"; break;
        case Identity::Google: sql = "UPDATE users SET google_id = ?, update_time = ? WHERE id = ?"; break;
        case Identity::Facebook:
            sql = "UPDATE users SET facebook_id = ?, update_time = ? WHERE id = ?";
            break;
        case Identity::Device: {
            // OR REPLACE removes a row that conflicts on a unique key, so where ids are unique,
            // one linked to another user moves to this user instead of failing.
            Statement st(db, "INSERT OR REPLACE INTO user_devices (id, user_id) VALUES (?, ?)");
            st.BindAll(value.value_or(""), userId).Run();
            return;
        }
        case Identity::Corvane: {
            Statement st(db, "INSERT OR REPLACE INTO user_corvane_ids (id, user_id) VALUES (?, ?)");
            st.BindAll(value.value_or(""), userId).Run();
            return;
        }
    }
    Statement st(db, sql);
    st.Bind(1, value).Bind(2, wire::Now()).Bind(3, userId).Run();
}

// Storage objects and e-mail codes are removed by hand before the user row, since the cascade does
// not cover them. These are three separate statements; a caller that needs all or nothing wraps
// the call in a Transaction.
void Users::Delete(Database& db, const std::string& userId) {
    Statement storage(db, "DELETE FROM storage WHERE user_id = ?");
    storage.Bind(1, userId).Run();
    Statement codes(db, "DELETE FROM email_codes WHERE user_id = ?");
    codes.Bind(1, userId).Run();
    // Devices, publisher ids, attributes, records and friends go by cascade.
    Statement user(db, "DELETE FROM users WHERE id = ?");
    user.Bind(1, userId).Run();
}

// Each IS NOT NULL test yields 0 or 1, so two devices plus an e-mail give 3. Publisher ids are not
// counted. An unknown user yields no row and therefore 0.
int Users::IdentityCount(Database& db, const std::string& userId) {
    Statement st(db,
                 "SELECT (SELECT COUNT(*) FROM user_devices WHERE user_id = ?1) + "
                 "(email IS NOT NULL) + (apple_id IS NOT NULL) + (google_id IS NOT NULL) + "
                 "(facebook_id IS NOT NULL) FROM users WHERE id = ?1");
    st.Bind(1, userId);
    return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

// Writes at most about once in ten seconds per user, sparing a write on each request. With
// last_active 100, a call at 110 changes nothing and one at 111 stores 111; an earlier time never
// replaces a later one.
void Users::Touch(Database& db, const std::string& userId, std::int64_t now) {
    Statement st(db, "UPDATE users SET last_active = ? WHERE id = ? AND last_active < ?");
    st.BindAll(now, userId, now - 10).Run();
}

std::vector<std::string> Users::CorvaneIds(Database& db, const std::string& userId) {
    return Column(db, "SELECT id FROM user_corvane_ids WHERE user_id = ? ORDER BY id", userId);
}

// Runs two queries besides the given row. Unlinked identities become "" and are dropped by
// wire::Put. The e-mail is not included; AccountJson adds it.
json Users::UserJson(Database& db, const UserRow& u) {
    json out = json::object();
    wire::Put(out, "badge_ids", JsonList(u.badgeIds));
    wire::Put(out, "device_ids",
              Column(db, "SELECT id FROM user_devices WHERE user_id = ? ORDER BY id", u.id));
    wire::Put(out, "corvane_ids", CorvaneIds(db, u.id));
    wire::Put(out, "id", u.id);
    wire::Put(out, "username", u.username);
    wire::Put(out, "display_name", u.displayName);
    wire::Put(out, "country_code", u.countryCode);
    wire::Put(out, "avatar_id", u.avatarId);
    wire::Put(out, "avatar_url", u.avatarUrl);
    wire::Put(out, "frame_id", u.frameId);
    wire::Put(out, "facebook_id", u.facebookId.value_or(""));
    wire::Put(out, "google_id", u.googleId.value_or(""));
    wire::Put(out, "create_time", wire::Rfc3339(u.createTime));
    wire::Put(out, "update_time", wire::Rfc3339(u.updateTime));
    wire::Put(out, "apple_id", u.appleId.value_or(""));
    return out;
}

json Users::AccountJson(Database& db, const UserRow& u) {
    json out = json::object();
    // Assigned directly, so the user member is there whatever it holds.
    out["user"] = UserJson(db, u);
    json devices = json::array();
    // The same ids as device_ids in the user record, but each wrapped as an object: {"id": "..."}.
    for (const auto& id : Column(db, "SELECT id FROM user_devices WHERE user_id = ? ORDER BY id", u.id)) {
        devices.push_back({{"id", id}});
    }
    wire::PutJson(out, "devices", devices);
    wire::Put(out, "email", u.email.value_or(""));
    if (u.disableTime > 0) wire::Put(out, "disable_time", wire::Rfc3339(u.disableTime));
    return out;
}

// The record of a player, with neither e-mail nor linked ids in it. A badge that does not parse to
// an object is left out.
json Users::PlayerDataJson(const UserRow& u, std::int64_t now) {
    json out = json::object();
    if (u.badge) {
        json badge = engine::ParseJsonWithinLimit(*u.badge);
        if (badge.is_object()) wire::PutJson(out, "badge", badge);
    }
    wire::Put(out, "badge_ids", JsonList(u.badgeIds));
    wire::Put(out, "user_id", u.id);
    wire::Put(out, "display_name", u.displayName);
    wire::Put(out, "avatar_url", u.avatarUrl);
    wire::Put(out, "avatar_id", u.avatarId);
    wire::Put(out, "country_code", u.countryCode);
    wire::Put(out, "frame_id", u.frameId);
    // The window includes its end: last active at 1000, a player is online at 1120 and not at
    // 1121. Since Put drops false, an offline player has no online member.
    wire::Put(out, "online", now - u.lastActive <= kOnlineWindowSec);
    wire::Put(out, "last_active_unix", u.lastActive);
    return out;
}

}  // namespace localserver
