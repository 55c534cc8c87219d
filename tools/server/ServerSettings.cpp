#include "tools/server/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

#include "engine/Loopback.h"

namespace localserver {

namespace {

int ToInt(const std::string& flag, const std::string& value) {
    try {
        std::size_t used = 0;
        int n = std::stoi(value, &used);
        if (used == value.size()) return n;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + " needs a whole number, got \"" + value + "\"");
}

double ToShare(const std::string& flag, const std::string& value) {
    try {
        std::size_t used = 0;
        double d = std::stod(value, &used);
        if (used == value.size() && d >= 0 && d <= 1) return d;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + " needs a share between 0 and 1, got \"" + value + "\"");
}

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (j.contains(key) && !j[key].is_null()) out = j[key].get<T>();
}

}  // namespace

void ServerSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("cannot read settings file " + file.string());
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) throw std::invalid_argument("settings file is not a JSON object: " + file.string());
    try {
        Read(j, "host", host);
        Read(j, "port", port);
        std::string dir;
        Read(j, "data_dir", dir);
        if (!dir.empty()) {
            std::filesystem::path p(dir);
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

void ServerSettings::ParseArgs(const std::vector<std::string>& args,
                               const std::filesystem::path& defaultSettingsFile) {
    bool settingsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--settings") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--settings needs a file");
            LoadFile(args[i + 1]);
            settingsGiven = true;
        }
    }
    if (!settingsGiven && !defaultSettingsFile.empty() &&
        std::filesystem::exists(defaultSettingsFile)) {
        LoadFile(defaultSettingsFile);
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--no-request-log") {
            logRequests = false;
            continue;
        }
        if (flag.rfind("--", 0) != 0 || i + 1 >= args.size()) {
            throw std::invalid_argument("unknown or incomplete option " + flag);
        }
        const std::string& v = args[++i];
        if (flag == "--settings") continue;
        else if (flag == "--host") host = v;
        else if (flag == "--port") port = ToInt(flag, v);
        else if (flag == "--data-dir") dataDir = v;
        else if (flag == "--database") databaseFile = v;
        else if (flag == "--server-key") serverKey = v;
        else if (flag == "--encryption-key") encryptionKey = v;
        else if (flag == "--refresh-encryption-key") refreshEncryptionKey = v;
        else if (flag == "--token-expiry-sec") tokenExpirySec = ToInt(flag, v);
        else if (flag == "--refresh-token-expiry-sec") refreshTokenExpirySec = ToInt(flag, v);
        else if (flag == "--password-iterations") passwordIterations = ToInt(flag, v);
        else if (flag == "--email-code-expiry-sec") emailCodeExpirySec = ToInt(flag, v);
        else if (flag == "--fault-latency-ms") faults.latencyMs = ToInt(flag, v);
        else if (flag == "--fault-error-share") faults.errorShare = ToShare(flag, v);
        else if (flag == "--fault-drop-share") faults.dropShare = ToShare(flag, v);
        else if (flag == "--fault-malformed-share") faults.malformedShare = ToShare(flag, v);
        else if (flag == "--fault-requests") faults.requests = ToInt(flag, v);
        else throw std::invalid_argument("unknown option " + flag);
    }
}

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
    if (databaseFile == ":memory:") return databaseFile;
    // A relative file lies in the data directory.
    std::filesystem::path file(databaseFile.empty() ? "keepline.db" : databaseFile);
    return file.is_absolute() ? file.string() : (dataDir / file).string();
}

bool ServerSettings::IsLoopback(const std::string& host) { return engine::IsLoopbackAddress(host); }

std::string ServerSettings::Usage() {
    return "usage: keepline-server [--settings FILE] [--port N] [--host 127.0.0.1] [--data-dir DIR]\n"
           "  [--database FILE|:memory:] [--server-key KEY] [--encryption-key KEY]\n"
           "  [--refresh-encryption-key KEY] [--token-expiry-sec N] [--refresh-token-expiry-sec N]\n"
           "  [--password-iterations N] [--email-code-expiry-sec N] [--no-request-log]\n"
           "  [--fault-latency-ms N] [--fault-error-share X] [--fault-drop-share X]\n"
           "  [--fault-malformed-share X] [--fault-requests N|-1]\n";
}

}  // namespace localserver
