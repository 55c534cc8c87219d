/*
 * Sends pooled icons flying to a target and reports their arrival, alongside a few small tween
 * helpers. The burst functions fill a Burst and launch its icons one by one: an icon is placed in
 * the parent's local space, optionally scattered, then passed to its FlyCoin with two control
 * points. PlayFlyBuff does much the same for a single icon in world space and looks its target up
 * late. Callbacks hold handles rather than pointers, and an icon goes back to its pool after the
 * arrival callback.
 */
#include "ui/common/UtilsFly.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/PoolManager.h"
#include "core/RandomSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "ui/common/FlyCoin.h"
#include "ui/GameRoot.h"

namespace Utils {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The setter ignores the value, so the tween does nothing but last for duration.
engine::Tween DoWait(float duration) {
    return engine::Tweens::Value(0.0f, 1.0f, duration, [](float) {});
}

namespace {
// Takes the action by value so that the coroutine owns it while suspended; a reference could
// outlive the tween's callback.
engine::Routine AtEndOfFrame(std::function<void()> action) {
    co_await engine::WaitForEndOfFrame();
    if (action) action();
}
}  // namespace

engine::Tween OnComplete(engine::Tween t, std::function<void()> action) {
    // A tween that is no longer active is returned as is, and the action does not run.
    if (!t.IsActive()) return t;
    t.OnComplete([action = std::move(action)] {
        if (auto* root = GameRoot::Instance()) {
            root->StartRoutine(AtEndOfFrame(action));
        } else if (action) {
            action();  // no root to wait on: better now than never
        }
    });
    return t;
}

void SliderTween(engine::Slider* slider, float targetValue, float duration) {
    if (!slider) return;
    engine::Tweens::Kill(slider, false);
    // Targets of zero or less ignore duration: emptying a slider with a duration of 2 still takes
    // 0.1 s.
    engine::UITweens::Value(slider, targetValue, targetValue <= 0 ? 0.1f : duration).SetUnscaled();
}

namespace {

float Draw(float min, float max) { return RandomSource::Current().Range(min, max); }

// How one kind of fly-in shapes the flight of icon `index` from S to T.
struct FlightShape {
    // (time, delay) of the icon; drawn before the control points.
    std::function<std::pair<float, float>(int index)> timing;
    std::function<std::pair<Vector2, Vector2>(Vector2 S, Vector2 T)> controls;
};

std::pair<float, float> DrawnTiming(int) {
    const float time = Draw(1.0f, 1.2f);
    const float delay = Draw(0.3f, 0.4f);
    return {time, delay};
}

// c1 out on S's side of the parent's centre line, c2 across on the other side.
std::pair<Vector2, Vector2> SwingControls(Vector2 S, Vector2 T) {
    // With S.x at 100, a at 1.5 and b at -1.5, c1.x is 150 and c2.x is -150. An S.x of 0 puts both
    // on the centre line.
    const float a = Draw(1.2f, 2.2f);
    const float b = Draw(-2.2f, -1.2f);
    return {{S.x * a, S.y + (T.y - S.y) * 0.5f}, {S.x * b, T.y}};
}

const FlightShape kSwing{DrawnTiming, SwingControls};

FlyCoin* CoinOf(GameObject* go) {
    auto* coin = go->GetComponent<FlyCoin>();
    return coin ? coin : go->AddComponent<FlyCoin>();
}

void ReturnToPool(const engine::Handle<Pool>& pool, const engine::Handle<GameObject>& icon) {
    GameObject* go = icon.Get();
    if (!go) return;
    if (Pool* p = pool.Get()) {
        p->objectPool().Release(go);
    } else {
        engine::Object::Destroy(go);
    }
}

// Pins a UI icon's anchors to its parent's pivot so that its anchored position is its local one.
void PlaceLocal(GameObject* go, Vector2 local) {
    auto* t = go->transform();
    t->SetLocalPosition({local.x, local.y, 0});
    if (auto* rect = engine::RectTransform::Of(go)) {
        auto* parentRect = engine::RectTransform::Of(go->parent());
        const Vector2 pivot = parentRect ? parentRect->pivot() : Vector2{0.5f, 0.5f};
        // The anchors go first because the anchored position is measured from them.
        rect->SetAnchors(pivot, pivot);
        rect->SetAnchoredPosition(local);
    }
}

// World point → screen with the main camera → local point of the rectangle.
Vector2 WorldToLocal(Vector3 world, engine::RectTransform* rect) {
    // Without a main camera the world coordinates are used as screen coordinates.
    Vector3 screen = world;
    if (auto* main = engine::Camera::main()) screen = main->WorldToScreenPoint(world);
    return rect->ScreenToLocal({screen.x, screen.y});
}

// The settings shared by the icons of one burst. The raw pointers are used only while launching;
// whatever runs later captures handles and copies.
struct Burst {
    Pool* pool = nullptr;
    GameObject* parent = nullptr;
    Vector2 target;
    bool scatter = true;
    bool unscaled = true;
    engine::Ease moveEase = engine::Ease::Linear;
    FlightShape shape = kSwing;
    std::function<void()> onArrive;
};

// One icon of a burst: taken from the pool, placed at L (or at `world` when given), scattered,
// then handed to its FlyCoin.
void LaunchIcon(const Burst& burst, int index, Vector2 L, const Vector3* world = nullptr) {
    GameObject* go = burst.pool->objectPool().Get();
    if (!go) return;
    // Kept inactive until it is placed and its sequence is built, so it is not drawn where its
    // last flight ended.
    go->SetActive(false);
    go->SetParent(burst.parent, false);
    auto* t = go->transform();
    // Read back after parenting, so that L is in the parent's local space; the L passed in is
    // ignored.
    if (world) {
        t->SetPosition(*world);
        const Vector3 local = t->localPosition();
        L = {local.x, local.y};
    }
    Vector2 S = L;
    if (burst.scatter) {
        const float dx = Draw(-150.0f, 150.0f);
        const float dy = Draw(-150.0f, 150.0f);
        S = {L.x + dx, L.y + dy};
    }
    // The icon appears at L, and S is where the flight starts. With L at (0, 0) and offsets 80 and
    // -40 it first slides to (80, -40) in 0.1 s.
    PlaceLocal(go, L);
    // A pooled icon may come back with another scale.
    t->SetLocalScale({1, 1, 1});

    const engine::Handle<Pool> pool(burst.pool);
    const engine::Handle<GameObject> icon(go);
    const Vector2 T = burst.target;
    // Timing and control points are drawn when the scatter ends, not at launch, so the icons of a
    // burst draw their offsets first.
    auto flyOff = [pool, icon, S, T, index, shape = burst.shape, onArrive = burst.onArrive] {
        GameObject* g = icon.Get();
        if (!g) return;
        const auto [time, delay] = shape.timing(index);
        const auto [c1, c2] = shape.controls(S, T);
        CoinOf(g)->Fly(S, c1, c2, T, time, delay, [pool, icon, onArrive] {
            if (onArrive) onArrive();
            ReturnToPool(pool, icon);
        });
    };
    engine::Tween sequence = engine::Tweens::Sequence();
    if (burst.scatter) {
        engine::Tween move = engine::Tweens::LocalMove(t, {S.x, S.y, 0}, 0.1f);
        if (burst.moveEase != engine::Ease::Unset) move.SetEase(burst.moveEase);
        sequence.Append(move);
    }
    sequence.AppendCallback(std::move(flyOff)).SetTarget(go);
    if (burst.unscaled) sequence.SetUnscaled();
    go->SetActive(true);
}

Pool* PoolOf(const std::string& path) {
    auto* pools = PoolManager::Instance();
    return pools ? pools->GetPool(path) : nullptr;
}

Burst Toward(Vector2 target, std::function<void()> onArrive) {
    Burst burst;
    burst.target = target;
    burst.onArrive = std::move(onArrive);
    return burst;
}

// `num` icons from world point `startPos`, seen in targetParent's local space.
void LocalBurst(Burst burst, const std::string& path, int32_t num, Vector3 startPos,
                engine::RectTransform* targetParent) {
    // Leaving here makes no icons and runs no arrival callback.
    if (num <= 0 || !targetParent) return;
    burst.pool = PoolOf(path);
    if (!burst.pool) return;
    burst.parent = targetParent->gameObject();
    const Vector2 L = WorldToLocal(startPos, targetParent);
    for (int32_t i = 0; i < num; ++i) LaunchIcon(burst, i, L);
}

}  // namespace

void PlayFlyItemAnim(const std::string& path, int32_t num, Vector3 startPos, engine::RectTransform* rectTarget,
                     std::function<void()> OneFlyComplete) {
    if (num <= 0 || !rectTarget || !rectTarget->gameObject()->parent()) return;
    // Icons become siblings of the target, so its local position needs no conversion.
    const Vector3 target = rectTarget->transform()->localPosition();
    Burst burst = Toward({target.x, target.y}, std::move(OneFlyComplete));
    burst.pool = PoolOf(path);
    if (!burst.pool) return;
    burst.parent = rectTarget->gameObject()->parent();
    burst.moveEase = engine::Ease::Unset;  // the move keeps the default ease; the sequence is linear
    // The first icon gets the lowest time and delay of the random ranges and draws nothing for
    // them.
    burst.shape.timing = [](int index) {
        return index == 0 ? std::pair<float, float>{1.0f, 0.3f} : DrawnTiming(index);
    };
    // A num of 25 gives 10 icons and so at most 10 arrival callbacks, not 25.
    const int32_t icons = std::min<int32_t>(num, 10);
    for (int32_t i = 0; i < icons; ++i) LaunchIcon(burst, i, {}, &startPos);
}

void PlayFlyItemAnim(const std::string& path, int32_t num, Vector3 startPos, Vector2 targetPos,
                     engine::RectTransform* targetParent, engine::Camera*, std::function<void()> OneFlyComplete) {
    // targetPos is already local to targetParent. The camera argument is unused; the main camera
    // converts startPos.
    LocalBurst(Toward(targetPos, std::move(OneFlyComplete)), path, num, startPos, targetParent);
}

void PlayFlyBuffAnim(const std::string& path, Vector3 startPos, Vector3 targetPos, engine::RectTransform* targetParent,
                     engine::Camera*, std::function<void()> OneFlyComplete) {
    // Checked here because WorldToLocal uses the rectangle before LocalBurst can test it.
    if (!targetParent) return;
    LocalBurst(Toward(WorldToLocal(targetPos, targetParent), std::move(OneFlyComplete)), path, 1, startPos,
               targetParent);
}

void PlayFlySummonPointAnim(const std::string& path, int32_t num, Vector3 startPos, Vector2 targetPos,
                            engine::RectTransform* targetParent, engine::Camera*,
                            std::function<void()> OneFlyComplete) {
    Burst burst = Toward(targetPos, std::move(OneFlyComplete));
    // The launch sequence follows scaled time, so it waits while the time scale is zero.
    burst.unscaled = false;
    burst.shape.controls = [](Vector2 S, Vector2 T) {
        const Vector2 c1{S.x + (S.x + T.x) * 0.5f, S.y + (T.y - S.y) * 0.5f};
        return std::pair<Vector2, Vector2>{c1, {c1.x, T.y}};
    };
    LocalBurst(std::move(burst), path, num, startPos, targetParent);
}

void PlayFlyCardFrenchBallAnim(const std::string& path, int32_t num, Vector3 startPos, Vector2 targetPos,
                               engine::RectTransform* targetParent, engine::Camera*,
                               std::function<void()> OneFlyComplete) {
    Burst burst = Toward(targetPos, std::move(OneFlyComplete));
    burst.scatter = false;
    burst.unscaled = false;
    burst.shape.timing = [](int) { return std::pair<float, float>{0.8f, 0.0f}; };
    // c1 lies rise above S and c2 half of that above T, whether the flight climbs or falls: from
    // (0, 0) to (200, 400) rise is 400, c1 is (100, 400) and c2 is (200, 600).
    burst.shape.controls = [](Vector2 S, Vector2 T) {
        const float rise = std::abs(T.y - S.y);
        return std::pair<Vector2, Vector2>{{S.x + (T.x - S.x) * 0.5f, S.y + rise}, {T.x, T.y + rise * 0.5f}};
    };
    LocalBurst(std::move(burst), path, num, startPos, targetParent);
}

void PlayFlyBuff(const std::string& path, Vector3 startWorldPos, std::function<GameObject*()> getTarget,
                 std::function<void(GameObject*)> OneFlyComplete) {
    Pool* pool = PoolOf(path);
    if (!pool) return;
    GameObject* go = pool->objectPool().Get();
    if (!go) return;
    go->SetActive(false);
    GameObject* layer = nullptr;
    if (auto* root = GameRoot::Instance())
        if (auto* t = root->BattleLayer(1)) layer = t->gameObject();
    go->SetParent(layer, false);
    auto* t = go->transform();
    t->SetPosition(startWorldPos);
    const Vector3 S = startWorldPos + Vector3{0, 1, 0};
    // Off during the lift and the hold; flyOff turns it on for the flight.
    if (auto* trail = go->FindChild("tuowei")) trail->SetActive(false);

    const engine::Handle<Pool> poolHandle(pool);
    const engine::Handle<GameObject> icon(go);
    auto flyOff = [poolHandle, icon, S, getTarget = std::move(getTarget), done = std::move(OneFlyComplete)] {
        GameObject* g = icon.Get();
        if (!g) return;
        // Asked only now, about a second after launch, so the icon goes for the target that exists
        // at this moment. With none it returns to the pool and the completion callback does not
        // run.
        GameObject* target = getTarget ? getTarget() : nullptr;
        if (!target) {
            ReturnToPool(poolHandle, icon);
            return;
        }
        if (auto* trail = g->FindChild("tuowei")) trail->SetActive(true);
        const float time = Draw(0.3f, 0.5f);
        const Vector3 T = target->transform()->position();
        const float rise = std::abs(T.y - S.y);
        const Vector2 c1{S.x + (T.x - S.x) * 0.5f, S.y + rise * 0.5f};
        const Vector2 c2{T.x, T.y + rise * 0.5f};
        const engine::Handle<GameObject> targetHandle(target);
        CoinOf(g)->Fly({S.x, S.y}, c1, c2, {T.x, T.y}, time, 0, [poolHandle, icon, targetHandle, done] {
            // A target destroyed during the flight gets nothing.
            if (GameObject* reached = targetHandle.Get(); reached && done) done(reached);
            ReturnToPool(poolHandle, icon);
        });
    };
    // Lifts the icon one unit in 0.5 s, then shifts z by 0.01 over 0.5 to 0.6 s, which in effect
    // holds it still until the flight.
    engine::Tween sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::Move(t, S, 0.5f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MoveZ(t, S.z - 0.01f, Draw(0.5f, 0.6f)).SetEase(engine::Ease::Linear))
        .AppendCallback(std::move(flyOff))
        .SetTarget(go)
        .SetUnscaled();
    go->SetActive(true);
}

}  // namespace Utils
