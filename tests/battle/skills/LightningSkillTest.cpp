// The lightning: chains jump to the nearest next target and never back, the first targets of a
// round all differ, every Param1-th firing has Param2 more lines, and a firing without a target
// ends at once without counting toward the bonus.
#include <gtest/gtest.h>

#include "battle/skills/LightningBullet.h"
#include "battle/skills/LightningSkill.h"
#include "tests/battle/skills/BeamScene.h"

namespace beamtest {
namespace {

using Ids = std::vector<int32_t>;

class LightningTest : public BeamScene {
protected:
    LightningSkill& Lightning(int32_t num, int32_t pass, float param1 = 0, float param2 = 0) {
        Row(1051, [&](SkillData& d) {
            d.Num = num;
            d.PassNum = pass;
            d.PassAttenuation = 0.8f;
            d.Param1 = param1;
            d.Param2 = param2;
            d.Round = 1;
        });
        lightning = Own<LightningSkill>(1051);
        return *lightning;
    }
    // One firing of one round: the lines it built as (origin, target) of each link.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> Fire(LightningSkill& l) {
        l.OnTrigger();
        std::vector<std::vector<std::pair<int32_t, int32_t>>> lines;
        if (!l.IsFiring()) return lines;
        l.AnimEvent("atk");
        for (const auto& chain : l.lineBullets) {
            lines.emplace_back();
            for (const BulletData& b : chain) lines.back().emplace_back(b.originId, b.targetId);
        }
        l.RoundFinished();
        return lines;
    }
    std::unique_ptr<LightningSkill> lightning;
};

TEST_F(LightningTest, AChainJumpsToTheNextNearestAndNeverBack) {
    LightningSkill& l = Lightning(1, 3);
    ZombieObject* c = Enemy(2, 0);
    ZombieObject* a = Enemy(0, -4);
    ZombieObject* b = Enemy(0.5f, -2);
    const auto lines = Fire(l);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::pair<int32_t, int32_t>> chain{{owner->id(), a->id()},
                                                         {a->id(), b->id()},
                                                         {b->id(), c->id()}};
    EXPECT_EQ(lines[0], chain);
    EXPECT_FALSE(l.IsFiring());
    EXPECT_TRUE(l.lineBullets.empty());

    // Two enemies, three lines wanted: two lines, each a chain of the two.
    Lightning(3, 2);
    c->Data()->mHp = 0;
    const auto two = Fire(*lightning);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (std::vector<std::pair<int32_t, int32_t>>{{owner->id(), a->id()}, {a->id(), b->id()}}));
    EXPECT_EQ(two[1], (std::vector<std::pair<int32_t, int32_t>>{{owner->id(), b->id()}, {b->id(), a->id()}}));
}

TEST_F(LightningTest, EveryThirdFiringHasTheBonusLinesAndAFiringWithoutTargetCountsNothing) {
    LightningSkill& l = Lightning(1, 1, 3, 2);
    for (float x : {-2.0f, -1.0f, 0.0f, 1.0f}) Enemy(x, -3);
    std::vector<std::size_t> lines;
    for (int firing = 0; firing < 6; ++firing) lines.push_back(Fire(l).size());
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 1, 3, 1, 1, 3}));

    for (const auto& [id, z] : units->zombies)
        if (z.Get() != owner) z.Get()->Data()->mHp = 0;
    EXPECT_TRUE(Fire(l).empty());
    EXPECT_EQ(l.curAtkTimes, 0);
    EXPECT_FALSE(l.IsFiring());
}

}  // namespace
}  // namespace beamtest

namespace beamtest {
namespace {

TEST_F(LightningTest, LinksStrikeOneAfterAnotherWeakenedAlongTheChainAndHarderOnDebuffs) {
    Template("Test/Bolt", {{"bullet", "LightningBullet"},
                           {"line", "Assets/Sprites/Bullet/lightning.png"},
                           {"glow", "Assets/Sprites/Bullet/lightning.png"}});
    LightningSkill& l = Lightning(1, 3);
    l.data->Prefab = "Test/Bolt";
    l.data->Param3 = 0.15f;  // per debuff, capped at 0.3
    l.data->Param4 = 0.3f;
    owner->Data()->atkAddition = 9;  // attack 100
    ZombieObject* a = Enemy(0, -4);
    ZombieObject* b = Enemy(0, -2);
    ZombieObject* c = Enemy(0, 0);
    for (int32_t buff : {1, 2, 6}) c->AddBuff(BuffData(buff, 1, 100, 0, 0));
    ASSERT_EQ(c->GetDebuffCount(), 3);
    l.OnTrigger();
    l.AnimEvent("atk");
    using Row = std::vector<int32_t>;
    std::vector<Row> seen;  // damage taken by a, b, c and the bolts shown, frame by frame
    for (int i = 0; i < 12; ++i) {
        Step(l, 0.05f);
        seen.push_back({Lost(a), Lost(b), Lost(c), BaseBullet::ActiveCount()});
    }
    // Each bolt grows for 0.25 s and strikes; the links start 0.15 s apart. 100 × 0.8, × 0.8²,
    // × 0.8³ × (1 + the capped debuff bonus 0.3), as the damage rules round them.
    EXPECT_EQ(seen[3], (Row{0, 0, 0, 2}));
    EXPECT_EQ(seen[4], (Row{80, 0, 0, 2}));
    EXPECT_EQ(seen[7], (Row{80, 64, 0, 3}));
    EXPECT_EQ(seen[10], (Row{80, 64, 66, 3}));
    EXPECT_EQ(seen[11], (Row{80, 64, 66, 3}));  // each strikes once, then idles while its ends live
    c->Data()->mHp = 0;
    Step(l, 0.05f);
    EXPECT_EQ(BaseBullet::ActiveCount(), 2);
}

}  // namespace
}  // namespace beamtest
