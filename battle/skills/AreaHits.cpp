/*
 * Turns the colliders overlapping a shape into the units they belong to, dropping the dead and
 * those of the striker's camp.
 */
#include "battle/skills/AreaHits.h"

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "engine/Physics2D.h"

namespace area_hits {

std::vector<ZombieObject*> EnemiesIn(const BattleContext& battle, engine::Collider2D& shape, CampType strikerCamp) {
    std::vector<ZombieObject*> found;
    ZombieController* units = battle.Units();
    if (!units) return found;
    static std::vector<engine::Collider2D*> overlaps;  // kept between queries: no allocation each
    shape.OverlapAll(engine::ContactFilter2D::NoFilter(), overlaps);
    for (engine::Collider2D* c : overlaps) {
        ZombieObject* unit = c ? c->gameObject()->GetComponent<ZombieObject>() : nullptr;
        if (!unit || unit->IsDead() || unit->campType() == strikerCamp) continue;
        // A living unit must also be in the controller's registry; one that is on the scene but
        // not registered is not hit.
        if (!units->zombies.contains(unit->id())) continue;
        found.push_back(unit);
    }
    return found;
}

}  // namespace area_hits
