// Where skills hand a pooled object to the bullet its template carries (the King's bow arrows, the
// staff's magic beam, the elite mage's split missiles): the skill makes the object and the shot's
// record, and the hook flies it. Each hook starts as the bullet's own Show; tests replace one to
// watch the shots. Unset, the object goes straight back to its pool and nothing flies.
#pragma once

#include <functional>
#include <string>

#include "battle/rules/BuffData.h"
#include "engine/Vector.h"

class BaseSkill;
namespace engine {
class GameObject;
}

namespace awaited_shots {

// Shows the bullet on the object: the skill, the shot's record, its direction, the asset key.
using Show = std::function<void(engine::GameObject*, BaseSkill&, const BulletData&, engine::Vector2, const std::string&)>;
// The template's bullet shown with the record; a template without one goes back to its pool.
void ShowTemplateBullet(engine::GameObject* go, BaseSkill& skill, const BulletData& data, engine::Vector2 dir,
                        const std::string& key);
// Removes the object's bullet still flying (BaseBullet.Remove).
void RemoveBullet(engine::GameObject* go);
inline Show arrow = ShowTemplateBullet;       // an ArrowBullet template
inline Show magicLaser = ShowTemplateBullet;  // a MagicLaserBullet template
inline Show homing = ShowTemplateBullet;      // the split row's missile template
// Removes a beam still flying; unset: the object goes back to its pool.
inline std::function<void(engine::GameObject*)> removeBeam = RemoveBullet;

// A shot's record with the skill's owner, kinds, wave row and combo count.
BulletData Record(const BaseSkill& skill);
// Hands the object to the hook, or gives it back to the pool of `key`. False when nothing flies.
bool Fly(const Show& show, engine::GameObject* go, BaseSkill& skill, const BulletData& data, engine::Vector2 dir,
         const std::string& key);

}  // namespace awaited_shots
