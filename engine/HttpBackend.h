// The engine's HTTP service seen by its users: one blocking exchange per Send, on whatever
// thread calls it (a pool thread, never the main loop), and a cookie store of its own.
// Backends: CurlHttpBackend (real network), FakeHttpBackend (tests), NullHttpBackend (offline).
#pragma once

#include <string_view>
#include <vector>

#include "engine/HttpTypes.h"

namespace engine {

class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    // Sends one request and returns whatever status came back (non-2xx included). Throws
    // HttpCancelledError when the time-out runs out or `cancel` fires, HttpTransportError when
    // no answer could be had. Safe to call from several threads at once.
    virtual HttpResponse Send(const HttpRequest& request, const HttpCancelToken* cancel = nullptr) = 0;

    // Cookies the store holds that would go to this host, in the store's order.
    virtual std::vector<HttpCookie> Cookies(std::string_view host) const = 0;

    // Stops exchanges in flight and refuses new ones. Idempotent.
    virtual void Dispose() = 0;
};

// Every send fails as if there were no network.
class NullHttpBackend final : public HttpBackend {
public:
    HttpResponse Send(const HttpRequest&, const HttpCancelToken*) override {
        throw HttpTransportError("no network backend");
    }
    std::vector<HttpCookie> Cookies(std::string_view) const override { return {}; }
    void Dispose() override {}
};

}  // namespace engine
