/*
 * Turns the configuration's attribute texts into typed values and answers what the values stored
 * under a name add up to. The FromText functions never fail: text that does not parse becomes zero
 * or false, in some cases with a warning. The Get functions keep nothing between calls; each one
 * asks the ConfigHooks lookup for the name's list and adds it up afresh. Reads for a minion type
 * first join the type's prefix to the name and then take the same path.
 */
#include "config/AttributeValues.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "config/ConfigHooks.h"
#include "engine/Log.h"

namespace Structure {
namespace {

// The result is a view into the caller's text and is valid only as long as that text. The casts
// matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Plain decimal numbers only: no "inf", "nan" or hexadecimal forms.
bool ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
    // from_chars would itself accept "inf" and "nan", so the first character after the sign must
    // be a digit or a point.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        return false;
    float value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text has to be used up: "1.5x" is refused, and so is "0x10", where reading stops
    // at the x. A value too large for a float is refused too, and out is left untouched.
    if (err != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

float ParseFloatOrZero(std::string_view text) {
    float value = 0;
    return ParseFloat(text, value) ? value : 0.0f;
}

// Null when no lookup is installed; Sum treats that as nothing stored.
const std::vector<AttributeValue>* Stored(std::string_view name) {
    return ConfigHooks::skillAttributes ? ConfigHooks::skillAttributes(name) : nullptr;
}

template <class T>
T Sum(std::string_view name) {
    T total;
    // Values of another kind under the same name are skipped, not converted.
    if (const auto* values = Stored(name))
        for (const AttributeValue& v : *values)
            if (const T* item = std::get_if<T>(&v.value)) total = total + *item;
    return total;
}

// The sum under the minion type's prefix followed by the name, the two put together without an
// allocation at the usual lengths (the battle reads these for every unit in every step).
template <class T>
T SumPrefixed(int minionType, std::string_view name) {
    const std::string_view prefix = MinionAttributePrefix(minionType);
    // Without this return an unknown type, such as 4, would read the values stored under the bare
    // name.
    if (prefix.empty()) return T();
    char key[64];
    // "gongjb" with a name of 58 characters just fills the buffer; one more takes the allocating
    // path. The temporary string lives until Sum returns, so the view of it holds.
    if (prefix.size() + name.size() > sizeof key) return Sum<T>(std::string(prefix) + std::string(name));
    std::memcpy(key, prefix.data(), prefix.size());
    std::memcpy(key + prefix.size(), name.data(), name.size());
    return Sum<T>(std::string_view(key, prefix.size() + name.size()));
}

}  // namespace

std::string_view MinionAttributePrefix(int minionType) {
    switch (minionType) {
        case 0:
            return "dunb";
        case 1:
            return "jianb";
        case 2:
            return "gongjb";
        case 3:
            return "fas";
        default:
            return {};
    }
}

OneFloatOverlay OneFloatOverlay::FromText(std::string_view text) { return OneFloatOverlay(ParseFloatOrZero(text)); }

float OneFloatOverlay::Get(std::string_view name) { return Sum<OneFloatOverlay>(name).delta; }

float OneFloatOverlay::Get(int minionType, std::string_view name) {
    return SumPrefixed<OneFloatOverlay>(minionType, name).delta;
}

// The draw is made even when nothing is stored. A sum of 0.25 succeeds about one time in four, and
// a sum of 1 or more always does.
bool OneFloatOverlay::RandomAll(std::string_view name) { return ConfigHooks::UnitRandom() <= Get(name); }

TwoFloatOverlay TwoFloatOverlay::FromText(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        engine::Log::Warning("config: attribute value \"" + std::string(text) + "\" has no '|'");
        return TwoFloatOverlay(ParseFloatOrZero(text), 0);
    }
    std::string_view second = text.substr(bar + 1);
    // Anything after a second bar is dropped: "1|2|3" gives (1, 2).
    second = second.substr(0, second.find('|'));
    return TwoFloatOverlay(ParseFloatOrZero(text.substr(0, bar)), ParseFloatOrZero(second));
}

TwoFloatOverlay TwoFloatOverlay::Get(int minionType, std::string_view name) {
    return SumPrefixed<TwoFloatOverlay>(minionType, name);
}

OneIntOverlay OneIntOverlay::FromText(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int32_t value = 0;
    auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Trailing characters and values beyond 32 bits count as errors, so "12.5" gives 0, not 12.
    if (t.empty() || err != std::errc() || end != t.data() + t.size()) {
        engine::Log::Warning("config: attribute value \"" + std::string(text) + "\" is not an integer");
        return OneIntOverlay(0);
    }
    return OneIntOverlay(value);
}

PropDestoryByRefreshArgs PropDestoryByRefreshArgs::FromText(std::string_view text) {
    std::string lowered(Trim(text));
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lowered == "true") return PropDestoryByRefreshArgs(true);
    if (lowered != "false")
        engine::Log::Warning("config: attribute value \"" + std::string(text) + "\" is neither true nor false");
    return PropDestoryByRefreshArgs(false);
}

}  // namespace Structure
