/*
 * Builds the server's settings from three layers: built-in defaults, then a JSON settings file,
 * then command line flags. ParseArgs() parses the flags first, because they may name the file, but
 * each flag only queues its assignment; Apply() loads the file and then runs the queue, so flags
 * win wherever they stand. Validate() is a separate call that checks the combined result, which
 * matters for file values because they bypass the checks made on flags.
 */
#include "tools/server/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/Loopback.h"

namespace localserver {

namespace {

// Accepts only text that is a number from end to end: "12x", "+5", " 5" and an empty string fail,
// as does a value too large for int. A minus sign is accepted, so callers check the lower bound.
bool WholeNumber(std::string_view v, int& out) {
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && end == v.data() + v.size();
}

// An absent or null key keeps the value already in out. A value of the wrong type makes get()
// throw, which LoadFile() turns into std::invalid_argument.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (j.contains(key) && !j[key].is_null()) out = j[key].get<T>();
}

}  // namespace

void ServerSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("cannot read settings file " + file.string());
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so the one check below covers both cases.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) throw std::invalid_argument("settings file is not a JSON object: " + file.string());
    try {
        Read(j, "host", host);
        Read(j, "port", port);
        std::string dir;
        Read(j, "data_dir", dir);
        if (!dir.empty()) {
            std::filesystem::path p(dir);
            // A relative data_dir is taken from the settings file's folder and not the working
            // directory: "data" in conf/server.json means conf/data. The --data-dir flag is stored
            // as given.
            dataDir = p.is_relative() ? file.parent_path() / p : p;
        }
        Read(j, "database_file", databaseFile);
        Read(j, "server_key", serverKey);
        Read(j, "encryption_key", encryptionKey);
        Read(j, "refresh_encryption_key", refreshEncryptionKey);
        Read(j, "token_expiry_sec", tokenExpirySec);
        Read(j, "refresh_token_expiry_sec", refreshTokenExpirySec);
        Read(j, "password_iterations", passwordIterations);
        Read(j, "email_code_expiry_sec", emailCodeExpirySec);
        Read(j, "max_friends", maxFriends);
        Read(j, "log_requests", logRequests);
        if (j.contains("faults") && j["faults"].is_object()) {
            const auto& f = j["faults"];
            Read(f, "latency_ms", faults.latencyMs);
            Read(f, "error_share", faults.errorShare);
            Read(f, "drop_share", faults.dropShare);
            Read(f, "malformed_share", faults.malformedShare);
            Read(f, "requests", faults.requests);
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument("bad value in settings file " + file.string() + ": " + e.what());
    }
}

// The option callbacks keep references to the settings and to apply_, so the settings must outlive
// this object, and this object must stay in place until Apply() has run.
ServerCommandLine::ServerCommandLine(ServerSettings& settings)
    : settings_(settings), parser_("keepline-server", ServerSettings::kDescription) {
    ServerSettings& s = settings_;
    engine::OptionParser& p = parser_;
    auto& apply = apply_;
    // Flags apply after the settings file, wherever they stand, so they are kept until then.
    auto later = [&apply](auto assign) {
        // The argument is copied into the queued assignment, since a string_view does not own its
        // text. A callback returns an empty string to accept a value and an error text to refuse
        // it.
        return [&apply, assign](std::string_view v) -> std::string {
            apply.push_back([assign, value = std::string(v)] { assign(value); });
            return {};
        };
    };
    auto text = [&](const char* name, const char* valueName, const char* help, std::string ServerSettings::*field,
                    std::string shown) {
        p.AddValue(name, valueName, help, later([&s, field](const std::string& v) { s.*field = v; }))
            .Default(std::move(shown));
    };
    // The value is checked while parsing, so a bad one is reported against its flag, and only the
    // assignment waits. There is a lower bound only: "--port 70000" passes here and is refused by
    // Validate().
    auto number = [&](const char* name, const char* help, int ServerSettings::*field, int min) {
        p.AddValue(name, "N", help, [&s, &apply, field, min](std::string_view v) -> std::string {
             int n = 0;
             if (!WholeNumber(v, n) || n < min) return "expects a whole number of " + std::to_string(min) + " or more";
             apply.push_back([&s, field, n] { s.*field = n; });
             return {};
         }).Default(std::to_string(s.*field));
    };
    auto share = [&](const char* name, const char* help, double FaultSettings::*field) {
        p.AddValue(name, "X", help, [&s, &apply, field](std::string_view v) -> std::string {
             // strtod needs a terminated string, which a string_view does not promise.
             const std::string copy(v);
             char* end = nullptr;
             const double d = copy.empty() ? -1 : std::strtod(copy.c_str(), &end);
             // The range is written as a negated "inside" test so that NaN, which strtod accepts
             // as "nan", is refused too; d < 0 || d > 1 would let it through.
             if (copy.empty() || end != copy.c_str() + copy.size() || !(d >= 0 && d <= 1))
                 return "expects a share between 0 and 1";
             apply.push_back([&s, field, d] { s.faults.*field = d; });
             return {};
         }).Default("0");
    };
    // Stored at once and not queued, because Apply() needs the file name before it runs the queue.
    p.AddText("--settings", "FILE", "read the settings from FILE (flags override it)", &settingsFile_)
        .Default("server.json beside the executable");
    text("--host", "H", "the address to listen on: loopback only (127.x.x.x, ::1 or localhost)", &ServerSettings::host,
         s.host);
    number("--port", "the port to listen on; 0 picks a free one", &ServerSettings::port, 0);
    p.AddValue("--data-dir", "DIR", "where the database lives",
               later([&s](const std::string& v) { s.dataDir = v; }))
        .Default("server-data beside the executable");
    text("--database", "FILE", "the database file, relative to the data folder; :memory: keeps nothing",
         &ServerSettings::databaseFile, "keepline.db");
    text("--server-key", "KEY", "the key of the sign-in and refresh routes", &ServerSettings::serverKey,
         "the settings file's");
    text("--encryption-key", "KEY", "signs session tokens", &ServerSettings::encryptionKey,
         "the settings file's, else random per run");
    text("--refresh-encryption-key", "KEY", "signs refresh tokens", &ServerSettings::refreshEncryptionKey,
         "the settings file's, else random per run");
    number("--token-expiry-sec", "session token lifetime", &ServerSettings::tokenExpirySec, 1);
    number("--refresh-token-expiry-sec", "refresh token lifetime", &ServerSettings::refreshTokenExpirySec, 1);
    number("--password-iterations", "PBKDF2 rounds for new passwords", &ServerSettings::passwordIterations, 1);
    number("--email-code-expiry-sec", "lifetime of e-mail sign-in codes", &ServerSettings::emailCodeExpirySec, 1);
    // The flag can only switch request logging off; it cannot override log_requests false in the
    // file.
    p.AddFlag("--no-request-log", "no log line per request", [&apply, &s] {
        apply.push_back([&s] { s.logRequests = false; });
    });
    // The same checks as number, but the field lies in the nested FaultSettings, which needs a
    // different pointer-to-member type. The minimum may be negative, as --fault-requests takes -1.
    auto fault = [&](const char* name, const char* help, int FaultSettings::*field, int min) {
        p.AddValue(name, "N", help, [&s, &apply, field, min](std::string_view v) -> std::string {
             int n = 0;
             if (!WholeNumber(v, n) || n < min) return "expects a whole number of " + std::to_string(min) + " or more";
             apply.push_back([&s, field, n] { s.faults.*field = n; });
             return {};
         }).Default(std::to_string(s.faults.*field));
    };
    fault("--fault-latency-ms", "delay before each faulty answer", &FaultSettings::latencyMs, 0);
    share("--fault-error-share", "share of answers 500", &FaultSettings::errorShare);
    share("--fault-drop-share", "share of connections closed before a whole answer", &FaultSettings::dropShare);
    share("--fault-malformed-share", "share of answers 200 with a body that is not JSON",
          &FaultSettings::malformedShare);
    fault("--fault-requests", "how many of the next requests the faults apply to; -1 every one",
          &FaultSettings::requests, -1);
}

// A file named with --settings must be readable or LoadFile() throws, while a missing default file
// is skipped. With port 8000 in the file and "--port 9000" given, the load sets 8000 and the queue
// then sets 9000.
void ServerCommandLine::Apply(const std::filesystem::path& defaultSettingsFile) {
    if (!settingsFile_.empty()) {
        settings_.LoadFile(settingsFile_);
    } else if (!defaultSettingsFile.empty() && std::filesystem::exists(defaultSettingsFile)) {
        settings_.LoadFile(defaultSettingsFile);
    }
    for (const auto& assign : apply_) assign();
    // Emptied so that a second call does not run the same assignments again.
    apply_.clear();
}

void ServerSettings::ParseArgs(const std::vector<std::string>& args,
                               const std::filesystem::path& defaultSettingsFile) {
    ServerCommandLine commandLine(*this);
    const auto result = commandLine.parser().Parse(args);
    // Nothing has been assigned at this point, so a bad command line leaves the settings as they
    // were.
    if (!result.ok) throw std::invalid_argument(result.error);
    commandLine.Apply(defaultSettingsFile);
}

// Throws on the first rule broken and changes nothing. It repeats the flags' lower bounds because
// the same fields can come from the settings file.
void ServerSettings::Validate() const {
    if (serverKey.empty()) {
        throw std::invalid_argument("no server key: give --server-key or a settings file with server_key");
    }
    if (!IsLoopback(host)) {
        throw std::invalid_argument("host " + host + " is not a loopback address; this server binds loopback only");
    }
    if (port < 0 || port > 65535) throw std::invalid_argument("port out of range");
    if (tokenExpirySec <= 0 || refreshTokenExpirySec <= 0 || emailCodeExpirySec <= 0) {
        throw std::invalid_argument("lifetimes must be positive");
    }
    if (passwordIterations < 1) throw std::invalid_argument("password iterations must be positive");
    if (faults.latencyMs < 0 || faults.requests < -1) throw std::invalid_argument("bad fault settings");
    for (double share : {faults.errorShare, faults.dropShare, faults.malformedShare}) {
        if (share < 0 || share > 1) throw std::invalid_argument("fault shares lie between 0 and 1");
    }
}

std::string ServerSettings::DatabasePath() const {
    // Returned before any joining, or SQLite's in-memory name would become an ordinary file in the
    // data folder.
    if (databaseFile == ":memory:") return databaseFile;
    // A relative file lies in the data directory.
    std::filesystem::path file(databaseFile.empty() ? "keepline.db" : databaseFile);
    // With dataDir "data", the file "keepline.db" gives "data/keepline.db"; an absolute file
    // ignores dataDir.
    return file.is_absolute() ? file.string() : (dataDir / file).string();
}

bool ServerSettings::IsLoopback(const std::string& host) { return engine::IsLoopbackAddress(host); }

// Builds the options over fresh settings, so the defaults shown are the built-in ones and not
// those of a loaded file.
std::string ServerSettings::Usage() {
    ServerSettings defaults;
    return ServerCommandLine(defaults).parser().Usage();
}

}  // namespace localserver
