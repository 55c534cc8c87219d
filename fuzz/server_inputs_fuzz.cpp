// Fuzzes the local server's readers of outside text: session tokens, Base64,
// path decoding and route matching.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/Base64.h"
#include "tools/server/Crypto.h"
#include "tools/server/Jwt.h"
#include "tools/server/Router.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built from pointer and length, so zero bytes inside the input are kept and reach the
    // readers.
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)localserver::Jwt::Verify(text, "key", 100);
    (void)localserver::Jwt::UnverifiedPayload(text);
    (void)engine::Base64::DecodeAny(text);
    (void)engine::Base64::Decode(text);
    (void)localserver::Router::PercentDecode(text);

    // Built on the first run and shared by later ones, which saves adding the routes for each
    // input. The handlers are placeholders, as only Match is called.
    static localserver::Router router = [] {
        localserver::Router r;
        auto none = [](localserver::RequestContext&) { return nlohmann::json::object(); };
        r.Add("GET", "/v2/leaderboard/{leaderboard_id}/owner/{owner_id}", localserver::AuthKind::Session, none);
        r.Add("GET", "/v2/storage/{collection}", localserver::AuthKind::Session, none);
        return r;
    }();
    // New for each run, so values captured from one path cannot show up in the next.
    std::map<std::string, std::string> params;
    (void)router.Match("GET", text, params);
    return 0;
}
