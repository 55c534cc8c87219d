/*
 * Gives a default skill trigger a chance to send out a series of tornadoes, and flies each one
 * until its time runs out. The skill only schedules launches; Launch reads the prop and its target
 * at the moment of firing, so each tornado in a series has its own aim. The bullet then moves
 * along moveDir, which Update mirrors at obstacles, and passes its hits to the damage rules.
 */
#include "battle/skills/LongJuanFengSkill.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/PhysicsLayers.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void LongJuanFengSkill::OnDefaultSkillTrigger() {
    BaseSkill::OnDefaultSkillTrigger();
    // One draw decides for the whole series: either all n tornadoes are scheduled or none.
    if (!data || battle.Random().Value() >= data->RunRatio) return;
    const int32_t n = data->GetBulletNum(false);
    for (int32_t i = 0; i < n; ++i) AddBullet(i);
}

void LongJuanFengSkill::AddBullet(int32_t i) {
    if (!data) return;
    // The skill may be gone when the delay ends, so the callback holds a reference that can come
    // back null instead of a bare this. With FireInterval 0.2, index 2 launches after 0.4 s.
    SkillRef self(this);
    engine::Tweens::Delay(data->FireInterval * static_cast<float>(i), [self, i] {
        if (auto* skill = static_cast<LongJuanFengSkill*>(self.Get())) skill->Launch(i);
    });
}

void LongJuanFengSkill::Launch(int32_t i) {
    GameController* board = BattleRoot::Current().boardController;
    ZombieController* units = battle.Units();
    PropObject* prop = board ? board->GetProp(originId) : nullptr;
    if (!prop || !units || !data) return;
    // Attack, start point and target are read per launch, so a prop that was removed or lost its
    // target during the delay launches nothing for this index.
    atkF = prop->GetAtk();
    const engine::Vector3 start = prop->GetBulletStartPos();
    startPos = {start.x, start.y};
    targetId = prop->GetTargetId({});
    ZombieObject* target = targetId > 0 ? units->FindMinion(targetId) : nullptr;
    if (!target) return;  // no target at this moment: no tornado for this index
    const engine::Vector3 c = target->GetCenterPos();
    targetPos = {c.x, c.y};
    const engine::Vector2 d = targetPos - startPos;
    const float len = d.Magnitude();
    // A target almost on top of the start has no usable direction; dividing by that length would
    // blow up, so the shot goes straight up instead.
    const engine::Vector2 aim = len > 1e-5f ? d / len : engine::Vector2{0, 1};
    BulletData shot = BaseBullet::ShotOf(*this, targetId, targetPos, atkF);
    engine::Transform* layer = BattleRoot::Current().Layer(BaseBullet::kFlyLayer);
    // The bullet is placed in the fly layer's local space, while the aim above is taken from world
    // positions; the start must be converted only after the direction is known.
    const engine::Vector3 local = layer ? layer->InverseTransformPoint(start) : start;
    BaseBullet::Fire<LongJuanFengBullet>(this, data->Prefab.str(), {local.x, local.y}, shot,
                                         shot_rules::FanDirection(aim, i, data->DirDelta));
}

void LongJuanFengBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    loopAudio = true;
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    // Set after the base Show, so these flight settings stand whatever it chose.
    isBezier = false;
    updateAngle = false;
    lineMove = true;
    targetMove = false;
    updateHit = true;
    time = 0;
}

void LongJuanFengBullet::Update() {
    Step();
    if (removed) return;
    BaseSkill* s = skill.Get();
    time += engine::Time::deltaTime();
    // The tornado also ends when its skill or the row is gone, since its lifetime is read from
    // there.
    if (!s || !s->data || time >= s->data->Time) {
        Remove();
        return;
    }
    // Turn before touching an obstacle ahead: within the tornado's own size of it.
    const engine::Vector3 p = transform()->position();
    // Looks up to 20 units ahead along the current direction and sees only the OB layer, so units
    // don't turn the tornado.
    const engine::RaycastHit2DResult hit =
        engine::Physics2D::Raycast({p.x, p.y}, moveDir, 20, engine::LayerMask::GetMask({"OB"}));
    engine::Collider2D* c = collide.Get();
    if (!hit || !c) return;
    const engine::Vector2 size = c->bounds().size;
    // The turning distance is the diagonal of the collider's bounds: a 3 by 4 box turns at 5
    // units. The direction is mirrored about the surface, so (0.6, 0.8) against a normal of (0,
    // −1) becomes (0.6, −0.8), with its length kept. The next ray follows the new direction, so
    // the same flat surface does not flip it back.
    if (engine::Vector2::Distance({p.x, p.y}, hit.point) <= size.Magnitude())
        moveDir = moveDir - hit.normal * (2 * (moveDir.x * hit.normal.x + moveDir.y * hit.normal.y));
}

void LongJuanFengBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    ZombieController* units = battle.Units();
    if (!units || !target) return;
    const engine::Vector3 here = WorldPosition(), there = target->GetPos();
    // Points from the target to the tornado, the reverse of the lightning bolt's direction, and
    // must be set before the attack call that receives bulletData.
    bulletData.movedir = {here.x - there.x, here.y - there.y};
    units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
}
