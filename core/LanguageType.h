// The game's languages, in the order their files load.
#pragma once

#include <string>
#include <vector>

enum class LanguageType : int {
    English = 0,
    French = 1,
    Japanese = 2,
    ChineseSimplified = 3,
    ChineseTraditional = 4,
    Korean = 5,
    Indonesia = 6,
    German = 7,
    Spanish = 8,
    Italian = 9,
    Portugese = 10,
    Russian = 11,
};

inline constexpr int LanguageCount = 12;

// The member name ("Korean"), as written into messages; the number for values outside the set.
std::string LanguageName(LanguageType type);
// The language code and asset key of the language file ("en"); empty outside the set.
std::string LanguageCode(LanguageType type);
// The languages the device language may map to (all but ChineseSimplified), in file order.
const std::vector<LanguageType>& SupportedLanguageTypes();
