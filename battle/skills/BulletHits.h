// What a bullet remembers of its hits: the units it struck and still overlaps (so one pass over
// a unit strikes it once), and its pierce and rebound counters, which decide after each hit
// whether the shot flies on, turns to a new target or ends.
//
// Design note: the scan sees the frame's overlaps in the order the physics query gave them (at
// most three). The first enemy not remembered is hit and nothing is pruned that frame; only a
// frame without a hit forgets the remembered units no longer overlapped, so a unit can be hit
// again once the bullet has left it (after a rebound, say). A wall of the bullet's own camp ends
// the scan at once without pruning, as the walls sit on the field's edges.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/units/UnitEnums.h"

class BulletHits {
public:
    // One collider of the frame's overlap query, as the scan needs it.
    struct Overlap {
        int32_t unitId = 0;  // 0: no living unit on the collider
        CampType camp = CampType::None;
        bool wallTop = false, wallBottom = false;
    };
    enum class Scan { None, Unit, Wall };
    struct ScanResult {
        Scan kind = Scan::None;
        int32_t unitId = 0;
        bool firstHit = false;  // the hit left exactly one remembered unit
    };
    // After a unit hit: fly on (pierce), turn to a new target (rebound) or end.
    enum class Next { Pierce, Rebound, Remove };

    std::vector<int32_t> hited;
    int32_t hitNum = 0, hitMaxNum = 0;
    int32_t reboundNum = 0, reboundMaxNum = 0;

    // A new shot: counters and memory cleared.
    void Reset(int32_t passAllowance, int32_t reboundAllowance);
    // One frame's hit test for a bullet of `camp`; with `onlyTarget` only `targetId` is struck
    // and walls are ignored.
    ScanResult ScanFrame(std::span<const Overlap> overlaps, CampType camp, bool onlyTarget, int32_t targetId);
    // Counts a unit hit. A rebound still allowed asks for a new target (Remove when none is found,
    // whatever pierce is left).
    Next CountHit();
};
