// The lucky spin's endless strip on screen: eight slot views placed from the strip's motion
// every frame, the pointer that tilts at every passing slot and swings back, "ui_wheel" at each
// tick and "ui_reward" when it stops, then the spin's callback with the slot position.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/events/StripMotion.h"

class UILuckySpinStrip : public engine::Component {
public:
    static constexpr int Slots = 8;
    static constexpr float SlotWidth = 140;
    // The pointer stands over the fourth slot of the window.
    static constexpr int PointerSlot = 3;
    static constexpr float TargetRotateY = 45;
    static constexpr float ResetSpeed = 0.8f, LastResetSpeed = 0.03f;

    StripMotion motion;
    std::vector<engine::Handle<engine::RectTransform>> items;
    engine::Handle<engine::RectTransform> spin;  // the pointer

    // The slot position (the strip's target table) a slot view stands for.
    static int PositionOfView(int view);
    // The slot view under the pointer once the strip stands on `position`.
    static int ViewAtPosition(int position);

    // Begins a spin toward `target` (slot id + 1); `callback` gets the slot position once stopped.
    void OnClickStart(int target, std::function<void(int)> callback);
    bool spinning() const { return endCallback_ != nullptr; }
    float pointerAngle() const { return angle_; }
    // Lays the slot views out at the current offset.
    void Place();

    static UILuckySpinStrip* Build(engine::UINode parent);

protected:
    void Update() override;

private:
    std::function<void(int)> endCallback_;
    float angle_ = 0, swingFrom_ = 0;
    float rotateSetp_ = 1;
    float curResetSpeed_ = ResetSpeed;
};
