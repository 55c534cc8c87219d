// Plain values of the engine's HTTP service: a request, its answer, a cookie, the cancellation
// token and the errors a send can end with. Knows nothing of what travels inside.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // upper case: GET, POST, PUT, DELETE ...
    std::string url;             // absolute, already escaped
    HttpHeaders headers;         // sent as given, in order
    std::optional<std::string> body;  // raw bytes; none sends no body at all
    int timeoutSeconds = 0;      // whole exchange; 0 or less: no limit
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;  // names as the server sent them
    std::string body;     // already gzip-decoded when the server encoded it anyway

    // First header of that name, compared without case; none when absent.
    std::optional<std::string> Header(std::string_view name) const;
};

struct HttpCookie {
    std::string name;
    std::string value;
};

// Shared between the requester and the sender; Cancel may be called from any thread.
class HttpCancelToken {
public:
    void Cancel() { cancelled_.store(true); }
    bool IsCancelled() const { return cancelled_.load(); }

private:
    std::atomic<bool> cancelled_{false};
};

class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The exchange was stopped: its time-out ran out, or it was cancelled.
class HttpCancelledError : public HttpError {
public:
    HttpCancelledError(const std::string& message, bool timedOut)
        : HttpError(message), timedOut_(timedOut) {}
    bool TimedOut() const { return timedOut_; }

private:
    bool timedOut_;
};

// No answer could be had: no connection, name resolution, TLS, refused, disposed backend.
class HttpTransportError : public HttpError {
public:
    using HttpError::HttpError;
};

}  // namespace engine
