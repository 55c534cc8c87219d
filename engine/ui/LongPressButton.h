// A button that also reports how long it is held: each frame while pressed and interactable the
// held time grows by the unscaled frame time and onHoldTime reports (held, longPressTime); when
// it reaches longPressTime, onLongPress fires and the hold starts again. Releasing, or the button
// turning non-interactable, ends the hold, and every end raises onTouchEnd. A tap still clicks.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class LongPressButton : public Button {
public:
    float longPressTime = 2;
    UIEvent<> onLongPress;
    UIEvent<> onTouchEnd;
    UIEvent<float, float> onHoldTime;  // held seconds, long-press seconds

    Component* CopyTo(GameObject* target) const override { return target->AddComponent<LongPressButton>(*this); }
    void RemapReferences(const CopyMap& map) override {
        Button::RemapReferences(map);
        onLongPress.RemoveAllListeners();
        onTouchEnd.RemoveAllListeners();
        onHoldTime.RemoveAllListeners();
        holding_ = false;
        held_ = 0;
    }
    bool holding() const { return holding_; }
    float held() const { return held_; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnWidgetEvent(PointerEventType type, PointerEventData& data) override;

private:
    void EndHold();
    bool holding_ = false;
    bool longPressed_ = false;  // the click after a completed long press is not a tap
    float held_ = 0;
};

}  // namespace engine
