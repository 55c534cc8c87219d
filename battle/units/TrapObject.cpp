/*
 * Runs a trap that strikes units of other camps inside its circle at intervals until its time is
 * up. Show copies what an attack needs from the skill, lists the trap with the skill controller
 * and strikes at once; Update counts down and strikes again; Release unlists the trap and gives
 * its object back to the pool. Update and Release do nothing unless Show has armed the trap.
 */
#include "battle/units/TrapObject.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ShotPools.h"
#include "battle/units/SkillController.h"
#include "battle/units/SkillData.h"
#include "battle/units/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void TrapObject::Show(BaseSkill* skill, float baseAtk, const std::string& key, CampType camp) {
    key_ = key;
    data_ = skill ? skill->data : nullptr;
    if (!data_ || !data_->trapData) {
        shot_pools::Give(key_, gameObject());
        return;
    }
    originId_ = skill->originId;
    unitType_ = skill->unitType;
    minionType_ = skill->minionType;
    camp_ = camp;
    baseAtk_ = baseAtk;
    const TrapData& trap = *data_->trapData;
    transform()->SetLocalScale({trap.Range, trap.Range, 1});
    left_ = trap.Duriation;
    untilStrike_ = trap.Interval;
    armed_ = true;
    if (SkillController* skills = BattleRoot::Current().skillController) skills->AddTrap(this);
    Strike();
}

void TrapObject::Update() {
    if (!armed_) return;
    const float dt = engine::Time::deltaTime();
    left_ -= dt;
    if (left_ <= 0) {
        Release();
        return;
    }
    untilStrike_ -= dt;
    if (untilStrike_ <= 0) {
        // Adds the interval instead of setting it, so a late frame does not shift the rhythm: with
        // 0.5 and an overrun of 0.02 the next strike is due in 0.48.
        untilStrike_ += data_->trapData->Interval > 0 ? data_->trapData->Interval : left_;
        Strike();
    }
}

void TrapObject::Strike() {
    ZombieController* units = ZombieController::Current();
    if (!units || !data_ || !data_->trapData) return;
    const engine::Vector3 at = transform()->position();
    // Range is the circle's width: a Range of 4 reaches 2 from the centre, edge included.
    const float reach = 0.5f * data_->trapData->Range;
    int32_t struck = 0;
    // A strike may kill and unregister: walk a copy.
    std::vector<ZombieObject*> inside;
    for (const auto& [id, handle] : units->zombies) {
        ZombieObject* u = units->FindMinion(id);
        if (!u || u->campType() == camp_ || u->Concealed()) continue;
        const engine::Vector3 p = u->GetPos();
        if (std::hypot(p.x - at.x, p.y - at.y) <= reach) inside.push_back(u);
    }
    for (ZombieObject* u : inside) {
        // The cap counts units per strike; who falls under it follows the order of `zombies`, not
        // the distance.
        if (struck >= data_->trapData->RoundAtkMax) break;
        const engine::Vector3 p = u->GetPos();
        units->TrapAttack(originId_, baseAtk_, unitType_, minionType_, {p.x - at.x, p.y - at.y}, u, *data_);
        ++struck;
    }
}

void TrapObject::Release() {
    if (!armed_) return;
    // Cleared first, so a Release reached again from the calls below returns at once.
    armed_ = false;
    if (SkillController* skills = BattleRoot::Current().skillController) skills->RemoveTrap(this);
    shot_pools::Give(key_, gameObject());
}
