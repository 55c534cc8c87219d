// Skill data taken in level by level, with its trap, bullet properties, buff tables and split
// data; buff clones and stacking; bullet start values.
#include <gtest/gtest.h>

#include "battle/cards/SkillData.h"
#include "battle/rules/BuffData.h"
#include "core/RandomSource.h"
#include "tests/battle/BattleFixture.h"

using namespace battletest;

namespace {

// Skill 10 carries nearly everything under test: its two rows take trap levels 1 and 2, and split
// into skills 20 and 21. Skill 30 has a property but a zero buff id. The Buff rows matter only for
// their stack limits, 3 for buff 4 and 1 for buff 5.
const char* kSkillDoc = R"(
    "Skill": [
        {"id": 10, "level": 1, "prefab": "arrow", "atkAngle": 30, "aoe": 1, "atkType": 1, "num": 2, "comboBulletNum": 1,
         "passNum": 1, "comboBulletPass": 2, "reboundNum": 1.9, "atk": 10, "trapLv": 1, "splitSkill": [20],
         "propertyType": 1, "propertyRatio": 0.2, "propertyBullet": "fire", "buffId1": 4, "buffRatio1": 0.5,
         "buffTime1": 2, "buffId2": 6, "buffRatio2": 1, "buffTime2": 3, "buffId3": 7, "buffEffect3": 1},
        {"id": 10, "level": 2, "prefab": "", "atkAngle": 90, "aoe": 5, "atkType": 1, "atk": 5, "trapLv": 2,
         "splitSkill": [21], "propertyType": 2, "propertyRatio": 0.3, "buffId1": 4, "buffRatio1": 0.25,
         "buffId2": 6, "buffRatio2": 1, "buffTime2": 1, "buffId3": 7, "buffEffect3": 2, "buffId5": 8, "buffRatio5": 1},
        {"id": 20, "level": 1, "prefab": "shard", "atk": 3, "atkType": 1, "speed": 4},
        {"id": 21, "level": 1, "bombPrefab": "boom", "atk": 4, "atkType": 0, "speed": 1},
        {"id": 30, "level": 1, "propertyType": 1, "propertyRatio": 0.5, "buffId1": 0}
    ],
    "Trap": [{"id": 10, "level": 1, "atk": 2, "range": 1, "prefab": ["t1"]}, {"id": 10, "level": 2, "atk": 3, "desc": "up"}],
    "Buff": [{"id": 4, "stackCount": 3}, {"id": 5, "stackCount": 1}])";

class UnitRecordsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Load(kSkillDoc);
    }
    // Follows the order a battle would use: Init from the level 1 row, then one UpgradeSkill per
    // further level. With levels = 1 the loop doesn't run. The rows are dereferenced unchecked, so
    // an id and level asked for here must exist in kSkillDoc.
    SkillData Built(int id, int levels) {
        SkillData data;
        data.Init(*config->GetSkill(id, 1));
        for (int level = 2; level <= levels; ++level) data.UpgradeSkill(*config->GetSkill(id, level));
        return data;
    }
};

TEST_F(UnitRecordsTest, InitCopiesTheFirstLevelAndParsesItsTables) {
    const SkillData data = Built(10, 1);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.gotLevels, std::vector<int32_t>{1});
    EXPECT_EQ(data.Prefab, "arrow");
    EXPECT_EQ(data.PropertyType, 0);  // parsed, not kept
    EXPECT_EQ(data.BuffId1, 0);
    // The flag adds the combo column to the plain one: bullets 2 + 1 = 3, and passes 1 + 2 = 3
    // below.
    EXPECT_EQ(data.GetBulletNum(false), 2);
    EXPECT_EQ(data.GetBulletNum(true), 3);
    EXPECT_EQ(data.GetBulletPass(true), 3);
    EXPECT_EQ(data.GetBulletRebound(true), 1);  // 1.9 truncated
    EXPECT_EQ(data.trapData->Level, 1);
    EXPECT_FLOAT_EQ(data.trapData->Atk, 2);
    // The buff columns land in different places by their number: buffId1 is the hit buff, buffId2
    // becomes its end buff rather than an entry of its own, and buffId3 goes to selfBuffs.
    ASSERT_TRUE(data.buffs.contains(4));
    EXPECT_FLOAT_EQ(data.buffs.at(4).ratio, 0.5f);
    ASSERT_TRUE(data.buffs.at(4).endBuff);
    EXPECT_EQ(data.buffs.at(4).endBuff->id, 6);
    EXPECT_FLOAT_EQ(data.selfBuffs.at(7).effect, 1);
    EXPECT_EQ(data.GetPropertyBulletPrefab(SkillPropertyType::Fire), "fire");
    // No Ice property was taken in, so the lookup falls back to the skill's own prefab.
    EXPECT_EQ(data.GetPropertyBulletPrefab(SkillPropertyType::Ice), "arrow");
    ASSERT_EQ(data.GetPropertyBuff(SkillPropertyType::Fire).size(), 1u);  // the first buff is in both tables
    EXPECT_EQ(data.splitData->Prefab, "shard");
    EXPECT_FLOAT_EQ(data.splitData->Atk, 3);

    // A property without a buff must still be registered, with an empty buff list. A buff id of 0
    // means no buff.
    SkillData bare = Built(30, 1);
    ASSERT_TRUE(bare.specialProperties.contains(SkillPropertyType::Fire));
    EXPECT_TRUE(bare.GetPropertyBuff(SkillPropertyType::Fire).empty());
}

TEST_F(UnitRecordsTest, UpgradeAddsDeltasAndKeepsTheFirstLevelsFixedColumns) {
    const SkillData data = Built(10, 2);
    EXPECT_EQ(data.Level, 2);
    EXPECT_EQ(data.gotLevels, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(data.Prefab, "arrow");  // an empty row text keeps the current one
    // Row 2 says 90 degrees and aoe 5, yet both stay at level 1's values; summing or overwriting
    // them would give 120 or 90, and 6 or 5.
    EXPECT_FLOAT_EQ(data.AtkAngle, 30);
    EXPECT_EQ(data.Aoe, 1);
    EXPECT_EQ(data.AtkType, 2);  // added like every number
    EXPECT_FLOAT_EQ(data.Atk, 15);
    EXPECT_EQ(data.SplitSkill.items(), (std::vector<int32_t>{20, 21}));
    // The split data is merged from both split skills: attack 3 from skill 20 plus 4 from skill
    // 21, and the bomb prefab that only 21 names.
    EXPECT_FLOAT_EQ(data.splitData->Atk, 7);
    EXPECT_EQ(data.splitData->BombPrefab, "boom");
    EXPECT_EQ(data.splitData->AtkType, 1);  // a 0 row leaves it
    EXPECT_EQ(data.trapData->Level, 2);
    // Trap rows add up the same way, 2 + 3 = 5, while the prefab list missing from the second row
    // leaves the first one standing.
    EXPECT_FLOAT_EQ(data.trapData->Atk, 5);
    EXPECT_EQ(data.trapData->Desc, "up");
    EXPECT_EQ(data.trapData->Prefab.items(), std::vector<std::string>{"t1"});
    EXPECT_EQ(data.selfBuffs.size(), 1u);
    EXPECT_FLOAT_EQ(data.selfBuffs.at(7).effect, 3);  // two levels naming buff 7 give one summed buff
    // The hit buff is merged by id, 0.5 + 0.25, and so is its end buff, whose time goes from 3 to
    // 4.
    EXPECT_FLOAT_EQ(data.buffs.at(4).ratio, 0.75f);
    EXPECT_FLOAT_EQ(data.buffs.at(4).endBuff->time, 4);
    // Buff 8 first appears in the level 2 row, so an upgrade can add a buff as well as raise one.
    EXPECT_TRUE(data.killBuffs.contains(8));
    EXPECT_EQ(data.specialProperties.size(), 2u);
}

// The first draw decides whether a property triggers at all, against the sum 0.2 + 0.3 = 0.5; a
// draw of 0.5 already fails. The second picks which one by walking the running sums: 0.2 still
// gives Fire, 0.21 passes it and gives Ice, and 0.5 is still Ice.
TEST_F(UnitRecordsTest, PropertyRollDrawsAgainstTheSummedChances) {
    const SkillData data = Built(10, 2);  // fire 0.2, then ice 0.3
    struct Case {
        double first, second;
        SkillPropertyType expected;
    };
    const Case cases[] = {{0.5, 0, SkillPropertyType::None},
                          {0.7, 0, SkillPropertyType::None},
                          {0.1, 0.2, SkillPropertyType::Fire},
                          {0.1, 0.21, SkillPropertyType::Ice},
                          {0.49, 0.5, SkillPropertyType::Ice}};
    for (const Case& c : cases) {
        engine::Random::Script({c.first, c.second});
        EXPECT_EQ(data.TriggerPropertyType(RandomSource::Current()), c.expected) << c.first << " " << c.second;
        // Clears per case, so that a draw left unused by a None result can't feed the next case or
        // a later test.
        engine::Random::ClearScript();
    }
}

TEST_F(UnitRecordsTest, BuffsCloneFreshAndStackUpToTheRowsLimit) {
    BuffData templ(4, 0.5f, 2, 10, 1);
    templ.atk = 9;
    templ.stackCount = 2;
    templ.endBuff = std::make_shared<BuffData>(6, 1, 3, 4, 0);
    templ.endBuff->atk = 5;
    const BuffData copy = templ.Clone();
    // A clone is a fresh application: the stack count starts again at 0, while the buff's own
    // attack is kept.
    EXPECT_EQ(copy.stackCount, 0);
    EXPECT_FLOAT_EQ(copy.atk, 9);
    ASSERT_TRUE(copy.endBuff);
    // The end buff must be a separate object, or a change to one clone's end buff would show in
    // the template. Its attack isn't carried over: 5 becomes 0.
    EXPECT_NE(copy.endBuff, templ.endBuff);
    EXPECT_FLOAT_EQ(copy.endBuff->atk, 0);
    EXPECT_EQ(copy.ToString(), "id:4,ratio:0.5,time:2,effect:10,interval:1,atk:9");

    BuffData base(4, 1, 1, 10, 0);
    std::vector<int32_t> counts;
    std::vector<float> effects;
    std::unique_ptr<BuffData> on;
    // Each round applies a new clone over the one before, as a repeated hit would. The first round
    // passes null, which leaves the buff unstacked.
    for (int i = 0; i < 4; ++i) {
        auto fresh = std::make_unique<BuffData>(base.Clone());
        fresh->TryStack(on.get());
        counts.push_back(fresh->stackCount);
        effects.push_back(fresh->effect);
        on = std::move(fresh);
    }
    // With a limit of 3 the count runs 0, 1, 2 and the effect grows by 10 each time. The fourth
    // application finds the stack full and starts over at count 0 and effect 10.
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(effects, (std::vector<float>{10, 20, 30, 10}));

    // A limit of 1 means the buff never stacks on itself, so the count stays 0.
    BuffData single(5, 1, 1, 10, 0), again = single.Clone();
    again.TryStack(&single);
    EXPECT_EQ(again.stackCount, 0);
    BuffData other(7, 1, 1, 10, 0);
    other.TryStack(&single);  // another id
    EXPECT_FLOAT_EQ(other.effect, 10);
}

// Needs no fixture: these are the values a bullet holds straight after construction, before a
// skill or battle touches it.
TEST(BulletData, StartsAimedUpAndRemovedOffScreen) {
    BulletData bullet;
    EXPECT_FLOAT_EQ(bullet.movedir.y, 1);
    EXPECT_TRUE(bullet.forceWindow);
    EXPECT_TRUE(bullet.hited.empty());
    EXPECT_EQ(bullet.propertyType, SkillPropertyType::None);
}

}  // namespace
