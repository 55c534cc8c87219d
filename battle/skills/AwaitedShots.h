// Where skills hand a pooled object to a bullet kind whose class is still being built beside
// them (the arrow, the staff's magic beam, the homing missile): the skill makes the object and
// the shot's record, and the kind's hook flies it. Unset, the object goes straight back to its
// pool and nothing flies.
#pragma once

#include <functional>
#include <string>

#include "battle/units/BuffData.h"
#include "engine/Vector.h"

class BaseSkill;
namespace engine {
class GameObject;
}

namespace awaited_shots {

// Shows the bullet on the object: the skill, the shot's record, its direction, the asset key.
using Show = std::function<void(engine::GameObject*, BaseSkill&, const BulletData&, engine::Vector2, const std::string&)>;
inline Show arrow;       // ArrowBullet.Show
inline Show magicLaser;  // MagicLaserBullet.Show
inline Show homing;      // FlyHomingBullet.Show
// Removes a beam still flying (BaseBullet.Remove); unset: the object goes back to its pool.
inline std::function<void(engine::GameObject*)> removeBeam;

// A shot's record with the skill's owner, kinds, wave row and combo count.
BulletData Record(const BaseSkill& skill);
// Hands the object to the hook, or gives it back to the pool of `key`. False when nothing flies.
bool Fly(const Show& show, engine::GameObject* go, BaseSkill& skill, const BulletData& data, engine::Vector2 dir,
         const std::string& key);

}  // namespace awaited_shots
