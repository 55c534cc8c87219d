// The game-server environments (Local, Dev, Staging, Prod) and the settings they come from: a
// deployment file shipped in assets ("assets/online/environments.json"), which a file named by
// KEEPLINE_ENVIRONMENTS_FILE replaces at run time; KEEPLINE_ENVIRONMENT forces one environment
// by name. Server keys live in that file, never in code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class NakamaEnvironmentType : int32_t { Local = 0, Dev = 1, Staging = 2, Prod = 3 };

std::string ToString(NakamaEnvironmentType type);
// Name (any letter case) or number.
std::optional<NakamaEnvironmentType> ParseEnvironmentType(std::string_view text);

struct NakamaEnvironmentTypeExtensions {
    // Staging " (QA)", Prod "", every other " (Dev)"; none logs an error and gives "".
    static std::string ToStringSuffix(std::optional<NakamaEnvironmentType> environment);
};

struct NakamaEnvironmentDefinition {
    NakamaEnvironmentType type = NakamaEnvironmentType::Dev;
    std::string scheme = "https";
    std::string host;
    int32_t port = 7350;
    std::string serverKey;
    // The trusted-time route of this deployment; empty: the clock runs on the device time.
    std::string trustedTimeEndpoint;

    std::string ToString() const { return "Environment type: " + ::ToString(type); }
    // https anywhere; plain http only to a loopback host.
    bool HasSafeTransport() const;
};

struct NakamaServerSettings {
    std::vector<NakamaEnvironmentDefinition> environments;
    int32_t logLevel = 0;
    // A deployment may pin the environment (a test build on the local server).
    std::optional<NakamaEnvironmentType> forcedEnvironment;
    // Play from the local saves only: no request reaches any server (the --offline option).
    // The environments stay as they are, so the production check still sees them.
    bool offline = false;

    // Throws std::runtime_error for unreadable files and bad entries.
    static NakamaServerSettings FromJson(std::string_view text);
    static NakamaServerSettings LoadFile(const std::filesystem::path& file);
    // The shipped file (or the run-time replacement), then the KEEPLINE_ENVIRONMENT override;
    // settings without environments when nothing can be read (the game then stays offline).
    static NakamaServerSettings LoadDefault();
    static std::filesystem::path ShippedFile();
};

// Deep links carrying "key", "environment" and "variant" in their query.
struct DeepLinkHelper {
    static bool TryParseUrl(const std::string& url, std::string& verificationKey,
                            std::optional<NakamaEnvironmentType>& environment, std::string& variant);
};
