/*
 * Sends a GET on a pool thread and reports the outcome through a callback on the main thread. Get
 * checks the url with SplitUrl and IsAllowedTransport, takes the current backend and has the pool
 * thread fill a WebResponse; Finish then picks the callback by whether its error is empty. The
 * backend pointer is the shared state here, guarded by g_mutex.
 */
#include "online/WebRequest.h"

#include <algorithm>
#include <mutex>

#include "engine/CurlHttpBackend.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/ThreadPool.h"
#include "online/NakamaUtils.h"

namespace {
std::mutex g_mutex;
std::shared_ptr<engine::HttpBackend> g_backend;

void Finish(WebResponse response, const WebRequest::Callback& onSuccess, const WebRequest::Callback& onError) {
    if (response.error.empty()) {
        if (onSuccess) onSuccess(response);
        return;
    }
    engine::Log::Error("WebRequest failed for URL: " + response.url + " " + std::to_string(response.responseCode) +
                       "\nFailed with message : \n" + response.error);
    if (onError) onError(response);
}
}  // namespace

std::string WebResponse::ToString() const {
    return "WebRequest " + url + " code " + std::to_string(responseCode) + (error.empty() ? "" : " error " + error);
}

void WebRequest::SetBackend(std::shared_ptr<engine::HttpBackend> backend) {
    std::lock_guard lock(g_mutex);
    g_backend = std::move(backend);
}

std::shared_ptr<engine::HttpBackend> WebRequest::Backend() {
    std::lock_guard lock(g_mutex);
    if (!g_backend) g_backend = std::make_shared<engine::CurlHttpBackend>();
    return g_backend;
}

bool WebRequest::SplitUrl(const std::string& url, std::string& scheme, std::string& host) {
    const auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    scheme = url.substr(0, sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string rest = url.substr(sep + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // What stands before the last @ is user information, not host: "me@localhost:8080" leaves
    // "localhost:8080". The path and query are cut off first, so an @ in them does not count.
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        // A bracketed address has colons of its own, so it is cut after the bracket and not at the
        // first colon: "[::1]:8080" gives "[::1]".
        const auto close = rest.find(']');
        host = close == std::string::npos ? rest : rest.substr(0, close + 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    return !host.empty();
}

// The comparison is exact, so the scheme must be in lower case, as SplitUrl leaves it.
bool WebRequest::IsAllowedTransport(const std::string& scheme, const std::string& host) {
    if (scheme == "https") return true;
    return scheme == "http" && NakamaUtils::IsLoopbackHost(host);
}

void WebRequest::Get(const std::string& url, Callback onSuccess, Callback onError, int timeoutSeconds) {
    std::string scheme, host;
    if (!SplitUrl(url, scheme, host) || !IsAllowedTransport(scheme, host)) {
        WebResponse refused{url, 0, "refused: only https, or http to a loopback host, is allowed", {}};
        // Posted instead of called, so that even a refusal never runs a callback inside Get.
        engine::MainThread::Post([refused, onSuccess, onError] { Finish(refused, onSuccess, onError); });
        return;
    }
    auto backend = Backend();
    // The lambda shares ownership of the backend, so one replaced through SetBackend meanwhile
    // lives until this exchange ends.
    engine::ThreadPool::Shared().Post([backend, url, timeoutSeconds, onSuccess, onError] {
        WebResponse response{url, 0, {}, {}};
        try {
            engine::HttpRequest request;
            request.method = "GET";
            request.url = url;
            request.timeoutSeconds = timeoutSeconds;
            engine::HttpResponse answer = backend->Send(request);
            response.responseCode = answer.status;
            response.text = std::move(answer.body);
            // A 3xx status that gets this far is a failure too. The code and body stay in the
            // response beside the error.
            if (answer.status < 200 || answer.status > 299) response.error = "HTTP/1.1 " + std::to_string(answer.status);
        } catch (const std::exception& e) {
            response.error = e.what();
        }
        engine::MainThread::Post([response, onSuccess, onError] { Finish(response, onSuccess, onError); });
    });
}
