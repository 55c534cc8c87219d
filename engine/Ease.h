// Easing curves for tweens: t in [0, 1] → eased progress (may leave [0, 1] for back/elastic).
#pragma once

namespace engine {

enum class Ease {
    Unset,  // a new tween takes Tweens::DefaultEase()
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshoot` shapes the back curves; elastic curves read it as the amplitude (≥ 1) and
// `period` as the period (0 = the usual 0.3).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace engine
