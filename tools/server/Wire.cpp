/*
 * Reads typed members from request JSON and writes answer members that leave out zero values. The
 * readers share two helpers: Present treats absent and null alike, and Bad throws the error that
 * names the key. Quoted booleans and integers are passed on to ParseBool and ParseInt, so texts
 * from bodies and queries follow the same rules.
 */
#include "tools/server/Wire.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "tools/server/ApiError.h"

namespace localserver::wire {

namespace {

// The noreturn mark lets value-returning functions end in Bad(key) without a return.
[[noreturn]] void Bad(const char* key) {
    throw ApiError(GrpcCode::InvalidArgument, std::string("Invalid value for \"") + key + "\".");
}

// The order matters: indexing a const json by a key it lacks is undefined, so contains comes
// first. A parent that is no object counts as having no members.
bool Present(const json& obj, const char* key) {
    return obj.is_object() && obj.contains(key) && !obj[key].is_null();
}

}  // namespace

std::string Str(const json& obj, const char* key) { return OptStr(obj, key).value_or(""); }

std::optional<std::string> OptStr(const json& obj, const char* key) {
    if (!Present(obj, key)) return std::nullopt;
    if (!obj[key].is_string()) Bad(key);
    return obj[key].get<std::string>();
}

bool Bool(const json& obj, const char* key, bool fallback) {
    return OptBool(obj, key).value_or(fallback);
}

std::optional<bool> OptBool(const json& obj, const char* key) {
    if (!Present(obj, key)) return std::nullopt;
    const json& v = obj[key];
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) return ParseBool(key, v.get<std::string>());
    Bad(key);
}

// Accepts 5, 5.0 and "5"; refuses 5.5 and true. The unsigned test has to precede
// is_number_integer, which is true for unsigned numbers as well.
std::int64_t Int(const json& obj, const char* key, std::int64_t fallback) {
    if (!Present(obj, key)) return fallback;
    const json& v = obj[key];
    // An unsigned number past the signed range would wrap to a negative one.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) Bad(key);
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Whole numbers written with a fraction part ("5.0") are fine; keep the cast in range.
        if (d >= -9.0e18 && d <= 9.0e18 && d == std::floor(d)) return static_cast<std::int64_t>(d);
    }
    if (v.is_string()) return ParseInt(key, v.get<std::string>());
    Bad(key);
}

std::vector<std::string> StrList(const json& obj, const char* key) {
    std::vector<std::string> out;
    if (!Present(obj, key)) return out;
    if (!obj[key].is_array()) Bad(key);
    for (const auto& item : obj[key]) {
        if (!item.is_string()) Bad(key);
        out.push_back(item.get<std::string>());
    }
    return out;
}

json Obj(const json& obj, const char* key) {
    if (!Present(obj, key)) return json::object();
    if (!obj[key].is_object()) Bad(key);
    return obj[key];
}

json Arr(const json& obj, const char* key) {
    if (!Present(obj, key)) return json::array();
    if (!obj[key].is_array()) Bad(key);
    return obj[key];
}

bool ParseBool(const std::string& key, const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    Bad(key.c_str());
}

// Bad is reached when stoll throws (no digits, out of range) or stops early: "12abc" uses 2 of 5
// characters. Leading blanks and a plus sign pass.
std::int64_t ParseInt(const std::string& key, const std::string& text) {
    try {
        std::size_t used = 0;
        long long n = std::stoll(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    Bad(key.c_str());
}

void Put(json& out, const char* key, const std::string& value) {
    if (!value.empty()) out[key] = value;
}

// Without this overload a char pointer would convert to bool and be written as true.
void Put(json& out, const char* key, const char* value) { Put(out, key, std::string(value)); }

void Put(json& out, const char* key, std::int64_t value) {
    if (value != 0) out[key] = value;
}

// Without this overload an int would be ambiguous between the 64-bit and bool versions.
void Put(json& out, const char* key, int value) { Put(out, key, static_cast<std::int64_t>(value)); }

void Put(json& out, const char* key, bool value) {
    if (value) out[key] = true;
}

void Put(json& out, const char* key, const std::vector<std::string>& values) {
    if (!values.empty()) out[key] = values;
}

// Only null and empty containers are dropped; a scalar such as 0 is written.
void PutJson(json& out, const char* key, json value) {
    if (value.is_null() || ((value.is_object() || value.is_array()) && value.empty())) return;
    out[key] = std::move(value);
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Zero gives "1970-01-01T00:00:00Z", which Put does not drop, so a caller that wants an unset time
// left out must test it first.
std::string Rfc3339(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace localserver::wire
