/*
 * Throws units onto the field in rounds driven by animation events. StartFire draws how many
 * rounds the firing lasts, and each event makes FireRound pick a unit id and a landing point and
 * fire a SummonBullet carrying both. The bullet flies a Bezier arc and asks the unit controller to
 * create the unit when the arc ends. The skill itself never creates units; the id travels in the
 * shot's zid.
 */
#include "battle/skills/SummonSkill.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BulletArc.h"
#include "battle/units/ZombieObject.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "core/RandomSource.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsLayers.h"
#include "engine/Transform.h"

namespace {

std::string Point(engine::Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

void SummonSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                       const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill";
}

void SummonSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void SummonSkill::StartFire() {
    BaseSkill::StartFire();
    // The upper bound is exclusive, so min 2 and max 3 draw 2 or 3, and the added 1 makes 3 or 4.
    roundLimit = battle.Random().Range(min, max + 1) + 1;
    engine::Log::Info("summon: " + std::to_string(roundLimit) + " throws");
}

void SummonSkill::AnimEvent(const std::string& name) {
    // The name isn't checked here: whatever event the animation raises throws a unit.
    BaseSkill::AnimEvent(name);
    FireRound();
}

void SummonSkill::RoundFinished() {
    BaseSkill::RoundFinished();
    engine::Log::Info("summon: round " + std::to_string(round) + " of " + std::to_string(roundLimit));
}

void SummonSkill::EndFire() {
    BaseSkill::EndFire();
    engine::Log::Info("summon: firing ends");
}

void SummonSkill::OnTriggerEnd() {
    BaseSkill::OnTriggerEnd();
    engine::Log::Info("summon: trigger ends");
}

engine::Vector2 SummonSkill::LandingPoint(engine::Vector3 from, float wallY) const {
    IRandomSource& random = battle.Random();
    const uint32_t obstacles = engine::LayerMask::GetMask({"OB"});
    engine::Vector2 p;
    for (int attempt = 0; attempt < 10; ++attempt) {
        p.x = from.x + random.Range(-flyrange, flyrange);
        p.y = from.y + random.Range(-flyrange, flyrange);
        // A draw outside the field is moved onto its edge, not drawn again. The same holds for the
        // wall line: with wallY at -3, a y of -5 becomes -3. The obstacle test comes after both,
        // so it sees the final point.
        p.x = std::clamp(p.x, Constants::GenerateMinionPosClampX[0], Constants::GenerateMinionPosClampX[1]);
        if (p.y <= wallY) p.y = wallY;
        if (!engine::Physics2D::OverlapPoint(p, obstacles)) return p;
        engine::Log::Info("summon: " + Point(p) + " is on an obstacle");
    }
    return p;
}

void SummonSkill::FireRound() {
    BaseSkill::FireRound();
    if (data && !data->AtkSound.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), true, false);
    ZombieController* units = battle.Units();
    // Two steps can fail: the id may not be registered, or its handle may be empty. Both leave
    // thrower null and the round throws nothing.
    const engine::Handle<ZombieObject>* registered = units ? units->zombies.TryGet(originId) : nullptr;
    ZombieObject* thrower = registered ? registered->Get() : nullptr;
    if (!thrower || !data || msts.empty()) return;
    unit = thrower;
    const engine::Vector3 start = thrower->GetBulletStartPos();
    startPos = {start.x, start.y};
    targetPos = LandingPoint(thrower->GetPos(), thrower->WallY);
    const engine::Vector2 d = targetPos - startPos;
    const float len = d.Magnitude();
    BulletData shot = BaseBullet::ShotOf(*this, 0, targetPos, 0);
    // Uniform over the entries, so a repeated id is more likely: with the default list, BMap3_1
    // fills two of four places and comes up half the time.
    shot.zid = msts[static_cast<std::size_t>(battle.Random().Range(0, static_cast<int>(msts.size())))];
    engine::Transform* layer = BattleRoot::Current().Layer(BaseBullet::kFlyLayer);
    // The start is converted to the fly layer's local space, while the landing point in the shot
    // stays in world space.
    const engine::Vector3 local = layer ? layer->InverseTransformPoint(start) : start;
    BaseBullet::Fire<SummonBullet>(this, data->Prefab.str(), {local.x, local.y}, shot,
                                   len > 1e-5f ? d / len : engine::Vector2{0, 1});
    // A raw pointer, dropped here because the thrower may be destroyed before the next round.
    unit = nullptr;
}

void SummonBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    // Runs first because the code below reads bulletData and the transform, and then sets the
    // curve itself.
    ShowOnArc(s, data, dir, key);
    // The thrower's arc without a lead, at 4 world units per second.
    const engine::Vector3 local = transform()->localPosition(), world = transform()->position();
    const engine::Transform* parent = transform()->parent();
    const engine::Vector3 origin = parent ? parent->position() : engine::Vector3{};
    const engine::Vector3 aim{bulletData.targetPos.x, bulletData.targetPos.y, 0};
    const BulletArc arc = BulletArc::Aim({local.x, local.y}, world, aim, std::nullopt, 0, {origin.x, origin.y});
    bezierStart = arc.start;
    bezierControl1 = arc.control1;
    bezierControl2 = arc.control2;
    bezierEnd = arc.end;
    bezierDt = 0;
    // Straight distance divided by 4: a throw over 6 units takes 1.5 seconds. The arc is longer
    // than that line, so the speed along it is somewhat higher.
    bezierTime = engine::Vector2::Distance({world.x, world.y}, bulletData.targetPos) * 0.25f;
}

void SummonBullet::OnBezierEnd() {
    const engine::Vector3 at = transform()->position();
    // Position and shot are copied before the base class ends the flight, so the summon doesn't
    // depend on what that call leaves behind.
    const BulletData shot = bulletData;
    BaseBullet::OnBezierEnd();
    engine::Log::Info("summon: " + shot.zid + " lands");
    if (ZombieController* units = battle.Units()) units->SummonZombie(shot.zid, at.x, at.y, shot.Cfg);
    Remove();
}
