/*
 * Maps a language to the font and font materials its labels use, from a JSON file read once on
 * first use. FromJson builds the table, Instance keeps the shipped one for the whole process, and
 * the getters search it in file order, returning nullopt when nothing matches.
 */
#include "core/LanguageFontConfig.h"

#include <nlohmann/json.hpp>

#include "engine/AssetCatalogue.h"
#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"

LanguageFontConfig LanguageFontConfig::FromJson(const std::string& text) {
    LanguageFontConfig config;
    auto j = engine::ParseJsonWithinLimit(text);
    if (!j.is_object() || !j.contains("languageSettings") || !j["languageSettings"].is_array()) return config;
    for (const auto& s : j["languageSettings"]) {
        // An entry without an integer language is skipped and the rest still load.
        if (!s.is_object() || !s.value("language", nlohmann::json()).is_number_integer()) continue;
        LanguageSetting setting;
        setting.language = static_cast<LanguageType>(s["language"].get<int>());
        setting.fontAsset = s.value("fontAsset", "");
        if (s.contains("fontMaterial") && s["fontMaterial"].is_array())
            for (const auto& m : s["fontMaterial"]) {
                if (!m.is_object()) continue;
                setting.fontMaterial.push_back(
                    {static_cast<FontMaterialType>(m.value("fontMaterialType", 0)), m.value("fontMaterial", "")});
            }
        config.languageSettings.push_back(std::move(setting));
    }
    return config;
}

std::string LanguageFontConfig::ShippedFile() { return engine::AssetRoot() + "/Resources/LanguageFontConfig.json"; }

const LanguageFontConfig& LanguageFontConfig::Instance() {
    static const LanguageFontConfig instance = [] {
        auto text = engine::Files::ReadAllText(ShippedFile());
        if (!text) engine::Log::Warning("LanguageFontConfig not found; labels keep their fonts");
        // A missing file is parsed as an empty object, which gives a table without entries, so
        // each lookup returns nullopt.
        return FromJson(text.value_or("{}"));
    }();
    return instance;
}

// The first entry for the language decides. If it has no fontAsset, the result is an empty string,
// not nullopt.
std::optional<std::string> LanguageFontConfig::GetFontAsset(LanguageType language) const {
    for (const auto& s : languageSettings)
        if (s.language == language) return s.fontAsset;
    return std::nullopt;
}

std::optional<std::string> LanguageFontConfig::GetFontMaterial(LanguageType language, FontMaterialType type) const {
    // Unlike the font lookup, this goes on to a later entry for the same language when the first
    // lacks the wanted type.
    for (const auto& s : languageSettings)
        if (s.language == language)
            for (const auto& m : s.fontMaterial)
                if (m.fontMaterialType == type) return m.fontMaterial;
    return std::nullopt;
}

std::string LanguageFontConfig::FontLanguageOf(LanguageType language) {
    switch (language) {
        case LanguageType::ChineseSimplified: return "zh";
        case LanguageType::ChineseTraditional: return "zh-TW";
        default: return LanguageCode(language);
    }
}

FontMaterialType LanguageFontConfig::MaterialTypeOf(const std::string& materialName) {
    // Outline is tested first, so a name containing both "Outline" and "Drop Shadow" counts as
    // Outline. The match is case-sensitive.
    if (materialName.find("Outline") != std::string::npos) return FontMaterialType::Outline;
    if (materialName.find("Drop Shadow") != std::string::npos) return FontMaterialType::Shadow;
    return FontMaterialType::Default;
}
