// The wire reader's tree: what a game-server answer says, before it is bound to a record.
// Tolerant on purpose: besides plain JSON it keeps bare words (enum names sent unquoted) and
// keeps numbers as their source text so each member converts them to its own type.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/JsonLimits.h"

namespace NakamaHttp {

// A text that does not read as the expected record: never an API-response error.
class WireReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WireMember;

class WireValue {
public:
    enum class Kind { Null, Bool, Number, String, Word, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // Number: its source text; String: decoded UTF-8; Word: the word
    std::vector<WireValue> items;
    std::vector<WireMember> members;  // in the order sent

    bool IsNull() const { return kind == Kind::Null; }
    // Last member with that key (exact case), or null.
    const WireValue* Find(std::string_view key) const;

    // Reads one JSON value (plus bare words) filling the whole text; whitespace around it and
    // a UTF-8 byte-order mark are allowed. Throws WireReadError.
    static WireValue Parse(std::string_view text);

    static constexpr int kMaxDepth = engine::kJsonMaxDepth;
};

struct WireMember {
    std::string first;  // the key
    WireValue second;
};

}  // namespace NakamaHttp
