// The owner of a skill as its beams, bolts and strikes see it: the prop on the board or the unit
// of the skill's origin id, held by handle and looked up again on every use (a prop may leave
// the board and a unit may die between two frames of one firing).
#pragma once

#include <cstdint>
#include <memory>

#include "battle/units/PropAsUnit.h"
#include "battle/units/ZombieObject.h"
#include "engine/Handle.h"

class BaseSkill;

class SkillOwner {
public:
    SkillOwner() = default;
    // The skill's owner: a prop (UnitType Prop) by its board id, else the registered unit of
    // the origin id (alive or not).
    static SkillOwner Of(const BaseSkill& skill);
    // The prop of that id on the board, or else the living unit of that id (the start of a beam).
    static SkillOwner PropOrLiving(int32_t originId);

    PropObject* prop() const { return prop_.Get(); }
    ZombieObject* minion() const { return minion_.Get(); }
    // The owner's Unit answers; null once gone.
    Unit* unit();
    // Still on the board (a prop) or registered and alive (a unit).
    bool Present() const;
    // The owner's attack: a prop's GetAtk, a unit's ZombieData.Atk.
    float Atk() const;

private:
    engine::Handle<PropObject> prop_;
    engine::Handle<ZombieObject> minion_;
    int32_t propId_ = 0, unitId_ = 0;
    std::unique_ptr<PropAsUnit> adapter_;
    PropObject* adapted_ = nullptr;
};
