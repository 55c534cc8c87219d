/*
 * Runs a timed ground trap on a pooled object. Place takes the object and calls Show, which copies
 * what it needs from the skill, arms the trap, lists it and strikes once. Update then counts down
 * the lifetime and the gap between strikes, and Release unlists the trap and returns the object.
 * The armed flag ties these together: Update and Release do nothing without it.
 */
#include "battle/skills/TrapObject.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/cards/SkillController.h"
#include "battle/cards/SkillData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ShotPools.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

TrapObject* TrapObject::Place(BaseSkill& skill, engine::Vector3 localPosition, float baseAtk, CampType camp) {
    if (!skill.data || !skill.data->trapData || skill.data->trapData->Prefab.empty()) return nullptr;
    const auto& keys = skill.data->trapData->Prefab;
    const std::string key =
        keys[static_cast<std::size_t>(skill.battle.Random().Range(0, static_cast<int>(keys.size())))];
    engine::GameObject* go = shot_pools::Take(key, BattleRoot::Current().Layer(4));
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(localPosition);
    TrapObject* trap = go->GetComponent<TrapObject>();
    // A reused object may already carry the component, so one is added only when it's missing.
    if (!trap) trap = go->AddComponent<TrapObject>();
    trap->Show(&skill, baseAtk, key, camp);
    return trap;
}

void TrapObject::Show(BaseSkill* skill, float baseAtk, const std::string& key, CampType camp) {
    key_ = key;
    data_ = skill ? skill->data : nullptr;
    if (!data_ || !data_->trapData) {
        shot_pools::Give(key_, gameObject());
        return;
    }
    battle_ = skill->battle;
    originId_ = skill->originId;
    unitType_ = skill->unitType;
    minionType_ = skill->minionType;
    camp_ = camp;
    baseAtk_ = baseAtk;
    const TrapData& trap = *data_->trapData;
    // Range is the trap's full width, and Strike uses half of it: a Range of 3 reaches 1.5 from
    // the centre.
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
    // Checked before the strike timer, so a strike due in the frame the trap expires doesn't
    // happen. With Duriation 5 and Interval 2 it strikes at about 0, 2 and 4 seconds.
    if (left_ <= 0) {
        Release();
        return;
    }
    untilStrike_ -= dt;
    if (untilStrike_ <= 0) {
        // Adding keeps the overshoot, so late frames don't stretch the rhythm: -0.01 plus 2 leaves
        // 1.99. An interval of 0 would strike every frame, so the remaining lifetime is used
        // instead.
        untilStrike_ += data_->trapData->Interval > 0 ? data_->trapData->Interval : left_;
        Strike();
    }
}

void TrapObject::Strike() {
    ZombieController* units = battle_.Units();
    if (!units || !data_ || !data_->trapData) return;
    const engine::Vector3 at = transform()->position();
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
        // When more units stand inside than the cap allows, the order of the controller's registry
        // decides who is struck, not the distance.
        if (struck >= data_->trapData->RoundAtkMax) break;
        const engine::Vector3 p = u->GetPos();
        units->TrapAttack(originId_, baseAtk_, unitType_, minionType_, {p.x - at.x, p.y - at.y}, u, *data_);
        ++struck;
    }
}

void TrapObject::Release() {
    // A second call returns here, so the object isn't given to its pool twice. The flag is cleared
    // before anything else is called, which covers a call coming back in from there.
    if (!armed_) return;
    armed_ = false;
    if (SkillController* skills = BattleRoot::Current().skillController) skills->RemoveTrap(this);
    shot_pools::Give(key_, gameObject());
}
