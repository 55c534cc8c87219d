// The values a chosen battle card stores under an attribute name in the battle's skill
// controller, and the reads that sum every value stored under one name. Plain value types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Structure {

struct OneFloatOverlay {
    float delta = 0;

    OneFloatOverlay() = default;
    explicit OneFloatOverlay(float delta_) : delta(delta_) {}
    // The text as a float ("en-US" digits); 0 when it is not a number.
    static OneFloatOverlay FromText(std::string_view text);
    friend OneFloatOverlay operator+(OneFloatOverlay a, OneFloatOverlay b) {
        return OneFloatOverlay(a.delta + b.delta);
    }

    // Sum of delta under the name; 0 when nothing is stored.
    static float Get(std::string_view name);
    // Sum under the minion type's prefix followed by the name; 0 for a type without a prefix.
    static float Get(int minionType, std::string_view name);
    // True when a uniform draw from [0, 1] is at most the sum under the name.
    static bool RandomAll(std::string_view name);
};

struct TwoFloatOverlay {
    float param1 = 0;
    float param2 = 0;

    TwoFloatOverlay() = default;
    TwoFloatOverlay(float p1, float p2) : param1(p1), param2(p2) {}
    // "a|b": a and b as floats, each 0 when not a number.
    static TwoFloatOverlay FromText(std::string_view text);
    friend TwoFloatOverlay operator+(TwoFloatOverlay a, TwoFloatOverlay b) {
        return TwoFloatOverlay(a.param1 + b.param1, a.param2 + b.param2);
    }

    // Sums under the minion type's prefix followed by the name; (0, 0) without a prefix.
    static TwoFloatOverlay Get(int minionType, std::string_view name);
};

struct OneIntOverlay {
    int32_t count = 0;

    OneIntOverlay() = default;
    explicit OneIntOverlay(int32_t count_) : count(count_) {}
    // The text as a decimal integer; 0 (and a warning) when it is not one.
    static OneIntOverlay FromText(std::string_view text);
    friend OneIntOverlay operator+(OneIntOverlay a, OneIntOverlay b) { return OneIntOverlay(a.count + b.count); }
};

struct PropDestoryByRefreshArgs {
    bool got = false;

    PropDestoryByRefreshArgs() = default;
    explicit PropDestoryByRefreshArgs(bool got_) : got(got_) {}
    // "True" or "False", letter case ignored; false (and a warning) for any other text.
    static PropDestoryByRefreshArgs FromText(std::string_view text);
    friend PropDestoryByRefreshArgs operator+(PropDestoryByRefreshArgs a, PropDestoryByRefreshArgs b) {
        return PropDestoryByRefreshArgs(a.got || b.got);
    }
};

// One stored value; all values under one name are of one kind.
struct AttributeValue {
    std::variant<OneFloatOverlay, TwoFloatOverlay, OneIntOverlay, PropDestoryByRefreshArgs> value;
};

// The prefix of per-minion attribute names ("dunb", "jianb", "gongjb", "fas"), or empty.
std::string_view MinionAttributePrefix(int minionType);

}  // namespace Structure
