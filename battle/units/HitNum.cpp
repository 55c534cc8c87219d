/*
 * Drives the numbers, hit-point bars and short effects shown over units. HitNum runs its move,
 * scale and fade tweens under its own id; the end of the fade or the ExitGame event leads to Back,
 * which gives the object to its pool. HpBar sizes a fill sprite against a full width that Init
 * measures, so Init comes before Refresh. Hit waits for an animation state and DelayRelease for a
 * timer, and both then give the object to the pool path their caller passed.
 */
#include "battle/units/HitNum.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "battle/AnimWaits.h"
#include "battle/BattleRoot.h"
#include "battle/units/UnitPools.h"
#include "core/RandomSource.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RenderComponents.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

// ---- HitNum ---------------------------------------------------------------------------------------

std::string HitNum::ShortForm(int32_t number) {
    // Widened to double before taking the magnitude, since the lowest int32_t has no positive
    // counterpart. The sign stays in the text: 1500 gives 1.50K and -2500000 gives -2.50M.
    const double n = number;
    const double a = std::fabs(n);
    if (a < 1000) return std::to_string(number);
    const char* suffix = "K";
    double v = n / 1e3;
    if (a >= 1e9) {
        suffix = "B";
        v = n / 1e9;
    } else if (a >= 1e6) {
        suffix = "M";
        v = n / 1e6;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%s", v, suffix);
    return text;
}

// Finds the text component on first use and keeps it in numTxt; an object without one gets a
// centred, outlined text, so callers need no set-up step.
engine::WorldText* HitNum::Text() {
    if (!numTxt) {
        engine::WorldText* t = gameObject()->GetComponent<engine::WorldText>();
        if (!t) {
            t = gameObject()->AddComponent<engine::WorldText>();
            t->style = engine::TextStyle::Preset("Outline", 28);
            t->style.align = engine::TextAlign::Center;
            t->sortingOrder = 50;
        }
        numTxt = engine::Handle<engine::WorldText>(t);
    }
    return numTxt.Get();
}

// Replaces the whole colour, alpha included, but Play sets the alpha back to 1 when an animation
// starts.
void HitNum::SetColor(engine::Color color) {
    if (engine::WorldText* t = Text()) t->style.color = color;
}

void HitNum::Show(const std::string& text) {
    if (engine::WorldText* t = Text()) t->text = text;
}

float HitNum::Alpha() const { return alpha_; }

void HitNum::OnEnable() { events_.Add(&EventManager::ExitGame, this, &HitNum::OnExitGame); }
void HitNum::OnDisable() { events_.Clear(); }

// The tweens are killed before the object is given away, so a fade still pending cannot return it
// a second time or alter it during its next use.
void HitNum::Back() {
    engine::Tweens::Kill(this);
    unit_pools::Give(unit_pools::Kind::Other, kKey, gameObject());
}

void HitNum::OnExitGame() { Back(); }

// The target is in local space and the move starts from the present position, so the object must
// be placed before Anim or Anim1. The object goes back fadeAfter + 0.3 seconds after the start,
// which has to leave room for grow + hold + shrink: Anim pops for 0.45 s and returns at 0.6 s,
// Anim1 for 0.75 s and 1.2 s.
void HitNum::Play(engine::Vector3 to, float move, float grow, float hold, float shrink, float fadeAfter) {
    engine::Tweens::Kill(this);
    // A finished run leaves the scale and alpha at 0, so a reused number needs both restored.
    transform()->SetLocalScale({0.9f, 0.9f, 1});
    SetAlpha(1);
    engine::Transform* t = transform();
    engine::Tweens::LocalMove(t, to, move).SetId(this);
    engine::Tween scale = engine::Tweens::Sequence();
    scale.Append(engine::Tweens::Scale(t, engine::Vector3{1.35f, 1.35f, 1}, grow))
        .AppendInterval(hold)
        .Append(engine::Tweens::Scale(t, engine::Vector3{0, 0, 1}, shrink))
        .SetId(this);
    // The callbacks hold a handle rather than this, so they do nothing if the component is gone
    // when they run.
    engine::Handle<engine::Component> self(this);
    engine::Tween fade = engine::Tweens::Sequence();
    fade.AppendInterval(fadeAfter)
        .Append(engine::Tweens::Value(1.0f, 0.0f, 0.3f, [self](float a) {
            if (auto* me = static_cast<HitNum*>(self.Get())) me->SetAlpha(a);
        }))
        .AppendCallback([self] {
            if (auto* me = static_cast<HitNum*>(self.Get())) me->Back();
        })
        .SetId(this);
}

void HitNum::Anim() {
    const engine::Vector3 p = transform()->localPosition();
    Play({p.x, p.y + 0.71f, p.z}, 0.2f, 0.1f, 0.1f, 0.25f, 0.3f);
}

void HitNum::Anim1() {
    // The angle lies between 45 and 135 degrees, so the number always rises: at 45 it moves about
    // 0.5 right and 0.5 up, at 90 straight up by 0.71.
    const float a = (90.0f + BattleRoot::Current().Random().Range(-45.0f, 45.0f)) * 3.14159265f / 180.0f;
    const engine::Vector3 p = transform()->localPosition();
    Play({p.x + 0.71f * std::cos(a), p.y + 0.71f * std::sin(a), p.z}, 0.2f, 0.15f, 0.2f, 0.4f, 0.9f);
}

// ---- HpBar ------------------------------------------------------------------------------------------

void HpBar::Init(int32_t hp, int32_t max) {
    // The fill sits half a bar left of the centre, so twice its offset is the full width: -0.4
    // gives 0.8. It is measured once, and a width already set is kept.
    if (barWidth == 0 && bar) barWidth = std::fabs(2 * bar->transform()->localPosition().x);
    Refresh(hp, max);
}

void HpBar::Refresh(int32_t hp, int32_t max) {
    const bool shown = boss || (hp < max && hp > 0);
    if (engine::SpriteRenderer* sprite = bar.Get()) {
        // With a full width of 0.8, 30 of 120 hit points give 0.2. A max of 0 or less gives an
        // empty bar instead of a division by zero, and negative hit points are clamped to 0 below.
        const float w = max > 0 ? barWidth * static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
        sprite->size = {std::max(0.0f, w), sprite->size.y};
        sprite->SetEnabled(shown);
    }
    if (engine::SpriteRenderer* b = back.Get()) b->SetEnabled(shown);
    if (engine::WorldText* caption = txt.Get()) {
        caption->text = HitNum::ShortForm(hp) + "/" + HitNum::ShortForm(max);
        caption->SetEnabled(boss);
    }
}

HpBar* HpBar::Make(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("HpBar", parent);
    auto* bg = engine::GameObject::Create("bg", root)->AddComponent<engine::SpriteRenderer>();
    bg->SetSpriteKey("Assets/Sprites/Board/full.png");
    bg->color = engine::Color::FromFloats(0.1f, 0.1f, 0.1f, 0.8f);
    bg->drawMode = engine::SpriteDrawMode::Tiled;
    bg->size = {0.8f, 0.1f};
    bg->sortingOrder = 40;
    engine::GameObject* fill = engine::GameObject::Create("bar", root);
    fill->transform()->SetLocalPosition({-0.4f, 0, -0.01f});
    auto* sprite = fill->AddComponent<engine::SpriteRenderer>();
    sprite->SetSpriteKey("Assets/Sprites/Board/full.png");
    // The fill stands at the bar's left edge and grows right: its picture hangs from its left side.
    if (sprite->sprite) {
        // The pivot is changed on a copy, so other holders of the loaded sprite keep theirs.
        auto left = std::make_shared<engine::Sprite>(*sprite->sprite);
        left->pivot = {0.0f, 0.5f};
        sprite->sprite = std::move(left);
    }
    sprite->color = engine::Color::FromFloats(0.85f, 0.15f, 0.15f, 1);
    sprite->drawMode = engine::SpriteDrawMode::Tiled;
    sprite->size = {0.8f, 0.06f};
    sprite->sortingOrder = 41;
    auto* bar = root->AddComponent<HpBar>();
    // The txt handle stays empty here, so Refresh shows no caption on a bar made this way, even
    // for a boss.
    bar->bar = engine::Handle<engine::SpriteRenderer>(sprite);
    bar->back = engine::Handle<engine::SpriteRenderer>(bg);
    return bar;
}

// ---- Hit and DelayRelease -----------------------------------------------------------------------

void Hit::On(engine::GameObject* go, const std::string& path) {
    if (!go) return;
    Hit* hit = go->GetComponent<Hit>();
    if (!hit) hit = go->AddComponent<Hit>();
    hit->path_ = path;
    // A reused object may still carry the subscription and wait of its last use; both are dropped
    // so that one exit handler and one wait remain.
    hit->events_.Clear();
    hit->events_.Add(&EventManager::ExitGame, hit, &Hit::OnExitGame);
    hit->StopRoutine(hit->wait_);
    engine::Animator* animator = go->GetComponent<engine::Animator>();
    // Without a "hit" state there is no end to wait for, so the object goes back at once; path_ is
    // already set for that.
    if (!animator || !animator->HasState("hit")) {
        hit->OnExitGame();
        return;
    }
    animator->Play("hit");
    engine::Handle<engine::Component> self(hit);
    hit->wait_ = hit->StartRoutine(battle::AnimComplete(engine::Handle<engine::Animator>(animator), "hit", [self] {
        if (auto* me = static_cast<Hit*>(self.Get())) me->OnExitGame();
    }, 1, battle::AnimClock::RealAtBattleSpeed));
}

void Hit::OnDisable() { events_.Clear(); }

// Serves the exit event, the end of the animation and the missing state alike. Dropping the
// subscription and the wait first means that whichever comes first returns the object alone.
void Hit::OnExitGame() {
    events_.Clear();
    StopRoutine(wait_);
    unit_pools::Give(unit_pools::Kind::Other, path_, gameObject());
}

void DelayRelease::Delay(const std::string& path, float time) {
    path_ = path;
    // A positive time also replaces the remembered delay, so a call with 2 followed by one with 0
    // waits 2 seconds both times.
    if (time > 0) delay = time;
    // The callback owns a handle and a copy of the key, so it does not depend on this component or
    // on later changes to path_. An object destroyed or switched off by then is left alone.
    engine::Handle<engine::GameObject> go(gameObject());
    std::string key = path_;
    engine::Tweens::Delay(delay, [go, key] {
        if (engine::GameObject* g = go.Get(); g && g->activeSelf()) unit_pools::Give(unit_pools::Kind::Other, key, g);
    }).SetTarget(gameObject());
}

void DelayRelease::On(engine::GameObject* go, const std::string& path, float time) {
    if (!go) return;
    DelayRelease* d = go->GetComponent<DelayRelease>();
    if (!d) d = go->AddComponent<DelayRelease>();
    d->Delay(path, time);
}
