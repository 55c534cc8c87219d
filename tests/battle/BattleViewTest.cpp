// The read-only view of the battle on a small board (its cells, props, shelf and drop footprints,
// and nothing without a battle), the units and the wave as the view shows them, and the set-up
// words' refusals: each says why and changes nothing.
#include <gtest/gtest.h>

#include "battle/BattleScenario.h"
#include "battle/BattleView.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/battle/units/UnitScene.h"

namespace {

using battle::CellXY;
using battle::Refusal;

// Builds the board on top of the base scene, so its tests start with an open battle. The test
// below uses plain TEST instead and therefore has none.
class BattleViewBoard : public boardtest::BoardScene {
protected:
    void SetUp() override {
        // The base scene has to stand before Build adds the board to it.
        BoardScene::SetUp();
        Build();
    }
};

TEST(BattleView, WithoutABattleItShowsNothingAndSetsNothingUp) {
    const battle::BoardView board = battle::Board();
    EXPECT_FALSE(board.open);
    EXPECT_TRUE(board.cells.empty());
    EXPECT_TRUE(board.props.empty());
    // Cell answers null on an empty board instead of indexing into the empty list.
    EXPECT_EQ(board.Cell(0, 0), nullptr);
    EXPECT_FALSE(battle::Wave().open);
    EXPECT_TRUE(battle::Units().empty());
    EXPECT_EQ(battle::KingPartsShown(), 0);
    EXPECT_TRUE(battle::DropFootprint(1, {3, 13}).empty());
    EXPECT_FALSE(battle::CellCentre({3, 13}));
    EXPECT_FALSE(battle::StackCellPoint());
    EXPECT_TRUE(battle::RelicCentres().empty());
    // Every set-up word gives the same answer here, including card 1046, which is accepted once a
    // battle is open.
    EXPECT_EQ(battle::ShelveProp(1, 1), Refusal::NoBattle);
    EXPECT_EQ(battle::TakeCard(1046), Refusal::NoBattle);
    EXPECT_EQ(battle::AddExperience(5), Refusal::NoBattle);
    EXPECT_EQ(battle::AddGold(5, "test"), Refusal::NoBattle);
    EXPECT_EQ(battle::DamageWall(5), Refusal::NoBattle);
    EXPECT_EQ(battle::MarkWon(), Refusal::NoBattle);
}

TEST_F(BattleViewBoard, CellsPropsAndShelfAreWhatThePlayerSees) {
    // The arguments are type, x, y and level. This prop covers 2 × 2 cells, from {1, 12} to {2,
    // 13}.
    PropObject* square = Place(203, 1, 12, 2);
    PropObject* single = Place(201, 6, 17);
    PropObject* waiting = Shelf(204, 3);
    const battle::BoardView view = battle::Board();
    ASSERT_TRUE(view.open);
    // Cells are held by column and then row: x runs from 0 to 7 and y from 0 to 17. The sizes are
    // asserted first because cells[0] is read next.
    ASSERT_EQ(view.cells.size(), 8u);
    ASSERT_EQ(view.cells[0].size(), 18u);

    // A cell that is not empty need not hold a prop: outside the facility area both flags are
    // false and the prop id is 0, as at {0, 12}.
    const struct {
        int x, y;
        bool facility, empty;
        int32_t prop;
    } cells[] = {
        {1, 12, true, false, square->propData->id},
        {2, 13, true, false, square->propData->id},
        {3, 12, true, true, 0},
        {6, 17, true, false, single->propData->id},
        {0, 17, true, true, 0},  // a fixed cell is still a facility cell
        {0, 12, false, false, 0},
        {4, 8, false, false, 0},  // locked
        {4, 2, false, false, 0},  // no cell at all
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
        const battle::CellView* cell = view.Cell(c.x, c.y);
        // Any place inside the 8 × 18 grid has a view, even {4, 2} where the board has no cell.
        // Null is kept for places outside the grid.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->facility, c.facility);
        EXPECT_EQ(cell->empty, c.empty);
        EXPECT_EQ(cell->propId, c.prop);
        EXPECT_FALSE(cell->stack) << "no stack cell before its card";
    }
    // 8 and 18 are the first column and row past the edge, which catches a bound that is off by
    // one.
    EXPECT_EQ(view.Cell(8, 0), nullptr);
    EXPECT_EQ(view.Cell(0, 18), nullptr);

    ASSERT_EQ(view.props.size(), 2u) << "the shelf's prop is not on the board";
    const battle::PropView& p = view.props[0];
    EXPECT_EQ(p.id, square->propData->id);
    EXPECT_EQ(p.typeId, 203);
    EXPECT_EQ(p.level, 2);
    EXPECT_FALSE(p.onShelf);
    // Start and end are both covered cells, so a 2 × 2 prop at {1, 12} ends at {2, 13} and not at
    // {3, 14}.
    EXPECT_EQ(p.start, (CellXY{1, 12}));
    EXPECT_EQ(p.end, (CellXY{2, 13}));
    EXPECT_EQ(view.props[1].id, single->propData->id);

    ASSERT_EQ(view.shelf.size(), 1u);
    // The shelf entry's prop can be absent, so it is asserted before the lines below read through
    // it.
    ASSERT_TRUE(view.shelf[0].prop);
    EXPECT_EQ(view.shelf[0].prop->id, waiting->propData->id);
    EXPECT_EQ(view.shelf[0].prop->level, 3);
    EXPECT_TRUE(view.shelf[0].prop->onShelf);
    EXPECT_TRUE(view.shelf[0].prop->maxLevel) << "level 3 is the test document's last";
    EXPECT_EQ(view.shelf[0].at.x, waiting->transform()->position().x);

    // The view is a copy: the board moving on leaves it as it was.
    Place(201, 3, 12);
    EXPECT_EQ(view.props.size(), 2u);
    EXPECT_EQ(view.Cell(3, 12)->propId, 0);
    // The third prop shows only in a view taken after it was placed, so a caller has to ask again
    // after each change.
    EXPECT_EQ(battle::Board().props.size(), 3u);
}

TEST_F(BattleViewBoard, DropFootprintsFollowTheBoardsOwnFit) {
    // Both props stay on the shelf, so neither takes up a cell that the footprints below ask for.
    const int32_t l = Shelf(204)->propData->id;     // 2 × 2 without its upper right cell
    const int32_t wide = Shelf(202)->propData->id;  // 2 × 1
    const struct {
        const char* what;
        int32_t prop;
        CellXY cell;
        // The cells in the order DropFootprint must give them, by x and then y, since the vectors
        // are compared as they stand. With the cell {3, 13}, the L would lack {4, 13}: smaller y
        // is higher up. A footprint that does not fit is empty rather than cut short: two wide at
        // {7, 13} would need column 8, so not even {7, 13} is returned.
        std::vector<CellXY> cells;
    } cases[] = {
        {"the L's three cells", l, {3, 13}, {{3, 13}, {3, 14}, {4, 14}}},
        {"two wide goes right of the centre", wide, {3, 13}, {{3, 13}, {4, 13}}},
        {"two wide off the right edge", wide, {7, 13}, {}},
        {"off the grid", wide, {8, 13}, {}},
        {"no such prop", 424242, {3, 13}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(battle::DropFootprint(c.prop, c.cell), c.cells);
    }
}

TEST_F(BattleViewBoard, PointsAFingerWouldTouch) {
    const auto centre = battle::CellCentre({3, 13});
    ASSERT_TRUE(centre);
    // The point has to equal the map's own position for the cell exactly, with no offset or
    // rounding in between.
    EXPECT_EQ(centre->x, map->GetCellPositon(3, 13).x);
    EXPECT_EQ(centre->y, map->GetCellPositon(3, 13).y);
    // One step below the first column here and one past the last row, 17, in the next line; both
    // give no point.
    EXPECT_FALSE(battle::CellCentre({-1, 13}));
    EXPECT_FALSE(battle::CellCentre({3, 18}));
    EXPECT_FALSE(battle::StackCellPoint()) << "the stack cell comes with its card";
}

TEST_F(BattleViewBoard, SetUpWordsRefuseWhatTheContentLacksAndChangeNothing) {
    EXPECT_EQ(battle::ShelveProp(424242, 1), Refusal::NoSuchThing);
    EXPECT_EQ(battle::ShelveProp(201, 4), Refusal::NoSuchThing) << "the test document stops at level 3";
    EXPECT_EQ(battle::ShelveProp(201, 0), Refusal::NoSuchThing);
    // Checked after all three refusals, so a prop shelved by any of them would show here.
    EXPECT_TRUE(battle::Board().shelf.empty());
    EXPECT_EQ(battle::TakeCard(424242), Refusal::NoSuchThing);
    EXPECT_TRUE(skills->chooses.empty());

    // The same type with a level the document has is accepted, so the refusals above were about
    // the level and not the prop.
    EXPECT_EQ(battle::ShelveProp(201, 2), Refusal::None);
    const battle::BoardView view = battle::Board();
    ASSERT_EQ(view.shelf.size(), 1u);
    EXPECT_EQ(view.shelf[0].prop->typeId, 201);
    EXPECT_EQ(view.shelf[0].prop->level, 2);

    // The stack card brings the stack cell (beside this board): moved over a cell, that cell says so.
    EXPECT_EQ(battle::TakeCard(1046), Refusal::None);
    // The stack cell is looked for only after two frames have run, not straight after the card is
    // taken.
    Frames(2);
    const auto stack = battle::StackCellPoint();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->x, map->stackCell->transform()->position().x);
    // The stack flag follows where the stack cell stands when Board is called. Once it is moved to
    // the centre of {3, 15}, that cell carries the flag and the two others checked do not.
    map->stackCell->transform()->SetPosition(map->GetCellPositon(3, 15));
    const battle::BoardView after = battle::Board();
    EXPECT_TRUE(after.Cell(3, 15)->stack);
    EXPECT_FALSE(after.Cell(3, 12)->stack);
    EXPECT_FALSE(after.Cell(6, 17)->stack);

    // Read just before the changes, so the checks measure differences and do not depend on the
    // scene's starting gold or hit points.
    const int32_t gold = game->Gold(), hp = game->Hp();
    EXPECT_EQ(battle::AddGold(7, "test"), Refusal::None);
    EXPECT_EQ(game->Gold(), gold + 7);
    EXPECT_EQ(battle::DamageWall(3), Refusal::None);
    EXPECT_EQ(game->Hp(), hp - 3);
    // This has to come last: it overwrites the wall's hit points, which would spoil the check of
    // hp - 3 above.
    EXPECT_EQ(battle::MarkWon(), Refusal::None);
    EXPECT_EQ(game->Hp(), 1000000000);
}

// Adds nothing to the unit scene; it only gives these tests a suite name of their own.
class BattleViewUnits : public unittest::UnitTest {};

TEST_F(BattleViewUnits, UnitsShowEnemiesFirstWithWhatTheyAreAndWhereTheyStand) {
    // The minion is made before the enemy on purpose: the view must put the enemy first by its
    // camp, while the minion and the king keep the order in which they were made.
    ZombieObject* minion = Make("m1", 0, -2);
    ZombieObject* enemy = Make("e1", 1, 2);
    ZombieObject* king = Make("k1", -1, -3);
    const battle::WaveView wave = battle::Wave();
    ASSERT_TRUE(wave.open);
    EXPECT_FALSE(wave.won);
    EXPECT_EQ(wave.wave, 1);
    EXPECT_EQ(wave.maxWave, units->MaxWaveNumber());
    EXPECT_EQ(wave.enemies, 1);
    // The king counts among the minions: m1 and k1 make two.
    EXPECT_EQ(wave.minions, 2);
    EXPECT_EQ(wave.summary, units->WaveSummary());

    const std::vector<battle::UnitView> seen = battle::Units();
    const struct {
        ZombieObject* unit;
        const char* kind;
        bool enemy, king;
        float x, y;
    } expected[] = {{enemy, "e1", true, false, 1, 2},
                    {minion, "m1", false, false, 0, -2},
                    {king, "k1", false, true, -1, -3}};
    // The loop indexes both lists together, so a difference in length has to stop the test here.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].kind);
        EXPECT_EQ(seen[i].id, expected[i].unit->id());
        // The kind can be absent, and the next line reads through it.
        ASSERT_TRUE(seen[i].kind);
        EXPECT_EQ(*seen[i].kind, expected[i].kind);
        EXPECT_EQ(seen[i].enemy, expected[i].enemy);
        EXPECT_EQ(seen[i].king, expected[i].king);
        EXPECT_EQ(seen[i].hp, expected[i].unit->Data()->Hp());
        EXPECT_EQ(seen[i].hpMax, expected[i].unit->Data()->mHpMax);
        EXPECT_EQ(seen[i].at.x, expected[i].x);
        EXPECT_EQ(seen[i].at.y, expected[i].y);
        EXPECT_EQ(seen[i].reach, expected[i].unit->GetAtkRange());
    }

    // The set-up's hooks: a strike is heard with its target's camp, and a won battle shows.
    std::vector<battle::Strike> heard;
    // The watcher holds a reference to the local list, so it has to be removed before the test
    // ends. The hook is static and would otherwise outlive the list.
    battle::WatchStrikes([&heard](const battle::Strike& s) { heard.push_back(s); });
    // The hook is called directly, without a fight, so exactly one strike with known values
    // arrives: damage 4, and a null second argument that reads as not made by a prop.
    ZombieController::onStrike(*enemy, nullptr, 4);
    battle::WatchStrikes(nullptr);
    // Passing null must leave the controller's hook itself empty, not merely wrap an empty watcher
    // that a later strike would call.
    EXPECT_FALSE(ZombieController::onStrike);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].targetId, enemy->id());
    // The camp is the target's: the struck unit is e1, an enemy.
    EXPECT_TRUE(heard[0].enemy);
    EXPECT_FALSE(heard[0].byProp);
    EXPECT_EQ(heard[0].damage, 4);
    EXPECT_EQ(battle::MarkWon(), Refusal::None);
    // The wave read at the start said it was not won, so this change comes from MarkWon.
    EXPECT_TRUE(battle::Wave().won);
}

}  // namespace
