// Target selection: the configurable searches of skills, bullets and props, and the units' own
// nearest-attackable searches. Passes in registry order over the units the grid finds within the
// search's reach (those further off fail its range checks); ties stay with the unit met first.
// Nearest searches walk the grid's cells nearest first and stop at their range when no marked
// unit could end them early (the first in registry order among the nearest, as a pass finds).
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleRoot.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/HpOverlays.h"
#include "battle/units/PropUnit.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitGrid.h"
#include "battle/units/ZombieObject.h"
#include "config/AttributeValues.h"
#include "core/RandomSource.h"
#include "engine/Transform.h"

namespace {

// CheckAtkAngle takes std::asin's radians to degrees with this, as the attack angles it compares
// with are in degrees (360 stands for a full circle).
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kNoDistance = std::numeric_limits<float>::quiet_NaN();  // not a candidate

// A null list excludes no one, so callers may pass their optional list straight on.
bool Excluded(const std::vector<int32_t>* excluded, int32_t id) {
    return excluded && std::find(excluded->begin(), excluded->end(), id) != excluded->end();
}

// Measured in the plane: the z of the unit's position plays no part in range checks.
float Distance(engine::Vector2 a, engine::Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// The random source is drawn from only when there are two or more entries, so an empty list or a
// lone candidate leaves the random sequence where it was. The drawn number is used as an index,
// which relies on Range leaving out its upper bound.
ZombieObject* PickOne(const std::vector<ZombieObject*>& list, IRandomSource& random) {
    if (list.empty()) return nullptr;
    if (list.size() == 1) return list.front();
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

const BattleArea& Area() { return BattleRoot::Current().area; }
// The two bounds are not interchangeable: Eligible, behind the configurable searches, asks InView,
// while CanAttack and OwnSearch ask InArea.
bool InView(engine::Vector3 p) { return Area().Shows(p.x, p.y); }
bool InArea(engine::Vector3 p) { return Area().Holds(p.x, p.y); }

// `p` is the unit's world position, read once per unit and search (reading it walks the
// hierarchy: the searches' main cost).
bool InCone(const ZombieObject* z, engine::Vector3 p, int32_t ct, engine::Vector2 start, float atkAngle, float d) {
    return ZombieController::CheckAtkAngle(ct, static_cast<int32_t>(z->campType()), start, {p.x, p.y}, atkAngle, d);
}

// The checks of a unit's own search that need no position: a living, visible enemy of the camp.
bool Hostile(CampType a, ZombieObject* target, const std::vector<int32_t>* excluded) {
    // The null and data checks stand first because the rest read the target; CanAttack relies on
    // this before it touches the target's transform.
    if (!target || !target->Data() || (excluded && Excluded(excluded, target->id())) || target->IsDead() ||
        target->Concealed())
        return false;
    // Only the pairs Player against Enemy and Enemy against Player count. A unit of any other camp
    // is neither searcher nor target here, whereas Eligible accepts every camp that differs from
    // the searcher's.
    const CampType t = target->campType();
    return (a == CampType::Player && t == CampType::Enemy) || (a == CampType::Enemy && t == CampType::Player);
}

// The rest, at the target's position: inside the battle area, and a minion of the player not
// yet past the desk line.
bool Reachable(const ZombieObject* target, engine::Vector3 tp) {
    if (!InArea(tp)) return false;
    // A unit exactly on the line counts as past it: with deskY at -3, a player's unit at y -3 is
    // out of reach and one at -2.9 is not. Units of other camps skip this test.
    return !(target->campType() == CampType::Player && tp.y <= target->deskY);
}

engine::Vector2 PlaceOf(const ZombieObject* z) {
    const engine::Vector3 p = z->transform()->position();
    return {p.x, p.y};
}

// The nearest candidate within `reach` for `distance(unit, place)` (NaN: no candidate), the first
// in registry order among the nearest, or the first marked one met (`marked`). With no mark
// standing no unit stops the pass early, so the grid walks nearest first, over the camps'
// `groups` that may hold candidates, and stops at the reach.
template <class Distance>
ZombieObject* NearestTarget(UnitGrid& grid, engine::Vector2 at, float reach, unsigned groups, int32_t skillId,
                            Distance&& distance, float& dn, bool& marked) {
    ZombieObject* nearest = nullptr;
    if (AttackMark::Standing() == 0 && grid.Nearest(at, distance, nearest, reach, groups)) {
        // The grid hands back only the unit, so its distance is worked out again for the caller;
        // GetNearZombie builds its tie band on it. With no unit found, dn keeps the caller's
        // value.
        if (nearest) dn = distance(nearest, PlaceOf(nearest));
        return nearest;
    }
    for (ZombieObject* z : grid.Near(at, reach)) {
        const float d = distance(z, PlaceOf(z));
        // This must come before the comparison below: while nearest is still null, any value would
        // be taken, NaN included.
        if (std::isnan(d)) continue;
        // A marked candidate ends the pass even when a nearer one was already met: with units at 2
        // and 5 and the mark on the second, the second is returned. It has passed the same
        // distance, camp and angle checks as the others. dn is not updated for it, so callers must
        // look at `marked` before using dn.
        if (ZombieController::CheckAttackTarget(z, skillId, false)) {
            marked = true;
            return z;
        }
        if (!nearest || d < dn) {
            nearest = z;
            dn = d;
        }
    }
    return nearest;
}

}  // namespace

// Tells whether the target lies in a cone of atkAngle degrees that opens upward for the player's
// camp and downward for the enemy's. The angle w is the full opening needed to reach the target,
// twice its deviation from the vertical: dx 1 at distance 2 gives asin(0.5) = 30 degrees, so w is
// 60, which passes an atkAngle of 60 and fails one of 45. `dis` must be the distance between the
// same two points.
bool ZombieController::CheckAtkAngle(int32_t fromCamp, int32_t targetCamp, engine::Vector2 fromPos,
                                     engine::Vector2 targetPos, float atkAngle, float dis) {
    // Both 0 and 360 mean no limit on the angle, and units of one camp pass regardless of
    // direction.
    if (atkAngle == 360 || fromCamp == targetCamp || atkAngle == 0) return true;
    const float dx = std::fabs(fromPos.x - targetPos.x);
    // Zero dx is straight ahead or behind and needs no division, which also covers two units on
    // one spot. The cap at 1 keeps a ratio pushed slightly above it by rounding from making asin
    // return NaN, which would fail the final comparison.
    float w = dx == 0 || dis == 0 ? 0.0f : 2 * std::asin(std::min(1.0f, dx / dis)) * kRadToDeg;
    // For a target behind the searcher the opening is measured the other way round: the 60 degrees
    // of the example become 300, and one straight behind needs the full 360.
    if ((fromCamp == static_cast<int32_t>(CampType::Player) && targetPos.y < fromPos.y) ||
        (fromCamp == static_cast<int32_t>(CampType::Enemy) && targetPos.y > fromPos.y))
        w = 360 - w;
    return w <= atkAngle;
}

// Looks at the mark alone, not at range, camp or life, so searches call it after their own checks.
// A random search heeds marks for the two skills listed here; the other searches heed them for
// every skill.
bool ZombieController::CheckAttackTarget(const ZombieObject* target, int32_t skillId, bool isRandom) {
    if (!target || !target->IsAttackTarget) return false;
    return !isRandom || skillId == 1031 || skillId == 1051;
}

// Shared filter of the configurable searches. `p` and `d` are outputs to be read only after a true
// result, since an early failure leaves them unset. A `place` given by the grid saves the
// transform read; p.z is then 0, which no check here uses.
bool ZombieController::Eligible(ZombieObject* z, int32_t ct, engine::Vector2 start, float minAtkRange,
                                const std::vector<int32_t>* excluded, float& d, engine::Vector3& p,
                                const engine::Vector2* place) const {
    // The checks without a position first: most units fail one of them.
    if (!z || !z->Data()) return false;
    // Units of type FeiXing are passed over by these searches whatever their camp. Hostile has no
    // such test, so a unit's own search can still pick them.
    if (static_cast<int32_t>(z->campType()) == ct || z->minionType() == MinionType::FeiXing) return false;
    if (z->IsDead() || z->Concealed() || (excluded && Excluded(excluded, z->id()))) return false;
    p = place ? engine::Vector3{place->x, place->y, 0} : z->transform()->position();
    if (!InView(p)) return false;
    d = Distance(start, p);
    // The lower bound is inclusive: a unit exactly at minAtkRange stays eligible. The upper bound
    // is left to each search, as they differ in which range they use.
    return d >= minAtkRange;
}

// Fills in the searcher's own values for what the caller leaves open: -1 for the target type
// (taken as 0, nearest) and the camp, 0 for each range. A range of literally zero can therefore
// not be asked for. `campType` is the side that searches, so its units are the ones spared.
ZombieObject* ZombieController::FindTarget(Unit& unit, int32_t targetType, int32_t campType, float minAtkRange,
                                           float atkRange, float seekRange, std::optional<engine::Vector3> startPos,
                                           const std::vector<int32_t>* excluded) {
    const engine::Vector3 s = startPos ? *startPos : unit.GetPos();
    if (targetType == -1) targetType = 0;
    if (campType == -1) campType = static_cast<int32_t>(unit.GetCampType());
    if (minAtkRange == 0) minAtkRange = unit.GetMinAtkRange();
    if (atkRange == 0) atkRange = unit.GetAtkRange();
    if (seekRange == 0) seekRange = unit.GetSeekRange();
    // Angle and skill id come from the unit even when the caller supplies ranges and a start of
    // its own.
    const float angle = unit.GetAtkAngle();
    const int32_t skillId = unit.GetCurSkillId();
    const engine::Vector2 start{s.x, s.y};
    // A type outside 0 to 4, once -1 has been mapped, finds no one.
    switch (targetType) {
        case 0: return GetNearZombie(skillId, campType, start, minAtkRange, atkRange, angle, seekRange, excluded);
        case 1: return GetFarZombie(skillId, campType, start, minAtkRange, atkRange, angle, seekRange, excluded);
        case 2: return GetRandomZombie(skillId, campType, start, minAtkRange, atkRange, angle, seekRange, excluded);
        case 3: return GetHpMinZombie(skillId, campType, start, minAtkRange, atkRange, angle, seekRange, excluded);
        case 4: return GetHpMaxZombie(skillId, campType, start, minAtkRange, atkRange, angle, seekRange, excluded);
        default: return nullptr;
    }
}

int32_t ZombieController::FindTarget(PropObject& prop, int32_t targetType, const std::vector<int32_t>& excluded) {
    // The zeros and the missing start make the search use the prop's own ranges and position,
    // through its Unit view. An id of 0 reports that nothing was found.
    ZombieObject* t = FindTarget(*PropUnit::Of(prop), targetType, -1, 0, 0, 0, std::nullopt, &excluded);
    return t ? t->id() : 0;
}

// Works in two steps: find the nearest unit strictly inside atkRange, then collect those less than
// 0.2 farther away and pick one at random. With units at 3.0, 3.1 and 3.3, the first two share the
// draw. Without a unit inside atkRange the result is null, even if others stand inside
// targetRange.
ZombieObject* ZombieController::GetNearZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange,
                                              float atkRange, float atkAngle, float targetRange,
                                              const std::vector<int32_t>* excluded) {
    auto distance = [&](ZombieObject* z, engine::Vector2 place) {
        float d = 0;
        engine::Vector3 p;
        if (!Eligible(z, ct, start, minAtkRange, excluded, d, p, &place) || d >= atkRange) return kNoDistance;
        return InCone(z, p, ct, start, atkAngle, d) ? d : kNoDistance;
    };
    float dn = 0;
    bool marked = false;
    // Any camp but the searcher's (a camp of neither side shares its group with others).
    const unsigned own = UnitGrid::GroupOf(static_cast<CampType>(ct));
    const unsigned groups = own == UnitGrid::kOthers ? UnitGrid::kAll : UnitGrid::kAll & ~own;
    ZombieObject* nearest = NearestTarget(*grid_, start, atkRange, groups, skillId, distance, dn, marked);
    if (marked) return nearest;
    if (!nearest) return nullptr;
    // The nearest goes in up front and is skipped in the loop, so it has one entry and one share
    // of the draw.
    std::vector<ZombieObject*> candidates{nearest};
    // Past the nearest's distance and a little only a marked unit counts, and none may stand.
    float reach = std::max(targetRange, atkRange);
    // The extra 1e-3 keeps rounding from cutting off a unit that the 0.2 test below would accept.
    // With the nearest at 3, the grid is asked for 3.201 instead of the whole seek range.
    if (AttackMark::Standing() == 0) reach = std::min(reach, dn + 0.2f + 1e-3f);
    for (ZombieObject* z : Near(start, reach)) {
        if (z == nearest) continue;
        float d = 0;
        engine::Vector3 p;
        if (!Eligible(z, ct, start, minAtkRange, excluded, d, p)) continue;
        if (!InCone(z, p, ct, start, atkAngle, d)) continue;
        if (!(d < targetRange || d < atkRange)) continue;
        // This second look reaches beyond atkRange: with atkRange 4, targetRange 6 and a plain
        // unit at 3, a marked one at 5.5 is taken.
        if (CheckAttackTarget(z, skillId, false)) return z;
        if (d - dn < 0.2f) candidates.push_back(z);
    }
    return PickOne(candidates, Random());
}

// Picks the farthest unit within the larger of the two ranges, provided someone eligible stands
// inside atkRange. With atkRange 4 and targetRange 8, units at 3 and 7 give the one at 7, while a
// lone unmarked unit at 7 gives null.
ZombieObject* ZombieController::GetFarZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange,
                                             float atkRange, float atkAngle, float targetRange,
                                             const std::vector<int32_t>* excluded) {
    const float r = std::max(targetRange, atkRange);
    bool inRange = false;
    ZombieObject* pick = nullptr;
    float dp = 0;
    for (ZombieObject* z : Near(start, r)) {
        float d = 0;
        engine::Vector3 p;
        if (!Eligible(z, ct, start, minAtkRange, excluded, d, p)) continue;
        // Set before the cone test, so a unit outside the attack angle can open the search for one
        // inside it.
        if (d < atkRange) inRange = true;
        if (!InCone(z, p, ct, start, atkAngle, d) || d >= r) continue;
        // A marked unit is returned at once, whether or not inRange has been set.
        if (CheckAttackTarget(z, skillId, false)) return z;
        if (!pick || d > dp) {
            pick = z;
            dp = d;
        }
    }
    return inRange ? pick : nullptr;
}

// The seek range is accepted to match the other searches but not used: each candidate must be
// strictly inside atkRange, and all have equal chances.
ZombieObject* ZombieController::GetRandomZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange,
                                                float atkRange, float atkAngle, float,
                                                const std::vector<int32_t>* excluded) {
    std::vector<ZombieObject*> candidates;
    for (ZombieObject* z : Near(start, atkRange)) {
        float d = 0;
        engine::Vector3 p;
        if (!Eligible(z, ct, start, minAtkRange, excluded, d, p) || d >= atkRange) continue;
        if (!InCone(z, p, ct, start, atkAngle, d)) continue;
        if (CheckAttackTarget(z, skillId, true)) return z;
        candidates.push_back(z);
    }
    return PickOne(candidates, Random());
}

// Collects the units that share the lowest or highest HP and draws one of them. The HP is the
// absolute amount, not a share of the maximum. As in GetFarZombie, the range may extend to
// targetRange, but an unmarked pick needs an eligible unit inside atkRange.
ZombieObject* ZombieController::HpExtremeZombie(bool lowest, int32_t skillId, int32_t ct, engine::Vector2 start,
                                                float minAtkRange, float atkRange, float atkAngle, float targetRange,
                                                const std::vector<int32_t>* excluded) {
    bool inRange = false;
    std::vector<ZombieObject*> list;
    float best = 0;
    for (ZombieObject* z : Near(start, std::max(targetRange, atkRange))) {
        float d = 0;
        engine::Vector3 p;
        if (!Eligible(z, ct, start, minAtkRange, excluded, d, p)) continue;
        if (d < atkRange) inRange = true;
        if (!(d < targetRange || d < atkRange)) continue;
        if (!InCone(z, p, ct, start, atkAngle, d)) continue;
        if (CheckAttackTarget(z, skillId, false)) return z;
        const float h = static_cast<float>(z->Data()->mHp);
        // A better value discards the ties gathered so far: for the lowest of 50, 30, 30 and 40,
        // the list goes from the 50 to both 30s, and the 40 is ignored.
        if (list.empty() || (lowest ? h < best : h > best)) {
            list.clear();
            list.push_back(z);
            best = h;
        } else if (h == best) {
            list.push_back(z);
        }
    }
    return inRange ? PickOne(list, Random()) : nullptr;
}

ZombieObject* ZombieController::GetHpMinZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange,
                                               float atkRange, float atkAngle, float targetRange,
                                               const std::vector<int32_t>* excluded) {
    return HpExtremeZombie(true, skillId, ct, start, minAtkRange, atkRange, atkAngle, targetRange, excluded);
}

ZombieObject* ZombieController::GetHpMaxZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange,
                                               float atkRange, float atkAngle, float targetRange,
                                               const std::vector<int32_t>* excluded) {
    return HpExtremeZombie(false, skillId, ct, start, minAtkRange, atkRange, atkAngle, targetRange, excluded);
}

// Covers camp, life and place of both units, but neither range nor angle; a caller that needs
// those must check them itself.
bool ZombieController::CanAttack(Unit& unit, ZombieObject* target, const std::vector<int32_t>* excluded) {
    if (!Hostile(unit.GetCampType(), target, excluded)) return false;
    return Reachable(target, target->transform()->position()) && InArea(unit.GetPos());
}

ZombieObject* ZombieController::OwnSearch(Unit& unit, float range, int32_t skillId, float angle, float minRange,
                                          const std::vector<int32_t>* excluded) {
    // CanAttack for every unit, with the searcher's position and camp read once.
    const engine::Vector3 from = unit.GetPos();
    // A searcher outside the battle area finds no one, however near the enemies are.
    if (!InArea(from)) return nullptr;
    const CampType camp = unit.GetCampType();
    // The unit's distance when it is a target for the search, else NaN.
    auto distance = [&](ZombieObject* z, engine::Vector2 place) {
        constexpr float no = kNoDistance;
        if (!Hostile(camp, z, excluded)) return no;
        const engine::Vector3 p{place.x, place.y, 0};
        if (!Reachable(z, p)) return no;
        const float d = std::hypot(p.x - from.x, p.y - from.y);
        if (!CheckAtkAngle(static_cast<int32_t>(camp), static_cast<int32_t>(z->campType()), {from.x, from.y},
                           {p.x, p.y}, angle, d))
            return no;
        // The range has a tolerance of 0.2, so a range of 3 still accepts a unit at 3.2. The
        // minimum has none.
        if (d < minRange || d - 0.2f > range) return no;
        return d;
    };
    float dn = 0;
    bool marked = false;
    const unsigned enemies = camp == CampType::Player  ? UnitGrid::kEnemies
                             : camp == CampType::Enemy ? UnitGrid::kPlayers
                                                       : 0u;  // no one is hostile to it
    // The grid's reach carries the same 0.2, or units inside the tolerance could be missed. Unlike
    // GetNearZombie, no random draw follows: equal distances go to the first in registry order.
    return NearestTarget(*grid_, {from.x, from.y}, range + 0.2f, enemies, skillId, distance, dn, marked);
}

const std::vector<ZombieObject*>& ZombieController::Near(engine::Vector2 at, float radius) {
    return grid_->Near(at, radius);
}

ZombieObject* ZombieController::FindTargetInSeekRange(Unit& unit) {
    return OwnSearch(unit, unit.GetSeekRange(), unit.GetCurSkillId(), unit.GetAtkAngle(), unit.GetMinAtkRange(),
                     nullptr);
}

// Infinity lifts just the upper range; the battle area, the angle and the minimum range still
// apply.
ZombieObject* ZombieController::FindTargetOnField(Unit& unit) {
    return OwnSearch(unit, std::numeric_limits<float>::infinity(), unit.GetCurSkillId(), unit.GetAtkAngle(),
                     unit.GetMinAtkRange(), nullptr);
}

ZombieObject* ZombieController::FindTargetInAtkRange(Unit& unit) {
    return OwnSearch(unit, unit.GetAtkRange(), unit.GetCurSkillId(), unit.GetAtkAngle(), unit.GetMinAtkRange(),
                     nullptr);
}

// Here range, angle and minimum range come from the skill instead of the unit, and a skill without
// data finds no one.
ZombieObject* ZombieController::FindTargetInAtkRange(Unit& unit, BaseSkill& skill,
                                                     const std::vector<int32_t>* excluded) {
    if (!skill.data) return nullptr;
    float b = 0;
    if (unit.GetCampType() == CampType::Player) {
        const auto byHp = HpOverlays::Get(static_cast<int>(unit.GetMinionType()), HpOverlays::kAtkRangeDelta);
        // A player's unit whose HP rate is at least param1 gets param2 as a relative bonus to
        // range. With ranges 4 and 1.5, param1 0.5 and param2 0.2, the range is 7.2 at half HP or
        // more and 6 below that.
        if (unit.GetHpRate() >= byHp.param1 && byHp.param2 > 0) b = byHp.param2;
    }
    const float range = (1 + b) * skill.data->AtkRange1 * skill.data->AtkRange2;
    return OwnSearch(unit, range, skill.skillId, skill.data->AtkAngle, skill.data->MinAtkRange1, excluded);
}
