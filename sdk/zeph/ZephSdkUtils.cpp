#include "sdk/zeph/ZephSdkUtils.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const nlohmann::json* Find(const nlohmann::json& map, const std::string& key) {
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    if (it == map.end() || it->is_null()) return nullptr;
    return &*it;
}

// Drops the invariant currency sign "¤" once, wherever it stands among the blanks and signs.
void DropCurrency(std::string& text) {
    static const std::string kCurrency = "\xC2\xA4";
    if (auto at = text.find(kCurrency); at != std::string::npos) text.erase(at, kCurrency.size());
}

}  // namespace

std::string ZephSdkUtils::Trim(const std::string& text) {
    std::size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

std::string ZephSdkUtils::ToInvariantString(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isnan(d)) return "NaN";
        if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
        // Whole numbers without the fraction, as "{0}" writes them.
        std::string text = value.dump();
        if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
        return text;
    }
    return value.dump();
}

std::string ZephSdkUtils::GetStringFromDictionary(const nlohmann::json& map, const std::string& key,
                                                  const std::string& defaultValue) {
    const auto* v = Find(map, key);
    return v ? ToInvariantString(*v) : defaultValue;
}

bool ZephSdkUtils::GetBoolFromDictionary(const nlohmann::json& map, const std::string& key, bool defaultValue) {
    const auto* v = Find(map, key);
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    bool value = false;
    return ParseBool(ToInvariantString(*v), value) ? value : defaultValue;
}

bool ZephSdkUtils::ParseBool(const std::string& raw, bool& value) {
    std::string text = Trim(raw);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool ZephSdkUtils::ParseInvariantNumber(const std::string& input, long double& value) {
    std::string text = Trim(input);
    DropCurrency(text);
    text = Trim(text);
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Trim(text.substr(1, text.size() - 2));
    }
    int signs = 0;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = negative != (text.front() == '-');
        text = Trim(text.substr(1));
        ++signs;
    }
    if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = negative != (text.back() == '-');
        text = Trim(text.substr(0, text.size() - 1));
        ++signs;
    }
    if (signs > 1 || text.empty()) return false;
    if (text == "NaN") {
        value = std::numeric_limits<long double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "\xE2\x88\x9E") {
        value = negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
        return true;
    }
    // Digits with thousands separators, an optional fraction, an optional exponent; nothing else.
    std::string plain;
    std::size_t i = 0;
    bool digits = false;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',')) {
        if (text[i] != ',') plain += text[i], digits = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) plain += text[i++], digits = true;
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        bool exponent = false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            plain += text[i++], exponent = true;
        if (!exponent) return false;
    }
    if (i != text.size()) return false;
    char* end = nullptr;
    const long double parsed = std::strtold(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

double ZephSdkUtils::GetDoubleFromDictionary(const nlohmann::json& map, const std::string& key, double defaultValue) {
    const auto* v = Find(map, key);
    long double parsed = 0;
    if (!v || !ParseInvariantNumber(ToInvariantString(*v), parsed)) return defaultValue;
    const double d = static_cast<double>(parsed);
    return std::isinf(d) && !std::isinf(parsed) ? defaultValue : d;
}

int ZephSdkUtils::GetIntFromDictionary(const nlohmann::json& map, const std::string& key, int defaultValue) {
    const auto* v = Find(map, key);
    long double parsed = 0;
    if (!v || !ParseInvariantNumber(ToInvariantString(*v), parsed)) return defaultValue;
    if (!std::isfinite(parsed) || parsed != std::trunc(parsed)) return defaultValue;
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(parsed);
}
