// The client's transport adapter: one exchange per Send over the engine's HTTP service, with
// the "Accept: application/json" header, the answer read as text, and a non-success answer
// turned into ApiResponseException (after asking for a re-authentication when it says the
// caller is not authenticated). Never retries; keeps no state but the backend's cookie store.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/HttpBackend.h"
#include "server_client/NakamaLogger.h"
#include "server_client/ReAuthenticateGate.h"

namespace NakamaHttp {

class NakamaHttpAdapter {
public:
    NakamaHttpAdapter(std::shared_ptr<engine::HttpBackend> backend, std::weak_ptr<INakamaCallbacks> callbacks);

    // Blocking; call on a pool thread. Throws ApiResponseException, WireReadError (a failed
    // answer that is not a JSON object), engine::HttpCancelledError or HttpTransportError.
    std::string Send(const std::string& method, const std::string& uri,
                     const std::map<std::string, std::string>& headers, const std::optional<std::string>& body,
                     int timeoutSeconds);

    std::vector<engine::HttpCookie> Cookies(std::string_view host) const { return backend_->Cookies(host); }
    ReAuthenticateGate& ReAuthentication() { return gate_; }
    void SetLogger(std::shared_ptr<ILogger> logger);
    void Dispose();

private:
    std::shared_ptr<ILogger> Logger() const;

    std::shared_ptr<engine::HttpBackend> backend_;
    ReAuthenticateGate gate_;
    mutable std::mutex loggerMutex_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace NakamaHttp
