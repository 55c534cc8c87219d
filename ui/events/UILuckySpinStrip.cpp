/*
 * Turns a strip motion's offset into slot view positions and a tilting pointer, and reports the
 * result to whoever began the spin. OnClickStart stores the callback and starts the motion; Update
 * steps it, places the views and calls back in the frame where the motion goes from moving to
 * stopped. Build sets the motion's sizes before the first Place, which depends on them.
 */
#include "ui/events/UILuckySpinStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/home/HomeUtils.h"

int UILuckySpinStrip::PositionOfView(int view) { return ((PointerSlot + 1 - view) % Slots + Slots) % Slots; }

int UILuckySpinStrip::ViewAtPosition(int position) { return ((PointerSlot + 1 - position) % Slots + Slots) % Slots; }

void UILuckySpinStrip::OnClickStart(int target, std::function<void(int)> callback) {
    endCallback_ = std::move(callback);
    // An earlier spin's overshoot may have left the slower speed here.
    curResetSpeed_ = ResetSpeed;
    motion.Start(target);
}

void UILuckySpinStrip::Place() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* slot = items[i].Get())
            slot->SetAnchoredPosition({motion.SlotX(static_cast<int>(i)) + motion.itemWidth / 2, 0});
}

void UILuckySpinStrip::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // Sampled before the step, so the stop is noticed once, in the frame it happens.
    const bool wasStopped = motion.stopped() || motion.phase() == StripMotion::Phase::Idle;
    if (!wasStopped) {
        if (motion.Step(dt)) {
            swingFrom_ = angle_ = TargetRotateY;
            rotateSetp_ = 0;
            Home::PlaySound("ui_wheel");
        }
        if (motion.overshootPeak()) {
            swingFrom_ = angle_ = TargetRotateY * 0.5f;
            rotateSetp_ = 0;
            curResetSpeed_ = LastResetSpeed;
        }
        Place();
    }
    // Outside the moving branch, so the pointer goes on settling after the strip stops. At 0.8 a
    // second, half a second after a tick leaves 45 * 0.6 = 27 degrees.
    if (rotateSetp_ < 1) {
        rotateSetp_ = std::min(1.0f, rotateSetp_ + dt * curResetSpeed_);
        angle_ = swingFrom_ * (1 - rotateSetp_);
    }
    if (auto* pointer = spin.Get()) pointer->gameObject()->transform()->SetLocalEulerZ(angle_);
    if (!wasStopped && motion.stopped() && endCallback_) {
        Home::PlaySound("ui_reward");
        // Taken out and cleared before the call, so spinning() is already false inside it and a
        // spin begun there keeps its own callback.
        auto call = std::move(endCallback_);
        endCallback_ = nullptr;
        call(motion.targetIndex);
    }
}

UILuckySpinStrip* UILuckySpinStrip::Build(engine::UINode parent) {
    const float window = SlotWidth * (Slots - 1);
    engine::UINode node = parent.Empty("spin").Size(window, 200);
    auto* strip = node.go()->AddComponent<UILuckySpinStrip>();
    strip->motion.itemWidth = SlotWidth;
    strip->motion.count = Slots;
    strip->motion.ofx = SlotWidth / 2;
    engine::UINode mask = node.Panel("mask", {255, 255, 255, 255}).Stretch().Mask();
    mask.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    for (int i = 0; i < Slots; ++i) {
        engine::UINode slot =
            mask.Empty("slot" + std::to_string(i)).Anchors({0, 0.5f}, {0, 0.5f}).Size(SlotWidth - 8, 180);
        strip->items.emplace_back(slot.rect());
    }
    // The pointer above the fourth slot's middle.
    strip->spin = engine::Handle<engine::RectTransform>(node.Image("pointer", "Assets/Texture/UI/LuckySpin/pointer.png")
                                                            .Anchors({0, 1}, {0, 1})
                                                            .Pivot({0.5f, 0.8f})
                                                            .Pos(SlotWidth * (PointerSlot + 0.5f), 10)
                                                            .Size(80, 80)
                                                            .RaycastTarget(false)
                                                            .rect());
    strip->Place();
    return strip;
}
