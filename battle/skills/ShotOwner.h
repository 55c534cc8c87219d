// The owner of a shooting skill as its firing sees it: a prop on the board (by prop id) or a
// registered unit (by unit id), with what the firing reads of it. Prop ids and unit ids are
// looked up by the skill's owner kind, so the two ranges never mix.
#pragma once

#include <cstdint>

#include "engine/Vector.h"

class BaseSkill;
class PropObject;
class Unit;
class ZombieObject;

class ShotOwner {
public:
    // The skill's owner now, or an empty one when it is gone (a prop off the board, a unit no
    // longer registered); a dead unit is kept (Exists says so).
    static ShotOwner Of(const BaseSkill& skill);
    explicit operator bool() const { return prop_ || unit_; }
    // Still there to fire: a prop on the board, a registered unit that is not dead.
    bool Exists() const;
    PropObject* prop() const { return prop_; }
    ZombieObject* unit() const { return unit_; }
    // The owner as a searching attacker.
    Unit& AsUnit();

    float Atk() const;
    bool CanRebound() const;
    engine::Vector2 BulletStartPos() const;
    int32_t TargetId() const;
    engine::Vector3 TargetPos() const;

private:
    PropObject* prop_ = nullptr;
    ZombieObject* unit_ = nullptr;
};
