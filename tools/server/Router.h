// Routes of the API: verb, path pattern with {name} segments, the authorisation it needs and
// its handler. Patterns are matched against the raw request path segment by segment, and
// each segment is percent-decoded afterwards, so an id holding "%2F" stays one segment.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

enum class AuthKind {
    None,       // answered without any authorisation
    ServerKey,  // Basic, the server key as user name
    Session,    // Bearer, a session token
};

struct RequestContext {
    explicit RequestContext(const httplib::Request& request) : http(request) {}

    const httplib::Request& http;
    std::map<std::string, std::string> pathParams;
    nlohmann::json body = nlohmann::json::object();
    std::string userId;  // Session routes
    std::string username;
    std::string tokenId;

    const std::string& Path(const std::string& name) const { return pathParams.at(name); }
    std::optional<std::string> Query(const std::string& name) const;
    std::vector<std::string> QueryAll(const std::string& name) const;
    std::optional<bool> QueryBool(const std::string& name) const;
    std::optional<std::int64_t> QueryInt(const std::string& name) const;
};

using RouteHandler = std::function<nlohmann::json(RequestContext&)>;

struct Route {
    std::string method;
    std::vector<std::string> segments;  // "{name}" marks a parameter
    AuthKind auth;
    RouteHandler handler;
    bool holdsDatabase = true;  // runs under the database lock
};

class Router {
public:
    void Add(const std::string& method, const std::string& pattern, AuthKind auth,
             RouteHandler handler, bool holdsDatabase = true);
    // The route for a verb and a raw path (without query), with its decoded parameters.
    const Route* Match(const std::string& method, const std::string& rawPath,
                       std::map<std::string, std::string>& params) const;
    std::size_t Size() const { return routes_.size(); }

    static std::string PercentDecode(const std::string& text);

private:
    std::vector<Route> routes_;
};

}  // namespace localserver
