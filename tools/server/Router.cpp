/*
 * Turns a verb and raw path into a route and its decoded parameters, and gives handlers typed
 * access to the query. Patterns and request paths go through the same Split(), so matching is a
 * comparison of two segment lists, and percent-decoding comes only after the split.
 */
#include "tools/server/Router.h"

#include "tools/server/Wire.h"

namespace localserver {

namespace {

// The first character is skipped without a look, so callers pass paths that begin with "/". Empty
// segments are kept: "/a/b" gives a, b, while "/a/" gives a and an empty one and so does not match
// the pattern "/a".
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 1;  // after the leading "/"
    while (start <= path.size()) {
        std::size_t pos = path.find('/', start);
        if (pos == std::string::npos) pos = path.size();
        out.push_back(path.substr(start, pos - start));
        start = pos + 1;
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> RequestContext::Query(const std::string& name) const {
    if (!http.has_param(name.c_str())) return std::nullopt;
    return http.get_param_value(name.c_str());
}

std::vector<std::string> RequestContext::QueryAll(const std::string& name) const {
    std::vector<std::string> out;
    std::size_t n = http.get_param_value_count(name.c_str());
    for (std::size_t i = 0; i < n; ++i) out.push_back(http.get_param_value(name.c_str(), i));
    return out;
}

// An absent parameter is nullopt and not false, which leaves the default to the handler.
std::optional<bool> RequestContext::QueryBool(const std::string& name) const {
    auto v = Query(name);
    if (!v) return std::nullopt;
    return wire::ParseBool(name, *v);
}

std::optional<std::int64_t> RequestContext::QueryInt(const std::string& name) const {
    auto v = Query(name);
    if (!v) return std::nullopt;
    return wire::ParseInt(name, *v);
}

void Router::Add(const std::string& method, const std::string& pattern, AuthKind auth,
                 RouteHandler handler, bool holdsDatabase) {
    // Match() hands out pointers into routes_, and growing the vector can move its elements, so
    // routes are added before serving begins.
    routes_.push_back(Route{method, Split(pattern), auth, std::move(handler), holdsDatabase});
}

const Route* Router::Match(const std::string& method, const std::string& rawPath,
                           std::map<std::string, std::string>& params) const {
    if (rawPath.empty() || rawPath[0] != '/') return nullptr;
    std::vector<std::string> parts = Split(rawPath);
    // The first route added that fits wins; a literal segment has no precedence over a parameter.
    for (const Route& route : routes_) {
        if (route.method != method || route.segments.size() != parts.size()) continue;
        // Collected per route, so a route that fails halfway leaves nothing in params.
        std::map<std::string, std::string> found;
        bool ok = true;
        for (std::size_t i = 0; i < parts.size() && ok; ++i) {
            const std::string& seg = route.segments[i];
            if (seg.size() > 2 && seg.front() == '{' && seg.back() == '}') {
                std::string value = PercentDecode(parts[i]);
                // A parameter never matches an empty segment: "/x//y" does not fit "/x/{id}/y".
                if (value.empty()) ok = false;
                else found[seg.substr(1, seg.size() - 2)] = value;
            } else {
                ok = seg == parts[i];
            }
        }
        if (ok) {
            params = std::move(found);
            return &route;
        }
    }
    return nullptr;
}

// "%2F" becomes 2 * 16 + 15 = 47, the slash. An incomplete or non-hex escape such as "%zz" or a
// final "%" is copied unchanged, and "+" stays a plus.
std::string Router::PercentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace localserver
