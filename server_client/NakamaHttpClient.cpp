#include "server_client/NakamaHttpClient.h"

#include <cctype>
#include <stdexcept>

#include "engine/CurlHttpBackend.h"
#include "engine/Log.h"
#include "server_client/NakamaRequestPipeline.h"

namespace NakamaHttp {
namespace {

// An IPv6 literal may come in its URL form, "[::1]": the client keeps it bare.
std::string BareHost(const std::string& host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']' && host.find(':') != std::string::npos) {
        return host.substr(1, host.size() - 2);
    }
    return host;
}

std::string MakeBaseUri(std::string& scheme, const std::string& host, int32_t port) {
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") throw std::invalid_argument("unsupported URI scheme: " + scheme);
    if (host.empty()) throw std::invalid_argument("empty host name");
    for (const char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' || c == '[' ||
            c == ']') {
            throw std::invalid_argument("invalid host name: " + host);
        }
    }
    if (port < -1 || port > 65535) throw std::invalid_argument("invalid port: " + std::to_string(port));
    const bool ipv6 = host.find(':') != std::string::npos;
    std::string uri = scheme + "://" + (ipv6 ? "[" + host + "]" : host);
    if (port != -1) uri += ":" + std::to_string(port);
    return uri;
}

}  // namespace

engine::ThreadPool& NetworkThreads() {
    static engine::ThreadPool pool([] {
        // The log is made first so it outlives workers that drain at exit (as the shared pool does).
        { engine::LogCapture warm(false); }
        return std::size_t{4};
    }());
    return pool;
}

std::string SubstitutePath(const char* route, const PathArgs& args) {
    std::string path = route;
    for (const auto& [name, value] : args.Values()) {
        const std::string placeholder = "{" + name + "}";
        const auto at = path.find(placeholder);
        if (at != std::string::npos) path.replace(at, placeholder.size(), value);
    }
    return path;
}

NakamaHttpClient::NakamaHttpClient(const std::string& scheme, const std::string& host, int32_t port,
                                   const std::string& serverKey, std::shared_ptr<INakamaCallbacks> callbacks,
                                   bool autoRefreshSession, int32_t timeout,
                                   std::shared_ptr<engine::HttpBackend> backend)
    : core_(std::make_shared<ClientCore>()) {
    core_->scheme = scheme;
    core_->host = BareHost(host);
    core_->baseUri = MakeBaseUri(core_->scheme, core_->host, port);
    if (!backend) backend = std::make_shared<engine::CurlHttpBackend>();
    core_->adapter = std::make_shared<NakamaHttpAdapter>(std::move(backend), callbacks);
    core_->serverKey = serverKey;
    core_->timeout = timeout;
    core_->autoRefreshSession = autoRefreshSession;
    SetLogger(std::make_shared<NullLogger>());
}

void NakamaHttpClient::Dispose() { core_->adapter->Dispose(); }

const std::string& NakamaHttpClient::BaseUri() const { return core_->baseUri; }
int32_t NakamaHttpClient::Timeout() const { return core_->timeout.load(); }
void NakamaHttpClient::SetTimeout(int32_t seconds) { core_->timeout.store(seconds); }
bool NakamaHttpClient::AutoRefreshSession() const { return core_->autoRefreshSession; }

std::shared_ptr<const NakamaSession> NakamaHttpClient::GetSession() const { return core_->session.load(); }
void NakamaHttpClient::SetSession(std::shared_ptr<const NakamaSession> session) {
    core_->session.store(std::move(session));
}

NakamaHttpAdapter& NakamaHttpClient::HttpAdapter() { return *core_->adapter; }

std::shared_ptr<ILogger> NakamaHttpClient::Logger() const {
    std::lock_guard lock(core_->loggerMutex);
    return core_->logger;
}

void NakamaHttpClient::SetLogger(std::shared_ptr<ILogger> logger) {
    if (!logger) logger = std::make_shared<NullLogger>();
    core_->adapter->SetLogger(logger);
    std::lock_guard lock(core_->loggerMutex);
    core_->logger = std::move(logger);
}

std::string NakamaHttpClient::GetCookieString() const {
    std::string out;
    for (const auto& cookie : core_->adapter->Cookies(core_->host)) {
        if (!out.empty()) out += ';';
        out += cookie.name + "=" + cookie.value;
    }
    return out;
}

Text NakamaHttpClient::ParseForUrl(std::optional<bool> value) {
    if (!value) return std::nullopt;
    return std::string(*value ? "true" : "false");
}

Text NakamaHttpClient::ParseForUrl(std::optional<int32_t> value) {
    if (!value) return std::nullopt;
    return std::to_string(*value);
}

#define NAKAMA_DEFINE_WITH_REQUEST(Name, Req, Resp, ...)                                                       \
    engine::Task<Resp> NakamaHttpClient::Name##Async(std::optional<Req> request) {                            \
        return RunAwaitable(core_, Routes::k##Name, std::move(request));                                      \
    }                                                                                                         \
    void NakamaHttpClient::Name(std::optional<Req> request, SuccessCallback<Resp> success,                    \
                                ApiFailCallback apiFail, GenericFailCallback genericFail) {                   \
        RunWithCallbacks(core_, Routes::k##Name, std::move(request), std::move(success), std::move(apiFail), \
                         std::move(genericFail))                                                              \
            .Forget();                                                                                        \
    }
#define NAKAMA_DEFINE_WITHOUT_REQUEST(Name, Req, Resp, ...)                                                   \
    engine::Task<Resp> NakamaHttpClient::Name##Async() {                                                     \
        return RunAwaitable(core_, Routes::k##Name, std::optional<Req>(Req{}));                              \
    }                                                                                                        \
    void NakamaHttpClient::Name(SuccessCallback<Resp> success, ApiFailCallback apiFail,                      \
                                GenericFailCallback genericFail) {                                           \
        RunWithCallbacks(core_, Routes::k##Name, std::optional<Req>(Req{}), std::move(success),             \
                         std::move(apiFail), std::move(genericFail))                                         \
            .Forget();                                                                                       \
    }
NAKAMA_ROUTES_WITH_REQUEST(NAKAMA_DEFINE_WITH_REQUEST)
NAKAMA_ROUTES_WITHOUT_REQUEST(NAKAMA_DEFINE_WITHOUT_REQUEST)

}  // namespace NakamaHttp
