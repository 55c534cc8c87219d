/*
 * Makes one strike each time the attack animation raises "atk": OnTrigger starts the firing,
 * AnimEvent passes the event to FireRound, and FireRound plays the sound and picks Aoe or Single
 * by the row's Aoe value. Both look the owner up again by originId, since it may have gone since
 * the trigger. A target id of 0 or less turns either strike into StrikeWall.
 */
#include "battle/skills/MeleeSkill.h"

#include <cmath>

#include "battle/rules/ZombieController.h"
#include "battle/skills/AreaHits.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/Physics2D.h"

namespace {

engine::Vector2 Toward(engine::Vector3 from, engine::Vector3 to) { return {to.x - from.x, to.y - from.y}; }

}  // namespace

void MeleeSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                      const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    // Must follow the base Init: "atk" is a fallback for when that leaves anim empty.
    if (anim.empty()) anim = "atk";
    Melee = true;
}

void MeleeSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void MeleeSkill::AnimEvent(const std::string& name) {
    if (battle.Units() && name == "atk") FireRound();
}

void MeleeSkill::FireRound() {
    BaseSkill::FireRound();
    if (data && !data->AtkSound.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), false, false);
    if (data && data->Aoe != 0)
        Aoe();
    else
        Single();
}

void MeleeSkill::StrikeWall(ZombieObject& owner) {
    // Units of other camps without a target end here and strike nothing.
    if (campType != CampType::Enemy || !data) return;
    if (ZombieController* units = battle.Units())
        units->AttackPlayer(*data, owner.GetAtk(), &owner, AtkType::Melee, owner.GetPos(),
                            owner.Data() ? owner.Data()->lm1 : nullptr);
}

void MeleeSkill::Single() {
    ZombieController* units = battle.Units();
    ZombieObject* owner = units ? units->FindMinion(originId) : nullptr;
    if (!owner) return;
    if (owner->TargetId() <= 0) {
        StrikeWall(*owner);
        return;
    }
    ZombieObject* target = units->FindMinion(owner->TargetId());
    if (!target) return;
    // Calls the controller directly, not the skill's own Attack as Aoe does, which keeps this
    // strike out of the round's count.
    units->Attack(owner->id(), UnitType::Minion, owner->minionType(), target, this, comboNum, -1, owner->GetAtk(),
                  Toward(owner->GetPos(), target->GetPos()), SkillPropertyType::None);
}

void MeleeSkill::Aoe() {
    ZombieController* units = battle.Units();
    ZombieObject* owner = units ? units->FindMinion(originId) : nullptr;
    engine::Collider2D* shape = owner ? owner->MeleeAoeCollider.Get() : nullptr;
    if (!shape) return;
    if (owner->TargetId() <= 0) {
        StrikeWall(*owner);
        return;
    }
    const float range = data ? data->BombRange : 1;
    engine::GameObject* area = shape->gameObject();
    // The shape has to be sized and switched on before the query. The hits are collected in a
    // vector first, so it can be off again before any damage is dealt.
    area->transform()->SetLocalScale({range, range, range});
    area->SetActive(true);
    const std::vector<ZombieObject*> hit = area_hits::EnemiesIn(battle, *shape, campType);
    area->SetActive(false);
    for (ZombieObject* unit : hit)
        Attack(owner->id(), UnitType::Minion, owner->minionType(), unit, this, comboNum, -1, owner->GetAtk(),
               Toward(owner->GetPos(), unit->GetPos()), SkillPropertyType::None);
}
