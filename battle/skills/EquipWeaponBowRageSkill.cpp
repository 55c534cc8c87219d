/*
 * Fires fans of arrows for an owner that is either a board prop or a unit. StartFire fixes the
 * attack, start point and target point once, and each animation event then fires a round from
 * those values, so a target that moves between rounds does not change the aim. A round whose owner
 * is gone ends the firing instead.
 */
#include "battle/skills/EquipWeaponBowRageSkill.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/skills/AwaitedShots.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/MeleeArea.h"
#include "battle/skills/ShotPools.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

PropObject* OwnerProp(int32_t id) {
    GameController* board = BattleRoot::Current().boardController;
    return board ? board->GetProp(id) : nullptr;
}

}  // namespace

void EquipWeaponBowRageSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_,
                                   CampType camp, const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    // Set after the base Init, so it overrides whatever that leaves in Melee.
    Melee = false;
}

void EquipWeaponBowRageSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    rageNum = 0;
    StartFire();
}

void EquipWeaponBowRageSkill::StartFire() {
    if (auto* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), false, false);
    // Generic because props and units share no type here, only the getters used. If the target's
    // unit is not found, the owner's own target position is aimed at.
    auto aim = [this](auto& owner) {
        atkF = owner.GetAtk();
        startPos = owner.GetBulletStartPos();
        targetId = owner.GetTargetId({});
        ZombieObject* target = melee_area::LivingUnit(battle, targetId);
        targetPos = target ? target->GetCenterPos() : owner.GetTargetPos();
    };
    if (unitType == UnitType::Prop) {
        if (PropObject* prop = OwnerProp(originId)) aim(*prop);
    } else if (unitType == UnitType::Minion) {
        if (ZombieObject* unit = melee_area::LivingUnit(battle, originId)) aim(*unit);
    }
    BaseSkill::StartFire();
}

// Asks the same lookup that StartFire used for the aim, by the owner's type.
bool EquipWeaponBowRageSkill::OwnerExists() const {
    return unitType == UnitType::Prop ? OwnerProp(originId) != nullptr
                                      : melee_area::LivingUnit(battle, originId) != nullptr;
}

void EquipWeaponBowRageSkill::FireRound() {
    roundAtkNum = 0;
    if (OwnerExists())
        AddBullet();
    else
        EndFire();
}

std::vector<BaseBullet*> EquipWeaponBowRageSkill::AddBullet() {
    std::vector<BaseBullet*> made;
    const float dx = targetPos.x - startPos.x, dy = targetPos.y - startPos.y, len = std::hypot(dx, dy);
    // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8). When start and target
    // coincide the direction is zero, which avoids a division by zero.
    const engine::Vector2 d = len > 1e-6f ? engine::Vector2{dx / len, dy / len} : engine::Vector2{0, 0};
    // Drawn once per round, so the arrows of one fan share their property and prefab.
    const SkillPropertyType p = data->TriggerPropertyType(battle.Random());
    const std::string key = data->GetPropertyBulletPrefab(p);
    const int32_t n = data->GetBulletNum(combo);
    for (int32_t i = 0; i < n; ++i) {
        engine::GameObject* go = shot_pools::Take(key, BattleRoot::Current().Layer(1));
        if (!go) continue;
        // A pooled arrow can keep the scale of its last use, so it is set anew.
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({startPos.x, startPos.y, 0});
        BulletData shot = awaited_shots::Record(*this);
        shot.targetId = targetId;
        shot.targetPos = {targetPos.x, targetPos.y};
        shot.propertyType = p;
        shot.atkF = atkF;
        const engine::Vector2 dir = shot_rules::FanDirection(d, i, data->DirDelta);
        shot.movedir = dir;
        // An arrow that did not fly is left out, so the result may hold fewer than n.
        if (awaited_shots::Fly(awaited_shots::arrow, go, *this, shot, dir, key))
            if (auto* arrow = go->GetComponent<BaseBullet>()) made.push_back(arrow);
    }
    return made;
}

// The event's name is not looked at: each event fires one round.
void EquipWeaponBowRageSkill::AnimEvent(const std::string&) { FireRound(); }
