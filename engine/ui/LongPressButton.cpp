/*
 * Times a press from frame to frame: Down starts the hold, Update adds to it, and Up, disabling or
 * losing interactability ends it through EndHold.
 */
#include "engine/ui/LongPressButton.h"

#include "engine/Time.h"

namespace engine {

void LongPressButton::Update() {
    if (!holding_) return;
    if (!IsInteractable()) {
        EndHold();
        return;
    }
    held_ += Time::unscaledDeltaTime();
    // Reported before the reset below, so the last report of a round can reach or pass
    // longPressTime.
    onHoldTime.Invoke(held_, longPressTime);
    if (held_ >= longPressTime) {
        // The hold starts again; the release that follows is no tap.
        held_ = 0;
        longPressed_ = true;
        onLongPress.Invoke();
    }
}

void LongPressButton::OnDisable() {
    Button::OnDisable();
    if (holding_) EndHold();
}

void LongPressButton::OnWidgetEvent(PointerEventType type, PointerEventData& data) {
    switch (type) {
        case PointerEventType::Down:
            if (IsInteractable()) {
                holding_ = true;
                longPressed_ = false;
                held_ = 0;
            }
            break;
        case PointerEventType::Up:
            if (holding_) EndHold();
            break;
        case PointerEventType::Click:
            // longPressed_ outlives EndHold so that this click can be dropped; Down clears it as
            // well.
            if (!longPressed_) Button::OnWidgetEvent(type, data);
            longPressed_ = false;
            break;
        default: break;
    }
}

void LongPressButton::EndHold() {
    holding_ = false;
    held_ = 0;
    onTouchEnd.Invoke();
}

}  // namespace engine
