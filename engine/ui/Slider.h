// A slider: a value between min and max (whole numbers optional) shown by a fill rectangle
// and a handle; pressing or dragging on it moves the value to the pointer.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public UICopy<Slider> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    void RemapReferences(const CopyMap& map) override {
        Selectable::RemapReferences(map);
        fillRect = map.Map(fillRect);
        handleRect = map.Map(handleRect);
        onValueChanged.RemoveAllListeners();
    }

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
    // Moves the fill and handle to the value (after changing min, max or the rectangles).
    void UpdateVisuals();

protected:
    void Awake() override;
    uint32_t MoreEvents() const override {
        return PointerBit(PointerEventType::InitializePotentialDrag) | PointerBit(PointerEventType::Drag);
    }
    void OnWidgetEvent(PointerEventType type, PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    float value_ = 0;
};

}  // namespace engine
