#include "online/NakamaEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Files.h"
#include "engine/AssetCatalogue.h"
#include "engine/JsonLimits.h"
#include "online/NakamaLog.h"
#include "online/WebRequest.h"

std::string ToString(NakamaEnvironmentType type) {
    switch (type) {
        case NakamaEnvironmentType::Local: return "Local";
        case NakamaEnvironmentType::Dev: return "Dev";
        case NakamaEnvironmentType::Staging: return "Staging";
        case NakamaEnvironmentType::Prod: return "Prod";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<NakamaEnvironmentType> ParseEnvironmentType(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto t : {NakamaEnvironmentType::Local, NakamaEnvironmentType::Dev, NakamaEnvironmentType::Staging,
                   NakamaEnvironmentType::Prod}) {
        std::string name = ToString(t);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == name || lower == std::to_string(static_cast<int32_t>(t))) return t;
    }
    return std::nullopt;
}

std::string NakamaEnvironmentTypeExtensions::ToStringSuffix(std::optional<NakamaEnvironmentType> environment) {
    if (!environment) {
        NakamaLog::LogError("NakamaEnvironmentTypeExtensions: nakamaEnvironment is null");
        return {};
    }
    if (*environment == NakamaEnvironmentType::Staging) return " (QA)";
    if (*environment == NakamaEnvironmentType::Prod) return {};
    return " (Dev)";
}

bool NakamaEnvironmentDefinition::HasSafeTransport() const { return WebRequest::IsAllowedTransport(scheme, host); }

NakamaServerSettings NakamaServerSettings::FromJson(std::string_view text) {
    const auto j = engine::ParseJsonWithinLimit(text);
    if (!j.is_object()) throw std::runtime_error("the environment settings are not a JSON object");
    NakamaServerSettings s;
    s.logLevel = j.value("logLevel", 0);
    if (j.contains("forceEnvironment") && j["forceEnvironment"].is_string() && !j["forceEnvironment"].get<std::string>().empty()) {
        s.forcedEnvironment = ParseEnvironmentType(j["forceEnvironment"].get<std::string>());
        if (!s.forcedEnvironment) throw std::runtime_error("unknown forceEnvironment " + j["forceEnvironment"].get<std::string>());
    }
    for (const auto& e : j.value("environments", nlohmann::json::array())) {
        if (!e.is_object()) throw std::runtime_error("an environment entry is not an object");
        NakamaEnvironmentDefinition d;
        const auto type = ParseEnvironmentType(e.value("type", ""));
        if (!type) throw std::runtime_error("an environment entry has no known type");
        d.type = *type;
        d.scheme = e.value("scheme", "https");
        std::transform(d.scheme.begin(), d.scheme.end(), d.scheme.begin(), [](unsigned char c) { return std::tolower(c); });
        d.host = e.value("host", "");
        d.port = e.value("port", 7350);
        d.serverKey = e.value("serverKey", "");
        d.trustedTimeEndpoint = e.value("trustedTimeEndpoint", "");
        s.environments.push_back(std::move(d));
    }
    return s;
}

NakamaServerSettings NakamaServerSettings::LoadFile(const std::filesystem::path& file) {
    const auto text = engine::Files::ReadAllText(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return FromJson(*text);
}

std::filesystem::path NakamaServerSettings::ShippedFile() {
    return std::filesystem::path(engine::AssetRoot()) / "online" / "environments.json";
}

NakamaServerSettings NakamaServerSettings::LoadDefault() {
    NakamaServerSettings s;
    const char* replacement = std::getenv("KEEPLINE_ENVIRONMENTS_FILE");
    const std::filesystem::path file = replacement && *replacement ? std::filesystem::path(replacement) : ShippedFile();
    try {
        s = LoadFile(file);
    } catch (const std::exception& e) {
        NakamaLog::LogError(std::string("No server environments: ") + e.what());
    }
    if (const char* forced = std::getenv("KEEPLINE_ENVIRONMENT"); forced && *forced) {
        if (auto t = ParseEnvironmentType(forced)) {
            s.forcedEnvironment = t;
        } else {
            NakamaLog::LogError(std::string("Unknown environment in KEEPLINE_ENVIRONMENT: ") + forced);
        }
    }
    return s;
}

bool DeepLinkHelper::TryParseUrl(const std::string& url, std::string& verificationKey,
                                 std::optional<NakamaEnvironmentType>& environment, std::string& variant) {
    verificationKey.clear();
    environment.reset();
    variant.clear();
    const auto q = url.find('?');
    if (q == std::string::npos) return false;
    const std::string query = url.substr(q + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        const auto amp = query.find('&', start);
        const std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const auto eq = piece.find('=');
        if (eq == std::string::npos) return false;
        const auto nextEq = piece.find('=', eq + 1);
        const std::string value = piece.substr(eq + 1, nextEq == std::string::npos ? std::string::npos : nextEq - eq - 1);
        if (piece.rfind("key", 0) == 0) {
            verificationKey = value;
        } else if (piece.rfind("environment", 0) == 0) {
            if (auto t = ParseEnvironmentType(value)) environment = t;
        } else if (piece.rfind("variant", 0) == 0) {
            variant = value;
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return !verificationKey.empty() && environment.has_value();
}
