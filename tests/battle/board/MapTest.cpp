// The map: reading a layout (and refusing a broken one), the grid it writes, the relic groups
// with their column-by-column shapes, matching relics to groups and the draw of the five
// phases, placing the drawn relics on their groups, and the geometry answers.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/core/ScriptedRandom.h"

namespace boardtest {
namespace {

TEST(MapLayout, ABrokenLayoutIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // a fragment of the error, empty when the layout is usable
    };
    std::string short143 = "{\"data\": [";
    for (int i = 0; i < 143; ++i) short143 += std::string(i ? "," : "") + "{}";
    short143 += "]}";
    const Case cases[] = {
        {"not JSON", "{not json", "not a JSON object"},
        {"no data", "{\"cells\": []}", "no \"data\""},
        {"143 entries", short143, "143 cells, 144 needed"},
        {"an entry not an object", LayoutText().replace(LayoutText().find("{\"typ\""), 1, "7,{"), "entry 0 is not an object"},
        {"a usable layout", LayoutText(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutParse parsed = Map::ParseLayout(c.text);
        if (*c.reason) {
            EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
            EXPECT_TRUE(parsed.config.data.empty());
        } else {
            EXPECT_EQ(parsed.error, "");
            EXPECT_EQ(parsed.config.data.size(), 144u);
        }
    }
    // Missing keys read as 0 and false; entries are column by column.
    std::string sparse = "{\"data\": [{\"typ\": 2, \"group\": -3}";
    for (int i = 1; i < 150; ++i) sparse += i == 19 ? ",{\"typ\": 1, \"noDrag\": true}" : ",{}";
    const LayoutParse parsed = Map::ParseLayout(sparse + "]}");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.config.data.size(), 144u) << "entries past 143 are not read";
    EXPECT_EQ(parsed.config.data[0].typ, 2);
    EXPECT_EQ(parsed.config.data[1].typ, 0);
    EXPECT_TRUE(parsed.config.data[19].noDrag) << "entry 19 is cell (1, 1)";
    EXPECT_TRUE(Map::GroupLists(parsed.config.data).empty()) << "a group of 0 or less is none";
}

class MapTest : public BoardScene {
protected:
    // Groups: 1 a single cell (0,8); 2 two separate cells (2,8) and (4,8) with the same number;
    // 3 an L (2,10), (2,11), (3,11); 4 two cells (6,9), (7,9).
    static std::string GroupedLayout() {
        return LayoutText([](int x, int y, Cell& c) {
            const std::pair<int, int> at{x, y};
            if (at == std::pair{0, 8}) c.group = 1;
            if (at == std::pair{2, 8} || at == std::pair{4, 8}) c.group = 2;
            if (at == std::pair{2, 10} || at == std::pair{2, 11} || at == std::pair{3, 11}) c.group = 3;
            if (at == std::pair{6, 9} || at == std::pair{7, 9}) c.group = 4;
        });
    }
    // Relics: 1 single, 2 a pair across, 3 the L (column by column: [1, 1, 0, 1]), 4 its row-by-row
    // reading [1, 0, 1, 1], 5 three across with a gap in the middle.
    static std::string Relics(const std::string& phases) {
        return R"("Relics": [{"id": 1, "type": 0, "childType": 1, "cleanTime": 5, "width": 1, "height": 1, "model": [1], "prefab": "Test/Relic", "scale": 1},
                              {"id": 2, "type": 0, "childType": 1, "cleanTime": 5, "width": 2, "height": 1, "model": [1, 1], "prefab": "Test/Relic", "scale": 1},
                              {"id": 3, "type": 0, "childType": 1, "cleanTime": 5, "width": 2, "height": 2, "model": [1, 1, 0, 1], "prefab": "Test/Relic", "scale": 1},
                              {"id": 4, "type": 0, "childType": 1, "cleanTime": 5, "width": 2, "height": 2, "model": [1, 0, 1, 1], "prefab": "Test/Relic", "scale": 1},
                              {"id": 5, "type": 0, "childType": 1, "cleanTime": 5, "width": 3, "height": 1, "model": [1, 0, 1], "prefab": "Test/Relic", "scale": 1}],
                "RelicsTemplate": [{"id": 1, )" + phases + "}]";
    }
    void BuildWith(const std::string& phases) {
        GameLanuch::rmConfig.Open = true;
        Build(Relics(phases), GroupedLayout());
        Template("Test/Relic", {{"kind", "relic"}, {"sprite", "Test/relic.png"}});
    }
};

TEST_F(MapTest, TheLayoutGoesIntoTheGridAndTheBlocksSitOnTheirCells) {
    Build();
    EXPECT_EQ(map->blocks.size(), 144u);
    EXPECT_EQ(game->mMap[0][5].cellType, MapCellType::None);
    EXPECT_EQ(game->mMap[0][6].cellType, MapCellType::Lock);
    EXPECT_EQ(game->mMap[1][12].cellType, MapCellType::Facility);
    EXPECT_TRUE(game->mMap[7][17].noDrag);
    // Cell (0, 0) at the block root; a larger row lower; 1.07 apart.
    EXPECT_FLOAT_EQ(map->GetCellPositon(0, 0).x, -3.745f);
    EXPECT_FLOAT_EQ(map->GetCellPositon(0, 0).y, 8.705f);
    EXPECT_NEAR(map->GetCellPositon(7, 17).x - map->GetCellPositon(0, 17).x, 7 * 1.07, 1e-4);
    EXPECT_NEAR(map->GetCellPositon(0, 12).y + 0.535f, -3.6, 1e-3) << "the facility area starts at the tap floor";
    EXPECT_NEAR(map->GetBlockBottomPositon(3, 17).y, map->GetCellPositon(3, 17).y - 0.535f, 1e-5);
    int x = -1, y = -1;
    ASSERT_TRUE(map->GetBlockByWorldPosition(map->GetCellPositon(5, 9).x + 0.5f, map->GetCellPositon(5, 9).y - 0.5f, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 9);
    EXPECT_FALSE(map->GetBlockByWorldPosition(0, -11, x, y)) << "the shelf row lies below the grid";
    EXPECT_EQ(map->GetBlock(3, 4)->x, 3);
    EXPECT_EQ(map->GetBlock(9, 4), nullptr);
    // The main area takes the movable facility cells; the fixed corners get markers.
    EXPECT_EQ(mainCells->xMin, 1);
    EXPECT_EQ(mainCells->yMax, 17);
    EXPECT_EQ(mainCells->ShownCells().size(), 36u);
    EXPECT_EQ(noDrag->cells.size(), 2u);
}

TEST_F(MapTest, GroupsAreBoundingBoxesWithColumnByColumnShapes) {
    BuildWith(R"("groupIds1": [], "relicsIds1": [], "num1": [])");
    ASSERT_EQ(map->groupData.size(), 4u);
    const GroupBlock& split = map->groupData.at(2);
    EXPECT_EQ(split.StartX, 2);
    EXPECT_EQ(split.Width, 3);
    EXPECT_EQ(split.ShapeData, (std::vector<int32_t>{1, 0, 1})) << "one group across both areas, 0 between";
    const GroupBlock& l = map->groupData.at(3);
    EXPECT_EQ(l.ShapeData, (std::vector<int32_t>{1, 1, 0, 1}));
    // Shapes are compared in the order every board shape is read: the L relic fits the L
    // group and its row-by-row mirror does not; only a relic of the whole split shape fits 2.
    EXPECT_EQ(map->MatchBlockAndRelics.at(3), (std::vector<int32_t>{3}));
    EXPECT_EQ(map->MatchBlockAndRelics.at(2), (std::vector<int32_t>{5}));
    EXPECT_EQ(map->MatchBlockAndRelics.at(1), (std::vector<int32_t>{1}));
    EXPECT_EQ(map->MatchBlockAndRelics.at(4), (std::vector<int32_t>{2}));
    // Groups are ordered by their first cell in the column-by-column scan.
    std::vector<int32_t> order;
    for (const auto& [g, block] : map->groupData) order.push_back(g);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(MapTest, ThePhasesDrawRelicsForGroupsTheyFit) {
    BuildWith(R"("groupIds1": [1, 4], "relicsIds1": [2, 1], "num1": [5],
                 "groupIds2": [3], "relicsIds2": [3], "num2": [],
                 "groupIds3": [3], "relicsIds3": [3], "num3": [0],
                 "groupIds4": [4], "relicsIds4": [2, 2], "num4": [1])");
    ScriptedRandom random;
    // Phase 1: count 5; relic order by keys (2 gets 0.9, 1 gets 0.1): 1 then 2; groups drawn 4
    // (index 1) for relic 1, which it does not fit, then 1 for relic 2, which it does not fit.
    // Phase 4: count 1, group 4 for relic 2: placed. Phases 2 and 3 place nothing.
    random.ints = {0, 1, 0, /*phase 3*/ 0, /*phase 4*/ 0, 0};
    random.floats = {0.9f, 0.1f, /*phase 2*/ 0.5f, /*phase 3*/ 0.5f, /*phase 4*/ 0.4f, 0.6f};
    map->Match(config->GetRelicsTemplate(1));
    ASSERT_EQ(map->GroupMatchRelics.size(), 1u);
    EXPECT_EQ(map->GroupMatchRelics.at(4), 2);
    EXPECT_FALSE(map->GroupMatchRelics.contains(3)) << "an empty count list places nothing";
}

TEST_F(MapTest, AGroupsRelicStandsOnItsBoxAndMarksItsShape) {
    BuildWith(R"("groupIds1": [3, 2], "relicsIds1": [3, 5], "num1": [2])");
    ScriptedRandom random;
    random.ints = {0, 0, 0};
    random.floats = {0.1f, 0.2f};
    map->Match(config->GetRelicsTemplate(1));
    ASSERT_EQ(map->GroupMatchRelics.size(), 2u);
    board->InitRelics();
    ASSERT_EQ(board->relics.size(), 2u);
    // The L relic on the L group: its three cells, not the hole.
    const RelicsData& l = *board->relics.begin()->second->relicsData;
    EXPECT_EQ(l.x, 2);
    EXPECT_EQ(l.y, 10);
    EXPECT_EQ(game->mMap[2][10].relicsId, l.id);
    EXPECT_EQ(game->mMap[3][11].relicsId, l.id);
    EXPECT_EQ(game->mMap[3][10].relicsId, 0);
    // The three-wide relic starts at its group's first column (a footprint centred on the
    // group's first block would start one column earlier).
    const RelicsData& wide = *std::next(board->relics.begin())->second->relicsData;
    EXPECT_EQ(wide.x, 2);
    EXPECT_EQ(game->mMap[4][8].relicsId, wide.id);
    EXPECT_EQ(game->mMap[3][8].relicsId, 0);
}

TEST_F(MapTest, AStackCellComesWithTheCardThatGrantsIt) {
    Build();
    Frames(3);
    EXPECT_FALSE(map->stackCell) << "no card, no stack cell";
    skills->SelectChoose(1046);
    Frames(3);
    ASSERT_TRUE(map->stackCell);
    EXPECT_EQ(map->stackCell->transform()->parent(), map->stackCellRoot->transform());
}

}  // namespace
}  // namespace boardtest
