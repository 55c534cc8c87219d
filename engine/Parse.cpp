/*
 * Reads numbers in two steps. Scan checks the whole text against the style flags and splits it
 * into a sign, a string of digits and a decimal exponent; ParseInteger or ParseFloating then
 * builds a plain string from those parts and hands it to std::from_chars. Text that Scan refuses
 * can still be a number for the floating types, through Special, but not for the integers. Nothing
 * is kept between calls, and failure is an empty optional.
 */
#include "engine/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// Two bytes in UTF-8, so Scan matches it as a string rather than as one character.
constexpr std::string_view kCurrency = "\xC2\xA4";

bool Has(NumberStyles s, NumberStyles flag) { return (static_cast<unsigned>(s) & static_cast<unsigned>(flag)) != 0; }
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct Parsed {
    bool negative = false;
    // Group commas are dropped and the sign is kept apart: "-1,234.5" leaves "1234.5".
    std::string mantissa;  // digits, with one '.' when a fraction was given
    int exponent = 0;
    bool hasFraction = false;
};

// Reads the whole text into sign, digits and exponent following .NET's order of parts:
// [ws][$][sign|(][$]digits[.digits][e[sign]digits][sign|)][$][ws].
bool Scan(std::string_view t, NumberStyles st, Parsed& p) {
    std::size_t i = 0, n = t.size();
    // Moves past `what` only on a full match. Near the end substr gives a shorter piece, which
    // compares unequal.
    auto eat = [&](std::string_view what) {
        if (t.substr(i, what.size()) == what) {
            i += what.size();
            return true;
        }
        return false;
    };
    bool currency = false, paren = false, signSeen = false;
    if (Has(st, NumberStyles::AllowLeadingWhite))
        while (i < n && IsWhite(t[i])) ++i;
    // Two passes let the currency sign and the number's sign come in either order: "¤-5" is read
    // in the first pass, "-¤5" needs the second. An opening parenthesis counts as the sign, so
    // "(-5)" stops at the '-' and fails for want of digits.
    for (int pass = 0; pass < 2; ++pass) {
        if (!currency && Has(st, NumberStyles::AllowCurrencySymbol) && eat(kCurrency)) currency = true;
        if (!signSeen && Has(st, NumberStyles::AllowLeadingSign) && i < n && (t[i] == '+' || t[i] == '-')) {
            p.negative = t[i++] == '-';
            signSeen = true;
        } else if (!signSeen && Has(st, NumberStyles::AllowParentheses) && i < n && t[i] == '(') {
            ++i;
            paren = signSeen = true;
            p.negative = true;
        }
    }
    bool digits = false, point = false;
    // A comma needs a digit before it and no point yet, but group sizes are not checked: "1,2,3"
    // reads as 123.
    for (; i < n; ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            p.mantissa += c;
        } else if (c == '.' && !point && Has(st, NumberStyles::AllowDecimalPoint)) {
            point = true;
            p.mantissa += '.';
        } else if (c == ',' && !point && digits && Has(st, NumberStyles::AllowThousands)) {
        } else {
            break;
        }
    }
    // A digit on either side of the point is enough, so "5." and ".5" pass and "." does not.
    if (!digits) return false;
    p.hasFraction = point;
    if (Has(st, NumberStyles::AllowExponent) && i < n && (t[i] == 'e' || t[i] == 'E')) {
        // Looks ahead with j and moves i only once a digit is found. In "5e" the 'e' stays unread,
        // and the check at the end refuses the text.
        std::size_t j = i + 1;
        bool negExp = false;
        if (j < n && (t[j] == '+' || t[j] == '-')) negExp = t[j++] == '-';
        if (j < n && t[j] >= '0' && t[j] <= '9') {
            long e = 0;
            // The cap keeps a long run of exponent digits from overflowing.
            for (; j < n && t[j] >= '0' && t[j] <= '9'; ++j) e = std::min(e * 10 + (t[j] - '0'), 100000L);
            p.exponent = static_cast<int>(negExp ? -e : e);
            i = j;
        }
    }
    if (!signSeen && Has(st, NumberStyles::AllowTrailingSign) && i < n && (t[i] == '+' || t[i] == '-')) {
        p.negative = t[i++] == '-';
        signSeen = true;
    }
    if (paren) {
        if (i >= n || t[i] != ')') return false;
        ++i;
    }
    if (!currency && Has(st, NumberStyles::AllowCurrencySymbol)) eat(kCurrency);
    if (Has(st, NumberStyles::AllowTrailingWhite))
        while (i < n && IsWhite(t[i])) ++i;
    return i == n;
}

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
    return t;
}

// Setting bit 0x20 gives both cases of a letter one value. The words compared here are letters
// only, so no other byte matches.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

// The styles play no part here: white space around the word and one sign in front are accepted.
// The sign of NaN is dropped.
template <class T>
std::optional<T> Special(std::string_view text) {
    std::string_view t = Trimmed(text);
    bool neg = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        neg = t[0] == '-';
        t.remove_prefix(1);
    }
    if (EqualsIgnoreCase(t, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsIgnoreCase(t, "Infinity") || t == "\xE2\x88\x9E")
        return neg ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return std::nullopt;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, NumberStyles styles) {
    Parsed p;
    if (!Scan(text, styles, p)) return Special<T>(text);
    // from_chars takes a leading '-' but no '+', so only a minus is put back.
    std::string s = p.negative ? "-" : "";
    s += p.mantissa;
    if (p.exponent) s += "e" + std::to_string(p.exponent);
    T value{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the decimal exponent of the first digit.
        std::size_t first = p.mantissa.find_first_not_of("0.");
        std::size_t pointAt = p.mantissa.find('.');
        if (pointAt == std::string::npos) pointAt = p.mantissa.size();
        long magnitude = first == std::string::npos ? -100000
                         : static_cast<long>(pointAt) - static_cast<long>(first) - (first < pointAt ? 1 : 0) + p.exponent;
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
        if (p.negative) value = -value;
        return value;
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text, NumberStyles styles) {
    Parsed p;
    if (!Scan(text, styles, p)) return std::nullopt;
    // A fraction must be zeros only, and an exponent must leave a whole number.
    std::string digits = p.mantissa;
    std::string fraction;
    if (auto dot = digits.find('.'); dot != std::string::npos) {
        fraction = digits.substr(dot + 1);
        digits.resize(dot);
    }
    // Shifts the decimal point through the digits as text, so no rounding can occur. "1.50e1"
    // becomes digits "15" and fraction "0", which is 15; "1200e-2" becomes "12" and "00", which is
    // 12.
    if (p.exponent > 0) {
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(p.exponent), fraction.size());
        digits += fraction.substr(0, take);
        fraction.erase(0, take);
        // Bounds the zeros appended next; the cap in Scan alone would allow 100000.
        if (p.exponent > 40) return std::nullopt;
        digits.append(static_cast<std::size_t>(p.exponent) - take, '0');
    } else if (p.exponent < 0) {
        // With fewer digits than the shift, all of them move: "5e-3" leaves fraction "5" and fails
        // below. The zeros between need not be added, as only a nonzero digit matters.
        const std::size_t drop = std::min<std::size_t>(static_cast<std::size_t>(-p.exponent), digits.size());
        fraction.insert(0, digits.substr(digits.size() - drop));
        digits.resize(digits.size() - drop);
    }
    if (fraction.find_first_not_of('0') != std::string::npos) return std::nullopt;
    // Nothing is left before the point in ".0" or "0e-1"; both mean zero.
    if (digits.empty()) digits = "0";
    // The sign goes in before the conversion because the lowest value has no positive counterpart:
    // "-2147483648" fits 32 bits, "2147483648" does not and fails.
    if (p.negative) digits.insert(0, 1, '-');
    T value{};
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles) {
    return ParseInteger<std::int32_t>(text, styles);
}
std::optional<std::int64_t> TryParseInt64(std::string_view text, NumberStyles styles) {
    return ParseInteger<std::int64_t>(text, styles);
}
std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles) {
    return ParseFloating<double>(text, styles);
}
std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles) {
    return ParseFloating<float>(text, styles);
}

}  // namespace engine
