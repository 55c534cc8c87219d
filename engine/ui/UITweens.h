// Tweens of UI values: anchored position, size, a slider's value, an image's fill amount and
// a graphic's or canvas group's alpha. Each is tied to its component, so it dies with it and
// Tweens::Kill(component) stops it.
#pragma once

#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class UIImage;

class UITweens {
public:
    static Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* rect, float to, float duration);
    static Tween AnchorPosY(RectTransform* rect, float to, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 to, float duration);
    static Tween Value(Slider* slider, float to, float duration);
    static Tween FillAmount(UIImage* image, float to, float duration);
    static Tween Fade(Graphic* graphic, float to, float duration);
    static Tween Fade(CanvasGroup* group, float to, float duration);
};

}  // namespace engine
