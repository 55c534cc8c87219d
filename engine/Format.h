// Text formatting with .NET semantics in the invariant culture ("." decimal point, ","
// groups): composite formats ("{0}", "{1,-5}", "{0:D2}", "{0:0.00}") and value.ToString(format)
// for the standard numeric formats (G, R, D, N, F, P, E, X, C with a precision) and custom
// patterns ("0.00", "#,##0", "0.#", "0%", "0.00E+0", sections with ';').
//
// Doubles print like .NET Core 3+: the general form is the shortest text that reads back to
// the same value ("15", "1.5", "1E+15"). A float's general form has up to 7 significant digits
// ("12.5", "15" for 15.000001f; "R" gives the shortest round trip). Custom patterns first take
// the value's 15-significant-digit form (7 for floats) and round it half away from zero
// (1.005 → "1.01" with "0.00"), while F/N/P/E round the exact binary value (half to even on
// exact ties). No form prints a negative zero ("0", "0.00").
//
// Errors (unbalanced braces, a missing argument, a bad format letter) throw FormatError.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/TimeSpan.h"

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format: the boxed value .NET would see.
class FormatArg {
public:
    using Value = std::variant<std::int32_t, std::int64_t, std::uint64_t, double, float, bool,
                               std::string, TimeSpan>;

    FormatArg(bool v) : value_(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char>, int> = 0>
    FormatArg(T v) : value_(FromIntegral(v)) {}
    // A char is a one-character text, as in C#.
    FormatArg(char c) : value_(std::string(1, c)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(const char* s) : value_(std::string(s ? s : "")) {}
    FormatArg(std::string_view s) : value_(std::string(s)) {}
    FormatArg(const std::string& s) : value_(s) {}
    FormatArg(std::string&& s) : value_(std::move(s)) {}
    FormatArg(TimeSpan t) : value_(t) {}

    const Value& value() const { return value_; }
    // .NET ToString of the value with the format ("" = default form); strings and bools
    // ignore the format, bools print "True"/"False".
    void AppendTo(std::string& out, std::string_view format) const;

private:
    template <class T>
    static Value FromIntegral(T v) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) return static_cast<std::int32_t>(v);
        else if constexpr (std::is_signed_v<T>) return static_cast<std::int64_t>(v);
        else if constexpr (sizeof(T) < 4) return static_cast<std::int32_t>(v);
        else if constexpr (sizeof(T) == 4) return static_cast<std::int64_t>(v);
        else return static_cast<std::uint64_t>(v);
    }
    Value value_;
};

// .NET String.Format(format, args).
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
}

// value.ToString(format) in the invariant culture: ToString(1.005, "0.00") == "1.01",
// ToString(0.125f, "P1") == "12.5 %", ToString(15.0) == "15", ToString(7, "D2") == "07".
std::string ToString(const FormatArg& value, std::string_view format = {});

}  // namespace engine
