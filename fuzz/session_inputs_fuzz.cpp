// The client's readers of short outside texts: a stored or answered session token, an Apple
// identity token, a deep link, the trusted-time answer and the server environments file.
// Nothing may crash; a token that reads must keep the text it was read from.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "online/AppleToken.h"
#include "online/NakamaEnvironment.h"
#include "online/NakamaServer.h"
#include "online/TrustedTime.h"
#include "server_client/NakamaSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLogs();
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (auto session = NakamaHttp::NakamaSession::Restore(text, text)) {
        if (session->AuthToken() != text) __builtin_trap();
        (void)session->HasExpired(0);
        (void)session->UserId();
    }
    (void)AppleToken::FromIdentityToken(text);

    std::string key, variant;
    std::optional<NakamaEnvironmentType> environment;
    if (DeepLinkHelper::TryParseUrl(text, key, environment, variant) && (key.empty() || !environment)) __builtin_trap();

    (void)TrustedTime::ApplyServerAnswer(text);

    try {
        const auto settings = NakamaServerSettings::FromJson(text);
        for (const auto& e : settings.environments) {
            (void)e.HasSafeTransport();
            (void)NakamaServer::TokenKeyFor(e);
        }
    } catch (const std::exception&) {
        // Refused as a whole; the game then plays without environments.
    }
    return 0;
}
