/*
 * Edits a text from typed characters and keys while its object is selected in the EventSystem. A
 * click only asks for the selection; focus, the text that Escape restores and the end-of-edit
 * event hang on OnSelect and OnDeselect. Changes go through Set, which applies the length limit,
 * refreshes the display and notifies if asked.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Utf8.h"
#include "engine/ui/Graphic.h"

namespace engine {

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

bool InputField::Accepts(char32_t c, size_t position) const {
    if (c < 32 || c == 127) return false;
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && position == 0);
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && position == 0) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit > 0) {
        size_t i = 0, n = 0;
        // Counts characters, not bytes, so the cut falls between UTF-8 sequences: with a limit of
        // 2, "éab" keeps 3 bytes.
        while (i < text.size() && n < static_cast<size_t>(characterLimit)) {
            Utf8::Next(text, i);
            ++n;
        }
        text.resize(i);
    }
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (auto* t = ComponentCast<Text>(textComponent.Get())) t->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    // Another object may hold the selection by now, and it must keep it.
    if (EventSystem::current().currentSelectedGameObject() == gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
}

void InputField::OnSelect() {
    if (focused_) return;
    focused_ = true;
    original_ = text_;
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event, so a listener that causes another OnDeselect stops at the check
    // above and the event fires once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string next = text_;
    size_t count = Utf8::Length(next);
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Utf8::Next(utf8, i);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        std::string saved = text_;
        text_ = next;  // Accepts looks at the text so far
        bool ok = Accepts(c, count);
        text_ = saved;
        // A refused character is skipped and the rest still tried: 1a.2.3 typed into an empty
        // DecimalNumber field gives 1.23.
        if (!ok) continue;
        Utf8::Append(next, c);
        ++count;
    }
    Set(std::move(next), true);
}

void InputField::OnKey(UIKey key) {
    if (!focused_) return;
    switch (key) {
        case UIKey::Backspace: {
            if (text_.empty()) return;
            // Steps back over UTF-8 continuation bytes so that a whole character goes: for "aé" (3
            // bytes) i moves from 2 to 1 and "a" remains.
            size_t i = text_.size() - 1;
            while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
            Set(text_.substr(0, i), true);
            return;
        }
        case UIKey::Escape:
            // The old text goes back before the focus is given up, so onEndEdit reports the
            // restored text.
            Set(original_, true);
            DeactivateInputField();
            return;
        case UIKey::Return:
        case UIKey::Tab: DeactivateInputField(); return;
    }
}

void InputField::LateUpdate() {
    Graphic* c = caret.Get();
    if (!c) return;
    if (c->gameObject()->activeSelf() != focused_) c->gameObject()->SetActive(focused_);
    auto* t = ComponentCast<Text>(textComponent.Get());
    RectTransform* crt = c->rectTransform();
    RectTransform* trt = t ? t->rectTransform() : nullptr;
    if (!focused_ || !crt || !trt) return;
    float width = text_.empty() ? 0 : t->NaturalSize(0, 0).preferred;
    crt->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The caret follows the unwrapped text width but stops at the rectangle's: in a rectangle 200
    // wide, text of 50 puts it at 52 and text of 300 at 202.
    crt->SetAnchoredPosition({std::min(width, trt->size().x) + 2, crt->anchoredPosition().y});
}

void InputField::OnWidgetEvent(PointerEventType type, PointerEventData&) {
    if (type == PointerEventType::Click) ActivateInputField();
}

}  // namespace engine
