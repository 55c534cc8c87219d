/*
 * Registers handlers for client attributes, tuning documents and service routes on the router it
 * is given. A handler reads its input from the RequestContext, returns the JSON answer and refuses
 * a request by throwing ApiError. Handlers that need storage capture this and go through
 * context_.db, so the service has to outlive the router's use of them. Apart from the sleep route
 * they keep the default of running under the database lock, which lets the read and write of a
 * session init act as one step.
 */
#include "tools/server/MiscService.h"

#include <chrono>
#include <thread>

#include "engine/JsonLimits.h"
#include "tools/server/ApiError.h"
#include "tools/server/Database.h"
#include "tools/server/Users.h"
#include "tools/server/Wire.h"

namespace localserver {

using nlohmann::json;

namespace {

constexpr const char* kVersion = "keepline-server 1.0";
// Inclusive upper bound of the sleep route. The refusal text there spells out 30000 as well, so
// the two change together.
constexpr int kMaxSleepMs = 30000;

// An empty user_id stands for the caller. Another id is returned as given, so each handler decides
// whether that user must exist or must be the caller.
std::string TargetUser(const RequestContext& c) {
    std::string id = wire::Str(c.body, "user_id");
    return id.empty() ? c.userId : id;
}

}  // namespace

void MiscService::RegisterAttributes(Router& r) {
    // Upserts the one row kept per user. A value the client leaves empty does not erase what an
    // earlier session reported.
    r.Add("POST", "/v2/session/init", AuthKind::Session, [this](RequestContext& c) {
        std::int64_t now = wire::Now();
        std::string platform = wire::Str(c.body, "platform");
        std::string version = wire::Str(c.body, "version");
        std::string source = wire::Str(c.body, "install_source");
        Database& db = context_.db;
        Statement read(db, "SELECT install_source_history FROM client_attributes WHERE user_id = ?");
        read.Bind(1, c.userId);
        json history = json::object();
        if (read.Step()) history = engine::ParseJsonWithinLimit(read.Text(0));
        // Stored text that does not parse to an object is replaced by an empty history, since
        // adding a key below needs an object.
        if (!history.is_object()) history = json::object();
        // Only the first sighting of a source is dated: if "store" is held with 100 and is sent
        // again at 200, the entry stays 100 while install_source_updated moves to 200.
        if (!source.empty() && !history.contains(source)) history[source] = now;
        // ?5, the current time, serves all three _updated columns. On conflict an empty value
        // keeps both the old text and its time: with platform and source empty and version "2",
        // only the version pair changes. A first insert has nothing to keep, so it stores the
        // empty strings and stamps all three times.
        Statement st(db,
                     "INSERT INTO client_attributes (user_id, platform, platform_updated, version, "
                     "version_updated, install_source, install_source_updated, install_source_history) "
                     "VALUES (?1, ?2, ?5, ?3, ?5, ?4, ?5, ?6) ON CONFLICT(user_id) DO UPDATE SET "
                     "platform = CASE WHEN ?2 = '' THEN platform ELSE ?2 END, "
                     "platform_updated = CASE WHEN ?2 = '' THEN platform_updated ELSE ?5 END, "
                     "version = CASE WHEN ?3 = '' THEN version ELSE ?3 END, "
                     "version_updated = CASE WHEN ?3 = '' THEN version_updated ELSE ?5 END, "
                     "install_source = CASE WHEN ?4 = '' THEN install_source ELSE ?4 END, "
                     "install_source_updated = CASE WHEN ?4 = '' THEN install_source_updated ELSE ?5 END, "
                     "install_source_history = ?6");
        st.BindAll(c.userId, platform, version, source, now, history.dump()).Run();
        return json::object();
    });
    r.Add("POST", "/v2/user/client/attributes", AuthKind::Session, [this](RequestContext& c) {
        std::string userId = TargetUser(c);
        // Checked apart from the attributes row, so an unknown user is NotFound while a known user
        // without a row still gets an answer.
        if (!Users::Find(context_.db, userId)) throw ApiError(GrpcCode::NotFound, "User account not found.");
        Statement st(context_.db,
                     "SELECT platform, platform_updated, version, version_updated, install_source, "
                     "install_source_updated, install_source_history FROM client_attributes WHERE user_id = ?");
        st.Bind(1, userId);
        json attributes = json::object();
        if (st.Step()) {
            json platform = json::object(), version = json::object(), source = json::object();
            wire::Put(platform, "platform", st.Text(0));
            wire::Put(platform, "updated_unix", st.Int(1));
            wire::Put(version, "version", st.Text(2));
            wire::Put(version, "updated_unix", st.Int(3));
            wire::PutJson(source, "install_source_history", engine::ParseJsonWithinLimit(st.Text(6)));
            wire::Put(source, "install_source", st.Text(4));
            wire::Put(source, "updated_unix", st.Int(5));
            wire::PutJson(attributes, "platform", platform);
            wire::PutJson(attributes, "version", version);
            wire::PutJson(attributes, "install_source", source);
        }
        json out = json::object();
        wire::PutJson(out, "client_attributes", attributes);
        wire::Put(out, "user_id", userId);
        return out;
    });
    r.Add("POST", "/v2/user/client/attributes/delete", AuthKind::Session, [this](RequestContext& c) {
        std::string userId = TargetUser(c);
        if (userId != c.userId) {
            throw ApiError(GrpcCode::PermissionDenied, "Only your own client attributes can be deleted.");
        }
        // A caller without a row is no error, as the DELETE then matches nothing. The install
        // source history goes with the row, so the next session init dates its source afresh.
        Statement st(context_.db, "DELETE FROM client_attributes WHERE user_id = ?");
        st.Bind(1, userId).Run();
        return json::object();
    });
    r.Add("POST", "/v2/user/last_active_time", AuthKind::Session, [this](RequestContext& c) {
        std::string userId = TargetUser(c);
        auto user = Users::Find(context_.db, userId);
        if (!user) throw ApiError(GrpcCode::NotFound, "User account not found.");
        json out = json::object();
        wire::Put(out, "user_id", userId);
        wire::Put(out, "last_active_time_unix", user->lastActive);
        return out;
    });
}

void MiscService::RegisterTuning(Router& r) {
    // Shared by both read routes. The requested id is tried first; without fallback its miss
    // throws before "default" is queried. The config_id answered is the requested one even when
    // the document is not: asking for "a" with only "default" stored answers "a" with the
    // default's text.
    auto read = [this](RequestContext& c, bool fallback) {
        std::string id = wire::Str(c.body, "config_id");
        if (id.empty()) throw ApiError(GrpcCode::InvalidArgument, "Config ID is required.");
        for (const std::string& candidate : {id, std::string("default")}) {
            Statement st(context_.db, "SELECT config_json FROM tuning_configs WHERE config_id = ?");
            st.Bind(1, candidate);
            if (st.Step()) return json{{"config_id", id}, {"config_json", st.Text(0)}};
            if (!fallback) throw ApiError(GrpcCode::NotFound, "Config not found.");
        }
        return json{{"config_id", id}, {"config_json", "{}"}};
    };
    r.Add("POST", "/v2/marluneconfig/get", AuthKind::Session, [read](RequestContext& c) { return read(c, false); });
    r.Add("POST", "/v2/marluneconfig/get/fallback", AuthKind::Session,
          [read](RequestContext& c) { return read(c, true); });
    r.Add("POST", "/v2/marluneconfig", AuthKind::Session, [this](RequestContext& c) {
        std::string id = wire::Str(c.body, "config_id");
        std::string text = wire::Str(c.body, "config_json");
        if (id.empty()) throw ApiError(GrpcCode::InvalidArgument, "Config ID is required.");
        // Parsed only to test it; the text is stored and answered as sent, with its own spacing
        // and key order.
        if (engine::ParseJsonWithinLimit(text).is_discarded()) {
            throw ApiError(GrpcCode::InvalidArgument, "Config JSON is not valid JSON.");
        }
        Statement st(context_.db,
                     "INSERT INTO tuning_configs (config_id, config_json, update_time) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(config_id) DO UPDATE SET config_json = ?2, update_time = ?3");
        st.BindAll(id, text, wire::Now()).Run();
        return json{{"config_id", id}, {"config_json", text}};
    });
}

void MiscService::RegisterService(Router& r) {
    auto empty = [](RequestContext&) { return json::object(); };
    r.Add("GET", "/readiness", AuthKind::None, empty);
    r.Add("GET", "/healthcheck", AuthKind::None, empty);
    r.Add("GET", "/v2/server_time", AuthKind::None, [](RequestContext&) {
        return json{{"epoch_seconds", wire::Now()}};
    });
    r.Add("GET", "/v2/version", AuthKind::ServerKey, [](RequestContext&) { return json{{"value", kVersion}}; });
    r.Add("GET", "/v2/echo", AuthKind::ServerKey, [](RequestContext& c) {
        return json{{"ips", json::array({c.http.remote_addr})}};
    });
    // Registered with holdsDatabase false, because a sleep of up to 30 seconds under the database
    // lock would hold up the routes that need it. An absent duration counts as 0.
    r.Add("GET", "/v2/debug/sleep", AuthKind::Session, [](RequestContext& c) {
        std::int64_t ms = c.QueryInt("duration").value_or(0);
        if (ms < 0 || ms > kMaxSleepMs) {
            throw ApiError(GrpcCode::InvalidArgument, "Duration must be between 0 and 30000 milliseconds.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return json::object();
    }, false);
    r.Add("GET", "/v2/hammertime", AuthKind::Session, empty);
    r.Add("POST", "/v2/codegen/echo", AuthKind::Session, [](RequestContext& c) { return c.body; });
    r.Add("POST", "/v2/codegen/ignore", AuthKind::Session, empty);
}

// The patterns added here are literal and differ from one another, so the order of these three
// calls does not decide a match.
void MiscService::Register(Router& r) {
    RegisterAttributes(r);
    RegisterTuning(r);
    RegisterService(r);
}

}  // namespace localserver
