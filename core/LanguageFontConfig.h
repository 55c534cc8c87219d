// Which font and font materials each language's labels use (the Latin font for the European
// languages and Indonesian, the CJK font for Chinese, Japanese and Korean), read from the
// built-in resource "LanguageFontConfig" on first use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LanguageType.h"

enum class FontMaterialType { Default = 0, Outline = 1, Shadow = 2 };

struct FontMaterialSetting {
    FontMaterialType fontMaterialType = FontMaterialType::Default;
    std::string fontMaterial;
};

struct LanguageSetting {
    LanguageType language = LanguageType::English;
    std::string fontAsset;
    std::vector<FontMaterialSetting> fontMaterial;
};

class LanguageFontConfig {
public:
    // Read once from ShippedFile().
    static const LanguageFontConfig& Instance();
    // Resources/LanguageFontConfig.json in the asset folder.
    static std::string ShippedFile();
    // Reads a config from its JSON text (unknown or malformed entries are skipped).
    static LanguageFontConfig FromJson(const std::string& text);

    // The font of the first setting of the language; empty: no font.
    std::optional<std::string> GetFontAsset(LanguageType language) const;
    // The first material of that kind among the language's settings; empty: no material.
    std::optional<std::string> GetFontMaterial(LanguageType language, FontMaterialType type) const;
    // The text renderer's language for a game language: the CJK languages draw with the CJK font
    // first (Chinese, Japanese and Korean share one font file), the others with the Latin one.
    static std::string FontLanguageOf(LanguageType language);
    // The kind of a font material from its name ("… Outline", "… Drop Shadow").
    static FontMaterialType MaterialTypeOf(const std::string& materialName);

    std::vector<LanguageSetting> languageSettings;
};
