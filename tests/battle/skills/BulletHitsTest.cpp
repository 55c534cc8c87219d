// A bullet's hit memory (one strike per pass, pruning only on frames without a hit, walls by
// camp, only-target shots) and its pierce and rebound counters.
#include <gtest/gtest.h>

#include "battle/skills/BulletHits.h"

namespace {

using O = BulletHits::Overlap;
constexpr CampType P = CampType::Player;
constexpr CampType E = CampType::Enemy;

O Enemy(int32_t id) { return {id, E}; }
O Top() { return {0, CampType::None, true, false}; }
O Bottom() { return {0, CampType::None, false, true}; }

TEST(BulletHits, AUnitOverlappedForSeveralFramesIsHitOnceAndAgainAfterLeaving) {
    BulletHits h;
    h.Reset(5, 0);
    const std::vector<O> one = {Enemy(7)}, both = {Enemy(7), Enemy(8)}, none = {};
    auto first = h.ScanFrame(one, P, false, 0);
    EXPECT_EQ(first.kind, BulletHits::Scan::Unit);
    EXPECT_TRUE(first.firstHit);
    EXPECT_EQ(h.ScanFrame(one, P, false, 0).kind, BulletHits::Scan::None);  // still on it
    auto second = h.ScanFrame(both, P, false, 0);                           // the next one in order
    EXPECT_EQ(second.unitId, 8);
    EXPECT_FALSE(second.firstHit);
    EXPECT_EQ(h.ScanFrame(none, P, false, 0).kind, BulletHits::Scan::None);  // left both: forgotten
    EXPECT_TRUE(h.hited.empty());
    auto again = h.ScanFrame(one, P, false, 0);
    EXPECT_EQ(again.unitId, 7);
    EXPECT_TRUE(again.firstHit);  // the memory emptied, so the shot's first hit comes again
}

TEST(BulletHits, OneUnitPerFrameAndNoPruningOnAHitFrame) {
    BulletHits h;
    h.Reset(5, 0);
    const std::vector<O> a = {Enemy(1)}, bc = {Enemy(2), Enemy(3)};
    h.ScanFrame(a, P, false, 0);
    EXPECT_EQ(h.ScanFrame(bc, P, false, 0).unitId, 2);
    EXPECT_EQ(h.hited, (std::vector<int32_t>{1, 2}));  // 1 left but is kept on a hit frame
    EXPECT_EQ(h.ScanFrame(bc, P, false, 0).unitId, 3);
}

TEST(BulletHits, WallsAndOnlyTargetShots) {
    struct Case {
        const char* name;
        CampType camp;
        bool onlyTarget;
        std::vector<O> overlaps;
        BulletHits::Scan kind;
        int32_t unitId;
    };
    const std::vector<Case> cases = {
        {"enemy shot meets the bottom wall", E, false, {Bottom()}, BulletHits::Scan::Wall, 0},
        {"player shot passes the bottom wall", P, false, {Bottom(), Enemy(4)}, BulletHits::Scan::None, 0},
        {"player shot meets the top wall", P, false, {Top()}, BulletHits::Scan::Wall, 0},
        {"enemy shot passes the top wall", E, false, {Top()}, BulletHits::Scan::None, 0},
        {"own camp is never hit", E, false, {{4, E}}, BulletHits::Scan::None, 0},
        {"only-target skips others and walls", P, true, {Enemy(4), Top(), Enemy(9)}, BulletHits::Scan::Unit, 9},
        {"only-target without its target", P, true, {Enemy(4), Top()}, BulletHits::Scan::None, 0},
    };
    for (const Case& c : cases) {
        BulletHits h;
        h.Reset(0, 0);
        auto r = h.ScanFrame(c.overlaps, c.camp, c.onlyTarget, 9);
        EXPECT_EQ(r.kind, c.kind) << c.name;
        EXPECT_EQ(r.unitId, c.unitId) << c.name;
    }
    BulletHits h;  // the other camp's wall ends the test before the unit behind it, unpruned
    h.Reset(0, 0);
    h.hited = {5};
    const std::vector<O> wallFirst = {Bottom(), Enemy(4)};
    EXPECT_EQ(h.ScanFrame(wallFirst, P, false, 0).kind, BulletHits::Scan::None);
    EXPECT_EQ(h.hited, (std::vector<int32_t>{5}));
}

TEST(BulletHits, PierceAndReboundAllowances) {
    using N = BulletHits::Next;
    struct Case {
        int32_t pass, rebound;
        std::vector<N> hits;
    };
    const std::vector<Case> cases = {
        {0, 0, {N::Remove}},
        {2, 0, {N::Pierce, N::Remove}},
        {3, 0, {N::Pierce, N::Pierce, N::Remove}},
        {0, 1, {N::Remove}},  // the first hit already counts the one rebound allowed
        {0, 2, {N::Rebound, N::Remove}},
        {3, 2, {N::Rebound, N::Pierce, N::Remove}},
    };
    for (const Case& c : cases) {
        BulletHits h;
        h.Reset(c.pass, c.rebound);
        std::vector<N> seen;
        for (std::size_t i = 0; i < c.hits.size(); ++i) seen.push_back(h.CountHit());
        EXPECT_EQ(seen, c.hits) << c.pass << "/" << c.rebound;
    }
}

}  // namespace
