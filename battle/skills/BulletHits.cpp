/*
 * Decides what a bullet strikes in a frame and what becomes of it afterwards. ScanFrame reports at
 * most one hit per call and remembers the unit; CountHit then updates the counters for that hit.
 * Reset must come before each new shot, or the old memory and counts carry over.
 */
#include "battle/skills/BulletHits.h"

#include <algorithm>

void BulletHits::Reset(int32_t passAllowance, int32_t reboundAllowance) {
    hited.clear();
    hitNum = reboundNum = 0;
    hitMaxNum = passAllowance;
    reboundMaxNum = reboundAllowance;
}

BulletHits::ScanResult BulletHits::ScanFrame(std::span<const Overlap> overlaps, CampType camp, bool onlyTarget,
                                             int32_t targetId) {
    for (const Overlap& o : overlaps) {
        const bool enemy = o.unitId > 0 && o.camp != camp;
        if (enemy && std::find(hited.begin(), hited.end(), o.unitId) == hited.end()) {
            // Skipped before being remembered, so hited holds no unit that was merely passed over.
            if (onlyTarget && o.unitId != targetId) continue;
            hited.push_back(o.unitId);
            return {Scan::Unit, o.unitId, hited.size() == 1};
        }
        if (onlyTarget) continue;
        const bool ours = (o.wallTop && camp == CampType::Player) || (o.wallBottom && camp == CampType::Enemy);
        if (ours) return {Scan::Wall, 0, false};
        if (o.wallTop || o.wallBottom) return {};  // the other camp's wall: the test ends unpruned
    }
    // Reached only after every overlap was read: forget the remembered units none of them holds.
    std::erase_if(hited, [&](int32_t id) {
        // The camp is compared again, so a remembered unit that has changed to the bullet's side
        // is forgotten as well.
        return std::none_of(overlaps.begin(), overlaps.end(),
                            [&](const Overlap& o) { return o.unitId == id && o.unitId > 0 && o.camp != camp; });
    });
    return {};
}

// One hit advances both counters, and rebounds are used first. With 3 passes and 2 rebounds the
// first hit gives Rebound, the second Pierce and the third Remove. An allowance counts the last
// hit too, so 0 and 1 both end the shot at its first hit.
BulletHits::Next BulletHits::CountHit() {
    if (hitMaxNum > 0) ++hitNum;
    if (reboundMaxNum > 0) ++reboundNum;
    if (reboundNum < reboundMaxNum) return Next::Rebound;
    if (hitNum < hitMaxNum) return Next::Pierce;
    return Next::Remove;
}
