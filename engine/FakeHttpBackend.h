// Test backend: records every request and answers through a handler (default: 200 "{}").
// The handler may throw HttpCancelledError / HttpTransportError to play a failing network.
#pragma once

#include <functional>
#include <mutex>

#include "engine/HttpBackend.h"

namespace engine {

class FakeHttpBackend final : public HttpBackend {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    void SetHandler(Handler handler);
    // Answers every request with this status and body.
    void AnswerWith(int status, std::string body);
    void SetCookies(std::vector<HttpCookie> cookies);

    std::vector<HttpRequest> Requests() const;
    std::size_t RequestCount() const;

    HttpResponse Send(const HttpRequest& request, const HttpCancelToken* cancel) override;
    std::vector<HttpCookie> Cookies(std::string_view host) const override;
    void Dispose() override;

private:
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<HttpRequest> requests_;
    std::vector<HttpCookie> cookies_;
    bool disposed_ = false;
};

}  // namespace engine
