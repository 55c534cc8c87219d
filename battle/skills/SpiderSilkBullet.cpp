/*
 * Plays a strike as three chained tweens on one child transform. ReadTemplate gives that child a
 * trigger box, Show aims it from boss to target and starts Step, and each tween's completion calls
 * Step with the next phase until the line is removed. Since the box hangs on the scaled and
 * rotated child, the struck area follows the picture without code of its own.
 */
#include "battle/skills/SpiderSilkBullet.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/rules/ZombieController.h"
#include "battle/skills/Boss7SpiderSilk.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

void SpiderSilkBullet::ReadTemplate(const nlohmann::json& row) {
    moveAngle = row.value("moveAngle", moveAngle);
    engine::GameObject* line = gameObject()->FindChild("sprite");
    if (!line) return;
    transLine = engine::Handle<engine::Transform>(line->transform());
    // The line strikes along its length: a unit-long box from the boss out along its local y,
    // stretched with the line's y scale.
    auto* box = line->AddComponent<engine::BoxCollider2D>();
    box->SetSize({row.value("lineWidth", 0.2f), 1});
    // Half a unit up puts the box's near end on the pivot: it covers local y 0 to 1, and at a y
    // scale of 5 it covers 0 to 5.
    box->SetOffset({0, 0.5f});
    box->SetIsTrigger(true);
    collide = engine::Handle<engine::Collider2D>(box);
}

void SpiderSilkBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    engine::Log::Info("SpiderSilkBullet: show");
    BaseBullet::Show(s, data, dir, key);
    updateHit = true;
    ZombieObject* boss = skill_field::OwnerUnit(*s);
    ZombieController* units = battle.Units();
    ZombieObject* target = units ? units->FindMinion(data.targetId) : nullptr;
    const engine::Vector3 from = boss ? boss->GetPos() : transform()->position();
    // With no target the two points coincide, and the angle below stays 0.
    const engine::Vector3 to = target ? target->GetPos() : from;
    engine::Transform* line = transLine.Get();
    if (!line) return;
    const float dx = from.x - to.x, dy = from.y - to.y, d2 = dx * dx + dy * dy;
    float angle = 0;
    if (d2 >= 1e-10f) {
        // For a boss at (0, 10) and a target at (3, 6), a is asin(3 / 5) = 36.87, and the target
        // lying to the right gives 216.87. Local y then points along (0.6, -0.8), straight at the
        // target.
        const float a = std::asin(std::fabs(dx) / std::sqrt(d2)) * 57.29577951308232f;
        angle = from.x < to.x ? 180 + a : 180 - a;
    }
    line->SetLocalEulerZ(angle);
    // Zero length at the start, so phase 0 grows the line out of the boss.
    line->SetLocalScale({1, 0, 1});
    const float range = boss ? boss->GetAtkRange() : 0.0f;
    // A boss left of x = 0 adds the sweep angle and any other subtracts it, so a line hanging down
    // swings toward the middle of the field.
    Step(0, range, angle + (from.x < 0 ? moveAngle : -moveAngle));
}

void SpiderSilkBullet::Step(int phase, float range, float angle) {
    engine::Transform* line = transLine.Get();
    if (!line || removed) return;
    engine::Handle<SpiderSilkBullet> self(this);
    // The callback outlives this call, so it copies its values and reaches the bullet through a
    // handle; a bullet that is gone ends the chain.
    auto next = [self, phase, range, angle] {
        if (SpiderSilkBullet* b = self.Get()) b->Step(phase + 1, range, angle);
    };
    switch (phase) {
        case 0: tweener = engine::Tweens::ScaleY(line, range, 1).OnComplete(next); break;
        case 1: tweener = engine::Tweens::LocalRotateZ(line, angle, 1).OnComplete(next); break;
        case 2: tweener = engine::Tweens::ScaleY(line, 0, 1).OnComplete(next); break;
        default:
            engine::Log::Info("SpiderSilkBullet: drawn back");
            // Cleared first, so that Remove doesn't kill the tween whose completion is still
            // running.
            tweener = {};
            Remove();
    }
}

void SpiderSilkBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    if (ZombieController* units = battle.Units())
        units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
}

void SpiderSilkBullet::Remove() {
    BaseBullet::Remove();
    // A line removed halfway still has a tween on its child, which would go on scaling or turning
    // it.
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = {};
}
