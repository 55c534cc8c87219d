/*
 * Plays one bolt from a single clock: Show resets the state, and Refresh then moves the ends,
 * grows the front sprite, calls OnHit once at full length and shrinks the back sprite. Each
 * refresh looks the target up again, and losing either end removes the bolt at once, before or
 * after the strike.
 */
#include "battle/skills/LightningBullet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void LightningBullet::ReadTemplate(const nlohmann::json& row) { parts.Build(gameObject(), row); }

void LightningBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    unit = SkillOwner::PropOrLiving(battle, data.originId);
    SetActive(parts.line1Go, false);
    SetActive(parts.lineGo, true);
    BeamParts::Stretch(parts.line.Get(), {1, 0});
    time = 0;
    lineMove = isBezier = updateHit = false;
    // The object can be shown again for another bolt, so the strike flag and the clock must start
    // fresh; a flag left set would make the next bolt harmless.
    hitedLogic = false;
    gameObject()->SetActive(true);
    Refresh();
    bomb = data.bomb;
}

void LightningBullet::Update() {
    Step();
    // Step may remove the bolt, and a removed one must not be positioned or strike.
    if (!removed) Refresh();
}

void LightningBullet::Refresh() {
    ZombieController* units = battle.Units();
    Unit* from = unit.unit();
    ZombieObject* target = units ? units->FindMinion(bulletData.targetId) : nullptr;
    if (!from || !target) {
        Remove();
        return;
    }
    time += engine::Time::deltaTime();
    start = from->GetUnitType() == UnitType::Prop ? from->GetBulletStartPos() : from->GetCenterPos();
    end = target->GetCenterPos();
    transform()->SetLocalPosition({start.x, start.y, 0});
    // s is 1 at 0.25 s and 2 at 0.5 s: below 1 the bolt grows, from 1 to 2 it retracts.
    const float s = time * 4;
    const float e = parts.Aim(start, end);
    engine::SpriteRenderer* grow = parts.line.Get();
    // The front sprite is not stretched again after growth ends, so its size then serves as the
    // fixed starting size of the retraction.
    const engine::Vector2 grown = grow ? grow->size : engine::Vector2{1, e};
    if (s < 1) {
        SetActive(parts.lineGo, true);
        SetActive(parts.line1Go, false);
        BeamParts::Stretch(grow, BeamParts::Toward(grown, {1, e}, s));
        return;
    }
    if (!hitedLogic) {
        // Set before the strike so that it cannot repeat. The strike itself may remove the bolt,
        // hence the check after it.
        hitedLogic = true;
        OnHit();
        if (removed) return;
    }
    if (engine::GameObject* back = parts.line1Go.Get()) {
        back->SetActive(true);
        // The back sprite is anchored at the target's end of the beam, so shortening it draws the
        // bolt toward the target.
        back->transform()->SetLocalPosition({0, e, 0});
    }
    SetActive(parts.lineGo, false);
    BeamParts::Stretch(parts.line1.Get(), BeamParts::Toward(grown, {1, 0}, std::clamp(s - 1, 0.0f, 1.0f)), true);
}

void LightningBullet::OnHit() {
    PlayBombSound();
    ZombieController* units = battle.Units();
    ZombieObject* target = units ? units->FindMinion(bulletData.targetId) : nullptr;
    BaseSkill* s = skill.Get();
    if (!target || !s || !s->data) return;
    const int32_t n = target->GetDebuffCount();
    const engine::Vector3 at = transform()->position(), to = target->GetPos();
    bulletData.movedir = {to.x - at.x, to.y - at.y};
    // The debuff bonus is capped before it is added: with Param3 0.1 and Param4 0.5, three debuffs
    // give 1.3 and eight give 1.5.
    const float ratio = 1 + std::min(s->data->Param3 * static_cast<float>(n), s->data->Param4);
    units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, ratio);
    // The blast uses the end point stored by Refresh, so it needs nothing from the target, which
    // the strike may have killed.
    if (bomb) Bomb(end, s);
}
