// The label side of localisation: holds a text key and optional format arguments, fills its
// label from the current language and refreshes on every language change, together with the
// label's font and font material for that language. Works on the UI label and on world text.
#pragma once

#include <string>
#include <vector>

#include "core/LanguageFontConfig.h"
#include "core/LanguageType.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
class WorldText;
}  // namespace engine

class LocalizedText : public engine::Component {
public:
    // Empty: the component leaves the label alone.
    std::string key;
    std::vector<std::string> formatArguments;
    FontMaterialType materialType = FontMaterialType::Default;

    void SetLang(const std::string& newKey, std::vector<std::string> args = {});
    // Puts an untranslated text into the label.
    void SetContent(const std::string& content);
    const std::string& GetKey() const { return key; }
    // Makes the label re-read its font.
    void ForceUpdate();
    // The label's font material name, as the font settings name them.
    std::string FontMaterialName() const;

protected:
    void Awake() override;
    void Start() override;

private:
    struct LabelRef {
        engine::Text* ui = nullptr;
        engine::WorldText* world = nullptr;
        explicit operator bool() const { return ui || world; }
    };
    LabelRef Label() const;
    static void SetLabelText(const LabelRef& label, std::string text);
    void Refresh();
    void ApplyText();
    void ApplyFont();
    void OnLanguageChanged(LanguageType type);
};

namespace Utils {
// Translates, formats and refreshes the label through its LocalizedText; a label without one
// is left alone.
void SetLang(engine::Component* target, const std::string& key, std::vector<std::string> args = {});
}  // namespace Utils
