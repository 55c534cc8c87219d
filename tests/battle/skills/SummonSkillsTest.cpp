// The summons: the death release by chance on the body's diagonal, the egg's life (idle, run,
// hatching at its cooldown into spiders) and the shared invincibility time of the eggs.
#include <gtest/gtest.h>

#include "battle/skills/DeadSummonSkill.h"
#include "battle/skills/ZhiZhuDanSummonSkill.h"
#include "battle/skills/ZhiZhuDanWuDiSkill.h"
#include "tests/battle/skills/SkillScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

std::string SummonDoc() {
    return UnitDocWith(
        R"({"id": "necro", "mId": "necro", "camp": 0, "hp": 100, "atk": 5, "skillId": 2001,
            "passiveSkillId": [200131], "speed": 1, "scale": 1, "tElite": 1},
           {"id": "BMap3_1b", "mId": "BMap3_1b", "camp": 0, "hp": 50, "atk": 5, "skillId": 2001,
            "speed": 1, "scale": 1, "tElite": 1},
           {"id": "m102", "mId": "m102", "camp": 0, "hp": 40, "atk": 4, "skillId": 2001,
            "speed": 1, "scale": 1, "tElite": 1},
           {"id": "BMap4_5a", "mId": "BMap4_5a", "camp": 0, "hp": 60, "atk": 0, "skillId": 2001,
            "passiveSkillId": [203001, 203002], "speed": 0, "scale": 1, "tElite": 1},)",
        R"({"id": 200131, "level": 1, "runRatio": 1, "round": 1},
           {"id": 203001, "level": 1, "cdAtk": 5, "cdAtk2": 1, "round": 1},
           {"id": 203002, "level": 1, "round": 1, "buffId3": 16, "buffRatio3": 1, "buffTime3": 3},)",
        R"({"id": 16, "prefab": "b16", "effect": ["WuDi"], "stackCount": 1},)");
}

class SummonSkillsTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Reload(SummonDoc());
        ZhiZhuDanWuDiSkill::WuDiTime = 0;
    }
    std::vector<ZombieObject*> Kind(std::string_view id) { return units->GetZombieObjectsByConfigId(id); }
};

TEST_F(SummonSkillsTest, ADeathReleasesByChanceOnTheBodysDiagonal) {
    ZombieObject* body = Make("necro", 1, 2);
    auto skill = SkillOf(200131, *body);
    {
        ScriptedRandom random;
        random.floats = {1.0f, 0.5f};  // the chance roll, then o of the first unit
        random.ints = {2, 0, 0};                   // two units, each the one entry
        skill->OnDead(body->GetPos());             // RunRatio 1: even a draw of 1 releases
        EXPECT_EQ(random.asked.front(), "unit");
    }
    std::vector<ZombieObject*> released = Kind("BMap3_1b");
    ASSERT_EQ(released.size(), 2u);
    for (ZombieObject* u : released) {
        const engine::Vector3 p = u->GetPos();
        EXPECT_FLOAT_EQ(p.x - 1, p.y - 2);  // the same offset on both axes
        EXPECT_LE(std::fabs(p.x - 1), 0.6f + 1e-5f);
    }
    EXPECT_FLOAT_EQ(released[0]->GetPos().x, 1);  // o = 0 (draw 0.5 over [−0.6, 0.6])

    Row(200131).RunRatio = 0;
    ScriptedRandom random;
    random.floats = {0.01f};
    skill->OnDead(body->GetPos());
    EXPECT_EQ(Kind("BMap3_1b").size(), 2u);  // above the chance: nothing
    random.floats = {0.0f};
    skill->OnDead(body->GetPos());  // a draw of exactly 0 still releases
    EXPECT_GT(Kind("BMap3_1b").size(), 2u);
}

TEST_F(SummonSkillsTest, AnEggIdlesRunsAfterTheInvincibilityAndHatchesAtItsCooldown) {
    ScriptedRandom random;
    ZombieObject* egg = Make("BMap4_5a", 0, 3);  // made ready: its invincibility of 3 s
    EXPECT_FLOAT_EQ(ZhiZhuDanWuDiSkill::WuDiTime, 3);
    EXPECT_TRUE(egg->ContainsBuff(16));
    auto* hatch = dynamic_cast<ZhiZhuDanSummonSkill*>(egg->passiveSkill[0].get());
    ASSERT_NE(hatch, nullptr);
    std::vector<std::pair<float, bool>> run;
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.5f);
        hatch->Update();
        run.emplace_back(hatch->liveTime, hatch->isRunAnim);
        if (egg->IsDead()) break;
    }
    EXPECT_TRUE(hatch->isBornAnim);
    EXPECT_FALSE(run[4].second);  // 2.5 s
    EXPECT_TRUE(run[5].second);   // 3 s: "run"
    EXPECT_EQ(run.size(), 10u);   // 5 s: the cooldown has passed and the egg kills itself
    EXPECT_TRUE(egg->IsDead());
    EXPECT_TRUE(hatch->isSelfKill);
    const std::size_t spiders = Kind("m102").size();
    EXPECT_GE(spiders, 1u);
    EXPECT_LE(spiders, 2u);
}

TEST_F(SummonSkillsTest, OnlyAHatchedEggReleasesAndOnlyAKnownEggKind) {
    ZombieObject* egg = Make("BMap4_5a", 0, 3);
    auto* hatch = dynamic_cast<ZhiZhuDanSummonSkill*>(egg->passiveSkill[0].get());
    ASSERT_NE(hatch, nullptr);
    hatch->OnDead(egg->GetPos());  // broken by the player before hatching
    EXPECT_TRUE(Kind("m102").empty());
    hatch->isSelfKill = true;
    hatch->mstDic = {};
    hatch->OnDead(egg->GetPos());  // a kind without released units
    EXPECT_TRUE(Kind("m102").empty());
}

TEST_F(SummonSkillsTest, EggsShareTheInvincibilityGivenLast) {
    ZombieObject* first = Make("BMap4_5a", 0, 3);
    Row(203002).selfBuffs.at(16).time = 1;
    Make("BMap4_5a", 1, 3);
    EXPECT_FLOAT_EQ(ZhiZhuDanWuDiSkill::WuDiTime, 1);
    auto* hatch = dynamic_cast<ZhiZhuDanSummonSkill*>(first->passiveSkill[0].get());
    Frame(1);
    hatch->Update();
    EXPECT_TRUE(hatch->isRunAnim);  // the later egg's buff times the first egg's run too
}

}  // namespace
}  // namespace unittest
