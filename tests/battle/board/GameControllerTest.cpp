// The board controller on a built board: the footprint of a drop point, the merge, swap and
// displacement walk of PutProp, merging into a shelf prop, the stack cell, the main area's
// shift, cell pieces, the board queries, revive or defeat, and the trail variant.
#include <gtest/gtest.h>

#include <optional>

#include "battle/board/StackCell.h"
#include "engine/Log.h"
#include "tests/battle/board/BoardScene.h"

namespace boardtest {
namespace {

// Calls the controller directly with world points, without pointer events, so a failure here
// points at the board rules and not at the drag.
class GameControllerTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Build();
    }
    std::optional<PutPos> Footprint(engine::Vector2 at, int w, int h) { return board->GetPutPos(at, w, h); }
    std::vector<std::string> Events() {
        auto out = events;
        events.clear();
        return out;
    }
    // Not part of SetUp, so only the tests that compare events pay attention to them.
    void Listen() {
        bus->PutBack += EventHandler<BaseObject*>::Lambda(this, "putback", [this](BaseObject* o) {
            // PutBack is raised for cell pieces too; these have no prop record and are logged with
            // id 0.
            auto* p = dynamic_cast<PropObject*>(o);
            events.push_back("PutBack " + std::to_string(p && p->propData ? p->propData->id : 0));
        });
        bus->PropReplace += EventHandler<PropObject*, PropObject*>::Lambda(this, "replace", [this](PropObject* a, PropObject* b) {
            events.push_back("PropReplace " + std::to_string(a->propData->id) + " " + std::to_string(b->propData->id));
        });
    }
    std::vector<std::string> events;
};

TEST_F(GameControllerTest, FootprintOfADropPoint) {
    struct Case {
        const char* what;
        int x, y;
        float dx, dy;
        int w, h;
        // The end cells are inclusive, and nullopt stands for a drop point that gives no footprint
        // at all.
        std::optional<std::array<int, 4>> expected;  // startX, startY, endX, endY
    };
    // An odd size has a middle cell and ignores the nudge. An even size has none, so the side of
    // the centre decides: width 2 in column 3 covers 2 and 3 from the left half, 3 and 4 from the
    // centre or the right half. A footprint that would leave the grid, such as columns 7 and 8, is
    // refused and not pushed back inside.
    const Case cases[] = {
        {"odd sizes centre on the cell", 3, 13, 0.3f, -0.3f, 1, 1, std::array<int, 4>{3, 13, 3, 13}},
        {"width 2 on a centre goes right", 3, 13, 0, 0, 2, 1, std::array<int, 4>{3, 13, 4, 13}},
        {"width 2 left of the centre goes left", 3, 13, -0.2f, 0, 2, 1, std::array<int, 4>{2, 13, 3, 13}},
        {"width 2 right of column 7's centre", 7, 13, 0.2f, 0, 2, 1, std::nullopt},
        {"height 2 on a centre goes down", 3, 13, 0, 0, 1, 2, std::array<int, 4>{3, 13, 3, 14}},
        {"height 2 above the centre goes up", 3, 13, 0, 0.2f, 1, 2, std::array<int, 4>{3, 12, 3, 13}},
        {"height 2 above row 0's centre", 3, 0, 0, 0.2f, 1, 2, std::nullopt},
        {"height 2 on row 17 cannot go down", 3, 17, 0, 0, 1, 2, std::nullopt},
        {"width 3 on column 0", 0, 13, 0, 0, 3, 1, std::nullopt},
        {"width 3 on column 1", 1, 13, 0, 0, 3, 1, std::array<int, 4>{0, 13, 2, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Exact ties are taken on the cell's own centre as the map gives it.
        const std::optional<PutPos> put = Footprint(CellPoint(c.x, c.y, c.dx, c.dy), c.w, c.h);
        // Leaves the test on a mismatch, so the expected cells below are read only when both sides
        // hold a value.
        ASSERT_EQ(put.has_value(), c.expected.has_value());
        if (!put) continue;
        EXPECT_EQ((std::array<int, 4>{put->startX, put->startY, put->endX, put->endY}), *c.expected);
    }
    EXPECT_FALSE(Footprint({0, -20}, 1, 1)) << "off every cell";
    // Both ties at once: the point on the centre of (3, 13) takes columns 3 and 4 and rows 13 and
    // 14, and the prop's centre is the point where the four cells meet.
    const std::optional<PutPos> even = Footprint(CellPoint(3, 13), 2, 2);
    EXPECT_FLOAT_EQ(even->centerX, (map->GetCellPositon(3, 13).x + map->GetCellPositon(4, 13).x) / 2);
    EXPECT_FLOAT_EQ(even->centerY, (map->GetCellPositon(3, 13).y + map->GetCellPositon(3, 14).y) / 2);
}

TEST_F(GameControllerTest, AShelfPropOnAnEqualBoardPropMergesIntoTheNextLevel) {
    PropObject* onBoard = Place(201, 3, 13);
    PropObject* dragged = Shelf(201);
    // The ids are copied because the merge removes both props, and their objects must not be read
    // afterwards.
    const int32_t oldBoard = onBoard->propData->id, oldDragged = dragged->propData->id;
    skills->AddSpecialAttribute("MergeGold", 2.3f);

    ASSERT_TRUE(board->PutProp(*dragged->propData, CellPoint(3, 13), false));
    // The result is found through its cell, as PutProp returns only whether the drop was taken.
    const int32_t merged = PropAt(3, 13);
    ASSERT_NE(merged, 0);
    // A merge makes a new record with a new id and does not raise the level of the old one, so an
    // id kept from before a merge finds nothing.
    EXPECT_NE(merged, oldBoard);
    EXPECT_EQ(board->GetProp(merged)->propData->level, 2);
    EXPECT_FALSE(board->GetProp(merged)->propData->ad) << "a merged prop never waits for a video";
    EXPECT_FALSE(board->GetProp(oldBoard));
    EXPECT_FALSE(board->GetProp(oldDragged));
    // Two records go and one comes.
    EXPECT_EQ(game->mProps.size(), 1u);
    // With MergeGold added as 2.3, the merge sends 3 coins to the screens.
    EXPECT_EQ(screens.calls, std::vector<std::string>{std::string("fly ") + GameController::kCoinKey + " 3"});
}

TEST_F(GameControllerTest, AMergeEarnsItsGoldInABattleWithoutAHud) {
    // Set after Build, which works because the installed root is this very object.
    root.screens = nullptr;  // headless: nothing shows the coins
    Place(201, 3, 13);
    PropObject* dragged = Shelf(201);
    skills->AddSpecialAttribute("MergeGold", 2.3f);
    game->mGold = 4;
    ASSERT_TRUE(board->PutProp(*dragged->propData, CellPoint(3, 13), false));
    EXPECT_EQ(board->GetProp(PropAt(3, 13))->propData->level, 2);
    // 4 + 3: the same three coins go straight to the gold when no screen is there to fly them.
    EXPECT_EQ(game->mGold, 7);
}

TEST_F(GameControllerTest, PropsAtTheirTopLevelDoNotMergeTheBoardPropGoesBack) {
    Listen();
    PropObject* onBoard = Place(201, 3, 13, 3);
    PropObject* dragged = Shelf(201, 3);
    // The drop counts as taken even without a merge: the dragged prop gets the cell and the one
    // that stood there leaves it.
    ASSERT_TRUE(board->PutProp(*dragged->propData, CellPoint(3, 13), false));
    EXPECT_EQ(PropAt(3, 13), dragged->propData->id);
    EXPECT_TRUE(onBoard->propData->IsFree());
    EXPECT_EQ(Events(), std::vector<std::string>{"PutBack " + std::to_string(onBoard->propData->id)});
}

TEST_F(GameControllerTest, ABoardPropSwapsWithASameShapedPropAndTakesItsWholeFootprint) {
    PropObject* dragged = Place(101, 1, 12);
    // `other` covers rows 13 and 14 of column 4, so the drop footprint and the other's footprint
    // share only row 13.
    PropObject* other = Place(102, 4, 13);  // 101 and 102 are both one column of two
    // Dropped so that its footprint, rows 12-13 of column 4, covers only the other's top cell.
    ASSERT_TRUE(board->PutProp(*dragged->propData, CellPoint(4, 12), false));
    EXPECT_EQ(dragged->propData->x, 4);
    EXPECT_EQ(dragged->propData->y, 13) << "the other's footprint, not the drop footprint";
    EXPECT_EQ(other->propData->x, 1);
    EXPECT_EQ(other->propData->y, 12);
    // The upper cell of the drop footprint stays empty, because the dragged prop moved one row
    // further down into the other's place.
    EXPECT_EQ(PropAt(4, 12), 0);
    EXPECT_EQ(PropAt(4, 14), dragged->propData->id);
    EXPECT_EQ(PropAt(1, 13), other->propData->id);
}

TEST_F(GameControllerTest, ADropOverSeveralPropsSendsThemBackInWalkOrder) {
    Listen();
    PropObject* a = Place(201, 3, 13);
    PropObject* b = Place(201, 4, 12);
    PropObject* dragged = Shelf(203);  // 2 × 2 over (3,12)-(4,13); not equal to either
    // The nudge to the right and down picks columns 3 and 4 and rows 12 and 13.
    ASSERT_TRUE(board->PutProp(*dragged->propData, CellPoint(3, 12, 0.2f, -0.2f), false));
    // Walk order is column by column: (3,12), (3,13) then (4,12), (4,13); a row-by-row walk
    // would meet b first.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PutBack " + std::to_string(a->propData->id),
                                                  "PutBack " + std::to_string(b->propData->id)}));
    for (auto [x, y] : {std::pair{3, 12}, {3, 13}, {4, 12}, {4, 13}}) EXPECT_EQ(PropAt(x, y), dragged->propData->id);
}

TEST_F(GameControllerTest, AShapeHoleLeavesItsCellUntested) {
    // 204 is an L: its (col 1, row 0) entry is 0, so a prop there stays and the locked cell
    // under the hole would not refuse the drop.
    PropObject* stays = Place(201, 4, 12);
    // The locked cell of the remark above is not tried here; what is shown is that an occupied
    // cell under the hole neither refuses the drop nor loses its prop.
    PropObject* dragged = Shelf(204);
    ASSERT_TRUE(board->PutProp(*dragged->propData, CellPoint(3, 12, 0.2f, -0.2f), false));
    EXPECT_EQ(PropAt(4, 12), stays->propData->id);
    EXPECT_FALSE(stays->propData->IsFree());
    // The shape's three set cells are taken, (3, 13) among them, while (4, 12) keeps its old
    // owner.
    EXPECT_EQ(PropAt(3, 12), dragged->propData->id);
    EXPECT_EQ(PropAt(4, 13), dragged->propData->id);
    // Ground test: column 0 is locked, so a 1 × 1 prop may not stand there.
    PropObject* single = Shelf(201);
    EXPECT_FALSE(board->PutProp(*single->propData, CellPoint(0, 13), false));
    // A refused drop changes nothing, and the caller has to bring the prop back.
    EXPECT_TRUE(single->propData->IsFree());
}

TEST_F(GameControllerTest, UpgradePropLooksAtEveryOverlappingCollider) {
    Listen();
    PropObject* other = Shelf(202);   // first in creation order, overlaps too, not equal
    PropObject* equal = Shelf(201);
    PropObject* dragged = Place(201, 3, 13);
    // The dragged prop is held over both shelf props.
    const engine::Vector3 at = equal->transform()->position();
    // Kept before the merge, because the shelf prop and its transform are gone afterwards.
    const engine::Vector3 slot = equal->transform()->localPosition();
    // Three colliders now lie on one point. If the search stopped at the first, it would find the
    // 202, which is not equal, and report no merge.
    other->transform()->SetPosition(at);
    dragged->transform()->SetPosition(at);
    const int32_t draggedId = dragged->propData->id, equalId = equal->propData->id;
    ASSERT_TRUE(board->UpgradeProp(*dragged->propData));
    const std::vector<std::string> seen = Events();
    ASSERT_EQ(seen.size(), 1u);
    // The single event names the equal prop, so the 202 was passed over.
    EXPECT_NE(seen[0].find(" " + std::to_string(equalId)), std::string::npos);
    EXPECT_FALSE(board->GetProp(draggedId));
    EXPECT_FALSE(board->GetProp(equalId));
    EXPECT_EQ(PropAt(3, 13), 0) << "the board prop's cells are free";
    // The merged prop has no cell to look it up by, so it is taken as the newest record.
    PropObject* merged = board->GetProp(game->mProps.back()->id);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->propData->level, 2);
    EXPECT_TRUE(merged->propData->IsFree()) << "the new prop lies on the shelf";
    EXPECT_EQ(merged->transform()->localPosition().x, slot.x) << "it takes the shelf prop's slot";
    // At the top level nothing merges.
    PropObject* top = Place(201, 4, 13, 3);
    EXPECT_FALSE(board->UpgradeProp(*top->propData));
}

TEST_F(GameControllerTest, ParkingASecondPropSendsTheFirstBackAtItsOwnSize) {
    Listen();
    // The card's function makes the stack cell in the coming frames, not in this call, so the map
    // has none until the frames below have run.
    skills->SelectChoose(1046);
    Frames(2);  // the stack cell comes with the card
    ASSERT_TRUE(map->stackCell);
    const engine::Vector3 spot = map->stackCell->transform()->position();
    PropObject* first = Place(6, 3, 13);  // Prop.Scale 1.5
    const float before = game->propAttris.critRatio;
    // The stack cell is found by world point like a board cell. The prop gives up its place on the
    // board, so it counts as free although it is not on the shelf.
    ASSERT_TRUE(board->PutProp(*first->propData, {spot.x, spot.y}, false));
    EXPECT_TRUE(first->propData->IsFree());
    EXPECT_EQ(PropAt(3, 13), 0);
    EXPECT_TRUE(board->stackProps.contains(first->propData->id));
    // A parked prop is shown at 0.5, whatever its own scale.
    EXPECT_EQ(first->transform()->localScale().x, 0.5f);
    EXPECT_EQ(game->propAttris.critRatio, before);
    PropObject* second = Shelf(201);
    // Half a unit off the centre still hits the stack cell. It holds one prop, so the newcomer
    // pushes the first one out.
    ASSERT_TRUE(board->PutProp(*second->propData, {spot.x + 0.5f, spot.y}, false));
    EXPECT_TRUE(board->stackProps.contains(second->propData->id));
    // A prop pushed out of the stack cell is moved back among the ordinary props, where lookups
    // find it again.
    EXPECT_TRUE(board->props.contains(first->propData->id));
    // The size on return includes the prop's own 1.5. A prop of scale 1 could not show whether
    // that factor was forgotten.
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, Constants::SCALE * 1.5f);
    EXPECT_EQ(Events(), std::vector<std::string>{"PutBack " + std::to_string(first->propData->id)});
}

TEST_F(GameControllerTest, TheMainAreaShiftsByWholeCellsWhereTheTargetAllows) {
    PropObject* prop = Place(201, 2, 13);
    PropObject* fixedProp = Place(201, 0, 17);  // on a no-drag cell: stays
    ASSERT_EQ(mainCells->xMin, 1);
    ASSERT_EQ(mainCells->xMax, 6);
    // The area ends at column 6, and 6 + 2 = 8 while the last column is 7. A refused shift leaves
    // the area as it was.
    EXPECT_FALSE(board->PutMain(2, 0)) << "column 8 is off the grid";
    EXPECT_FALSE(board->PutMain(0, 1)) << "row 18 is off the grid";
    ASSERT_TRUE(board->PutMain(1, 0));
    EXPECT_EQ(mainCells->xMin, 2);
    // The area now spans columns 2 to 7: the column it left becomes locked and the one it entered
    // becomes Facility.
    EXPECT_EQ(game->mMap[1][13].cellType, MapCellType::Lock);
    EXPECT_EQ(game->mMap[7][13].cellType, MapCellType::Facility);
    EXPECT_EQ(prop->propData->x, 3);
    EXPECT_EQ(PropAt(3, 13), prop->propData->id);
    // The prop on the fixed corner does not travel, unlike the one inside the area.
    EXPECT_EQ(fixedProp->propData->x, 0);
    EXPECT_FLOAT_EQ(mainCells->transform()->localPosition().x, Constants::CELL_WIDTH);
    // A target holding a laid piece or a relic, or of no cell, refuses the shift.
    auto piece = game->AddCellUnlock(1, false);
    board->AddCellUnlock(piece);
    // Column 1 became locked through the shift above, which is why a piece can lie there now.
    ASSERT_TRUE(board->PutCell(*piece, CellPoint(1, 12)));
    // Moving back would cover column 1 and with it the laid piece.
    EXPECT_FALSE(board->PutMain(-1, 0));
    // 12 - 7 = 5, and the layout has its first cells in row 6.
    EXPECT_FALSE(board->PutMain(0, -7)) << "row 5 has no cells";
}

TEST_F(GameControllerTest, CellPiecesLieOnFreeLockedCellsAndUnlockThemOnConfirmation) {
    auto wide = game->AddCellUnlock(2, false);
    board->AddCellUnlock(wide);
    auto single = game->AddCellUnlock(1, false);
    board->AddCellUnlock(single);
    EXPECT_FALSE(board->PutCell(*wide, CellPoint(1, 13))) << "facility cells cannot be unlocked";
    // A width of 2 dropped on the centre of column 0 goes right, so the piece marks (0, 8) and (1,
    // 8).
    ASSERT_TRUE(board->PutCell(*wide, CellPoint(0, 8)));
    EXPECT_EQ(game->mMap[1][8].unlockId, wide->id);
    EXPECT_FALSE(board->PutCell(*single, CellPoint(1, 8))) << "a cell another piece marked";
    ASSERT_TRUE(board->PutCell(*single, CellPoint(0, 9)));
    // Confirms both laid pieces in one call. The three cells turn to Facility and lose their
    // marks, and the pieces are used up, objects and records alike.
    board->UnlockCells();
    for (auto [x, y] : {std::pair{0, 8}, {1, 8}, {0, 9}}) {
        EXPECT_EQ(game->mMap[x][y].cellType, MapCellType::Facility);
        EXPECT_EQ(game->mMap[x][y].unlockId, 0);
    }
    EXPECT_TRUE(board->cellUnlocks.empty());
    EXPECT_TRUE(game->mUnlocks.empty());
}

TEST_F(GameControllerTest, BoardQueries) {
    Place(201, 1, 12, 3);
    Place(201, 2, 12);
    Shelf(201, 2);
    PropObject* barracks = Place(101, 4, 12);
    // A prop counts as the number of level-1 props merged into it, twice as many for each level:
    // 1, 2, 4. The level-2 prop on the shelf would raise the sum to 7.
    EXPECT_EQ(board->GetPropNum(201), 5) << "4 for level 3, 1 for level 1; shelf props do not count";
    EXPECT_EQ(board->GetPropsByTypeId(201).size(), 2u);
    EXPECT_EQ(board->GetMainPropTypeNum(), 2);
    EXPECT_FALSE(board->AllPropsFree());
    // One entry for each type, with its highest level on the board: 201 stands at levels 3 and 1
    // and gives 3.
    EXPECT_EQ(board->GetPropLevelTrackJson(), "{\"201\":3,\"101\":1}");
    // Picks among placed buildings only. Both candidates are of type 201, so the check holds
    // whichever one chance selects.
    PropObject* building = board->RandomProp();
    ASSERT_TRUE(building);
    EXPECT_EQ(building->propData->typeId, 201);
    board->RemoveProp(barracks);
    EXPECT_EQ(PropAt(4, 12), 0);
    EXPECT_FALSE(board->GetProp(barracks->propData->id));
}

TEST_F(GameControllerTest, RandomPropWithoutAPlacedBuildingIsNone) {
    Place(101, 4, 12);
    Shelf(201);
    // The 101 is placed but is not a building, and the 201 is a building but lies on the shelf.
    EXPECT_EQ(board->RandomProp(), nullptr);
}

TEST_F(GameControllerTest, TheWallsFallOffersTheReviveOnceThenEndsTheBattle) {
    // With 2 the revive is offered while the count lasts; with 0, set further down, it is not.
    GameLanuch::nrv2Config.Select = 2;
    game->RebornNum = 1;
    board->CheckReborn();
    // The offer itself uses up the count, so the second fall finds 0 left and ends the battle.
    EXPECT_EQ(game->RebornNum, 0);
    EXPECT_TRUE(flow.calls.empty());
    board->CheckReborn();
    EXPECT_EQ(flow.calls, std::vector<std::string>{"fail"});
    GameLanuch::nrv2Config.Select = 0;
    game->RebornNum = 1;
    board->CheckReborn();
    EXPECT_EQ(game->RebornNum, 1) << "without the revive offer the count stays";
}

TEST_F(GameControllerTest, AMissingTemplateLeavesTheRecordWithoutAnObject) {
    // Must exist before AddProp is called, or the message would go by unseen.
    engine::LogCapture log;
    resources->objects.erase("Test/Prop/201_1");
    auto data = game->AddProp(201, 1, false);
    EXPECT_EQ(board->AddProp(data), nullptr);
    EXPECT_TRUE(log.Contains("prop not found Test/Prop/201_1"));
    // The record is made before the object and stays when the object cannot be built, so code that
    // walks the records must expect one without an object.
    EXPECT_EQ(game->mProps.size(), 1u);
}

class TrailControllerTest : public BoardScene {
protected:
    // Build calls this override, so `board` is the trail variant through the same base pointer.
    // The fixture has no SetUp of its own, which leaves the call of Build to the test.
    std::unique_ptr<GameController> MakeBoard() override { return std::make_unique<GameController_Trail>(); }
};

TEST_F(TrailControllerTest, TrailPropsNeedNoVideoAndTheWallsFallEndsTheBattle) {
    Build();
    board->AddProp(201, 2);
    EXPECT_FALSE(game->mProps.back()->ad);
    GameLanuch::nrv2Config.Select = 2;
    // One revive is left and the offer is switched on, the state in which the base controller
    // would offer it; the trail variant fails the battle at once.
    game->RebornNum = 1;
    board->CheckReborn();
    EXPECT_EQ(flow.calls, std::vector<std::string>{"fail"});
    // The base controller makes a level-2 prop a video prop.
    GameController normal;
    normal.Init();
    normal.AddProp(201, 2);
    EXPECT_TRUE(game->mProps.back()->ad);
    // TearDown ends only `board`, so this local controller has to be ended before it goes out of
    // scope.
    normal.ExitGame();
}

}  // namespace
}  // namespace boardtest
