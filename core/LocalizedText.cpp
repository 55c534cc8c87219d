/*
 * Keeps a label in step with the current language by running the same two steps on start, on a new
 * key and on every language change: first the text, then the font. Text comes from
 * LocalizationManager, while fonts and materials come from LanguageFontConfig. The label is looked
 * up afresh for each step, and a UI label takes precedence over world text on the same object.
 */
#include "core/LocalizedText.h"

#include <optional>
#include <span>

#include "core/LocalizationManager.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/RenderComponents.h"
#include "engine/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace {

// Gives each material kind one plain effect. The way back in FontMaterialName is coarser: a thick
// outline and an outline with shadow both read as the outline kind.
engine::TextEffect EffectFor(FontMaterialType type) {
    switch (type) {
        case FontMaterialType::Outline: return engine::TextEffect::Outline;
        case FontMaterialType::Shadow: return engine::TextEffect::Shadow;
        default: return engine::TextEffect::None;
    }
}

}  // namespace

LocalizedText::LabelRef LocalizedText::Label() const {
    return {GetComponent<engine::Text>(), GetComponent<engine::WorldText>()};
}

void LocalizedText::SetLabelText(const LabelRef& label, std::string text) {
    if (label.ui)
        label.ui->SetText(std::move(text));
    else if (label.world)
        label.world->text = std::move(text);
}

void LocalizedText::Awake() {
    // The manager has to be awake before this runs for the label to follow later language changes;
    // without one, no subscription is made.
    if (auto* manager = LocalizationManager::Instance())
        manager->OnLanguageChanged += EventHandler<LanguageType>::Bind(this, &LocalizedText::OnLanguageChanged);
}

void LocalizedText::Start() { Refresh(); }

void LocalizedText::OnLanguageChanged(LanguageType) { Refresh(); }

// Key and arguments are replaced together before the refresh, so a new text is never formatted
// with the old arguments. Leaving the arguments out clears earlier ones.
void LocalizedText::SetLang(const std::string& newKey, std::vector<std::string> args) {
    key = newKey;
    formatArguments = std::move(args);
    Refresh();
}

// The key stays as it is, so if it is not empty the next refresh puts the translation back over
// this text.
void LocalizedText::SetContent(const std::string& content) {
    SetLabelText(Label(), content);
}

void LocalizedText::ForceUpdate() { ApplyFont(); }

void LocalizedText::Refresh() {
    ApplyText();
    ApplyFont();
}

// With the translation "Level {0}" and the argument "5" the label shows "Level 5". Without a
// manager the key takes the place of the translation and is formatted the same way.
void LocalizedText::ApplyText() {
    const LabelRef label = Label();
    if (!label || key.empty()) return;
    auto* manager = LocalizationManager::Instance();
    const std::string translation = manager ? manager->GetTranslation(key) : key;
    // Without arguments the formatter is bypassed, so braces in the translation appear as written.
    if (formatArguments.empty()) {
        SetLabelText(label, translation);
        return;
    }
    std::vector<engine::FormatArg> args(formatArguments.begin(), formatArguments.end());
    try {
        SetLabelText(label, engine::FormatArgs(translation, std::span<const engine::FormatArg>(args)));
    } catch (const engine::FormatError&) {
        SetLabelText(label, translation);  // placeholders that do not fit the arguments
    }
}

// Builds the name from the current language's font and the label's present effect, for example
// "Latin SDF Outline". "Latin" also stands in when the language has no font setting. No label
// gives an empty name.
std::string LocalizedText::FontMaterialName() const {
    const LabelRef label = Label();
    if (!label) return {};
    auto* manager = LocalizationManager::Instance();
    const LanguageType lang = manager ? manager->CurrentLanguageType() : LanguageType::English;
    const std::string font = LanguageFontConfig::Instance().GetFontAsset(lang).value_or("Latin");
    switch (label.ui ? label.ui->effect() : label.world->style.effect) {
        case engine::TextEffect::Outline:
        case engine::TextEffect::ThickOutline:
        case engine::TextEffect::OutlineShadow: return font + " SDF Outline";
        case engine::TextEffect::Shadow: return font + " SDF Drop Shadow";
        default: return font + " SDF";
    }
}

// Unlike the text step, this one needs a manager and otherwise leaves the font alone. The label's
// effect is read first to find its material kind, and that kind then selects the language's
// material.
void LocalizedText::ApplyFont() {
    const LabelRef label = Label();
    auto* manager = LocalizationManager::Instance();
    if (!label || !manager) return;
    // The kind is read before the font is replaced.
    materialType = LanguageFontConfig::MaterialTypeOf(FontMaterialName());
    const LanguageType lang = manager->CurrentLanguageType();
    const auto& config = LanguageFontConfig::Instance();
    if (!config.GetFontAsset(lang)) return;  // no setting: the label keeps its font
    std::string language = LanguageFontConfig::FontLanguageOf(lang);
    std::optional<engine::TextEffect> effect;
    // The effect is replaced only when the configured material's name says another kind than the
    // one asked for: an entry filed under Outline whose name reads as a drop shadow turns the
    // label to Shadow. Otherwise effects such as ThickOutline survive the language change.
    if (auto material = config.GetFontMaterial(lang, materialType);
        material && LanguageFontConfig::MaterialTypeOf(*material) != materialType)
        effect = EffectFor(LanguageFontConfig::MaterialTypeOf(*material));
    if (label.ui) {
        label.ui->SetLanguage(std::move(language));
        if (effect) label.ui->SetEffect(*effect);
    } else {
        label.world->style.language = std::move(language);
        if (effect) label.world->style.effect = *effect;
    }
}

namespace Utils {
void SetLang(engine::Component* target, const std::string& key, std::vector<std::string> args) {
    if (!target) return;
    if (auto* localized = target->GetComponent<LocalizedText>()) localized->SetLang(key, std::move(args));
}
}  // namespace Utils
