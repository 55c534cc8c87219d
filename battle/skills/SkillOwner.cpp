/*
 * Keeps a skill's owner across the frames of a firing as a handle together with the id it was
 * found under. Of and PropOrLiving fill either the prop side or the unit side, and the other
 * methods try the prop first. Present is the strict test, asking the board or the registry whether
 * the same object still stands under the id; Atk and unit() are looser and also answer for a dead
 * unit.
 */
#include "battle/skills/SkillOwner.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/cards/SkillData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"

namespace {

using skill_field::Registered;

PropObject* BoardProp(const BattleContext& battle, int32_t id) {
    GameController* board = battle.Board();
    return board ? board->GetProp(id) : nullptr;
}

}  // namespace

// The id is stored even when the lookup finds nothing, so a prop already gone is still treated as
// a prop by Present, which answers false. Other owner kinds give an empty owner.
SkillOwner SkillOwner::Of(const BaseSkill& skill) {
    SkillOwner owner;
    owner.battle_ = skill.battle;
    if (skill.unitType == UnitType::Prop) {
        owner.propId_ = skill.originId;
        owner.prop_ = engine::Handle<PropObject>(BoardProp(owner.battle_, skill.originId));
    } else if (skill.unitType == UnitType::Minion) {
        owner.unitId_ = skill.originId;
        owner.minion_ = engine::Handle<ZombieObject>(Registered(owner.battle_, skill.originId));
    }
    return owner;
}

// Unlike in Of, an id is set only after a find, so a failed search leaves both ids 0 and Present
// false.
SkillOwner SkillOwner::PropOrLiving(const BattleContext& battle, int32_t originId) {
    SkillOwner owner;
    owner.battle_ = battle;
    if (PropObject* p = BoardProp(battle, originId)) {
        owner.propId_ = originId;
        owner.prop_ = engine::Handle<PropObject>(p);
        return owner;
    }
    ZombieController* units = battle.Units();
    if (ZombieObject* z = units ? units->FindMinion(originId) : nullptr) {
        owner.unitId_ = originId;
        owner.minion_ = engine::Handle<ZombieObject>(z);
    }
    return owner;
}

Unit* SkillOwner::unit() {
    if (PropObject* p = prop_.Get()) return PropUnit::Of(*p);
    ZombieObject* z = minion_.Get();
    // The object may have been reused for another unit, so its id must match; death is not tested.
    return z && z->id() == unitId_ ? z : nullptr;
}

bool SkillOwner::Present() const {
    // A different prop placed under the same id does not count as the owner.
    if (propId_ != 0) return prop_.Get() && BoardProp(battle_, propId_) == prop_.Get();
    const ZombieObject* z = minion_.Get();
    return z && z->id() == unitId_ && Registered(battle_, unitId_) == z && !z->IsDead();
}

float SkillOwner::Atk() const {
    if (const PropObject* p = prop_.Get()) return p->GetAtk();
    const ZombieObject* z = minion_.Get();
    return z && z->Data() ? static_cast<float>(z->Data()->Atk()) : 0;
}

int32_t SkillOwner::TargetId() {
    if (PropObject* p = prop_.Get()) return p->GetTargetId({});
    Unit* u = unit();
    return u ? u->GetTargetId({}) : 0;
}

std::vector<ZombieObject*> SkillOwner::ReboundTargets(int32_t fromId, const SkillData& data,
                                                      std::vector<int32_t> excluded) {
    std::vector<ZombieObject*> found;
    ZombieController* units = battle_.Units();
    // Despite the variable's name this may also be a minion, as unit() answers for both. It
    // supplies the camp and the minimum range, while the search itself starts from the unit that
    // was hit.
    Unit* prop = unit();
    if (!units || !prop) return found;
    // ReboundNum is compared as a float, so 2 allows two searches and 2.5 allows three.
    for (int32_t i = 0; static_cast<float>(i) < data.ReboundNum; ++i) {
        ZombieObject* from = units->FindMinion(fromId);
        if (!from) break;
        ZombieObject* u = units->FindTarget(*from, static_cast<int32_t>(TargetType::Far),
                                            static_cast<int32_t>(prop->GetCampType()), prop->GetMinAtkRange(),
                                            data.reboundAtkRange, data.reboundAtkRange, std::nullopt, &excluded);
        // A search without a result still uses up its turn, so fewer units than ReboundNum may
        // come back.
        if (!u) continue;
        // The list is this call's own copy: the caller's stays unchanged, and no unit is found
        // twice.
        excluded.push_back(u->id());
        found.push_back(u);
    }
    return found;
}

void PlayOnce(const QuickType::Text& sound) {
    // Without an audio manager the sound is skipped silently.
    if (AudioManager* audio = AudioManager::Instance(); audio && !sound.empty()) audio->Play(sound.str(), false, false);
}
