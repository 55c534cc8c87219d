#include "server_client/NakamaHttpAdapter.h"

#include "server_client/ApiResponseException.h"
#include "server_client/WireFormat.h"

namespace NakamaHttp {
namespace {

// The path of a URI without scheme, host or query: enough to tell requests apart in a log line
// while keeping query values out of it.
std::string PathOf(const std::string& uri) {
    auto start = uri.find("://");
    start = uri.find('/', start == std::string::npos ? 0 : start + 3);
    if (start == std::string::npos) return "/";
    return uri.substr(start, uri.find('?', start) - start);
}

ApiResponseException ErrorFromAnswer(int status, const std::string& body) {
    WireValue root = WireValue::Parse(body);
    if (root.kind != WireValue::Kind::Object) {
        throw WireReadError("HTTP " + std::to_string(status) + " answer is not a JSON object");
    }
    std::string message;
    if (const WireValue* m = root.Find("message")) {
        try {
            message = wire::ReadText(*m);
        } catch (const WireReadError&) {
        }
    }
    int32_t code = 0;
    if (const WireValue* c = root.Find("code")) {
        try {
            code = static_cast<int32_t>(wire::ReadInteger(*c, INT32_MIN, INT32_MAX, "int32"));
        } catch (const WireReadError&) {
        }
    }
    ApiResponseException error(status, message, code);
    if (const WireValue* details = root.Find("error")) {
        if (details->kind == WireValue::Kind::Object) {
            for (const auto& [key, value] : details->members) {
                if (value.kind == WireValue::Kind::String) {
                    error.Data()[key] = value.text;
                } else {
                    std::string json;
                    wire::AppendAny(json, wire::ReadAny(value));
                    error.Data()[key] = json;
                }
            }
        } else if (details->kind == WireValue::Kind::String) {
            error.Data()["error"] = details->text;
        }
    }
    return error;
}

}  // namespace

NakamaHttpAdapter::NakamaHttpAdapter(std::shared_ptr<engine::HttpBackend> backend,
                                     std::weak_ptr<INakamaCallbacks> callbacks)
    : backend_(std::move(backend)), gate_(std::move(callbacks)), logger_(std::make_shared<NullLogger>()) {}

void NakamaHttpAdapter::SetLogger(std::shared_ptr<ILogger> logger) {
    std::lock_guard lock(loggerMutex_);
    logger_ = logger ? std::move(logger) : std::make_shared<NullLogger>();
}

std::shared_ptr<ILogger> NakamaHttpAdapter::Logger() const {
    std::lock_guard lock(loggerMutex_);
    return logger_;
}

void NakamaHttpAdapter::Dispose() {
    gate_.Dispose();
    backend_->Dispose();
}

std::string NakamaHttpAdapter::Send(const std::string& method, const std::string& uri,
                                    const std::map<std::string, std::string>& headers,
                                    const std::optional<std::string>& body, int timeoutSeconds) {
    engine::HttpRequest request;
    request.method = method;
    request.url = uri;
    request.headers.emplace_back("Accept", "application/json");
    for (const auto& [name, value] : headers) request.headers.emplace_back(name, value);
    request.body = body;
    request.timeoutSeconds = timeoutSeconds;

    engine::HttpResponse response;
    try {
        response = backend_->Send(request, nullptr);
    } catch (const std::exception& e) {
        Logger()->Write(engine::LogLevel::Warning, method + " " + PathOf(uri) + " failed: " + e.what());
        throw;
    }
    if (response.status >= 200 && response.status <= 299) return std::move(response.body);

    Logger()->Write(engine::LogLevel::Warning,
                    method + " " + PathOf(uri) + " answered HTTP " + std::to_string(response.status));
    ApiResponseException error = ErrorFromAnswer(response.status, response.body);
    if (error.IsUnAuthenticated()) gate_.Request();
    throw error;
}

}  // namespace NakamaHttp
