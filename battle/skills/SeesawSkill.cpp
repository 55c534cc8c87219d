/*
 * Lobs stones from a prop or a unit and steers each one through its bounces. StartFire fixes
 * attack, target and aim, and a later animation event leads through FireRound to AddBullet, which
 * fires the stones from those stored values. Each SeesawBullet first flies a Bezier arc set up in
 * Show; OnBezierEnd then turns it to straight movement, and OnMoveEnd chooses the next leg or
 * removes it. The list ids, kept for the whole flight, tells Next whom to pass over.
 */
#include "battle/skills/SeesawSkill.h"

#include <algorithm>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/Map.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/ShotRules.h"
#include "battle/skills/SkillField.h"
#include "battle/units/ZombieObject.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "engine/Transform.h"

namespace {

using skill_field::Registered;

PropObject* PropOf(int32_t id) {
    GameController* board = BattleRoot::Current().boardController;
    return board ? board->GetProp(id) : nullptr;
}

// Directions shorter than 1e-5 become the zero vector, so two equal points cause no division by
// zero.
engine::Vector2 Unit2(engine::Vector2 d) {
    const float len = d.Magnitude();
    return len > 1e-5f ? d / len : engine::Vector2{};
}

}  // namespace

void SeesawSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                       const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
}

void SeesawSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void SeesawSkill::AnimEvent(const std::string& name) {
    BaseSkill::AnimEvent(name);
    // The event's name is not tested: each event that arrives here fires a round.
    FireRound();
}

bool SeesawSkill::OwnerPresent() const {
    if (unitType == UnitType::Prop) return PropOf(originId) != nullptr;
    const ZombieObject* u = Registered(battle, originId);
    return u && !u->IsDead();
}

// Reads everything from the owner first and calls the base last, so the stored values are ready
// before the base starts firing. A missing owner or target leaves through EndFire without reaching
// that call.
void SeesawSkill::StartFire() {
    if (data && !data->AtkSound.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), false, false);
    engine::Vector3 start, aim;
    if (unitType == UnitType::Prop) {
        PropObject* prop = PropOf(originId);
        if (!prop) return EndFire();
        atkF = prop->GetAtk();
        start = prop->GetBulletStartPos();
        targetId = prop->GetTargetId({});
        // Only a positive id has to be registered; with 0 or less the shot goes on to the owner's
        // target position.
        if (targetId > 0 && !Registered(battle, targetId)) return EndFire();
        aim = prop->GetTargetPos();
    } else {
        ZombieObject* unit = Registered(battle, originId);
        if (!unit) return EndFire();
        atkF = unit->GetAtk();
        start = unit->GetBulletStartPos();
        targetId = unit->GetTargetId({});
        if (targetId > 0 && !Registered(battle, targetId)) return EndFire();
        aim = unit->GetTargetPos();
    }
    startPos = {start.x, start.y};
    targetPos = {aim.x, aim.y};
    BaseSkill::StartFire();
}

void SeesawSkill::FireRound() {
    BaseSkill::FireRound();
    // The owner may have gone between StartFire and the animation event.
    if (!OwnerPresent()) return EndFire();
    AddBullet();
}

std::vector<BaseBullet*> SeesawSkill::AddBullet() {
    std::vector<BaseBullet*> out;
    if (!data) return out;
    const engine::Vector2 aim = Unit2(targetPos - startPos);
    engine::Transform* layer = BattleRoot::Current().Layer(BaseBullet::kFlyLayer);
    // startPos is a world position, while Fire is given one in the layer's own space.
    const engine::Vector3 local = layer ? layer->InverseTransformPoint({startPos.x, startPos.y, 0})
                                        : engine::Vector3{startPos.x, startPos.y, 0};
    const int32_t n = data->GetBulletNum(combo);
    for (int32_t i = 0; i < n; ++i) {
        BulletData shot = BaseBullet::ShotOf(*this, targetId, targetPos, atkF);
        if (BaseBullet* b = BaseBullet::Fire<SeesawBullet>(this, data->Prefab.str(), {local.x, local.y}, shot,
                                                          shot_rules::FanDirection(aim, i, data->DirDelta)))
            out.push_back(b);
    }
    return out;
}

void SeesawBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    ShowOnArc(s, data, dir, key);
    moveEnd = false;
    // The stone may come from a pool, so the list of its last flight must not shut out enemies in
    // this one.
    ids.clear();
    // Kept apart because OnMoveEnd overwrites originId with the unit reached, while Next still
    // needs the prop for its ranges.
    propId = bulletData.originId;
    const engine::Vector3 local = transform()->localPosition(), world = transform()->position();
    bezierStart = {local.x, local.y};
    const engine::Vector2 T = bulletData.targetPos;
    // Flight time is world distance over speed: 5 units at a speed of 10 take 0.5.
    bezierTime = engine::Vector2::Distance({world.x, world.y}, T) / Constants::FOOD_FLY_SPEED;
    engine::Vector3 landing{T.x, T.y, 0};
    if (ZombieObject* u = Registered(battle, bulletData.targetId)) {
        // Lead the target along its way at its agent's speed over the flight.
        const NavigationAgent* agent = u->agent.Get();
        const engine::Vector3 p = u->transform()->position();
        engine::Vector3 v = agent ? agent->target - p : engine::Vector3{};
        const float len = v.Magnitude();
        v = len < 1e-5f ? engine::Vector3{} : v / len;
        // A flight of 0.5 and an agent speed of 2 move the landing point 1 unit along the target's
        // way. Without an agent, or with one already at its goal, it stays at T.
        const float lead = bezierTime * (agent ? agent->speed : 0);
        landing = {T.x + v.x * lead, T.y + v.y * lead, v.z * lead};
        // Keeps the lead from carrying the landing past the wall: with the desk at y -3, a landing
        // at -4 is raised to -2.3.
        if (Map* map = BattleRoot::Current().map.Get())
            if (engine::Transform* desk = map->deskYTrans.Get()) landing.y = std::max(landing.y, desk->position().y + 0.7f);
    }
    const engine::Transform* parent = transform()->parent();
    // The curve is built in the parent's space, like bezierStart, so the world landing point is
    // converted too.
    const engine::Vector3 end = parent ? parent->InverseTransformPoint(landing) : landing;
    bezierEnd = {end.x, end.y};
    bezierDt = 0;
    // From (0, 0) to (4, 2) the control points are (0, 2) and (2, 3): the first pulls the stone
    // straight up, the second lifts the curve before it comes down on the target.
    bezierControl1 = {bezierStart.x, bezierEnd.y};
    bezierControl2 = {(bezierStart.x + bezierEnd.x) / 2, bezierStart.y + 1.5f * (bezierEnd.y - bezierStart.y)};
}

// Reads the ranges from the prop at each bounce. Once the prop is off the board there is no next
// enemy, and OnMoveEnd then removes the stone.
ZombieObject* SeesawBullet::Next(ZombieObject& from) {
    ZombieController* units = battle.Units();
    PropObject* prop = PropOf(propId);
    BaseSkill* s = skill.Get();
    if (!units || !prop || !s || !s->data) return nullptr;
    return units->FindTarget(from, s->data->AtkType, static_cast<int32_t>(CampType::Player), prop->GetMinAtkRange(),
                             prop->GetAtkRange(), prop->GetSeekRange(), std::nullopt, &ids);
}

void SeesawBullet::HeadFor(ZombieObject& next) {
    bulletData.targetId = next.id();
    const engine::Vector3 p = next.GetPos();
    bulletData.targetPos = {p.x, p.y};
    // Measured from bulletData.startPos, so callers must first set that to the stone's present
    // place.
    moveDir = Unit2(bulletData.targetPos - bulletData.startPos);
}

void SeesawBullet::OnBezierEnd() {
    PlayBombSound();
    // Added before the search, or Next could return the very enemy the stone was thrown at.
    ids.push_back(bulletData.targetId);
    const engine::Vector3 here = transform()->position();
    bulletData.startPos = {here.x, here.y};
    ZombieObject* u = Registered(battle, bulletData.targetId);
    ZombieObject* next = u && !u->IsDead() ? Next(*u) : nullptr;
    // With no other enemy near, the stone rolls into the one it was thrown at: a stone that only
    // ever struck on a bounce left a lone enemy at the wall unharmed, and its wave never ended.
    if (!next && u && !u->IsDead()) next = u;
    if (!next) return Remove();
    HeadFor(*next);
    // The arc is over: from here the stone moves straight at its target, with its hit checks on.
    targetMove = true;
    isBezier = false;
    updateHit = true;
    updateAngle = true;
}

void SeesawBullet::OnMoveEnd() {
    BaseBullet::OnMoveEnd();
    hited.clear();  // units can be struck again on the next bounce
    ids.push_back(bulletData.targetId);
    const engine::Vector3 here = transform()->position();
    bulletData.startPos = {here.x, here.y};
    ZombieObject* u = Registered(battle, bulletData.targetId);
    // From here on the strikes are made in the name of the unit just reached.
    bulletData.originId = bulletData.targetId;
    ZombieObject* next = u && !u->IsDead() ? Next(*u) : nullptr;
    if (!next) return Remove();
    HeadFor(*next);
    // The first arrival finds moveEnd false, sets it and flies a second leg; the second arrival
    // ends the flight here even though another enemy was found.
    if (moveEnd) return Remove();
    moveEnd = true;
}

void SeesawBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    ZombieController* units = battle.Units();
    if (!units || !target) return;
    const engine::Vector3 there = target->GetPos(), here = WorldPosition();
    // The direction runs from the stone to the struck unit at the moment of contact, not along the
    // flight.
    bulletData.movedir = {there.x - here.x, there.y - here.y};
    units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
}
