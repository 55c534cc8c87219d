// Tweens: timed changes of a value, a position, scale, rotation or alpha, and sequences of
// them, advanced by the frame loop after the Update callbacks.
//
//   Tweens::LocalMoveY(t, 60, 0.15f).SetUnscaled().OnComplete([] { ... });
//   Tween s = Tweens::Sequence();
//   s.Append(Tweens::Scale(t, 1.1f, 0.2f)).AppendInterval(0.3f).AppendCallback(done);
//
// A Tween is a small handle: it reads inactive once the tween completed or was killed, and
// every call on an inactive handle does nothing. A tween starts at its first update after
// the delay (start values are read then), never inside the call that made it: a Delay of 0
// completes at the next update. Tweens on an engine object (SetTarget, or the transform and
// alpha shortcuts) die silently when the object is destroyed and never touch it afterwards.
// The default ease is out-quad; sequences run their timeline linearly.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {

class Transform;
class Component;

enum class LoopType { Restart, Yoyo, Incremental };
// Fast turns the shortest way to the target angle; FastBeyond360 goes the literal way.
enum class RotateMode { Fast, FastBeyond360 };

// Something with an alpha a tween can fade (a sprite, an image, a group of widgets).
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class Tween {
public:
    Tween() = default;

    bool IsActive() const;   // not yet completed or killed
    bool IsPlaying() const;  // active and not paused
    bool IsSequence() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot, float period = 0);
    // Before the tween starts.
    Tween& SetDelay(float seconds);
    // -1 = forever. Before the tween starts.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on real frame time, also while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Ties the tween to an engine object: it dies with it and Tweens::Kill(object) finds it.
    Tween& SetTarget(const Object* target);
    // A plain key for Tweens::Kill (no lifetime tie).
    Tween& SetId(const void* id);
    // Replaces the callback (only while active).
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStart(std::function<void()> callback);
    // After completing or being killed, either way.
    Tween& OnKill(std::function<void()> callback);

    Tween& Pause();
    Tween& Play();
    // Stops the tween where it is; with complete = true it first jumps to the end and runs
    // OnComplete (a tween that loops forever is then just killed).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Length of one loop, and with all loops (-1 when infinite), delay excluded.
    float Duration(bool includeLoops = true) const;
    // Time run so far, delay excluded.
    float Elapsed() const;

    // --- sequences (no effect on other tweens, or once the sequence started) ---
    // The tween moves into the sequence; its own delay counts as part of its span there.
    Tween& Append(Tween tween);
    // At the start of the last appended or inserted tween.
    Tween& Join(Tween tween);
    Tween& Prepend(Tween tween);
    Tween& Insert(float atSeconds, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float atSeconds, std::function<void()> callback);

    bool operator==(const Tween&) const = default;

private:
    friend class Tweens;
    friend struct TweenSystem;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class Tweens {
public:
    // --- values ---
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);
    // Whole numbers (rounded half away from zero) for counting texts.
    static Tween Counter(int from, int to, float duration, std::function<void(int)> onValue);
    // A timer: animates nothing, completes after `duration` scaled seconds.
    static Tween Delay(float duration, std::function<void()> onComplete = {});
    static Tween Sequence();

    // --- transforms (target: the transform) ---
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween LocalMoveZ(Transform* t, float to, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween ScaleZ(Transform* t, float to, float duration);
    static Tween RotateZ(Transform* t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotateZ(Transform* t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);
    // Swings the local scale towards scale + punch and back, `vibrato` swings per second,
    // `elasticity` (0–1) how far each return overshoots; ends where it began.
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Along the cubic Bézier curve from where the transform is at the start, through the
    // control points c1 and c2, to `end` (world, or local to the parent).
    static Tween BezierMove(Transform* t, Vector3 c1, Vector3 c2, Vector3 end, float duration);
    static Tween LocalBezierMove(Transform* t, Vector3 c1, Vector3 c2, Vector3 end, float duration);

    // --- alpha (target: the component) ---
    template <class T>
        requires(std::is_base_of_v<Component, T> && std::is_base_of_v<AlphaTarget, T>)
    static Tween Fade(T* target, float to, float duration) {
        return FadeObject(target, target, to, duration);
    }
    static Tween FadeObject(const Object* owner, AlphaTarget* target, float to, float duration);

    // --- control ---
    // Kills every tween whose target or id is this; returns how many.
    static int Kill(const void* targetOrId, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* targetOrId);
    // Tweens running at the top level (sequence members not counted).
    static int Count();
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // --- frame loop ---
    // Advances every tween: scaled ones by `scaledDelta`, unscaled ones by `unscaledDelta`.
    static void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween without completing or calling back (shutdown, tests).
    static void Clear();
};

}  // namespace engine
