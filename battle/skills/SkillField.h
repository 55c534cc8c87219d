// What the boss and field skills ask of the battlefield: their owner unit, a skill sound, the
// enemies under an area collider, and the owner of a shot (a unit or a prop) with its attack.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/board/PropObject.h"
#include "battle/units/UnitEnums.h"
#include "battle/units/ZombieObject.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

class BaseSkill;
class ZombieController;
namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace skill_field {

// The skill's owner when it is a registered, living unit.
ZombieObject* OwnerUnit(const BaseSkill& skill);
// The unit registered under the id, living or not.
ZombieObject* Registered(const BattleContext& battle, int32_t id);
// The owner unit is alive and finds a unit within the skill's attack range and cone.
bool OwnerHasTargetInRange(BaseSkill& skill);
// The owner unit is alive and a unit of the row's target kind lies within the row's ranges
// (MinAtkRange1, AtkRange2 × AtkRange1, seek AtkRange) of it.
bool OwnerSeesTarget(BaseSkill& skill);
// A warning logged once per text in the process.
void WarnOnce(const std::string& text);
// A one-shot skill sound (an empty name plays nothing).
void PlaySound(const std::string& name, bool replay);
// Living units of a camp other than `camp` whose object carries a collider overlapping `area`,
// each once, in the order the query returns them.
std::vector<ZombieObject*> EnemiesIn(engine::Collider2D& area, CampType camp);
// The 2D collider on a pooled blast object or its children.
engine::Collider2D* AreaOf(engine::GameObject* go);
// Unit vector from a to b; zero when they (nearly) coincide.
engine::Vector2 Towards(engine::Vector2 a, engine::Vector2 b);

// The owner of a firing that may be a prop or a unit, captured at the start of the firing.
struct ShotOwner {
    UnitType kind = UnitType::None;
    engine::Handle<ZombieObject> unit;
    engine::Handle<PropObject> prop;
    int32_t unitId = 0;
    float atkF = 0;
    BattleContext battle;

    static ShotOwner Of(const BaseSkill& skill);
    bool Present() const;
    engine::Vector3 Pos() const;
    engine::Vector3 BulletStartPos() const;
    int32_t TargetId() const;
    // A target of the row's kind within the owner's own ranges, or null.
    ZombieObject* FindTarget(int32_t targetType, const std::vector<int32_t>* excluded) const;
};

// Runs `step` with the skill after `seconds` of battle time, as a delayed launch does: still
// after the owner's death, skipped once the owner's object serves another unit (or the skill
// is gone with it).
engine::Tween Later(BaseSkill& skill, const ShotOwner& owner, float seconds, std::function<void(BaseSkill&)> step);
// Puts a pooled effect back into the pool of `key` when its animation raises `event`; an
// effect whose animation never raises it is put back at once, with one warning per key.
void ReleaseOnEvent(engine::GameObject* go, const std::string& key, const std::string& event);

}  // namespace skill_field
