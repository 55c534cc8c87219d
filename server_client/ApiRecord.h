// Shorthand for declaring the wire members of an API record (see WireFormat.h). Records are
// aggregates: `Record{}` is the default constructor, and brace or designated initialisation in
// member order (`AccountDevice{"device-1"}`, `{.Create = true}`) is the all-members one.
#pragma once

#include "server_client/WireFormat.h"

#define NAKAMA_WIRE_FIELDS(Type, ...)              \
    static constexpr auto WireFields() {           \
        using Self = Type;                         \
        return std::make_tuple(__VA_ARGS__);       \
    }
#define NAKAMA_F(key, member) ::NakamaHttp::WireField(key, &Self::member)
#define NAKAMA_NO_WIRE_FIELDS() \
    static constexpr auto WireFields() { return std::tuple<>(); }
