// The counts of colliders at or below each transform (Transform::colliderCount), which let the
// physics' before-query walk skip subtrees without any; kept by colliders and reparenting.
#pragma once

#include <cstdint>

namespace engine {

class Transform;

// A collider came to (+1) or left (-1) the object of `t`: its count and those above follow.
void AddColliders(Transform* t, int delta);
// The colliders at or below `t` leave (-1) or join (+1) the counts above it (its parent changes).
void CountCollidersAbove(Transform* t, int sign);
// Transforms the before-query walk has visited in this process.
uint64_t CollidersWalkVisits();

}  // namespace engine
