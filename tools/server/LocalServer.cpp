/*
 * Runs the HTTP front of the server, turning requests into route calls and their outcomes into
 * JSON answers. The pre-routing step first refuses callers without the server key on routes that
 * need it. Then Handle applies any injected fault, finds the route, parses the body, authorises
 * the caller and runs the route's handler, by default under the database lock. An ApiError thrown
 * on the way becomes its status and message; other standard exceptions are logged and answered as
 * an internal error. Start and Stop control the thread that listens.
 */
#include "tools/server/LocalServer.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/Base64.h"
#include "engine/JsonLimits.h"
#include "tools/server/ApiError.h"
#include "tools/server/Crypto.h"
#include "tools/server/Wire.h"

namespace localserver {

using nlohmann::json;

namespace {

// Limits both the bytes that arrive and the size after inflating. The refusal text in the
// constructor names 8 MB and has to change with this value.
constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;

// Called from the initialiser of context_, so that validation and the creation of the data
// directory come before the context is built. A directory that already exists is left as it is.
const ServerSettings& Checked(const ServerSettings& settings) {
    settings.Validate();
    if (settings.DatabasePath() != ":memory:" && !settings.dataDir.empty()) {
        std::filesystem::create_directories(settings.dataDir);
    }
    return settings;
}

void SendError(httplib::Response& res, GrpcCode code, const std::string& message) {
    res.status = HttpStatusOf(code);
    res.set_content(json{{"code", static_cast<int>(code)}, {"message", message}}.dump(),
                    "application/json");
}

// Uses the target as it was sent, because the library's own path is already percent-decoded and a
// "%2F" inside a segment would look like a separator. "/a%2Fb?x=1" gives "/a%2Fb".
std::string RawPath(const httplib::Request& req) {
    std::string target = req.target;
    std::size_t q = target.find('?');
    return q == std::string::npos ? target : target.substr(0, q);
}

}  // namespace

// accounts_ is built from references to context_ and sessions_, so the class must declare those
// two before it: C++ initialises members in declaration order, whatever the order written here.
// The handlers below capture this, so the object must stay at its address.
LocalServer::LocalServer(const ServerSettings& settings)
    : context_(Checked(settings)),
      sessions_(context_),
      accounts_(context_, sessions_),
      storage_(context_),
      social_(context_),
      misc_(context_) {
    accounts_.Register(router_);
    storage_.Register(router_);
    social_.Register(router_);
    misc_.Register(router_);
    faults_.Set(settings.faults);

    http_.set_payload_max_length(kMaxBodyBytes);
    // Answers go out at once: with Nagle's algorithm on, every answer after the first on a
    // kept-alive connection waits for the client's delayed acknowledgement (about 40 ms).
    http_.set_tcp_nodelay(true);
    // One listener per port. The library's default sets SO_REUSEPORT, which lets a second
    // process bind the same port and take part of the connections.
    http_.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The server key is checked before the body is read: a caller without it cannot make the
    // server take in megabytes first.
    http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        return RefuseWithoutServerKey(req, res) ? httplib::Server::HandlerResponse::Handled
                                                : httplib::Server::HandlerResponse::Unhandled;
    });
    http_.set_read_timeout(10, 0);
    http_.set_write_timeout(10, 0);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, req.body, res); };
    // Bodies are read here, not by the library: the limit holds for what a gzip body inflates
    // to (the payload limit counts only the bytes that arrive), and a form-encoded body is a
    // body like any other (no separate, smaller limit).
    auto reading = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        bool tooLarge = false;
        const bool whole = read([&](const char* data, std::size_t size) {
            // Tested before appending, so the body never grows past the limit; a body of exactly 8
            // MB is accepted. Returning false makes read stop and report failure.
            if (body.size() + size > kMaxBodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, size);
            return true;
        });
        // The library refuses a declared length past the payload limit before any byte reaches us.
        if (!whole && res.status == 413) tooLarge = true;
        if (!whole) {
            SendError(res, GrpcCode::InvalidArgument,
                      tooLarge ? "Request body is larger than 8 MB." : "Request body could not be read.");
            // Has to follow SendError, which sets 400 for InvalidArgument.
            if (tooLarge) res.status = 413;
            res.set_header("Connection", "close");
            return;
        }
        Handle(req, body, res);
    };
    // The patterns match any path, since the real routing is done by router_. Unknown paths
    // therefore reach Handle too and get its JSON "Not Found" answer.
    http_.Get(".*", handler);
    http_.Post(".*", reading);
    http_.Put(".*", reading);
    http_.Delete(".*", handler);
}

LocalServer::~LocalServer() { Stop(); }

// Binds on the calling thread, so a port that is taken is reported as an exception here and port_
// is known before the listener runs. A call while the server runs returns the port in use.
int LocalServer::Start() {
    if (thread_.joinable()) return port_;
    const ServerSettings& s = context_.settings;
    // Port 0 lets the system pick a free port. Either way a failed bind leaves -1 in port_, which
    // is reset to 0 before throwing.
    if (s.port == 0) {
        port_ = http_.bind_to_any_port(s.host);
    } else {
        port_ = http_.bind_to_port(s.host, s.port) ? s.port : -1;
    }
    if (port_ <= 0) {
        port_ = 0;
        throw std::runtime_error("cannot bind " + s.host + ":" + std::to_string(s.port));
    }
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() only reaches a server that runs, so wait until it does.
    while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    context_.log.Info("Listening on " + BaseUrl() + " with " + std::to_string(router_.Size()) +
                      " routes, database " + s.DatabasePath());
    return port_;
}

// A second call, such as the destructor's after an explicit Stop, finds no thread to join and
// returns. stop() makes listen_after_bind return, which join then waits for.
void LocalServer::Stop() {
    if (!thread_.joinable()) return;
    http_.stop();
    thread_.join();
    context_.log.Info("Stopped");
}

std::string LocalServer::BaseUrl() const {
    const std::string& host = context_.settings.host;
    bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port_);
}

// Returns true when the answer is complete and the request must not be handled further. Latency
// alone returns false, so the request is then served normally. Handle calls this before taking the
// database lock, so the sleep does not block other requests there. Requests refused earlier, for
// the server key or an unreadable body, use up no fault.
bool LocalServer::ApplyFault(httplib::Response& res) {
    FaultDecision fault = faults_.Next();
    if (fault.latencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.latencyMs));
    switch (fault.kind) {
        case FaultKind::None: return false;
        case FaultKind::Error:
            SendError(res, GrpcCode::Internal, "Injected fault.");
            return true;
        case FaultKind::Malformed:
            res.status = 200;
            res.set_content(R"({"token": "trunc)", "application/json");
            return true;
        case FaultKind::Drop:
            // Headers promise a body that never comes, and the connection closes.
            res.status = 200;
            res.set_content_provider(
                64, "application/json",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
    }
    return false;
}

void LocalServer::CheckServerKey(const std::string& header) const {
    if (header.rfind("Basic ", 0) != 0) throw ApiError(GrpcCode::Unauthenticated, "Server key required");
    const auto decoded = engine::Base64::DecodeAny(std::string_view(header).substr(6));
    if (!decoded) throw ApiError(GrpcCode::Unauthenticated, "Server key invalid");
    // Only the part before the first colon counts as the key, so "key:", "key:abc" and plain "key"
    // compare alike.
    std::string user = decoded->substr(0, decoded->find(':'));
    if (!crypto::ConstantTimeEquals(user, context_.settings.serverKey)) {
        throw ApiError(GrpcCode::Unauthenticated, "Server key invalid");
    }
}

// Decides from the method, path and headers alone, as the body has not been read yet. Unknown
// paths and routes with another kind of authorisation return false and are left to Handle, which
// matches the route again and repeats the key check in Authorise.
bool LocalServer::RefuseWithoutServerKey(const httplib::Request& req, httplib::Response& res) {
    std::map<std::string, std::string> params;
    const Route* route = router_.Match(req.method, RawPath(req), params);
    if (!route || route->auth != AuthKind::ServerKey) return false;
    try {
        CheckServerKey(req.get_header_value("Authorization"));
        return false;
    } catch (const ApiError& e) {
        SendError(res, e.Code(), e.what());
        // The body was never read, so the connection cannot carry another request.
        res.set_header("Connection", "close");
        return true;
    }
}

// Expects the database lock to be held, since the session branch hands the database to
// Users::Touch. That branch also fills in the caller's identity for the handler; for other kinds
// of route those fields stay untouched.
void LocalServer::Authorise(const Route& route, RequestContext& ctx) {
    const std::string header = ctx.http.get_header_value("Authorization");
    if (route.auth == AuthKind::ServerKey) {
        CheckServerKey(header);
    } else if (route.auth == AuthKind::Session) {
        if (header.rfind("Bearer ", 0) != 0) throw ApiError(GrpcCode::Unauthenticated, "Auth token required");
        auto claims = sessions_.CheckToken(header.substr(7));
        if (!claims) throw ApiError(GrpcCode::Unauthenticated, "Auth token invalid");
        ctx.userId = claims->userId;
        ctx.username = claims->username;
        ctx.tokenId = claims->tokenId;
        Users::Touch(context_.db, ctx.userId, wire::Now());
    }
}

void LocalServer::Handle(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    auto started = std::chrono::steady_clock::now();
    std::string path = RawPath(req);
    if (!ApplyFault(res)) {
        try {
            RequestContext ctx(req);
            const Route* route = router_.Match(req.method, path, ctx.pathParams);
            if (!route) throw ApiError(GrpcCode::NotFound, "Not Found");
            if (!body.empty()) {
                // Checked on the raw text, before the parser builds a tree of that depth.
                if (engine::JsonNestsTooDeep(body))
                    throw ApiError(GrpcCode::InvalidArgument, "Request body is nested deeper than 128 levels.");
                // With exceptions off, a syntax error gives a discarded value, which is neither
                // null nor an object and so ends in the refusal below.
                ctx.body = json::parse(body, nullptr, false);
                if (ctx.body.is_null()) ctx.body = json::object();  // a body of null is an empty record
                if (!ctx.body.is_object()) {
                    throw ApiError(GrpcCode::InvalidArgument, "Request body must be a JSON object.");
                }
            }
            // Taken only after parsing, so a large body does not keep other requests waiting. If
            // Authorise or the handler throws, the lock's destructor releases it.
            auto lock = context_.db.Lock();
            Authorise(*route, ctx);
            // The handler of such a route runs without the lock and has to take it itself around
            // any database work.
            if (!route->holdsDatabase) lock.unlock();
            json answer = route->handler(ctx);
            // Released before the answer is turned into text. The test is needed because unlocking
            // a lock that is not held throws.
            if (lock.owns_lock()) lock.unlock();
            res.status = 200;
            res.set_content(answer.dump(), "application/json");
        } catch (const ApiError& e) {
            // ApiError is itself a std::exception, so this handler must stand first, or its code
            // and message would be replaced by the internal error below.
            SendError(res, e.Code(), e.what());
        } catch (const std::exception& e) {
            // The detail goes to the log, while the client gets a fixed text.
            context_.log.Error("Request " + req.method + " " + path + " failed: " + e.what());
            SendError(res, GrpcCode::Internal, "Internal error.");
        }
    }
    // Covers injected faults as well. The time includes added latency and the wait for the lock,
    // but not the reading of a POST or PUT body, which ends before Handle starts.
    if (context_.settings.logRequests) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        context_.log.Info(req.method + " " + path + " " + std::to_string(res.status) + " " +
                          std::to_string(ms.count()) + "ms");
    }
}

}  // namespace localserver
