// Readers of a native ad event's map (a JSON object): each answers the default when the map is
// none, the key is missing or its value is null, or the value does not read as the wanted kind.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class ZephSdkUtils {
public:
    // The value's text form (a string as it is, a number as ToInvariantString writes it).
    static std::string GetStringFromDictionary(const nlohmann::json& map, const std::string& key,
                                               const std::string& defaultValue = {});
    // A boolean as it is; other values' text as "true" or "false" in any letter case, blanks around
    // allowed (so the number 1 gives the default).
    static bool GetBoolFromDictionary(const nlohmann::json& map, const std::string& key, bool defaultValue);
    // The text form read as a number in the invariant culture with every number style allowed:
    // blanks, a leading or trailing sign, parentheses, a decimal point, thousands separators, an
    // exponent, the currency sign.
    static double GetDoubleFromDictionary(const nlohmann::json& map, const std::string& key, double defaultValue);
    // The same as a 32-bit integer: a fraction other than zero or a value out of range gives the default.
    static int GetIntFromDictionary(const nlohmann::json& map, const std::string& key, int defaultValue);
    // "{0}" in the invariant culture: numbers in their shortest round-trip form.
    static std::string ToInvariantString(const nlohmann::json& value);
    // The text without blanks around it.
    static std::string Trim(const std::string& text);
    // "true" or "false" in any letter case, blanks around allowed; false when it is neither.
    static bool ParseBool(const std::string& text, bool& value);
    // The number-style parse behind the two readers above; false when the text is no number.
    static bool ParseInvariantNumber(const std::string& text, long double& value);
};
