// Rich-text colour tags: "<color=#RRGGBB>…</color>" (also #RRGGBBAA and a few colour names),
// nestable. Anything that is not a well-formed colour tag stays as literal text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Splits the text into runs of one colour each; empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor);
    // The text without its colour tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
