// Whether a host names this machine's loopback interface, decided by parsing it as an address
// (never by its look, and never by asking a resolver): "localhost", 127.0.0.0/8 in dotted
// form, ::1 and the IPv4-mapped 127.x addresses, IPv6 with or without brackets.
// Header-only, so tools that do not link the engine (the local server) share it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

inline bool IsLoopbackAddress(std::string_view host) {
    if (host.size() == 9) {
        bool localhost = true;
        for (std::size_t i = 0; i < host.size(); ++i) {
            localhost = localhost && std::tolower(static_cast<unsigned char>(host[i])) == "localhost"[i];
        }
        if (localhost) return true;
    }
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
        if (host.find('.') != std::string_view::npos && host.find(':') == std::string_view::npos) return false;
    }
    const std::string text(host);
    in_addr v4{};
    // inet_pton takes only four decimal parts of at most 255 each: "127.0.0.999", "127.1" and
    // "0x7f.0.0.1" are refused.
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0) return true;
        static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        return std::memcmp(v6.s6_addr, mapped, sizeof mapped) == 0 && v6.s6_addr[12] == 127;
    }
    return false;
}

}  // namespace engine
