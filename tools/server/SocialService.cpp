/*
 * Answers the leaderboard, profile and friend routes from the shared database, keeping no state of
 * its own but a reference to the context. Register adds handlers that read the request, change
 * rows and build the JSON answer. Ranks are worked out on reading: RankOf counts the records ahead
 * and ListRecords numbers its page, so both must use the same sort order. A friendship is two
 * rows, one per side, which the handlers write and delete together.
 */
#include "tools/server/SocialService.h"

#include <algorithm>
#include <cctype>

#include "tools/server/ApiError.h"
#include "tools/server/Database.h"
#include "tools/server/Users.h"
#include "tools/server/Wire.h"

namespace localserver {

using nlohmann::json;

namespace {

// Boards store these numbers, so renumbering would change what existing rows mean. NoOverride in a
// write request keeps the board's own operator.
enum Operator { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };
// Friend rows as each side sees them; the numbers are the FriendStatus values.
enum FriendRow { NotFriend = 0, Friend = 1, Incoming = 2, Outgoing = 3 };
constexpr int kMaxPendingRequests = 50;
constexpr int kDefaultLimit = 10;
constexpr int kMaxLimit = 100;

// Case does not matter: "incr" gives Increment. Empty text means BEST.
int ParseOperator(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (text.empty() || text == "BEST") return Best;
    if (text == "SET") return Set;
    if (text == "INCREMENT" || text == "INCR") return Increment;
    if (text == "DECREMENT" || text == "DECR") return Decrement;
    throw ApiError(GrpcCode::InvalidArgument, "Invalid operator.");
}

// A missing or zero limit becomes 10; -1 or 101 throws. The range is checked before the cast, so a
// huge 64-bit value cannot wrap into a valid int.
int Limit(std::optional<std::int64_t> limit) {
    if (!limit || *limit == 0) return kDefaultLimit;
    if (*limit < 0 || *limit > kMaxLimit) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    return static_cast<int>(*limit);
}

// Country codes are two upper-case letters.
bool ValidCountry(const std::string& code) {
    // The size test comes first so that both characters exist. The casts matter because isupper is
    // undefined for negative char values.
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

// The limit counts bytes: 22 characters of three bytes each make 66 and fail. Control bytes are
// refused, and a name of spaces alone or an empty one fails for want of a visible byte.
bool ValidDisplayName(const std::string& name) {
    if (name.size() > 64) return false;
    bool visible = false;
    for (unsigned char ch : name) {
        if (ch < 0x20 || ch == 0x7f) return false;
        if (ch != ' ') visible = true;
    }
    return visible;
}

}  // namespace

// The rank is one more than the number of records ahead: with scores 90, 70, 70, the later 70 has
// two ahead and ranks 3. COUNT gives a row even for an owner without a record, who would then get
// 1, so the record must be known to exist.
std::int64_t SocialService::RankOf(const std::string& leaderboardId, const std::string& ownerId) {
    Statement st(context_.db,
                 "SELECT COUNT(*) + 1 FROM leaderboard_records o, leaderboard_records m "
                 "WHERE m.leaderboard_id = ?1 AND m.owner_id = ?2 AND o.leaderboard_id = ?1 AND "
                 "(o.score > m.score OR (o.score = m.score AND (o.update_time < m.update_time OR "
                 "(o.update_time = m.update_time AND o.owner_id < m.owner_id))))");
    st.BindAll(leaderboardId, ownerId);
    return st.Step() ? st.Int(0) : 0;
}

// With playerData the score and rank go inside the player's profile, and an owner without a user
// row is shown by id alone; otherwise the record is flat. The caller passes the rank, so a page
// needs no ranking query per row.
json SocialService::RecordJson(const std::string& leaderboardId, const std::string& ownerId,
                               std::int64_t score, std::int64_t rank, bool playerData) {
    json r = json::object();
    if (playerData) {
        json p = json::object();
        if (auto user = Users::Find(context_.db, ownerId)) p = Users::PlayerDataJson(*user, wire::Now());
        else wire::Put(p, "user_id", ownerId);
        wire::Put(p, "points", score);
        wire::Put(p, "position_in_ranking", rank);
        wire::PutJson(r, "player_data", p);
        wire::Put(r, "leaderboard_id", leaderboardId);
        return r;
    }
    wire::Put(r, "leaderboard_id", leaderboardId);
    wire::Put(r, "owner_id", ownerId);
    wire::Put(r, "score", score);
    wire::Put(r, "rank", rank);
    return r;
}

// The "records" member is one page of the board; "owner_records" holds the asked-for owners
// wherever they rank, leaving out those without a record. Around an owner, the offset comes from
// the rank and not from the query.
json SocialService::ListRecords(const RequestContext& c, bool playerData, bool aroundOwner) {
    const std::string& id = c.Path("leaderboard_id");
    int limit = Limit(c.QueryInt("limit"));
    std::int64_t offset = aroundOwner ? 0 : c.QueryInt("offset").value_or(0);
    if (offset < 0) throw ApiError(GrpcCode::InvalidArgument, "Invalid offset.");
    std::vector<std::string> owners = aroundOwner ? std::vector<std::string>{c.Path("owner_id")}
                                                  : c.QueryAll("owner_ids");

    Statement count(context_.db, "SELECT COUNT(*) FROM leaderboard_records WHERE leaderboard_id = ?");
    count.Bind(1, id);
    std::int64_t total = count.Step() ? count.Int(0) : 0;

    if (aroundOwner) {
        // A window of `limit` records with the owner as near the middle as the ends allow.
        std::int64_t rank = 0;
        // Rank 0 marks an owner without a record, which RankOf alone cannot tell; the window is
        // then empty, since LIMIT 0 returns no rows.
        Statement has(context_.db, "SELECT 1 FROM leaderboard_records WHERE leaderboard_id = ? AND owner_id = ?");
        has.BindAll(id, owners[0]);
        if (has.Step()) rank = RankOf(id, owners[0]);
        // With 20 records and limit 5, rank 10 gives min(7, 15) = 7 and shows ranks 8 to 12; rank
        // 19 gives min(16, 15) = 15 and shows the last five. Rank 1 gives -2, raised to 0, as
        // happens when the board is shorter than the limit.
        offset = rank == 0 ? 0 : std::max<std::int64_t>(0, std::min(rank - 1 - limit / 2, total - limit));
        if (rank == 0) limit = 0;
    }
    json records = json::array();
    Statement st(context_.db,
                 "SELECT owner_id, score FROM leaderboard_records WHERE leaderboard_id = ? "
                 "ORDER BY score DESC, update_time, owner_id LIMIT ? OFFSET ?");
    st.BindAll(id, limit, offset);
    // Rows are numbered from the offset, so offset 7 makes the first one rank 8. This agrees with
    // RankOf only while ORDER BY keeps the same three keys.
    std::int64_t rank = offset;
    while (st.Step()) records.push_back(RecordJson(id, st.Text(0), st.Int(1), ++rank, playerData));

    json ownerRecords = json::array();
    for (const auto& owner : owners) {
        Statement one(context_.db, "SELECT score FROM leaderboard_records WHERE leaderboard_id = ? AND owner_id = ?");
        one.BindAll(id, owner);
        if (one.Step()) ownerRecords.push_back(RecordJson(id, owner, one.Int(0), RankOf(id, owner), playerData));
    }
    json out = json::object();
    wire::PutJson(out, "records", records);
    wire::PutJson(out, "owner_records", ownerRecords);
    wire::Put(out, "total", total);
    return out;
}

void SocialService::RegisterLeaderboards(Router& r) {
    r.Add("GET", "/v2/leaderboard/{leaderboard_id}", AuthKind::Session,
          [this](RequestContext& c) { return ListRecords(c, false, false); });
    r.Add("GET", "/v2/leaderboard/{leaderboard_id}/owner/{owner_id}", AuthKind::Session,
          [this](RequestContext& c) { return ListRecords(c, false, true); });
    r.Add("GET", "/v2/leaderboard/player_data/{leaderboard_id}", AuthKind::Session,
          [this](RequestContext& c) { return ListRecords(c, true, false); });
    r.Add("GET", "/v2/leaderboard/player_data/{leaderboard_id}/owner/{owner_id}", AuthKind::Session,
          [this](RequestContext& c) { return ListRecords(c, true, true); });
    r.Add("POST", "/v2/leaderboard/record/write", AuthKind::Session, [this](RequestContext& c) {
        Database& db = context_.db;
        std::string id = wire::Str(c.body, "leaderboard_id");
        if (id.empty() || id.size() > 128) throw ApiError(GrpcCode::InvalidArgument, "Invalid leaderboard ID.");
        std::int64_t score = wire::Int(c.body, "score");
        std::int64_t now = wire::Now();
        Transaction tx(db);
        Statement make(db, "INSERT OR IGNORE INTO leaderboards (id, operator, create_time) VALUES (?, ?, ?)");
        make.BindAll(id, static_cast<int>(Best), now).Run();
        Statement board(db, "SELECT operator FROM leaderboards WHERE id = ?");
        board.Bind(1, id);
        int op = board.Step() ? static_cast<int>(board.Int(0)) : Best;
        // An operator from 1 to 4 applies to this write alone and is not stored; other values are
        // ignored.
        if (auto requested = wire::Int(c.body, "operator"); requested > NoOverride && requested <= Decrement) {
            op = static_cast<int>(requested);
        }
        Statement old(db, "SELECT score FROM leaderboard_records WHERE leaderboard_id = ? AND owner_id = ?");
        old.BindAll(id, c.userId);
        bool exists = old.Step();
        std::int64_t previous = exists ? old.Int(0) : 0;
        std::int64_t next = score;
        if (exists) {
            bool outOfRange = false;
            // From 100, a score of 30 leaves 100 under Best and gives 30 under Set, 130 under
            // Increment and 70 under Decrement.
            switch (op) {
                case Set: next = score; break;
                case Increment: outOfRange = __builtin_add_overflow(previous, score, &next); break;
                case Decrement:
                    outOfRange = __builtin_sub_overflow(previous, score, &next);
                    // 5 minus 8 ends as 0. After an overflow next holds a wrapped value, but the
                    // throw below keeps it from being stored.
                    next = std::max<std::int64_t>(0, next);
                    break;
                default: next = std::max(previous, score); break;
            }
            if (outOfRange) throw ApiError(GrpcCode::InvalidArgument, "Score out of range.");
        } else if (op == Decrement) {
            // A first record has nothing to subtract from, so it starts at 0; the other operators
            // take the score as sent.
            next = 0;
        }
        // An unchanged score is not written, because a new update_time would drop the owner behind
        // others with the same score.
        if (!exists || next != previous) {
            Statement put(db,
                          "INSERT INTO leaderboard_records (leaderboard_id, owner_id, score, create_time, "
                          "update_time) VALUES (?1, ?2, ?3, ?4, ?4) ON CONFLICT(leaderboard_id, owner_id) "
                          "DO UPDATE SET score = ?3, num_score = num_score + 1, update_time = ?4");
            put.BindAll(id, c.userId, next, now).Run();
        }
        tx.Commit();
        return RecordJson(id, c.userId, next, RankOf(id, c.userId), false);
    });
    r.Add("DELETE", "/v2/leaderboard/{leaderboard_id}", AuthKind::Session, [this](RequestContext& c) {
        Statement st(context_.db, "DELETE FROM leaderboard_records WHERE leaderboard_id = ? AND owner_id = ?");
        st.BindAll(c.Path("leaderboard_id"), c.userId).Run();
        return json::object();
    });
    r.Add("POST", "/v2/debug/leaderboard/create", AuthKind::Session, [this](RequestContext& c) {
        std::string id = wire::Str(c.body, "id");
        if (id.empty() || id.size() > 128) throw ApiError(GrpcCode::InvalidArgument, "Invalid leaderboard ID.");
        int op = ParseOperator(wire::Str(c.body, "operator"));
        std::string title = wire::Str(c.body, "title");
        // An existing board keeps its create_time and records, whose scores are not worked out
        // again under the new operator.
        Statement st(context_.db,
                     "INSERT INTO leaderboards (id, operator, title, create_time) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT(id) DO UPDATE SET operator = ?2, title = ?3");
        st.BindAll(id, op, title, wire::Now()).Run();
        json out = json::object();
        wire::Put(out, "id", id);
        wire::Put(out, "operator", op);
        wire::Put(out, "title", title);
        return out;
    });
}

void SocialService::RegisterProfiles(Router& r) {
    auto profile = [this](const std::string& userId) {
        auto user = Users::Find(context_.db, userId);
        if (!user) throw ApiError(GrpcCode::NotFound, "User account not found.");
        return Users::PlayerDataJson(*user, wire::Now());
    };
    r.Add("POST", "/v2/player_profile", AuthKind::Session, [profile](RequestContext& c) {
        return json{{"player_profile", profile(c.userId)}};
    });
    // Unknown ids are left out without an error, and a repeated id gives one entry because the map
    // is keyed by id.
    auto many = [this](RequestContext& c) {
        json map = json::object();
        for (const auto& id : wire::StrList(c.body, "user_ids")) {
            if (auto user = Users::Find(context_.db, id)) map[id] = Users::PlayerDataJson(*user, wire::Now());
        }
        json out = json::object();
        wire::PutJson(out, "player_profiles", map);
        return out;
    };
    r.Add("POST", "/v2/player_profiles", AuthKind::Session, many);
    r.Add("POST", "/v2/player_profiles/fallback", AuthKind::Session, many);
    r.Add("POST", "/v2/player_profile/update", AuthKind::Session, [this, profile](RequestContext& c) {
        // Empty members, as zero values on the wire, leave the profile's value unchanged.
        std::string name = wire::Str(c.body, "display_name");
        std::string country = wire::Str(c.body, "country_code");
        json out = json::object();
        // A bad name or country is answered with the current profile and a result of 1 or 2,
        // before anything is written; if both are bad, only 1 is reported.
        if (!name.empty() && !ValidDisplayName(name)) {
            out["player_profile"] = profile(c.userId);
            out["result"] = 1;
            return out;
        }
        if (!country.empty() && !ValidCountry(country)) {
            out["player_profile"] = profile(c.userId);
            out["result"] = 2;
            return out;
        }
        Database& db = context_.db;
        Transaction tx(db);
        const std::pair<const char*, const char*> columns[] = {
            {"display_name", "UPDATE users SET display_name = ?, update_time = ? WHERE id = ?"},
            {"avatar_id", "UPDATE users SET avatar_id = ?, update_time = ? WHERE id = ?"},
            {"avatar_url", "UPDATE users SET avatar_url = ?, update_time = ? WHERE id = ?"},
            {"country_code", "UPDATE users SET country_code = ?, update_time = ? WHERE id = ?"},
            {"frame_id", "UPDATE users SET frame_id = ?, update_time = ? WHERE id = ?"},
        };
        // A column name cannot be a bound parameter, so each member brings its own statement. An
        // avatar_url over 512 bytes throws after display_name may have been updated, so the whole
        // loop must stay ahead of Commit.
        for (const auto& [key, sql] : columns) {
            std::string value = wire::Str(c.body, key);
            if (value.size() > 512) throw ApiError(GrpcCode::InvalidArgument, std::string(key) + " too long.");
            if (value.empty()) continue;
            Statement st(db, sql);
            st.BindAll(value, wire::Now(), c.userId).Run();
        }
        // The list replaces the stored one as JSON text; an empty list counts as absent and does
        // not clear the badges.
        if (auto badges = wire::StrList(c.body, "badge_ids"); !badges.empty()) {
            Statement st(db, "UPDATE users SET badge_ids = ? WHERE id = ?");
            st.BindAll(json(badges).dump(), c.userId).Run();
        }
        tx.Commit();
        out["player_profile"] = profile(c.userId);
        return out;
    });
    r.Add("POST", "/v2/player_profile/badge/update", AuthKind::Session, [this](RequestContext& c) {
        std::string userId = wire::Str(c.body, "user_id");
        if (userId.empty()) userId = c.userId;
        json badge = json::object();
        wire::Put(badge, "best_position", wire::Int(c.body, "best_position"));
        wire::Put(badge, "campaign_id", wire::Str(c.body, "campaign_id"));
        wire::Put(badge, "tier", wire::Int(c.body, "tier"));
        Statement st(context_.db, "UPDATE users SET badge = ? WHERE id = ?");
        st.BindAll(badge.dump(), userId).Run();
        // SQLite counts a matched row as changed even when the value stays the same, so zero means
        // that no user has this id.
        if (context_.db.Changes() == 0) throw ApiError(GrpcCode::NotFound, "User account not found.");
        return json::object();
    });
}

// The state is the one userId sees: swapping the arguments of a pending pair turns Outgoing into
// Incoming. No row means NotFriend.
int SocialService::FriendState(const std::string& userId, const std::string& otherId) {
    Statement st(context_.db, "SELECT state FROM friends WHERE user_id = ? AND friend_id = ?");
    st.BindAll(userId, otherId);
    return st.Step() ? static_cast<int>(st.Int(0)) : NotFriend;
}

// Friends and pending requests come in one list, told apart by status. A row whose user is gone
// stays, without a player member.
json SocialService::FriendData(const std::string& userId) {
    Statement st(context_.db,
                 "SELECT friend_id, state, create_time FROM friends WHERE user_id = ? ORDER BY create_time, friend_id");
    st.Bind(1, userId);
    json friends = json::array();
    while (st.Step()) {
        json f = json::object();
        if (auto user = Users::Find(context_.db, st.Text(0))) {
            f["player"] = Users::PlayerDataJson(*user, wire::Now());
        }
        wire::Put(f, "created_at_unix", st.Int(2));
        wire::Put(f, "status", st.Int(1));
        friends.push_back(f);
    }
    json data = json::object();
    wire::PutJson(data, "friends", friends);
    return data;
}

void SocialService::RegisterFriends(Router& r) {
    auto answer = [this](const std::string& userId, int status) {
        json out = json::object();
        out["data"] = FriendData(userId);
        wire::Put(out, "status", status);
        return out;
    };
    // Writes each side's own row, so callers open a transaction to keep one side from being stored
    // alone. The upsert also resets create_time: an accepted friendship dates from its acceptance,
    // not from the request.
    auto setPair = [this](const std::string& a, const std::string& b, int stateA, int stateB) {
        std::int64_t now = wire::Now();
        for (auto [x, y, s] : {std::tuple{a, b, stateA}, std::tuple{b, a, stateB}}) {
            Statement st(context_.db,
                         "INSERT INTO friends (user_id, friend_id, state, create_time) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT(user_id, friend_id) DO UPDATE SET state = ?3, create_time = ?4");
            st.BindAll(x, y, s, now).Run();
        }
    };
    auto removePair = [this](const std::string& a, const std::string& b) {
        Statement st(context_.db,
                     "DELETE FROM friends WHERE (user_id = ?1 AND friend_id = ?2) OR (user_id = ?2 AND friend_id = ?1)");
        st.BindAll(a, b).Run();
    };
    auto count = [this](const std::string& userId, int state) {
        Statement st(context_.db, "SELECT COUNT(*) FROM friends WHERE user_id = ? AND state = ?");
        st.BindAll(userId, state);
        return st.Step() ? st.Int(0) : 0;
    };

    r.Add("POST", "/v2/friends", AuthKind::Session, [this](RequestContext& c) {
        return json{{"data", FriendData(c.userId)}};
    });
    // The helper lambdas are captured by copy because this handler runs after RegisterFriends has
    // returned, when references to its locals would dangle.
    r.Add("POST", "/v2/friends/send", AuthKind::Session, [=, this](RequestContext& c) {
        enum { Success = 0, Failure = 1, RequesterFull = 2, RequesteeFull = 3, TooManyRequests = 4 };
        std::string other = wire::Str(c.body, "user_id");
        if (other.empty() || other == c.userId || !Users::Find(context_.db, other)) return answer(c.userId, Failure);
        int state = FriendState(c.userId, other);
        if (state == Friend || state == Outgoing) return answer(c.userId, Success);
        int max = context_.settings.maxFriends;
        if (count(c.userId, Friend) >= max) return answer(c.userId, RequesterFull);
        if (count(other, Friend) >= max) return answer(c.userId, RequesteeFull);
        Transaction tx(context_.db);
        // Sending to someone who has already asked accepts their request, so crossing requests end
        // as one friendship. No request is opened, so the limit of 50 pending ones does not apply.
        if (state == Incoming) {
            setPair(c.userId, other, Friend, Friend);
        } else {
            if (count(c.userId, Outgoing) >= kMaxPendingRequests) return answer(c.userId, TooManyRequests);
            setPair(c.userId, other, Outgoing, Incoming);
        }
        tx.Commit();
        return answer(c.userId, Success);
    });
    // Accept, reject, cancel and remove each need one state of the pair.
    auto action = [=, this](int needed, bool accept) {
        // The needed state is the caller's view of the pair: the receiver sees Incoming and can
        // accept or reject, while the sender sees Outgoing and can cancel. Another state, or no
        // row, gives status 1 and changes nothing.
        return [=, this](RequestContext& c) {
            std::string other = wire::Str(c.body, "user_id");
            if (other.empty() || FriendState(c.userId, other) != needed) return answer(c.userId, 1);
            Transaction tx(context_.db);
            if (accept) setPair(c.userId, other, Friend, Friend);
            else removePair(c.userId, other);
            tx.Commit();
            return answer(c.userId, 0);
        };
    };
    r.Add("POST", "/v2/friends/accept", AuthKind::Session, action(Incoming, true));
    r.Add("POST", "/v2/friend/reject", AuthKind::Session, action(Incoming, false));
    r.Add("POST", "/v2/friends/cancel", AuthKind::Session, action(Outgoing, false));
    r.Add("POST", "/v2/friends/remove", AuthKind::Session, action(Friend, false));
}

// The handlers hold this, so the service and its context must outlive the router's use of them.
void SocialService::Register(Router& r) {
    RegisterLeaderboards(r);
    RegisterProfiles(r);
    RegisterFriends(r);
}

}  // namespace localserver
