// A small web-request utility over the engine's HTTP service: the exchange runs on a pool
// thread, the outcome comes back on the main thread. Used for the trusted time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/HttpBackend.h"

struct WebResponse {
    std::string url;
    long responseCode = 0;  // 0 when no answer came
    std::string error;      // empty on success
    std::string text;       // body
    std::string ToString() const;
};

class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    // GET of the url; exactly one callback follows on the main thread. A url that is neither
    // https nor http to a loopback host fails without being sent.
    static void Get(const std::string& url, Callback onSuccess, Callback onError, int timeoutSeconds = 15);
    static bool HadErrors(const WebResponse& response) { return !response.error.empty(); }

    // The transport (tests); none restores the real network.
    static void SetBackend(std::shared_ptr<engine::HttpBackend> backend);
    static std::shared_ptr<engine::HttpBackend> Backend();

    // "scheme", "host" of an absolute url; false when it has neither.
    static bool SplitUrl(const std::string& url, std::string& scheme, std::string& host);
    // https anywhere, http only to loopback hosts.
    static bool IsAllowedTransport(const std::string& scheme, const std::string& host);
};
