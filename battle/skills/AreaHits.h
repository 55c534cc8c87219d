// The units an area shape (a melee swing, a blast) covers: the living units of the camps other
// than the striker's, in the order the physics query returns their colliders.
#pragma once

#include <vector>

#include "battle/units/UnitEnums.h"

class BattleContext;

namespace engine {
class Collider2D;
}
class ZombieObject;

namespace area_hits {

// The shape is queried where it stands now; colliders without a unit (walls, props) are skipped.
std::vector<ZombieObject*> EnemiesIn(const BattleContext& battle, engine::Collider2D& shape, CampType strikerCamp);

}  // namespace area_hits
