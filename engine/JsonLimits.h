// The one nesting limit for JSON that comes from outside the program (save files, cloud copies,
// preferences, server answers and request bodies, snapshots). Code that walks a JSON tree
// recurses, so a text nested tens of thousands of levels deep would overflow the stack; such a
// text is refused before it is parsed, as if it were not JSON at all.
// Header-only, so tools that do not link the engine (the local server) share it.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper than anything the game writes; shallow enough for any recursive walk.
inline constexpr int kJsonMaxDepth = 128;

// True when arrays and objects nest deeper than maxDepth ({} and [] are one level). Brackets
// inside strings do not count; the text need not be valid JSON. One pass, no allocation.
inline bool JsonNestsTooDeep(std::string_view text, int maxDepth = kJsonMaxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (++depth > maxDepth) return true;
                break;
            case '}':
            case ']':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return false;
}

// nlohmann's parse within the limit and without exceptions: a value that is_discarded() when
// the text is not JSON or nests too deep.
template <class Json = nlohmann::json>
Json ParseJsonWithinLimit(std::string_view text) {
    if (JsonNestsTooDeep(text)) return Json(nlohmann::json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

}  // namespace engine
