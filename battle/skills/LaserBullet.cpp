/*
 * Draws a beam between its owner and one target instead of flying. Show binds the owner and
 * restarts the clock, and Update redraws the beam from where both ends stand now, until its time
 * is up or one end is lost. OnHit finds the target by id, so no collision is involved in choosing
 * whom to strike.
 */
#include "battle/skills/LaserBullet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void LaserBullet::ReadTemplate(const nlohmann::json& row) {
    parts.Build(gameObject(), row);
    if (engine::GameObject* r = parts.root.Get())
        fly = engine::Handle<engine::GameObject>(engine::GameObject::Create("fly", r));
}

void LaserBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    unit = SkillOwner::PropOrLiving(battle, data.originId);
    if (engine::GameObject* f = fly.Get()) {
        engine::Vector3 scale = f->transform()->localScale();
        scale.x = Side() ? lineSplit1ScaleX : line1ScaleX;
        f->transform()->SetLocalScale(scale);
    }
    // Must precede Refresh, which adds the frame's time to it.
    time = 0;
    lineMove = isBezier = updateHit = false;
    Refresh();
    bomb = data.bomb;
}

void LaserBullet::Update() {
    Step();
    // Step may have removed the bullet, which must then not be drawn again.
    if (removed) return;
    if (time >= bulletData.time) {
        OnRemove();
        return;
    }
    Refresh();
}

void LaserBullet::Refresh() {
    ZombieController* units = battle.Units();
    Unit* from = unit.unit();
    ZombieObject* target = units ? units->FindMinion(bulletData.targetId) : nullptr;
    // A dead or missing owner ends the beam at once, and so does a target no longer in the
    // registry.
    if (!from || from->DeadState() || !target) {
        OnRemove();
        return;
    }
    time += engine::Time::deltaTime();
    // Read every frame, so the beam follows both ends as they move.
    start = from->GetUnitType() == UnitType::Prop ? from->GetBulletStartPos() : from->GetCenterPos();
    end = target->GetCenterPos();
    transform()->SetLocalPosition({start.x, start.y, 0});
    if (engine::GameObject* holder = parts.lineGo.Get()) holder->SetActive(true);
    // Reaches 1 after an eighth of a second, so the beam grows out quickly: at 0.05 s it is 0.4.
    const float t = std::clamp(time * 8, 0.0f, 1.0f);
    const float d = parts.Aim(start, end);
    const engine::Vector2 core = Side() ? lineSplitSize : lineSize;
    const engine::Vector2 glow = Side() ? lineSplit1Size : line1Size;
    if (engine::SpriteRenderer* l = parts.line.Get()) BeamParts::Stretch(l, BeamParts::Toward(l->size, {core.x, d}, t));
    if (engine::SpriteRenderer* l = parts.line1.Get())
        BeamParts::Stretch(l, BeamParts::Toward(l->size, {glow.x, d}, t));
}

void LaserBullet::OnHit() {
    PlayBombSound();
    ZombieController* units = battle.Units();
    ZombieObject* target = units ? units->FindMinion(bulletData.targetId) : nullptr;
    BaseSkill* s = skill.Get();
    // The sound has already played by now, even when there is no one left to strike.
    if (!target || !s) return;
    const engine::Vector3 at = transform()->position(), to = target->GetPos();
    bulletData.movedir = {at.x - to.x, at.y - to.y};
    units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
    // The blast goes off where the last Refresh put the beam's end.
    if (bomb) Bomb(end, s);
}
