/*
 * Builds tweens for UI components out of a getter, a setter and an end value. The public methods
 * supply the small lambdas that read and write one property, and the two helpers wrap them: On for
 * a single float, On2 for a pair. Both helpers look the component up again through its handle at
 * each read and write, and register it as the tween's target.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {
// A float tween on a component read and written through a handle, so that a destroyed
// component is never touched.
template <class T, class Get, class Set>
Tween On(T* target, float to, float duration, Get get, Set set) {
    // A null component gives a default Tween, and nothing is handed to Tweens::To.
    if (!target) return {};
    Handle<Component> h = target->handle();
    return Tweens::To(
               [h, get]() {
                   auto* t = ComponentCast<T>(h.Get());
                   // With the component gone the getter answers 0 and the setter below does
                   // nothing, so a late call is harmless to either.
                   return t ? get(*t) : 0.f;
               },
               [h, set](float v) {
                   if (auto* t = ComponentCast<T>(h.Get())) set(*t, v);
               },
               to, duration)
        .SetTarget(target);
}
// Same scheme as On, but carried in a Vector3: the pair is widened on the way in and xy() drops
// the third part before the setter sees it.
template <class T, class Get, class Set>
Tween On2(T* target, Vector2 to, float duration, Get get, Set set) {
    if (!target) return {};
    Handle<Component> h = target->handle();
    return Tweens::To(
               [h, get]() -> Vector3 {
                   auto* t = ComponentCast<T>(h.Get());
                   return t ? Vector3(get(*t)) : Vector3{};
               },
               [h, set](Vector3 v) {
                   if (auto* t = ComponentCast<T>(h.Get())) set(*t, v.xy());
               },
               Vector3(to), duration)
        .SetTarget(target);
}
}  // namespace

Tween UITweens::AnchorPos(RectTransform* r, Vector2 to, float d) {
    return On2(
        r, to, d, [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); });
}
Tween UITweens::AnchorPosX(RectTransform* r, float to, float d) {
    return On(
        r, to, d, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float v) {
            // The other axis is read afresh at each write, so an X and a Y tween can run on one
            // rectangle together. Storing y at the start would undo the Y tween's progress.
            // AnchorPos writes both axes, so it does clash with either of them.
            t.SetAnchoredPosition({v, t.anchoredPosition().y});
        });
}
Tween UITweens::AnchorPosY(RectTransform* r, float to, float d) {
    return On(
        r, to, d, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({t.anchoredPosition().x, v});
        });
}
Tween UITweens::SizeDelta(RectTransform* r, Vector2 to, float d) {
    return On2(
        r, to, d, [](RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); });
}
Tween UITweens::Value(Slider* s, float to, float d) {
    return On(s, to, d, [](Slider& t) { return t.value(); }, [](Slider& t, float v) { t.SetValue(v); });
}
Tween UITweens::FillAmount(UIImage* i, float to, float d) {
    // fillAmount is a plain field, so unlike the other properties here it is written without a
    // setter.
    return On(i, to, d, [](UIImage& t) { return t.fillAmount; }, [](UIImage& t, float v) { t.fillAmount = v; });
}
Tween UITweens::Fade(Graphic* g, float to, float d) {
    return On(g, to, d, [](Graphic& t) { return t.GetAlpha(); }, [](Graphic& t, float v) { t.SetAlpha(v); });
}
// Changes the group's own alpha and leaves the alpha of the graphics alone.
Tween UITweens::Fade(CanvasGroup* g, float to, float d) {
    return On(
        g, to, d, [](CanvasGroup& t) { return t.alpha(); }, [](CanvasGroup& t, float v) { t.SetAlpha(v); });
}

}  // namespace engine
