/*
 * Tracks whether the pointer is over or pressing a widget and turns that, with its interactable
 * state, into a tint. OnPointerEvent updates the flags first and then passes the event to
 * OnWidgetEvent, where derived widgets such as Button react.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // Walk the groups now, so a change shows before the next layout.
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable()) return false;
            // Such a group ends the walk after its own flag was tested, so groups further up
            // cannot block the widget.
            if (g->ignoreParentGroups()) break;
        }
    }
    return true;
}

Color Selectable::CurrentTint() const {
    if (transition != Transition::ColorTint) return Color::White();
    // The order is the priority: disabled beats pressed, and pressed beats highlighted.
    if (!IsInteractable()) return colors.disabledColor;
    if (down_) return colors.pressedColor;
    if (inside_) return colors.highlightedColor;
    return colors.normalColor;
}

uint32_t Selectable::HandledPointerEvents() const {
    return PointerBit(PointerEventType::Enter) | PointerBit(PointerEventType::Exit) |
           PointerBit(PointerEventType::Down) | PointerBit(PointerEventType::Up) | MoreEvents();
}

void Selectable::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    switch (type) {
        case PointerEventType::Enter: inside_ = true; break;
        case PointerEventType::Exit: inside_ = false; break;
        case PointerEventType::Down:
            if (IsInteractable()) down_ = true;
            break;
        // Cleared without the interactable test used for Down, so a widget disabled in mid-press
        // does not stay pressed.
        case PointerEventType::Up: down_ = false; break;
        default: break;
    }
    OnWidgetEvent(type, data);
}

void Selectable::RemapReferences(const CopyMap& map) {
    targetGraphic = map.Map(targetGraphic);
    inside_ = down_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (Graphic* g = targetGraphic.Get()) g->tintSource = handle();
}

void Selectable::OnDisable() {
    // A widget enabled again starts neither highlighted nor pressed.
    inside_ = false;
    down_ = false;
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnWidgetEvent(PointerEventType type, PointerEventData&) {
    if (type == PointerEventType::Click) Press();
}

}  // namespace engine
