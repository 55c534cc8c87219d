// Tween helpers and the fly-in animations of Utils: pooled icons burst out of a point and fly
// on cubic Bézier paths (FlyCoin) to a counter or a unit, calling back once per arriving icon
// so the caller can count its display up.
//
// Design note: UI icons are placed and flown by their local position in the target's parent;
// an icon's anchors are pinned to that parent's pivot, so the layout pass reads the same point
// as its anchored position and never moves an icon on its own. The canvases of this engine
// cover the screen, so the `camera` of the UI canvas that the callers pass is not needed to
// reach a rectangle's local space; it may be null. Without a pool for `path` (its template was
// never loaded) a request shows nothing and calls nothing back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Tween.h"
#include "engine/Vector.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Slider;
}  // namespace engine

namespace Utils {

// A tween of a dummy value from 0 to 1 over `duration` scaled seconds: a timer to attach a
// completion to.
engine::Tween DoWait(float duration);
// When `t` is active its completion becomes: at the end of the current frame (a routine on the
// root object) run `action`. The completion set before is replaced. `t` is returned either way.
engine::Tween OnComplete(engine::Tween t, std::function<void()> action);
// Kills the slider's running tweens without completing them, then tweens its value to
// `targetValue` on unscaled time, over `duration`, or over 0.1 s when targetValue ≤ 0.
void SliderTween(engine::Slider* slider, float targetValue, float duration = 0.5f);

// Up to 10 icons (none when num ≤ 0) from world point `startPos`, under rectTarget's parent,
// to rectTarget's local position; the first flies 1 s after a 0.3 s wait.
void PlayFlyItemAnim(const std::string& path, int32_t num, engine::Vector3 startPos, engine::RectTransform* rectTarget,
                     std::function<void()> OneFlyComplete = {});
// `num` icons from world point `startPos` to `targetPos` in targetParent's local space.
void PlayFlyItemAnim(const std::string& path, int32_t num, engine::Vector3 startPos, engine::Vector2 targetPos,
                     engine::RectTransform* targetParent, engine::Camera* camera,
                     std::function<void()> OneFlyComplete = {});
// One icon between two world points, both brought into targetParent's local space.
void PlayFlyBuffAnim(const std::string& path, engine::Vector3 startPos, engine::Vector3 targetPos,
                     engine::RectTransform* targetParent, engine::Camera* camera,
                     std::function<void()> OneFlyComplete = {});
// Like the targetPos form with a wider swing; the scatter runs on scaled time.
void PlayFlySummonPointAnim(const std::string& path, int32_t num, engine::Vector3 startPos, engine::Vector2 targetPos,
                            engine::RectTransform* targetParent, engine::Camera* camera,
                            std::function<void()> OneFlyComplete = {});
// No scatter: each icon arcs straight from the start in 0.8 s, on scaled time.
void PlayFlyCardFrenchBallAnim(const std::string& path, int32_t num, engine::Vector3 startPos,
                               engine::Vector2 targetPos, engine::RectTransform* targetParent, engine::Camera* camera,
                               std::function<void()> OneFlyComplete = {});
// One effect object in the battle field (battle layer 1): rises by one unit, pauses, then flies
// to where getTarget's object stands. No target then, or a target gone by the arrival, ends the
// flight quietly: the object goes back to its pool and nothing is called.
void PlayFlyBuff(const std::string& path, engine::Vector3 startWorldPos, std::function<engine::GameObject*()> getTarget,
                 std::function<void(engine::GameObject*)> OneFlyComplete);

}  // namespace Utils
