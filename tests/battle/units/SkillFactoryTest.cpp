// The skill registry and factory: which class an id makes, what InitSkill registers at which
// level, the shared entries, the card weights and the clean-up with its traps.
#include <gtest/gtest.h>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TrapObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/battle/BattleFixture.h"

using namespace battletest;

namespace {

// Checks the path from configuration rows to usable skills. The fixture loads a small sheet for
// each test, InitSkill turns the ids it refers to into shared entries in the registry, and
// CreateSkill then builds a skill only for an id with an entry. That order matters: a test calls
// InitSkill before it asks for entries or skills, and ExitGame empties the stores at the end.
// Traps that count their releases show which ones the clean-up reaches.
class CountingTrap : public TrapObject {
public:
    int* released = nullptr;
    void Release() override { ++*released; }
};

class SkillFactoryTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The atk values make sums readable: 1, 10, 100 or 1, 2, 4 give a different total for each
        // set of levels, so an Atk of 7 can only mean that levels 1 to 3 were all added. Id 1011
        // is both a normal and a special skill, to bring the two sources into conflict over one
        // entry.
        Load("\"" + StageSheet() + R"(": [{"stage": 1, "specialSkillLevel": 3}],
            "monster": [{"id": "a", "skillId": 1011, "specialSkillId": 1011, "passiveSkillId": [10012]},
                        {"id": "b", "specialSkillId": 2004, "specialSkillId2": 2004, "passiveSkillId2": [10013]}],
            "Prop": [{"id": 101}, {"id": 6}],
            "Skill": [{"id": 1011, "level": 1, "atk": 1}, {"id": 1011, "level": 2, "atk": 10}, {"id": 1011, "level": 3, "atk": 100},
                      {"id": 2004, "level": 1, "atk": 1, "atkRange1": 5, "atkRange2": 1, "runRatio": 1},
                      {"id": 2004, "level": 2, "atk": 2, "atkRange1": 0.5}, {"id": 2004, "level": 3, "atk": 4},
                      {"id": 10012, "level": 1}, {"id": 10013, "level": 1},
                      {"id": 110002, "level": 1, "atk": 1}, {"id": 110002, "level": 2, "atk": 2}, {"id": 110002, "level": 3, "atk": 4},
                      {"id": 110102, "level": 1, "atk": 1}, {"id": 110102, "level": 2, "atk": 2}, {"id": 110102, "level": 3, "atk": 4},
                      {"id": 990001, "level": 1}])");
    }
};

TEST_F(SkillFactoryTest, IdsPickTheirClass) {
    struct Case {
        int32_t id;
        const char* name;
    };
    // Neighbouring ids mark where a class ends: 1023 is still an arrow but 1024 is melee, and 2016
    // and 2017 split the same way. Zero and negative ids fall back to melee instead of failing.
    const Case cases[] = {{1011, "ArrowSkill"}, {1023, "ArrowSkill"}, {1024, "MeleeSkill"}, {2016, "ArrowSkill"},
                          {2017, "MeleeSkill"}, {2004, "FlyStoneSkill"}, {2005, "MeleeSkill"}, {30007, "FlyStoneSkill"},
                          {2024, "FireBallSkill"}, {10413, "DeadPassiveKingBuffSkill"}, {10112, "DeadPassiveEnemyBuffSkill"},
                          {10412, "MoFaDunSKill"}, {120301, "LuoLeiSkill"}, {20511, "DiCiSkill"},
                          {110302, "EquipWeaponStaffRageSkill"}, {203002, "ZhiZhuDanWuDiSkill"},
                          {990001, "RollingwoodSkill"}, {0, "MeleeSkill"}, {-5, "MeleeSkill"}};
    for (const Case& c : cases) EXPECT_STREQ(SkillKinds::Of(c.id).name, c.name) << c.id;
    skills->InitSkill();
    // These ids must all have entries, since the result of CreateSkill is dereferenced unchecked.
    for (int32_t id : {1011, 2004, 10012, 10013, 990001})
        EXPECT_STREQ(skills->CreateSkill(id)->KindName(), SkillKinds::Of(id).name) << id;
}

TEST_F(SkillFactoryTest, AnIdWithoutARowGetsNoSkill) {
    skills->InitSkill();
    // Opened after InitSkill, so that the exact count below covers just the two CreateSkill calls.
    engine::LogCapture log;
    EXPECT_EQ(skills->CreateSkill(1024), nullptr);  // a melee id that no row names
    EXPECT_EQ(skills->CreateSkill(0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);  // one line each
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "1024"), 1u);
}

TEST_F(SkillFactoryTest, InitSkillRegistersEverySourceOnceAtItsLevel) {
    // The rage lists have to be in place before InitSkill, which reads them while registering.
    player.equip.RageTriggerSkills.insert_or_assign(110002, std::vector<int32_t>{1, 2, 3});
    player.equip.RageTriggerSkills.insert_or_assign(110102, std::vector<int32_t>{3});
    skills->InitSkill();
    EXPECT_EQ(skills->GetSkillData(1011)->Level, 1);  // the special id keeps the earlier level-1 entry
    EXPECT_FLOAT_EQ(skills->GetSkillData(1011)->Atk, 1);
    EXPECT_EQ(skills->GetSkillData(2004)->Level, 3);  // the stage's special level 3: levels 1 + 2 + 3
    EXPECT_FLOAT_EQ(skills->GetSkillData(2004)->Atk, 7);
    // the later rows' factors are 0: the prepared skill still reaches and fires
    EXPECT_FLOAT_EQ(skills->GetSkillData(2004)->AtkRange1 * skills->GetSkillData(2004)->AtkRange2, 5.5f);
    EXPECT_FLOAT_EQ(skills->GetSkillData(2004)->RunRatio, 1);
    EXPECT_NE(skills->GetSkillData(10012), nullptr);
    EXPECT_NE(skills->GetSkillData(10013), nullptr);
    EXPECT_FLOAT_EQ(skills->GetSkillData(110002)->Atk, 7);  // levels 1 + 2 + 3
    EXPECT_FLOAT_EQ(skills->GetSkillData(110102)->Atk, 1);  // a list [3] ends at level 1
    EXPECT_NE(skills->GetSkillData(990001), nullptr);
    // Asking for an unknown id gives null.
    EXPECT_EQ(skills->GetSkillData(42), nullptr);
    EXPECT_EQ(skills->ChoosePropIdWeightDic.size(), 3u);  // every prop and the key 0
    EXPECT_EQ(skills->ChoosePropIdWeightDic.at(0), 100);
}

TEST_F(SkillFactoryTest, SkillsOfOneIdShareTheirEntry) {
    skills->InitSkill();
    auto first = skills->CreateSkill(1011);
    auto second = skills->CreateSkill(1011);
    first->Init(1, UnitType::Prop, MinionType::Ballista, 1011, CampType::Player, nullptr);
    second->Init(2, UnitType::Minion, MinionType::DunBing, 1011, CampType::Enemy, nullptr);
    EXPECT_EQ(first->data, second->data);
    // The upgrade adds the level 2 row to the entry after both skills were initialised: 1 + 10 =
    // 11. The second skill sees it because it holds the entry itself and not a copy.
    skills->GetSkillData(1011)->UpgradeSkill(*config->GetSkill(1011, 2));
    EXPECT_FLOAT_EQ(second->data->Atk, 11);
    EXPECT_TRUE(first->IsReady());  // a new skill is ready at once
}

TEST_F(SkillFactoryTest, ExitGameEmptiesTheStoresAndReleasesEachTrapOnce) {
    skills->InitSkill();
    skills->SelectChoose(1);
    skills->AddAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::Atk, 1);
    skills->AddSpecialAttribute("MergeGold", 1);
    int released = 0;
    std::vector<CountingTrap*> traps;
    for (int i = 0; i < 3; ++i) {
        auto* trap = engine::GameObject::Create("trap")->AddComponent<CountingTrap>();
        // Release writes through this pointer, which starts as null, so it must be set before
        // ExitGame runs.
        trap->released = &released;
        skills->AddTrap(trap);
        traps.push_back(trap);
    }
    // Taking a trap off the list does not release it: of three traps, ExitGame reaches the
    // remaining two.
    skills->RemoveTrap(traps[1]);
    skills->RemoveTrap(traps[1]);  // not listed: nothing
    skills->ExitGame();
    EXPECT_EQ(released, 2);
    EXPECT_TRUE(skills->TrapList.empty());
    EXPECT_TRUE(skills->skillDatas.empty());
    EXPECT_FLOAT_EQ(skills->GetAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::Atk), 0);
    EXPECT_FALSE(skills->CheckSpecialAttribute("MergeGold"));
    EXPECT_EQ(skills->ChoosePropIdWeightDic.size(), 3u);  // kept for the next battle's reset
    // A second clean-up finds an empty list, so the count stays at 2.
    skills->ExitGame();
    EXPECT_EQ(released, 2);
}

}  // namespace
