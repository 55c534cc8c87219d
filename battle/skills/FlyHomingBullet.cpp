/*
 * Show binds the bullet to one unit and turns it off the direct line; Update then steers by a
 * limited angle each frame until the bullet arrives. From the next frame on, Step takes over from
 * the steering. The bullet never picks a new target: losing the bound one removes it.
 */
#include "battle/skills/FlyHomingBullet.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/HitNum.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void FlyHomingBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    arrived = false;
    updateHit = true;
    ZombieController* units = battle.Units();
    ZombieObject* t = units ? units->FindMinion(bulletData.targetId) : nullptr;
    // If the unit is already gone, the handle stays empty and the next Update removes the bullet.
    target = engine::Handle<ZombieObject>(t);
    curRotateSpeed = 60;
    // The size of the offset and its side are rolled separately. With a target straight up (angle
    // 0) and r = 40, the bullet leaves at 40 or -40 degrees.
    const float r = battle.Random().Range(15.0f, 60.0f);
    const float o = battle.Random().Value() > 0.5f ? r : -r;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 there = t ? t->GetCenterPos() : here;
    curAngle = shot_rules::AngleFromUp({there.x - here.x, there.y - here.y}) + o;
    transform()->SetLocalEulerZ(curAngle);
}

void FlyHomingBullet::Update() {
    if (removed) return;
    ZombieObject* t = target.Get();
    if (!t || t->IsDead()) {
        arrived = true;
        Remove();
        return;
    }
    if (arrived) {
        Step();
        return;
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform* me = transform();
    const engine::Vector3 here = me->position(), there = t->GetCenterPos();
    const engine::Vector2 v{there.x - here.x, there.y - here.y};
    const float dist = v.Magnitude();
    const float desired = dist <= 1e-5f ? 0.0f : shot_rules::AngleFromUp(v);
    const float x = desired - curAngle;
    // Brings the difference into 0 to 360, and the next line into -180 to 180, so the bullet turns
    // the shorter way. From 350 to a desired 0, x is -350 and delta becomes 10; an x of 270
    // becomes -90.
    float delta = std::clamp(x - 360.0f * std::floor(x / 360.0f), 0.0f, 360.0f);
    if (delta > 180) delta -= 360;
    // Never turns past the desired angle. At 60 degrees per second and a frame of 0.02 s the turn
    // is at most 1.2 degrees.
    const float turn = std::min(std::fabs(delta), curRotateSpeed * dt);
    curAngle += delta > 0 ? turn : delta < 0 ? -turn : 0.0f;
    const engine::Vector2 heading = shot_rules::FromUp(curAngle);
    const float step = Speed() * dt;
    me->SetLocalEulerZ(curAngle);
    if (dist < 0.1f) {
        me->SetPosition({here.x + heading.x * step, here.y + heading.y * step, here.z});
        arrived = true;
        return;
    }
    // A fast shot can pass its target between two frames: it arrives where its path came
    // nearest, so its collider still reaches the target.
    const float along = std::clamp(v.x * heading.x + v.y * heading.y, 0.0f, step);
    // The clamp keeps this point on the frame's path: a target behind gives 0, one beyond the step
    // gives the full step. With 0.5 to go along the heading and a step of 0.8, the bullet is
    // measured at 0.5.
    const engine::Vector2 nearest{here.x + heading.x * along, here.y + heading.y * along};
    if ((engine::Vector2{there.x - nearest.x, there.y - nearest.y}).Magnitude() < 0.1f) {
        me->SetPosition({nearest.x, nearest.y, here.z});
        arrived = true;
        return;
    }
    me->SetPosition({here.x + heading.x * step, here.y + heading.y * step, here.z});
    // Grows from 60 at distance 2 to about 218 at distance 1 and 360 at 0.1. Farther than 2 it
    // falls below 60 and changes nothing.
    const float s = (2 - dist) * 157.89474f + 60;
    if (s > curRotateSpeed) curRotateSpeed = std::max(s, 60.0f);
    // The growth above is tuned for slow shots; a fast one would orbit its target for ever.
    // Its turning circles are kept within half the distance left, so the target never lies
    // inside one and the shot always closes in.
    const float closing = 2 * Speed() / dist * 57.29578f;
    // 57.29578 turns radians into degrees. At speed 10 and distance 5 the rate is 4 radians (about
    // 229 degrees) per second, a turning radius of 2.5. The division holds because distances under
    // 0.1 have returned above.
    if (closing > curRotateSpeed) curRotateSpeed = closing;
}

void FlyHomingBullet::OnHit(float atkF, ZombieObject* hit, BaseSkill* s) {
    BaseBullet::OnHit(atkF, hit, s);
    ZombieController* units = battle.Units();
    if (!units || !hit) return;
    // The damage goes to the unit passed in, not to the one held in the target handle.
    units->BulletAttackMinion(bulletData, hit, s, bulletData.comboNum, -1, 1);
    const engine::Vector3 c = hit->GetCenterPos();
    if (engine::GameObject* effect = Take(kHitEffect, kHitLayer, {})) {
        effect->transform()->SetPosition(c);
        DelayRelease::On(effect, kHitEffect, 0);
    }
}
