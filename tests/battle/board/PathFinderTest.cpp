// The grid path search: passable cells, neighbour order among equal paths, searches that fail,
// and a second search on the same grid.
#include <gtest/gtest.h>

#include "battle/board/PathFinder.h"
#include "tests/battle/BattleFixture.h"

using namespace battletest;

namespace {

std::vector<std::pair<int, int>> Cells(const std::optional<std::vector<CellData*>>& path) {
    std::vector<std::pair<int, int>> out;
    if (path)
        for (const CellData* c : *path) out.emplace_back(c->x, c->y);
    return out;
}

class PathFinderTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Load("");
        OpenCells(0, 0, 3, 3);
    }
};

TEST_F(PathFinderTest, FindsAPathThroughPassableCells) {
    EXPECT_EQ(Cells(PathFinder::FindPath(0, 0, 1, 0)), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    game->SetPropPos(1, 0, 100000);  // a prop blocks; relics, pieces and no-drag do not
    game->SetPropPos(1, 1, 100000);
    game->SetRelicsPos(1, 2, 100001);
    game->mMap[1][3].unlockId = 4;
    game->mMap[1][3].noDrag = true;
    const auto path = Cells(PathFinder::FindPath(0, 0, 2, 0));
    EXPECT_EQ(path.front(), std::make_pair(0, 0));
    EXPECT_EQ(path.back(), std::make_pair(2, 0));
    EXPECT_EQ(path.size(), 7u);  // around the prop through the relic's row
    for (const auto& [x, y] : path) EXPECT_FALSE(x == 1 && y < 2);

    // The same grid searched again gives the same answer.
    EXPECT_EQ(Cells(PathFinder::FindPath(0, 0, 2, 0)), path);
}

TEST_F(PathFinderTest, SearchesThatCannotSucceed) {
    EXPECT_FALSE(PathFinder::FindPath(-1, 0, 1, 1));
    EXPECT_FALSE(PathFinder::FindPath(0, 0, 8, 0));
    EXPECT_FALSE(PathFinder::FindPath(0, 0, 5, 5));   // a None cell is never discovered
    EXPECT_FALSE(PathFinder::FindPath(6, 6, 0, 0));   // a start that cannot be passed
    // The end may hold a prop: it is the search's root.
    game->SetPropPos(3, 3, 100000);
    EXPECT_EQ(Cells(PathFinder::FindPath(3, 2, 3, 3)), (std::vector<std::pair<int, int>>{{3, 2}, {3, 3}}));
    // A cell to itself.
    EXPECT_EQ(Cells(PathFinder::FindPath(2, 2, 2, 2)), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(PathFinderTest, NeighbourOrderDecidesAmongEqualPaths) {
    // From (0, 0) to (1, 1): the search runs from the end, trying y + 1, y - 1, x - 1, x + 1.
    EXPECT_EQ(Cells(PathFinder::FindPath(0, 0, 1, 1)), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}));
}

}  // namespace
