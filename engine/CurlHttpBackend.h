// The real HTTP service on libcurl. Each backend object has its own cookie store (and shares
// DNS, TLS sessions and connections among its own requests only). Peer and host verification
// stay on; no request compression; no Accept-Encoding is sent, but a gzip-encoded answer is
// decoded anyway. Send blocks its thread, so it belongs on a pool thread.
#pragma once

#include <atomic>
#include <memory>

#include "engine/HttpBackend.h"

namespace engine {

class CurlHttpBackend final : public HttpBackend {
public:
    CurlHttpBackend();
    ~CurlHttpBackend() override;
    CurlHttpBackend(const CurlHttpBackend&) = delete;
    CurlHttpBackend& operator=(const CurlHttpBackend&) = delete;

    HttpResponse Send(const HttpRequest& request, const HttpCancelToken* cancel) override;
    std::vector<HttpCookie> Cookies(std::string_view host) const override;
    void Dispose() override;

    // Answers above this size fail rather than exhaust memory.
    static constexpr std::size_t kMaxBodyBytes = 64u << 20;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::atomic<bool> disposed_{false};
};

}  // namespace engine
