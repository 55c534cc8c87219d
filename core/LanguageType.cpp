/*
 * Treats a LanguageType as an index into two parallel tables, one of names and one of codes, after
 * a range check that both lookups share. The list of device languages is kept apart from the
 * tables, so a language can have a file and a code without being on it.
 */
#include "core/LanguageType.h"

#include <array>

namespace {
// The position is the enum value, so both tables must keep enum order: index 4 is
// "ChineseTraditional" here and "tw" below. A table shorter than LanguageCount still compiles and
// leaves null pointers at its end.
constexpr std::array<const char*, LanguageCount> kNames{
    "English", "French", "Japanese", "ChineseSimplified", "ChineseTraditional", "Korean",
    "Indonesia", "German", "Spanish", "Italian", "Portugese", "Russian"};
constexpr std::array<const char*, LanguageCount> kCodes{"en", "fr", "ja", "zh", "tw", "ko",
                                                       "id", "de", "es", "it", "pt", "ru"};
bool InSet(LanguageType t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < LanguageCount; }
}  // namespace

std::string LanguageName(LanguageType type) {
    // A value of 12 comes back as the text "12", so a message can still show what was passed.
    return InSet(type) ? kNames[static_cast<int>(type)] : std::to_string(static_cast<int>(type));
}

std::string LanguageCode(LanguageType type) { return InSet(type) ? kCodes[static_cast<int>(type)] : ""; }

const std::vector<LanguageType>& SupportedLanguageTypes() {
    static const std::vector<LanguageType> supported{
        LanguageType::English, LanguageType::French,    LanguageType::Japanese, LanguageType::ChineseTraditional,
        LanguageType::Korean,  LanguageType::Indonesia, LanguageType::German,   LanguageType::Spanish,
        LanguageType::Italian, LanguageType::Portugese, LanguageType::Russian,
    };
    return supported;
}
