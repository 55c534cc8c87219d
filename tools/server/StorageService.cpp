/*
 * Serves the storage routes from one SQL table whose rows are keyed by collection, key and user
 * id. Register binds each route to a handler; handlers take their input through the wire helpers,
 * report bad input by throwing ApiError, and turn rows into answers with ObjectJson. Read and List
 * apply the same visibility condition inside their SQL, while Write and Delete touch rows of the
 * calling user only. Those two check and change the rows of a batch inside one Transaction and
 * reach Commit after the last entry has passed, so a throw midway leaves before it.
 */
#include "tools/server/StorageService.h"

#include "engine/Base64.h"
#include "engine/JsonLimits.h"
#include "tools/server/ApiError.h"
#include "tools/server/Crypto.h"
#include "tools/server/Database.h"
#include "tools/server/Wire.h"

namespace localserver {

using nlohmann::json;

namespace {

// Objects written without an owner belong to the system user.
const std::string kSystemUser = "00000000-0000-0000-0000-000000000000";
// Both the page size used when the request gives no limit and the largest one accepted.
constexpr int kMaxListLimit = 100;

// ObjectJson reads these columns by position (collection is 0, update_time is 8), so a change of
// order here needs the same change there.
constexpr const char* kObjectColumns =
    "collection, key, user_id, value, version, permission_read, permission_write, create_time, "
    "update_time";

// Builds one object of the answer from a row selected with kObjectColumns. Because wire::Put drops
// zeros, a permission of 0 does not appear at all, and a client has to read the missing member as
// 0.
json ObjectJson(const Statement& st, bool jsonValues) {
    json o = json::object();
    wire::Put(o, "collection", st.Text(0));
    wire::Put(o, "key", st.Text(1));
    wire::Put(o, "user_id", st.Text(2));
    if (jsonValues) {
        // The JSON routes return the value as a nested object. It is assigned directly, not
        // through PutJson, so a stored "{}" still shows up as an empty object.
        json value = engine::ParseJsonWithinLimit(st.Text(3));
        if (value.is_object()) o["value"] = value;
    } else {
        wire::Put(o, "value", st.Text(3));
    }
    wire::Put(o, "version", st.Text(4));
    wire::Put(o, "permission_read", st.Int(5));
    wire::Put(o, "permission_write", st.Int(6));
    wire::Put(o, "create_time", wire::Rfc3339(st.Int(7)));
    wire::Put(o, "update_time", wire::Rfc3339(st.Int(8)));
    return o;
}

// Lengths are counted in bytes, not characters: 128 bytes pass, 129 throw. An entry that is not an
// object also ends here, since wire::Str gives "" for its members.
void CheckCollectionAndKey(const std::string& collection, const std::string& key) {
    if (collection.empty() || key.empty() || collection.size() > 128 || key.size() > 128) {
        throw ApiError(GrpcCode::InvalidArgument,
                       "Invalid collection or key value supplied. They must be set and at most 128 bytes.");
    }
}

// Reads a permission from 0 to max, or the fallback when it is absent. The range is checked on the
// 64-bit number before the cast, because 4294967297 narrowed first would pass as 1.
int Permission(const json& obj, const char* key, int fallback, int max) {
    std::int64_t p = wire::Int(obj, key, fallback);
    if (p < 0 || p > max) {
        throw ApiError(GrpcCode::InvalidArgument, std::string("Invalid ") + key + " value.");
    }
    return static_cast<int>(p);
}

}  // namespace

// Answers in request order. An object that does not exist and one the caller may not see are both
// left out without an error, so the answer can be shorter than the list asked for.
json StorageService::Read(const RequestContext& c, bool jsonValues) {
    json objects = json::array();
    for (const json& id : wire::Arr(c.body, "object_ids")) {
        std::string collection = wire::Str(id, "collection"), key = wire::Str(id, "key");
        CheckCollectionAndKey(collection, key);
        std::string owner = wire::Str(id, "user_id");
        if (owner.empty()) owner = kSystemUser;
        // Owners read their own objects; everyone reads public ones (permission 2).
        Statement st(context_.db, std::string("SELECT ") + kObjectColumns +
                                      " FROM storage WHERE collection = ? AND key = ? AND user_id = ?"
                                      " AND (permission_read = 2 OR (user_id = ? AND permission_read >= 1))");
        // The owner asked for fills the third placeholder and the caller the fourth. With
        // permission_read 0 neither branch of the condition holds, so even the owner gets nothing.
        st.BindAll(collection, key, owner, c.userId);
        if (st.Step()) objects.push_back(ObjectJson(st, jsonValues));
    }
    json out = json::object();
    wire::PutJson(out, "objects", objects);
    return out;
}

json StorageService::Write(const RequestContext& c, bool jsonValues) {
    Database& db = context_.db;
    const json list = wire::Arr(c.body, "objects");
    // One time for the whole batch, so all its objects carry the same update_time.
    std::int64_t now = wire::Now();
    json acks = json::array();
    Transaction tx(db);
    for (const json& obj : list) {
        if (!obj.is_object()) throw ApiError(GrpcCode::InvalidArgument, "Invalid storage object.");
        std::string collection = wire::Str(obj, "collection"), key = wire::Str(obj, "key");
        CheckCollectionAndKey(collection, key);
        std::string value;
        if (jsonValues) {
            // A missing value becomes an empty object and is stored as "{}". The dump sorts
            // members by name, so {"b":1,"a":2} is stored, and hashed for the version, as
            // {"a":2,"b":1}.
            json v = wire::Obj(obj, "value");
            value = v.dump();
        } else {
            value = wire::Str(obj, "value");
            // The parsed copy serves the check alone; the text is stored and hashed exactly as it
            // came.
            json parsed = engine::ParseJsonWithinLimit(value);
            if (!parsed.is_object()) throw ApiError(GrpcCode::InvalidArgument, "Value must be a JSON object.");
        }
        int read = Permission(obj, "permission_read", 1, 2);
        int write = Permission(obj, "permission_write", 1, 1);
        std::string expected = wire::Str(obj, "version");

        // Looked up inside the transaction, so an object listed twice finds its own first write
        // here, and a second "*" for the same key is rejected.
        Statement current(db, "SELECT version, permission_write FROM storage "
                              "WHERE collection = ? AND key = ? AND user_id = ?");
        current.BindAll(collection, key, c.userId);
        bool exists = current.Step();
        // Three reasons to refuse: "*" while the row exists; another non-empty version while the
        // row is missing or holds a different one; a stored permission_write of 0, which stops
        // even the owner. An empty version skips the first two. Text(0) is reached only when there
        // is a row, thanks to the order of the || operands.
        bool rejected = (expected == "*" && exists) ||
                        (!expected.empty() && expected != "*" && (!exists || current.Text(0) != expected)) ||
                        (exists && current.Int(1) == 0);
        if (rejected) throw ApiError(GrpcCode::InvalidArgument, "Storage write rejected.");

        std::string version = crypto::Md5Hex(value);
        // On insert ?8 fills both times; on conflict create_time is not in the SET list and keeps
        // its first value.
        Statement st(db,
                     "INSERT INTO storage (collection, key, user_id, value, version, permission_read, "
                     "permission_write, create_time, update_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8) "
                     "ON CONFLICT(collection, key, user_id) DO UPDATE SET value = ?4, version = ?5, "
                     "permission_read = ?6, permission_write = ?7, update_time = ?8");
        st.BindAll(collection, key, c.userId, value, version, read, write, now).Run();
        json ack = json::object();
        wire::Put(ack, "collection", collection);
        wire::Put(ack, "key", key);
        wire::Put(ack, "version", version);
        wire::Put(ack, "user_id", c.userId);
        acks.push_back(ack);
    }
    tx.Commit();
    json out = json::object();
    wire::PutJson(out, "acks", acks);
    return out;
}

// Deletes objects of the caller. Without a version a missing object is skipped, so repeating a
// delete succeeds; with a version it must exist and match, or the batch fails.
void StorageService::Delete(const RequestContext& c) {
    Database& db = context_.db;
    Transaction tx(db);
    for (const json& id : wire::Arr(c.body, "object_ids")) {
        std::string collection = wire::Str(id, "collection"), key = wire::Str(id, "key");
        CheckCollectionAndKey(collection, key);
        std::string expected = wire::Str(id, "version");
        Statement current(db, "SELECT version FROM storage WHERE collection = ? AND key = ? AND user_id = ?");
        current.BindAll(collection, key, c.userId);
        if (!current.Step()) {
            if (!expected.empty()) throw ApiError(GrpcCode::InvalidArgument, "Storage delete rejected.");
            continue;
        }
        if (!expected.empty() && current.Text(0) != expected) {
            throw ApiError(GrpcCode::InvalidArgument, "Storage delete rejected.");
        }
        Statement del(db, "DELETE FROM storage WHERE collection = ? AND key = ? AND user_id = ?");
        del.BindAll(collection, key, c.userId).Run();
    }
    tx.Commit();
}

// Lists one collection page by page. Values are returned as text, since ObjectJson is called with
// false.
json StorageService::List(const RequestContext& c) {
    std::string collection = c.Path("collection");
    std::string owner = c.Query("user_id").value_or("");
    std::int64_t limit = c.QueryInt("limit").value_or(kMaxListLimit);
    if (limit < 1 || limit > kMaxListLimit) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    // The cursor is the last key of the previous page.
    std::string after;
    // An empty cursor counts as none: after stays "", which sorts before every "owner/key" text,
    // so the list starts at the beginning.
    if (auto cursor = c.Query("cursor"); cursor && !cursor->empty()) {
        const auto decoded = engine::Base64::DecodeAny(*cursor);
        if (!decoded) throw ApiError(GrpcCode::InvalidArgument, "Invalid cursor.");
        after = *decoded;
    }
    // The same "owner/key" text is compared and sorted on, which lets a page continue right behind
    // the previous one. An empty ?2 switches the owner filter off.
    Statement st(context_.db, std::string("SELECT ") + kObjectColumns +
                                  " FROM storage WHERE collection = ?1 AND (?2 = '' OR user_id = ?2)"
                                  " AND (permission_read = 2 OR (user_id = ?3 AND permission_read >= 1))"
                                  " AND (user_id || '/' || key) > ?4 ORDER BY user_id || '/' || key LIMIT ?5");
    // One row more than the page is requested, to learn whether another page follows without a
    // second query.
    st.BindAll(collection, owner, c.userId, after, limit + 1);
    json objects = json::array();
    std::string last;
    bool more = false;
    while (st.Step()) {
        // With limit 2 and three matching rows, the third arrives while two are held: it sets more
        // and is not returned, and the cursor names the second.
        if (static_cast<std::int64_t>(objects.size()) == limit) {
            more = true;
            break;
        }
        // Must stay the same text as the SQL sort expression: column 2 is the user id, column 1
        // the key.
        last = st.Text(2) + "/" + st.Text(1);
        objects.push_back(ObjectJson(st, false));
    }
    json out = json::object();
    wire::PutJson(out, "objects", objects);
    if (more) wire::Put(out, "cursor", engine::Base64::EncodeUrl(last));
    return out;
}

// The handlers capture this, so the service has to live as long as the router may call them. The
// plain and /json routes share one method and differ in the flag alone.
void StorageService::Register(Router& r) {
    r.Add("POST", "/v2/storage", AuthKind::Session, [this](RequestContext& c) { return Read(c, false); });
    r.Add("POST", "/v2/storage/json", AuthKind::Session, [this](RequestContext& c) { return Read(c, true); });
    r.Add("PUT", "/v2/storage", AuthKind::Session, [this](RequestContext& c) { return Write(c, false); });
    r.Add("PUT", "/v2/storage/json", AuthKind::Session, [this](RequestContext& c) { return Write(c, true); });
    r.Add("PUT", "/v2/storage/delete", AuthKind::Session, [this](RequestContext& c) {
        Delete(c);
        return json::object();
    });
    r.Add("GET", "/v2/storage/{collection}", AuthKind::Session, [this](RequestContext& c) { return List(c); });
}

}  // namespace localserver
