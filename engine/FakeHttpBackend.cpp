/*
 * Plays the network for tests: Send notes the request, then lets the current handler or the
 * default reply answer. One mutex guards the handler, the recorded requests, the cookies and the
 * disposed flag, so a test can inspect them while other threads send.
 */
#include "engine/FakeHttpBackend.h"

namespace engine {

void FakeHttpBackend::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void FakeHttpBackend::AnswerWith(int status, std::string body) {
    // SetHandler takes the mutex itself, which is not recursive, so it is not held here.
    SetHandler([status, body = std::move(body)](const HttpRequest&) {
        HttpResponse response;
        response.status = status;
        response.body = body;
        return response;
    });
}

void FakeHttpBackend::SetCookies(std::vector<HttpCookie> cookies) {
    std::lock_guard lock(mutex_);
    cookies_ = std::move(cookies);
}

std::vector<HttpRequest> FakeHttpBackend::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t FakeHttpBackend::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

HttpResponse FakeHttpBackend::Send(const HttpRequest& request, const HttpCancelToken* cancel) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (disposed_) throw HttpTransportError("backend disposed");
        requests_.push_back(request);
        // Copied so that the handler runs outside the lock and may itself call Requests or
        // SetHandler.
        handler = handler_;
    }
    // Checked after recording, so a cancelled request still counts.
    if (cancel && cancel->IsCancelled()) throw HttpCancelledError("request cancelled", false);
    if (!handler) {
        HttpResponse response;
        response.status = 200;
        response.body = "{}";
        return response;
    }
    return handler(request);
}

std::vector<HttpCookie> FakeHttpBackend::Cookies(std::string_view) const {
    std::lock_guard lock(mutex_);
    return cookies_;
}

void FakeHttpBackend::Dispose() {
    std::lock_guard lock(mutex_);
    disposed_ = true;
}

}  // namespace engine
