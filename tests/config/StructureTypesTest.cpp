// The equipment aggregate and the attribute values battle cards store.
#include <gtest/gtest.h>

#include "config/AttributeValues.h"
#include "config/ConfigHooks.h"
#include "config/ConfigManager.h"
#include "config/EquipPropertyData.h"
#include "config/StructureTypes.h"

using namespace Structure;

namespace {

// Overlay adds plain numbers and appends id lists without removing duplicates. Later steps depend
// on that, because a repeated buff id strengthens the buff when the templates are resolved.
TEST(EquipPropertyData, OverlayAddsRowsAndKeepsTheirIdLists) {
    EquipPropertyData none;
    EXPECT_EQ(none.Crit, 0.0f);
    EXPECT_TRUE(none.ChooseIds.empty());
    EXPECT_TRUE(none.GetKillBuffDatas().empty());

    QuickType::EquipProperty a, b, c;
    a.Choose = 12, a.Crit = 0.1f, a.InitRage = 20, a.SkillId = 50, a.SkillLv = 1, a.OnceHpThreshold = 0.3f;
    a.RebornBuff = {7, 8};
    b.Choose = 12, b.Crit = 0.05f, b.SkillId = 50, b.SkillLv = 3, b.OnceHpThreshold = 0.2f;
    b.RebornBuff = {7};
    // A Choose of 0 stands for no choice and adds no id, which is why ChooseIds ends with two
    // entries after three rows.
    c.Choose = 0, c.KillRate = 0.02f, c.RageMeleeNum = 2, c.RageMeleeBuff = {9};
    EquipPropertyData sum;
    for (const auto* row : {&a, &b, &c}) sum.Overlay(*row);
    EXPECT_EQ(sum.ChooseIds, (std::vector<int32_t>{12, 12}));
    EXPECT_FLOAT_EQ(sum.Crit, 0.15f);
    EXPECT_EQ(sum.InitRage, 20);
    EXPECT_FLOAT_EQ(sum.KillRate, 0.02f);
    EXPECT_EQ(sum.RageMeleeNum, 2);
    EXPECT_EQ(sum.RebornBuffIds, (std::vector<int32_t>{7, 8, 7}));
    EXPECT_EQ(sum.RageMeleeBuffIds, std::vector<int32_t>{9});
    // This threshold is not summed: 0.3 and 0.2 leave 0.3, not 0.5.
    EXPECT_FLOAT_EQ(sum.OnceHpThreshold, 0.3f);
    ASSERT_EQ(sum.RageTriggerSkills.size(), 1u);
    // Levels of the same skill are collected under its id, so skill 50 is one entry holding 1 and
    // 3.
    EXPECT_EQ(*sum.RageTriggerSkills.TryGet(50), (std::vector<int32_t>{1, 3}));

    EquipPropertyData copy = sum.Clone();
    // Overlaying row a again appends another level for skill 50 to the copy. If the lists were
    // shared, the original would show three.
    copy.Overlay(a);
    EXPECT_EQ(sum.RageTriggerSkills.TryGet(50)->size(), 2u);  // the clone shares nothing

    ConfigServices services;
    ConfigManager config(std::move(services));
    // The aggregate was filled before these rows were loaded. It holds only template ids, which
    // are looked up when the buff data is asked for.
    ASSERT_TRUE(config.LoadConfigText(R"({"BuffTemplate": [
        {"id": 7, "buffId": 3, "buffRatio": 0.3, "buffTime": 2, "buffEffect": 1, "buffInteval": 0.5},
        {"id": 8, "buffId": 4, "buffRatio": 1, "buffTime": 1}]})"));
    // The ids 7, 8, 7 give two buffs. Template 7 counts twice, so its ratio, time and interval
    // double: 0.3 to 0.6, 2 to 4 and 0.5 to 1. The id reported is the row's buffId, 3, not the
    // template id.
    const auto buffs = sum.GetRebornBuffDatas();
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0].id, 3);
    EXPECT_FLOAT_EQ(buffs[0].ratio, 0.6f);
    EXPECT_FLOAT_EQ(buffs[0].time, 4.0f);
    EXPECT_FLOAT_EQ(buffs[0].interval, 1.0f);
    EXPECT_EQ(buffs[1].id, 4);
    EXPECT_TRUE(sum.GetRageMeleeBuffDatas().empty());  // template 9 has no row
}

TEST(AttributeValues, TextsParseAsTheirTypesSay) {
    EXPECT_FLOAT_EQ(OneFloatOverlay::FromText("0.25").delta, 0.25f);
    EXPECT_FLOAT_EQ(OneFloatOverlay::FromText(" -1.5 ").delta, -1.5f);
    // The whole text has to be a plain decimal number. "1,5" gives 0 rather than the 1 that a
    // parser stopping at the comma would return.
    for (const char* bad : {"abc", "", "inf", "nan", "0x10", "1,5"})
        EXPECT_EQ(OneFloatOverlay::FromText(bad).delta, 0.0f) << bad;
    TwoFloatOverlay two = TwoFloatOverlay::FromText("0.2|0.5");
    EXPECT_FLOAT_EQ(two.param1, 0.2f);
    EXPECT_FLOAT_EQ(two.param2, 0.5f);
    // Each side of the bar is parsed by itself, so a bad first part becomes 0 without spoiling the
    // second.
    two = TwoFloatOverlay::FromText("abc|0.5");
    EXPECT_EQ(two.param1, 0.0f);
    EXPECT_FLOAT_EQ(two.param2, 0.5f);
    EXPECT_EQ(OneIntOverlay::FromText("42").count, 42);
    EXPECT_EQ(OneIntOverlay::FromText("4.2").count, 0);
    EXPECT_TRUE(PropDestoryByRefreshArgs::FromText("true").got);
    EXPECT_FALSE(PropDestoryByRefreshArgs::FromText("FALSE").got);
    // Adding two flags works as a logical or, while counts are really summed.
    EXPECT_TRUE((PropDestoryByRefreshArgs(true) + PropDestoryByRefreshArgs(false)).got);
    EXPECT_EQ((OneIntOverlay(2) + OneIntOverlay(3)).count, 5);
}

TEST(AttributeValues, ReadsSumEveryValueStoredUnderTheName) {
    std::vector<AttributeValue> ignore{{OneFloatOverlay(0.25f)}, {OneFloatOverlay(0.5f)}};
    std::vector<AttributeValue> shield{{OneFloatOverlay(0.1f)}, {OneFloatOverlay(0.2f)}};
    std::vector<AttributeValue> byHp{{TwoFloatOverlay(0.1f, 1)}, {TwoFloatOverlay(0.2f, 2)}};
    // The hook returns pointers to the vectors above, so they must outlive every read made through
    // it.
    ConfigHooks::skillAttributes = [&](std::string_view name) -> const std::vector<AttributeValue>* {
        if (name == "IgnoreInterception") return &ignore;
        if (name == "dunbEliteHpDelta") return &shield;
        if (name == "fasAtkDeltaByHp") return &byHp;
        return nullptr;
    };
    float draw = 0;
    // Captures draw by reference, so each later assignment sets the next random value without
    // installing the hook again.
    ConfigHooks::unitRandom = [&] { return draw; };

    EXPECT_FLOAT_EQ(OneFloatOverlay::Get("IgnoreInterception"), 0.75f);
    EXPECT_EQ(OneFloatOverlay::Get("Nothing"), 0.0f);
    // The number selects a prefix placed before the name: 0 reads "dunbEliteHpDelta" and 3 reads
    // "fasAtkDeltaByHp".
    EXPECT_FLOAT_EQ(OneFloatOverlay::Get(0, "EliteHpDelta"), 0.3f);
    EXPECT_EQ(OneFloatOverlay::Get(10, "EliteHpDelta"), 0.0f);  // the king has no prefix
    TwoFloatOverlay two = TwoFloatOverlay::Get(3, "AtkDeltaByHp");
    EXPECT_FLOAT_EQ(two.param1, 0.3f);
    EXPECT_FLOAT_EQ(two.param2, 3.0f);
    EXPECT_EQ(TwoFloatOverlay::Get(10, "AtkDeltaByHp").param2, 0.0f);

    // The chance is the sum 0.25 + 0.5, and a draw equal to it still succeeds. For the same reason
    // a name without values succeeds on a draw of exactly 0.
    draw = 0.75f;
    EXPECT_TRUE(OneFloatOverlay::RandomAll("IgnoreInterception"));
    draw = 0.76f;
    EXPECT_FALSE(OneFloatOverlay::RandomAll("IgnoreInterception"));
    draw = 0.0f;
    EXPECT_TRUE(OneFloatOverlay::RandomAll("Nothing"));
    draw = 0.01f;
    EXPECT_FALSE(OneFloatOverlay::RandomAll("Nothing"));
    // The hooks outlive this test while their lambdas refer to its locals, so they must be cleared
    // before it returns. The checks above use EXPECT, so a failed one still reaches these lines.
    ConfigHooks::skillAttributes = nullptr;
    ConfigHooks::unitRandom = nullptr;
}

TEST(StructureTypes, SkinBonusesAndCardWeightsFromRows) {
    QuickType::Skin a, b;
    a.Hp = 50, a.Speed = 0.1f;
    b.Hp = 5, b.Crit = 0.2f;
    // Starting from an empty value, each field is summed by itself; a bonus that only one row
    // sets, such as Speed, passes through unchanged.
    SkinProperty sum = SkinProperty() + SkinProperty(a) + SkinProperty(b);
    EXPECT_EQ(sum.Hp, 55);
    EXPECT_FLOAT_EQ(sum.Speed, 0.1f);
    EXPECT_FLOAT_EQ(sum.Crit, 0.2f);

    QuickType::ChooseWeight row;
    row.Placed1 = 1, row.Unput3 = 7, row.Other6 = 9, row.UnputBuilding = 4;
    ChooseCardData data(row);
    // The numbered columns become six entries, with column n at index n - 1: Unput3 is read at
    // index 2 and Other6 at index 5. All six exist even where the row sets nothing.
    ASSERT_EQ(data.chooseWeights.size(), 6u);
    EXPECT_EQ(data.chooseWeights[0].Placed, 1);
    EXPECT_EQ(data.chooseWeights[2].Unput, 7);
    EXPECT_EQ(data.chooseWeights[5].Other, 9);
    EXPECT_EQ(data.unputBuilding, 4);
}

}  // namespace
