// The game's client for its game server (JSON over HTTP/HTTPS). One object holds what every
// request needs: base address, server key, time-out, current session, logger and transport.
// Each of the 66 operations of the route table has two forms:
//   XAsync(request)   -> engine::Task<Answer>: builds the request on the calling thread (an error
//                        there fails the task at once, nothing sent), exchanges and reads the
//                        answer on a pool thread, completes back on the caller's context (the
//                        main thread in the game). Fails with ApiResponseException for a
//                        non-success answer, or another error (time-out, network, unreadable).
//   X(request, success, apiFail, genericFail): returns at once; later exactly one callback runs
//                        on the caller's context. An error thrown by a callback reaches no other
//                        callback: it goes to the unobserved-error handler, which logs it.
// The eight sign-in operations replace the session before their result is delivered. The
// client never retries; an answer saying "not authenticated" (HTTP 401 or gRPC 16) posts one
// ReAuthenticate to the main thread (see ReAuthenticateGate).
//
// Note for coroutine callers: GCC 12 destroys a brace-initialised temporary inside a co_await
// expression twice. Build the request in a named variable, then `co_await client.XAsync(request)`.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/HttpBackend.h"
#include "engine/Task.h"
#include "server_client/ApiResponseException.h"
#include "server_client/INakamaCallbacks.h"
#include "server_client/NakamaHttpAdapter.h"
#include "server_client/NakamaLogger.h"
#include "server_client/NakamaRoutes.h"
#include "server_client/NakamaSession.h"

namespace NakamaHttp {

struct ClientCore;

using ApiFailCallback = std::function<void(const ApiResponseException&)>;
using GenericFailCallback = std::function<void(const std::exception&)>;
template <class Answer>
using SuccessCallback = std::function<void(const Answer&)>;

class NakamaHttpClient {
public:
    // Throws std::invalid_argument when scheme (http or https), host and port (-1: the
    // scheme's default) do not make an address. `backend` null: the real network.
    NakamaHttpClient(const std::string& scheme, const std::string& host, int32_t port, const std::string& serverKey,
                     std::shared_ptr<INakamaCallbacks> callbacks, bool autoRefreshSession, int32_t timeout,
                     std::shared_ptr<engine::HttpBackend> backend = nullptr);
    NakamaHttpClient(const NakamaHttpClient&) = delete;
    NakamaHttpClient& operator=(const NakamaHttpClient&) = delete;

    // Stops the transport: calls in flight fail, later calls fail with a network error.
    void Dispose();

    // "scheme://host:port", no path.
    const std::string& BaseUri() const;
    // Seconds; read when each request is sent.
    int32_t Timeout() const;
    void SetTimeout(int32_t seconds);
    // Kept from the constructor; the client never refreshes a session by itself.
    bool AutoRefreshSession() const;

    // The current session or none. Replaced whole, never cleared by the client.
    std::shared_ptr<const NakamaSession> GetSession() const;
    void SetSession(std::shared_ptr<const NakamaSession> session);
    void AssignSession(std::shared_ptr<const NakamaSession> session) { SetSession(std::move(session)); }

    NakamaHttpAdapter& HttpAdapter();
    std::shared_ptr<ILogger> Logger() const;
    void SetLogger(std::shared_ptr<ILogger> logger);

    // "a=1;b=2": the cookies held for the base address's host, in the store's order.
    std::string GetCookieString() const;

    static Text ParseForUrl(const Text& value) { return value; }
    static Text ParseForUrl(std::optional<bool> value);
    static Text ParseForUrl(std::optional<int32_t> value);

#define NAKAMA_DECLARE_WITH_REQUEST(Name, Req, Resp, ...)                                                 \
    engine::Task<Resp> Name##Async(std::optional<Req> request);                                          \
    void Name(std::optional<Req> request, SuccessCallback<Resp> success, ApiFailCallback apiFail,         \
              GenericFailCallback genericFail);
#define NAKAMA_DECLARE_WITHOUT_REQUEST(Name, Req, Resp, ...) \
    engine::Task<Resp> Name##Async();                         \
    void Name(SuccessCallback<Resp> success, ApiFailCallback apiFail, GenericFailCallback genericFail);
    NAKAMA_ROUTES_WITH_REQUEST(NAKAMA_DECLARE_WITH_REQUEST)
    NAKAMA_ROUTES_WITHOUT_REQUEST(NAKAMA_DECLARE_WITHOUT_REQUEST)
#undef NAKAMA_DECLARE_WITH_REQUEST
#undef NAKAMA_DECLARE_WITHOUT_REQUEST

private:
    std::shared_ptr<ClientCore> core_;
};

}  // namespace NakamaHttp
