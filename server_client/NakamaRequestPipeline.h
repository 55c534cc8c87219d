// The one request pipeline behind every operation of NakamaHttpClient, driven by a route row.
// Internal to server_client.
//
// Design: the client's state lives in a shared ClientCore that each call's coroutine holds, so
// a call in flight never outlives what it uses. Phase A (Prepare) runs where the call starts;
// phase B (Exchange) always on a network pool thread; phase C resumes on the captured context.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Base64.h"
#include "engine/SyncContext.h"
#include "engine/Task.h"
#include "engine/ThreadPool.h"
#include "server_client/ApiResponseException.h"
#include "server_client/NakamaHttpClient.h"
#include "server_client/NakamaRoutes.h"
#include "server_client/NakamaSession.h"

namespace NakamaHttp {

struct ClientCore {
    std::string scheme;
    std::string host;
    std::string baseUri;
    std::string serverKey;
    bool autoRefreshSession = false;
    std::atomic<int32_t> timeout{15};
    std::atomic<std::shared_ptr<const NakamaSession>> session;
    std::shared_ptr<NakamaHttpAdapter> adapter;
    std::shared_ptr<ILogger> logger;  // guarded by loggerMutex
    std::mutex loggerMutex;
};

struct PreparedRequest {
    std::string method;
    std::string uri;
    std::map<std::string, std::string> headers;  // only "Authorization"
    std::optional<std::string> body;
};

std::string SubstitutePath(const char* route, const PathArgs& args);

// Exchanges block their thread until the answer or the time-out, so they get workers of their
// own: a few stalled requests must not hold up the shared pool's other work.
engine::ThreadPool& NetworkThreads();

template <class Req, class Resp>
PreparedRequest Prepare(const ClientCore& core, const Route<Req, Resp>& route, const std::optional<Req>& request) {
    if ((route.pathRule || route.queryRule) && !request) {
        throw RequestBuildError(std::string(route.name) + ": the request is missing");
    }
    PathArgs path;
    if (route.pathRule) route.pathRule(*request, path);
    QueryText query;
    if (route.queryRule) route.queryRule(*request, query);

    PreparedRequest prepared;
    prepared.method = route.method;
    prepared.uri = core.baseUri + SubstitutePath(route.path, path);
    if (!query.Result().empty()) prepared.uri += "?" + query.Result();

    if (route.auth == RouteAuth::Bearer) {
        std::shared_ptr<const NakamaSession> session = core.session.load();
        if (!session) throw RequestBuildError(std::string(route.name) + " needs a session and the client has none");
        prepared.headers["Authorization"] = "Bearer " + session->AuthToken();
    } else {
        prepared.headers["Authorization"] = "Basic " + engine::Base64::Encode(core.serverKey + ":");
    }

    if (route.body == RouteBody::Whole) {
        prepared.body = request ? ToWireJson(*request) : std::string("null");
    } else if (route.body == RouteBody::Account) {
        if constexpr (requires { request->Account; }) {
            prepared.body = request ? ToWireJson(request->Account) : std::string("null");
        }
    }
    return prepared;
}

template <class Req, class Resp>
Resp Exchange(ClientCore& core, const Route<Req, Resp>& route, const PreparedRequest& prepared) {
    const std::string text =
        core.adapter->Send(prepared.method, prepared.uri, prepared.headers, prepared.body, core.timeout.load());
    std::optional<Resp> record = FromWireJson<Resp>(text);
    if constexpr (std::is_same_v<Resp, Session>) {
        if (route.setsSession) {
            // A sign-in that answers no token has not signed anybody in.
            if (!record || !record->Token || record->Token->empty()) {
                throw WireReadError(std::string(route.name) + ": the answer carries no session token");
            }
            core.session.store(std::make_shared<const NakamaSession>(*record->Token, record->RefreshToken.value_or(""),
                                                                     record->Created));
            core.adapter->ReAuthentication().SessionRenewed();
        }
    }
    if (!record) record.emplace();
    return std::move(*record);
}

template <class Req, class Resp>
engine::Task<Resp> RunAwaitable(std::shared_ptr<ClientCore> core, const Route<Req, Resp>& route,
                                std::optional<Req> request) {
    const PreparedRequest prepared = Prepare(*core, route, request);  // throws: the task fails at once
    engine::SyncContext* context = engine::SyncContext::Current();
    co_await NetworkThreads().Schedule();
    std::optional<Resp> answer;
    std::exception_ptr error;
    try {
        answer.emplace(Exchange(*core, route, prepared));
    } catch (...) {
        error = std::current_exception();
    }
    co_await engine::ResumeOn(context);
    if (error) std::rethrow_exception(error);
    co_return std::move(*answer);
}

template <class Req, class Resp>
engine::Task<void> RunWithCallbacks(std::shared_ptr<ClientCore> core, const Route<Req, Resp>& route,
                                    std::optional<Req> request, SuccessCallback<Resp> success,
                                    ApiFailCallback apiFail, GenericFailCallback genericFail) {
    engine::SyncContext* context = engine::SyncContext::Current();
    std::optional<Resp> answer;
    std::exception_ptr error;
    try {
        co_await NetworkThreads().Schedule();
        // Awaited on a pool thread: nothing to return to, so it finishes there.
        answer.emplace(co_await RunAwaitable(core, route, std::move(request)));
    } catch (...) {
        error = std::current_exception();
    }
    co_await engine::ResumeOn(context);
    // Outside the routing above: whatever a callback throws ends the call as an unobserved error.
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const ApiResponseException& e) {
            apiFail(e);
        } catch (const std::exception& e) {
            genericFail(e);
        } catch (...) {
            genericFail(std::runtime_error("unknown error"));
        }
    } else {
        success(*answer);
    }
}

}  // namespace NakamaHttp
