// The toast: a short message that slides up and fades in, stays one second after the last time
// it was shown, then slides on, fades out and closes. Everything runs on unscaled time, so a
// toast also works while the battle is paused. A second message while one shows replaces it.
#pragma once

#include <string>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

class UITip : public UIBase {
public:
    static constexpr const char* Key = "UITip";
    static constexpr float ShownY = 60, LeaveY = 80;
    static constexpr float SlideTime = 0.15f, FadeInTime = 0.2f, ShowTime = 1.0f;
    static constexpr float LeaveTime = 0.25f, FadeOutDelay = 0.35f, FadeOutTime = 0.8f;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::CanvasGroup> group;
    // Unscaled time at which the toast starts to close; 0: no close pending.
    double duration = 0;

    // [0] the message.
    void UpdateData(const ParamArray& param) override;
    void Show(const std::string& content);
    void CloseAnim();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Update() override;
};
