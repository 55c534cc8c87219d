// A one-line text entry: a press focuses it (the event system's selection), typed text and
// Backspace edit it within the character limit (counted in characters, not bytes), Return or
// a press elsewhere ends the edit (onEndEdit), Escape ends it and restores the text it had.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public KeyboardHandler, public UICopy<InputField> {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    Handle<Graphic> textComponent;  // a Text showing the value
    Handle<Graphic> placeholder;    // shown while the value is empty
    Handle<Graphic> caret;          // shown at the end of the text while focused
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    void RemapReferences(const CopyMap& map) override {
        Selectable::RemapReferences(map);
        textComponent = map.Map(textComponent);
        placeholder = map.Map(placeholder);
        caret = map.Map(caret);
        onValueChanged.RemoveAllListeners();
        onEndEdit.RemoveAllListeners();
        focused_ = false;
    }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(UIKey key) override;

protected:
    void Awake() override;
    uint32_t MoreEvents() const override { return PointerBit(PointerEventType::Click); }
    void OnWidgetEvent(PointerEventType type, PointerEventData& data) override;
    void LateUpdate() override;

private:
    void Set(std::string text, bool notify);
    bool Accepts(char32_t c, size_t position) const;
    void Show();
    std::string text_;
    std::string original_;
    bool focused_ = false;
};

}  // namespace engine
