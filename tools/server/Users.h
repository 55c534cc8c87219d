// The user rows: finding a user by id or by a linked identity, creating and deleting users,
// and the account, user and player-profile records built from a row.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "tools/server/Database.h"

namespace localserver {

enum class Identity { Email, Apple, Google, Facebook, Device, Corvane };

struct UserRow {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string avatarId;
    std::string frameId;
    std::string countryCode;
    std::string badgeIds = "[]";  // JSON array text
    std::optional<std::string> badge;  // JSON object text
    std::optional<std::string> email;
    std::optional<std::string> password;  // salted slow hash, never the password
    std::optional<std::string> appleId;
    std::optional<std::string> googleId;
    std::optional<std::string> facebookId;
    std::int64_t utcOffset = 0;
    std::int64_t createTime = 0;
    std::int64_t updateTime = 0;
    std::int64_t lastActive = 0;
    std::int64_t disableTime = 0;
};

class Users {
public:
    static std::optional<UserRow> Find(Database& db, const std::string& id);
    static std::optional<std::string> FindIdBy(Database& db, Identity kind, const std::string& value);
    // A new user with a fresh id and user name; returns the id.
    static std::string Create(Database& db, std::int64_t now);
    // Sets one identity column or adds a device or publisher id row.
    static void SetIdentity(Database& db, const std::string& userId, Identity kind,
                            const std::optional<std::string>& value);
    // Removes the user and everything the user owns.
    static void Delete(Database& db, const std::string& userId);
    // Sign-in methods left on the account: devices, e-mail, Apple, Google, Facebook.
    static int IdentityCount(Database& db, const std::string& userId);
    static void Touch(Database& db, const std::string& userId, std::int64_t now);

    static nlohmann::json UserJson(Database& db, const UserRow& user);
    static nlohmann::json AccountJson(Database& db, const UserRow& user);
    static nlohmann::json PlayerDataJson(const UserRow& user, std::int64_t now);
    static std::vector<std::string> CorvaneIds(Database& db, const std::string& userId);
};

}  // namespace localserver
