// Battle feedback on and over units: the floating number or short text where damage, a heal or
// a miss happens (HitNum), a unit's hit-point bar with its caption (HpBar), the marker of the
// player's attack target (AttackTarget), and the two plain pooled effects the hits show: a hit
// flash that returns itself after its "hit" state (Hit) and an effect that returns itself after
// a delay of game time (DelayRelease).
//
// Design note. A hit number returns itself to its pool once: its fade sequence does it, and the
// battle's exit event stops the sequences (dropping that pending return) and returns it at once.
// Alpha runs on the 0–1 scale: fully opaque is 1.
#pragma once

#include <string>

#include "battle/BusSubscriptions.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/RenderComponents.h"
#include "engine/Routine.h"

class HitNum : public engine::Component {
public:
    static constexpr const char* kKey = "Assets/Prefab/Game/Effect/HitNum.prefab";
    engine::Handle<engine::WorldText> numTxt;

    // Below 1000 in magnitude as is, else two decimals and K, M or B.
    static std::string ShortForm(int32_t number);
    void SetColor(engine::Color color);
    void Show(int32_t number) { Show(ShortForm(number)); }
    void Show(const std::string& text);
    // Damage to the wall: rises, pops and fades in 0.6 s.
    void Anim();
    // Damage to units, heals and short texts: flies off at a random upward angle, 1.2 s.
    void Anim1();
    float Alpha() const;
    // 0 (clear) to 1 (opaque).
    void SetAlpha(float alpha) {
        alpha_ = alpha;
        if (engine::WorldText* t = Text()) t->style.color = t->style.color.WithAlpha(alpha);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::WorldText* Text();
    // Stops the running tweens, then moves, pops and fades the number; back in its pool at the end.
    void Play(engine::Vector3 to, float move, float grow, float hold, float shrink, float fadeAfter);
    void Back();
    void OnExitGame();
    BusSubscriptions events_;
    float alpha_ = 1;
};

class HpBar : public engine::Component {
public:
    static constexpr const char* kKey = "Assets/Prefab/Game/Effect/HpBar.prefab";
    engine::Handle<engine::SpriteRenderer> bar;
    engine::Handle<engine::SpriteRenderer> back;
    engine::Handle<engine::WorldText> txt;
    float barWidth = 0;
    // Forty units each with a full bar and a number are a wall of text: a common unit shows a
    // slim bar once hurt and no number; a boss shows both from the start.
    bool boss = false;

    void Init(int32_t hp, int32_t max);
    void Refresh(int32_t hp, int32_t max);
    // A bar made in code for a unit whose template has none.
    static HpBar* Make(engine::GameObject* parent);
};

class AttackTarget : public engine::Component {};

class Hit : public engine::Component {
public:
    // Plays "hit" on the object's animator and returns it to the pool of `path` once that state has
    // played (at once without an animator), or on the battle's exit.
    static void On(engine::GameObject* go, const std::string& path);

protected:
    void OnDisable() override;

private:
    void OnExitGame();
    std::string path_;
    engine::RoutineHandle wait_;
    BusSubscriptions events_;
};

class DelayRelease : public engine::Component {
public:
    float delay = 0.5f;
    // Returns the object to the pool of `path` after `time` seconds of game time (time ≤ 0: the
    // remembered delay).
    void Delay(const std::string& path, float time);
    static void On(engine::GameObject* go, const std::string& path, float time = 0);

private:
    std::string path_;
};
