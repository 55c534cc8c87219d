/*
 * Throws waves of snowballs under a storm effect whose lifetime is fixed at the start. StartFire
 * draws the first wave's size and derives the effect's duration from it; each "atk" then throws
 * the current wave and draws the size of the next. The effect object is released by its own timer,
 * apart from the end of firing.
 */
#include "battle/skills/Boss3SnowStorm.h"

#include <cmath>

#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/SnowBullet.h"
#include "battle/units/HitNum.h"
#include "config/Constants.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void Boss3SnowStorm::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                          const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill";
}

void Boss3SnowStorm::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

// Each call draws anew and there is no middle outcome: the offset is either added to the row's
// count or taken from it. Callers store the result in bulletNum so that a wave keeps one size.
int32_t Boss3SnowStorm::WaveSize() const {
    const int32_t n = data->GetBulletNum(combo);
    return battle.Random().Value() > 0.5f ? n + Constants::Boss3SnowStormBulletNumOffset
                                          : n - Constants::Boss3SnowStormBulletNumOffset;
}

float Boss3SnowStorm::EffectTime() const {
    // Every snowball falls along the same offset, so one fall time serves them all; a speed of
    // zero counts as no fall time. With Round 2, FireInterval 0.1, 10 snowballs, Speed 5 and the
    // default offset, the fall takes about 2.24 seconds and the effect lasts 1.35 × (0.6 + 1 +
    // 2.24), about 5.2 seconds.
    const float fall = data->Speed > 0 ? std::sqrt(offset.x * offset.x + offset.y * offset.y) / data->Speed : 0.0f;
    return effectDelayDelta *
           (static_cast<float>(data->Round) * 0.3f + data->FireInterval * static_cast<float>(bulletNum) + fall);
}

void Boss3SnowStorm::StartFire() {
    skill_field::PlaySound(data->AtkSound.str(), false);
    unit = skill_field::ShotOwner::Of(*this);
    atkF = unit.atkF;
    // Must precede EffectTime, which reads bulletNum.
    bulletNum = WaveSize();
    if (engine::GameObject* go = BaseBullet::Take(effect, BaseBullet::kFlyLayer, {0, 0, 0})) {
        effectGo = engine::Handle<engine::GameObject>(go);
        DelayRelease::On(go, effect, EffectTime());
    }
    BaseSkill::StartFire();
}

void Boss3SnowStorm::AnimEvent(const std::string& name) {
    if (name == "atk") FireRound();
}

void Boss3SnowStorm::FireRound() {
    roundAtkNum = 0;
    AddBullet();
    bulletNum = WaveSize();
}

void Boss3SnowStorm::OnKillUnit() {
    if (battle.Random().Value() < data->KillComboRatio) {
        engine::Log::Info("Boss3SnowStorm: a kill throws another wave");
        // FireRound has already drawn the next size, so the extra wave uses it without drawing
        // again, and the next round throws the same number.
        AddBullet();
    }
}

void Boss3SnowStorm::EndFire() {
    BaseSkill::EndFire();
    // Drops the handle and leaves the object alone; DelayRelease takes it back when its time is
    // up.
    effectGo.Reset();
}

std::vector<BaseBullet*> Boss3SnowStorm::AddBullet() {
    engine::Log::Info("Boss3SnowStorm: a wave of " + std::to_string(bulletNum));
    for (int32_t i = 0; i < bulletNum; ++i)
        skill_field::Later(*this, unit, data->FireInterval * static_cast<float>(i),
                           [](BaseSkill& self) { static_cast<Boss3SnowStorm&>(self).Snowball(); });
    return {};
}

void Boss3SnowStorm::Snowball() {
    IRandomSource& random = battle.Random();
    const float x = random.Range(-4.5f, 4.5f);
    float y;
    if (unit.Present()) {
        const float oy = unit.Pos().y;
        y = random.Range(oy - 5, oy + 5);
    } else {
        // With the boss gone there is no centre to scatter around, so a fixed band of the field is
        // used.
        y = random.Range(-2.6f, 2.4f);
    }
    const engine::Vector2 land{x, y};
    // With the default offset, a landing point of (2, 1) gives a start at (-3, 11).
    const engine::Vector2 from{x + offset.x, y + offset.y};
    SnowBullet::Drop(this, atkF, from, land);
}
