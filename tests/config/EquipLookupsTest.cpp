// Equipment stats by part, king flag, level or tier and quality column; equipment quality
// properties and items from templates; talents and the manor; avatar and facility skins.
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "tests/config/LookupFixture.h"

using namespace QuickType;

namespace {

// Loads one document covering equipment, talents, the manor and skins, and checks which row each
// ConfigManager lookup picks from it. Each test calls Load from the LookupTest fixture first,
// which builds a fresh manager, and then queries that manager. Many sheets hold duplicate or
// unsorted rows on purpose, so that first match, last match and sorting give different answers.
// Several checks compare the returned pointer with a row's address in RootData(), so inserting or
// reordering rows here breaks them even if the values stay the same.
const char* kEquipDoc = R"({
    "Equip": [{"id": 1, "part": 1, "func1": 11, "func2": 12, "func3": 13, "func4": 14, "func5": 15, "desc1": "d1"},
              {"id": 2, "part": 2}, {"id": 5, "part": 5}, {"id": 6, "part": 6}, {"id": 9, "part": 9}],
    "LevelKingWeaponAtk": [{"level": 3, "q42": 1.5}, {"level": 3, "q42": 2.5}, {"level": 4, "q10": 7}],
    "LevelKingOtherHp": [{"level": 1, "q10": 50}],
    "LevelMinionOtherAtk": [{"level": 1, "q64": 60}],
    "TierMinionOtherAtk": [{"level": 2, "q30": 70}],
    "EquipTemplate": [{"id": 3, "equipId": 1, "quality": 4, "qualityLv": 2, "level": 3, "tier": 1, "s": 2},
                      {"id": 4, "equipId": 1, "s": 1}],
    "EquipStage": [{"id": 9}, {"id": 9}, {"id": 1}],
    "EquipUpgrade": [{"level": 2, "moneyNum": 5}],
    "QualityUpgrade": [{"quality": 4, "level": 0}, {"quality": 4, "level": 2}, {"quality": 4, "level": 1}],
    "TalentLevel": [{"stage": 1, "level": 5}, {"stage": 2, "level": 1, "cost": 1}, {"stage": 2, "level": 3, "cost": 2},
                    {"stage": 2, "level": 3, "cost": 3}, {"stage": 2, "level": 2}],
    "TalentReward": [{"expMin": 0, "expMax": 2, "manorLevel": 1}, {"expMin": 2, "expMax": 3, "manorLevel": 0},
                     {"expMin": 3, "expMax": 10, "manorLevel": 2}, {"expMin": 10, "expMax": 0, "manorLevel": 9},
                     {"expMin": 10, "expMax": 11, "manorLevel": -1}],
    "ManorNode": [{"id": 1, "node": "tree", "default": "t0"}, {"id": 2, "node": "well", "default": "w0"}],
    "ManorLevel": [{"level": 1, "node": [1], "res": "t1"}, {"level": 2, "node": [2, 1], "res": "w2,t2"},
                   {"level": 3, "node": [2], "res": ""}],
    "Skin": [{"id": 1, "type": 1, "order": 2}, {"id": 2, "type": 1, "order": 0}, {"id": 3, "type": 1, "order": 1},
             {"id": 4, "type": 1, "order": 2}, {"id": 5, "type": 2, "order": 1, "moneyId": 77}],
    "Bone": [{"mid": "King", "name": "Hand", "path": "a"}],
    "PropSkin": [{"skinId": 10, "propId": 100, "default": 0}, {"skinId": 11, "propId": 100, "default": 1},
                 {"skinId": 12, "propId": 200}],
    "PropSkinLevel": [{"skinId": 10, "level": 3}, {"skinId": 10, "level": 1}, {"skinId": 11, "level": 1},
                      {"skinId": 10, "level": 2}]
})";

// All five arguments are ints, so swapping two compiles without complaint; the order is type,
// level, tier, quality, quality level. Other EquipData fields keep their defaults.
EquipData Item(int equipId, int level, int tier, int quality, int qualityLv) {
    EquipData e;
    e.equipId = equipId;
    e.level = level;
    e.tier = tier;
    e.quality = quality;
    e.qualityLv = qualityLv;
    return e;
}

}  // namespace

// The part and the king flag choose the sheet, the level or tier chooses the row, and quality with
// quality level names the column: 4 and 2 read q42, 1 and 0 read q10.
TEST_F(LookupTest, EquipmentStatsPickSheetRowAndColumn) {
    Load(kEquipDoc);
    struct Case {
        const char* what;
        EquipData item;
        bool king;
        bool tier;
        float expected;
    };
    // Level 3 occurs twice in the king weapon sheet with 1.5 and 2.5, and the later row gives 2.5.
    // The tier case has level 0 and tier 2, and finds 70 because the tier sheet's level column is
    // matched against the tier. The two fallback cases pass king as false and still read the king
    // weapon sheet, where level 4 has 7 in q10.
    const Case cases[] = {
        {"last matching row wins", Item(1, 3, 0, 4, 2), true, false, 2.5f},
        {"no matching row gives 0", Item(1, 8, 0, 4, 2), true, false, 0.0f},
        {"king helmet", Item(5, 1, 0, 1, 0), true, false, 50.0f},
        {"king shoes read the helmet sheet", Item(6, 1, 0, 1, 0), true, false, 50.0f},
        {"minion necklace level", Item(2, 1, 0, 6, 4), false, false, 60.0f},
        {"minion necklace tier", Item(2, 0, 2, 3, 0), false, true, 70.0f},
        {"unknown part reads the king weapon sheet", Item(9, 4, 0, 1, 0), false, false, 7.0f},
        {"unknown equipment reads the king weapon sheet", Item(404, 4, 0, 1, 0), false, false, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float value = c.tier ? config->GetEquipTierProperty(c.item, c.king)
                                   : config->GetEquipLevelProperty(c.item, c.king);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST_F(LookupTest, QualityPairWithoutAColumnGivesZeroAndOneErrorLine) {
    Load(kEquipDoc);
    engine::LogCapture log;
    // Equipment 1 has rows at level 3, so the zero can only come from the missing column. Six
    // pairs give six error lines, one for each lookup.
    for (auto [quality, lv] : {std::pair{4, 3}, {1, 1}, {7, 0}, {-1, 0}, {4, -1}, {6, 12}}) {
        EXPECT_FLOAT_EQ(config->GetEquipLevelProperty(Item(1, 3, 0, quality, lv), true), 0.0f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6u);
}

TEST_F(LookupTest, EquipmentQualityPropertiesAndTemplates) {
    Load(kEquipDoc);
    // With S the list starts with type 0, taken from func1. Without S that entry is gone and the
    // list starts at type 3, so callers must go by type and not by position.
    const auto withS = config->GetEquipQualityProperty(1, true);
    ASSERT_EQ(withS.size(), 5u);
    EXPECT_EQ(withS[0].type, 0);
    EXPECT_EQ(withS[0].Func, 11);
    EXPECT_EQ(withS[0].Desc, "d1");
    EXPECT_EQ(withS[4].type, 6);
    EXPECT_EQ(withS[4].Func, 15);
    const auto withoutS = config->GetEquipQualityProperty(1, false);
    ASSERT_EQ(withoutS.size(), 4u);
    EXPECT_EQ(withoutS[0].type, 3);
    EXPECT_TRUE(config->GetEquipQualityProperty(404, true).empty());

    const auto item = config->GetEquipByTemplateId(3);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(item.has_value());
    // The item does not take over the template's id 3; it gets -1.
    EXPECT_EQ(item->id, -1);
    EXPECT_EQ(item->equipId, 1);
    EXPECT_EQ(item->quality, 4);
    EXPECT_EQ(item->qualityLv, 2);
    EXPECT_EQ(item->level, 3);
    EXPECT_FALSE(item->S);  // S 2 is not S
    EXPECT_TRUE(config->GetEquipByTemplateId(4)->S);
    EXPECT_FALSE(config->GetEquipByTemplateId(404).has_value());

    // An item reads its type's row from the current configuration.
    EXPECT_EQ(Item(5, 1, 0, 1, 0).Part(), 5);
    // An equipId without a row gives part 0 instead of failing.
    EXPECT_EQ(Item(404, 1, 0, 1, 0).Part(), 0);
    EXPECT_EQ(Item(1, 1, 0, 1, 0).Config(), config->GetEquip(1));

    // This is the number of rows, not the highest id: the sheet holds ids 9, 9 and 1.
    EXPECT_EQ(config->GetMaxEquipStage(), 3);
    // Of two rows with the same id the first is returned, the opposite of the level sheets, where
    // the last one wins.
    EXPECT_EQ(config->GetEquipStage(9), &config->RootData()->EquipStage[0]);
    EXPECT_EQ(config->GetEquipUpgrade(2)->MoneyNum, 5);
    // The rows are stored with levels 0, 2, 1, so taking the last row would wrongly give 1. A
    // quality without rows gives 0.
    EXPECT_EQ(config->GetQualityMaxLv(4), 2);
    EXPECT_EQ(config->GetQualityMaxLv(5), 0);
    EXPECT_EQ(config->GetQualityUpgrade(4, 1), &config->RootData()->QualityUpgrade[2]);
}

TEST_F(LookupTest, TalentLookups) {
    Load(kEquipDoc);
    const TalentLevel* top = config->GetTalentByStageMaxLevel(2);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Cost, 2);  // the earlier of two equal top levels
    EXPECT_EQ(config->GetTalentByStageMaxLevel(1)->Level, 5);
    EXPECT_EQ(config->GetTalentByStageMaxLevel(3), nullptr);
    EXPECT_EQ(config->GetTalentLevel(2, 2), &config->RootData()->TalentLevel[4]);

    const auto& rewards = config->RootData()->TalentReward;
    EXPECT_EQ(config->GetTalentReward(2), &rewards[1]);  // an ExpMax equal to the experience takes the next band
    EXPECT_EQ(config->GetTalentReward(1), &rewards[0]);
    // Experience beyond the last band has no reward row, so callers must be ready for null.
    EXPECT_EQ(config->GetTalentReward(50), nullptr);
    EXPECT_EQ(config->GetUnlockTalentRewards(3).size(), 3u);  // ExpMax 2, 3 and 0
    EXPECT_EQ(config->GetTalentRewards().size(), 5u);
    const auto range = config->GetTalentRewardByRange(0, 10);
    ASSERT_EQ(range.size(), 2u);  // ExpMax 3 and 10; 2 is left out
    EXPECT_EQ(range[0]->ExpMax, 3);
    EXPECT_EQ(range[1]->ExpMax, 10);
    EXPECT_EQ(config->GetManorLevelByExp(1), 0);
    // A manor level counts once the experience reaches its row's ExpMax: with ExpMax 2, experience
    // 1 still gives 0 and experience 2 gives 1.
    EXPECT_EQ(config->GetManorLevelByExp(2), 1);
    EXPECT_EQ(config->GetManorLevelByExp(100), 2);  // ExpMax 0 and manor level -1 are ignored
}

TEST_F(LookupTest, ManorResourcesOverrideTheDefaultsLevelByLevel) {
    Load(kEquipDoc);
    using Res = std::vector<std::pair<std::string, std::string>>;
    // Flattening to a vector makes the comparison cover order as well as content. Nodes keep the
    // ManorNode order, tree before well, even though level 2 lists the well first.
    auto flat = [](const engine::OrderedMap<std::string, std::string>& m) { return Res(m.begin(), m.end()); };
    EXPECT_EQ(flat(config->GetDefaultManorRes()), (Res{{"tree", "t0"}, {"well", "w0"}}));
    EXPECT_EQ(flat(config->GetManorResByManorLevel(0)), (Res{{"tree", "t0"}, {"well", "w0"}}));
    EXPECT_EQ(flat(config->GetManorResByManorLevel(1)), (Res{{"tree", "t1"}, {"well", "w0"}}));
    // Levels build on one another, and resources pair with nodes by position. Level 1 sets tree to
    // t1; level 2 has nodes [2, 1] and "w2,t2", so well becomes w2 and tree t2; level 3 has an
    // empty resource for the well, which leaves w2 in place.
    EXPECT_EQ(flat(config->GetManorResByManorLevel(3)), (Res{{"tree", "t2"}, {"well", "w2"}}));
    EXPECT_EQ(config->GetManorMaxStage(), 3);
    EXPECT_EQ(config->GetManorLevel(2)->Res.str(), "w2,t2");
    EXPECT_EQ(config->GetManorNodeById(2)->Node.str(), "well");
}

TEST_F(LookupTest, ManorRowWithTooFewResourcesSkipsTheMissingNodes) {
    // Three nodes share one resource, so only the first is paired. Node 2 keeps its default w0,
    // node 3 has no ManorNode row, and each of the two logs one error.
    Load(R"({"ManorNode": [{"id": 1, "node": "tree", "default": "t0"}, {"id": 2, "node": "well", "default": "w0"}],
             "ManorLevel": [{"level": 1, "node": [1, 2, 3], "res": "t1"}]})");
    engine::LogCapture log;
    const auto res = config->GetManorResByManorLevel(1);
    EXPECT_EQ(*res.TryGet("tree"), "t1");
    EXPECT_EQ(*res.TryGet("well"), "w0");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(LookupTest, SkinLookups) {
    Load(kEquipDoc);
    std::vector<int> ids;
    for (const Skin* s : config->GetSkinByType(1)) ids.push_back(s->Id);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 4}));  // order 0 dropped; equal orders keep sheet order
    EXPECT_EQ(config->GetSkin(5)->MoneyId, 77);
    EXPECT_EQ(config->GetBone("King", "Hand")->Path.str(), "a");
    // Bone names are matched with letter case, so "king" does not find "King".
    EXPECT_EQ(config->GetBone("king", "Hand"), nullptr);
    EXPECT_EQ(config->GetPropDefaultSkinId(100), 11);
    // Prop 200 has a skin, but none marked as default, so the answer is 0 and not skin 12.
    EXPECT_EQ(config->GetPropDefaultSkinId(200), 0);
    EXPECT_EQ(config->GetAllPropSkinByPropId(100).size(), 2u);
    EXPECT_EQ(config->GetPropSkin(12)->PropId, 200);
    std::vector<int> levels;
    for (const PropSkinLevel* l : config->GetPropSkinLevels(10)) levels.push_back(l->Level);
    // The sheet stores skin 10's levels as 3, 1, 2; the lookup returns them in ascending order.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(config->GetPropSkinMaxLevel(10), 3);
    EXPECT_EQ(config->GetPropSkinMaxLevel(12), 0);
    EXPECT_EQ(config->GetPropSkinLevel(10, 2), &config->RootData()->PropSkinLevel[3]);
}
