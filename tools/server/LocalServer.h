// The local game server: the game server's HTTP API on a loopback address, over SQLite.
// Start() binds and serves on a thread of its own; Stop() (or the destructor) ends it and
// joins every thread, so nothing outlives the object.
//
// Every request: the server key of the sign-in routes, checked before the body is read; then
// fault injection (tests only), the route, its authorisation (server key or session token), the
// JSON body (within the one nesting limit), and the handler under the database lock.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "tools/server/AccountService.h"
#include "tools/server/FaultInjector.h"
#include "tools/server/MiscService.h"
#include "tools/server/Router.h"
#include "tools/server/ServerContext.h"
#include "tools/server/ServerSettings.h"
#include "tools/server/Sessions.h"
#include "tools/server/SocialService.h"
#include "tools/server/StorageService.h"

namespace localserver {

class LocalServer {
public:
    // Throws std::invalid_argument for unusable settings and std::runtime_error when the
    // database cannot be opened.
    explicit LocalServer(const ServerSettings& settings);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Binds the port (0 picks a free one) and serves; returns the bound port. Throws
    // std::runtime_error when the port cannot be bound.
    int Start();
    void Stop();
    int Port() const { return port_; }
    std::string BaseUrl() const;

    // Test hooks.
    // One request as the listener would serve it, without a connection (fuzzing).
    void Serve(const httplib::Request& req, httplib::Response& res) {
        if (!RefuseWithoutServerKey(req, res)) Handle(req, req.body, res);
    }
    void SetFaults(const FaultSettings& faults) { faults_.Set(faults); }
    void SetEmailCodeHook(EmailCodeHook hook) { context_.SetEmailCodeHook(std::move(hook)); }
    std::string LastEmailCode(const std::string& email) { return context_.LastEmailCode(email); }
    void SetLogSink(ServerLog::Sink sink) { context_.log.SetSink(std::move(sink)); }
    ServerLog& Log() { return context_.log; }

private:
    // `body` is the request's body as read (inflated when it came gzip-encoded).
    void Handle(const httplib::Request& req, const std::string& body, httplib::Response& res);
    void Authorise(const Route& route, RequestContext& ctx);
    // Throws ApiError unless the Basic authorisation names the server key.
    void CheckServerKey(const std::string& header) const;
    // Before the body is read: answers 401 (true) for a server-key route without the key.
    bool RefuseWithoutServerKey(const httplib::Request& req, httplib::Response& res);
    bool ApplyFault(httplib::Response& res);

    ServerContext context_;
    Sessions sessions_;
    AccountService accounts_;
    StorageService storage_;
    SocialService social_;
    MiscService misc_;
    Router router_;
    FaultInjector faults_;
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace localserver
