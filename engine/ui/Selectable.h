// The base of widgets a player operates: interactable (also through parent canvas groups),
// a target graphic tinted by state (normal, highlighted, pressed, disabled), and Button.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UICopy.h"

namespace engine {

struct ColorBlock {
    Color normalColor{255, 255, 255, 255};
    Color highlightedColor{245, 245, 245, 255};
    Color pressedColor{200, 200, 200, 255};
    Color disabledColor{200, 200, 200, 128};
};

class Selectable : public Component, public PointerHandler, public virtual CopyableComponent {
public:
    enum class Transition { None, ColorTint };
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable itself, enabled and active, and allowed by every canvas group above.
    bool IsInteractable() const;
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }
    // The tint the target graphic gets now (multiplied with its own colour when drawn).
    Color CurrentTint() const;

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    // Extra events a widget takes (click, drag …) and its reaction.
    virtual uint32_t MoreEvents() const { return 0; }
    virtual void OnWidgetEvent(PointerEventType, PointerEventData&) {}

private:
    bool interactable_ = true;
    bool inside_ = false;
    bool down_ = false;
};

class Button : public Selectable, public UICopy<Button> {
public:
    UIEvent<> onClick;
    void RemapReferences(const CopyMap& map) override {
        Selectable::RemapReferences(map);
        onClick.RemoveAllListeners();
    }
    // Raises onClick as a click would (when interactable).
    void Press();

protected:
    uint32_t MoreEvents() const override { return PointerBit(PointerEventType::Click); }
    void OnWidgetEvent(PointerEventType type, PointerEventData& data) override;
};

}  // namespace engine
