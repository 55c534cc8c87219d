// The owner of a skill as its beams, bolts and strikes see it: the prop on the board or the unit
// of the skill's origin id, held by handle and looked up again on every use (a prop may leave
// the board and a unit may die between two frames of one firing).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/board/PropObject.h"
#include "battle/units/PropUnit.h"
#include "battle/units/ZombieObject.h"
#include "config/records/SkillRecords.h"
#include "engine/Handle.h"

class BaseSkill;
class SkillData;

class SkillOwner {
public:
    SkillOwner() = default;
    // The skill's owner: a prop (UnitType Prop) by its board id, else the registered unit of
    // the origin id (alive or not).
    static SkillOwner Of(const BaseSkill& skill);
    // The prop of that id on the board, or else the living unit of that id (the start of a beam).
    static SkillOwner PropOrLiving(const BattleContext& battle, int32_t originId);

    PropObject* prop() const { return prop_.Get(); }
    ZombieObject* minion() const { return minion_.Get(); }
    // The owner's Unit answers; null once gone.
    Unit* unit();
    // Still on the board (a prop) or registered and alive (a unit).
    bool Present() const;
    // The owner's attack: a prop's GetAtk, a unit's ZombieData.Atk.
    float Atk() const;
    // The side-beam or rebound targets of a prop's last link on the unit fromId: up to the row's
    // ReboundNum searches for the farthest enemy within reboundAtkRange of it, each found unit
    // excluded from the next; none once that unit is gone.
    std::vector<ZombieObject*> ReboundTargets(int32_t fromId, const SkillData& data, std::vector<int32_t> excluded);
    // The unit the owner aims at now (a prop's own choice, a unit's search), 0 or less for none.
    int32_t TargetId();

private:
    engine::Handle<PropObject> prop_;
    engine::Handle<ZombieObject> minion_;
    int32_t propId_ = 0, unitId_ = 0;
    BattleContext battle_;
};

// Plays a sound of the skill row once (no replay, no loop); an empty name plays nothing.
void PlayOnce(const QuickType::Text& sound);
