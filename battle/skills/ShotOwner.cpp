/*
 * Resolves a skill's owner once, in Of, into at most one of two raw pointers; the other methods
 * then branch on which pointer is set. Nothing is looked up again, so an instance describes the
 * owner at the moment of that call and is not meant to be kept across frames. An empty owner
 * answers zero attack, id 0 and zero positions.
 */
#include "battle/skills/ShotOwner.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/PropUnit.h"
#include "battle/units/ZombieData.h"
#include "battle/units/ZombieObject.h"

ShotOwner ShotOwner::Of(const BaseSkill& skill) {
    ShotOwner o;
    if (skill.unitType == UnitType::Prop) {
        if (GameController* board = BattleRoot::Current().boardController) o.prop_ = board->GetProp(skill.originId);
    } else if (skill.unitType == UnitType::Minion) {
        if (ZombieController* units = skill.battle.Units()) o.unit_ = units->FindMinion(skill.originId);
    }
    return o;
}

// A prop counts as soon as it was found; a unit must also be alive, which operator bool does not
// test.
bool ShotOwner::Exists() const { return prop_ || (unit_ && !unit_->IsDead()); }

// Needs a non-empty owner: with neither pointer set, the prop branch dereferences null.
Unit& ShotOwner::AsUnit() {
    if (unit_) return *unit_;
    return *PropUnit::Of(*prop_);
}

float ShotOwner::Atk() const {
    if (prop_) return prop_->GetAtk();
    return unit_ && unit_->Data() ? static_cast<float>(unit_->Data()->Atk()) : 0;
}

bool ShotOwner::CanRebound() const { return prop_ ? prop_->CanRebound() : unit_ && unit_->CanRebound(); }

engine::Vector2 ShotOwner::BulletStartPos() const {
    const engine::Vector3 p = prop_   ? prop_->GetBulletStartPos()
                              : unit_ ? unit_->GetBulletStartPos()
                                      : engine::Vector3{};
    return {p.x, p.y};
}

int32_t ShotOwner::TargetId() const {
    if (prop_) return prop_->GetTargetId({});
    return unit_ ? unit_->GetTargetId({}) : 0;
}

engine::Vector3 ShotOwner::TargetPos() const {
    if (prop_) return prop_->GetTargetPos();
    return unit_ ? unit_->GetTargetPos() : engine::Vector3{};
}
