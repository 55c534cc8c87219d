// Dragging through the engine's pointer events on the items' colliders: the event order of a
// prop's and a cell piece's drag, a click that drags nothing, video items, a screen button
// pressed during a drag, and dragging the main area by whole cells.
#include <gtest/gtest.h>

#include "battle/board/DragItem.h"
#include "battle/board/DragMain.h"
#include "tests/battle/board/BoardScene.h"

namespace boardtest {
namespace {

// Turns the bus events into one list of texts, so that a test can compare their order across
// different events and not just their number.
class DragTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        // The handlers are added after Build, so whatever the building raises stays out of the
        // log.
        Build();
        auto log = [this](std::string e) { events.push_back(std::move(e)); };
        bus->PickUp += EventHandler<BaseObject*, BaseObjectData*>::Lambda(this, "a", [log](BaseObject*, BaseObjectData*) { log("PickUp"); });
        bus->PropSelect += EventHandler<PropData*, bool>::Lambda(this, "b", [log](PropData*, bool on) {
            log(on ? "PropSelect true" : "PropSelect false");
        });
        // A null position means that there is no footprint to show; it is logged as `none`, which
        // keeps the clearing at the end of a drag apart from a real position.
        bus->DragPos += EventHandler<PutPos*, BaseObjectData*>::Lambda(this, "c", [log](PutPos* p, BaseObjectData*) {
            log(p ? "DragPos" : "DragPos none");
        });
        bus->DragWorldPos += EventHandler<engine::Vector3, BaseObjectData*>::Lambda(this, "d", [log](engine::Vector3, BaseObjectData*) {
            log("DragWorldPos");
        });
        bus->PutBack += EventHandler<BaseObject*>::Lambda(this, "e", [log](BaseObject*) { log("PutBack"); });
        bus->DragEnd += EventHandler<>::Lambda(this, "f", [log] { log("DragEnd"); });
        bus->EnterUnlock += EventHandler<>::Lambda(this, "g", [log] { log("EnterUnlock"); });
        // Null data marks a drag without a cell piece, as when the main area is moved, and gets
        // the suffix `none`.
        bus->DraggingCell += EventHandler<bool, CellUnlockData*>::Lambda(this, "h", [log](bool on, CellUnlockData* d) {
            log(std::string("DraggingCell ") + (on ? "true" : "false") + (d ? "" : " none"));
        });
        bus->PropUpdate += EventHandler<int>::Lambda(this, "i", [log](int) { log("PropUpdate"); });
    }
    engine::EventSystem& Pointer() { return engine::EventSystem::current(); }
    // Press at a world point, move through the points, release at the last one.
    void DragAlong(engine::Vector2 from, std::initializer_list<engine::Vector2> path) {
        // The path must hold at least one point, since the release takes its last one. Points are
        // in world units and become pixels through the camera, so the press has to fall on a
        // collider to start a drag.
        Pointer().PointerDown(Screen(from));
        for (engine::Vector2 p : path) Pointer().PointerMove(Screen(p));
        Pointer().PointerUp(Screen(*(path.end() - 1)));
    }
    engine::Vector2 At(BaseObject* o) const { return {o->transform()->position().x, o->transform()->position().y}; }
    std::vector<std::string> Take() {
        // Reading also empties the log, so the next check sees only what happened since this call.
        auto out = events;
        events.clear();
        return out;
    }
    std::vector<std::string> events;
};

TEST_F(DragTest, APropDragRaisesItsEventsInOrderAndLandsWhereReleased) {
    PropObject* prop = Shelf(201);
    // Two moves, then the release, which moves the pointer to where it goes up once more.
    DragAlong(At(prop), {CellPoint(3, 15), CellPoint(3, 14)});
    // The press alone raises nothing; the first move picks the prop up. Three positions give three
    // pairs of DragPos and DragWorldPos, and three closing events make eleven. DragPos none comes
    // before DragEnd, so the footprint is cleared while the drag is still open.
    EXPECT_EQ(Take(), (std::vector<std::string>{"PickUp", "PropSelect true", "DragPos", "DragWorldPos", "DragPos",
                                                "DragWorldPos", "DragPos", "DragWorldPos", "DragPos none",
                                                "PropSelect false", "DragEnd"}));
    EXPECT_EQ(PropAt(3, 14), prop->propData->id);
    EXPECT_TRUE(EditPropController::Items().empty());
}

TEST_F(DragTest, APropReleasedWhereItMayNotStandGoesBackToTheShelf) {
    PropObject* prop = Shelf(201);
    DragAlong(At(prop), {CellPoint(0, 14, 0, 0.2f), CellPoint(0, 14)});  // column 0 is locked
    const auto seen = Take();
    // The next line steps back four entries from the end, which is valid only if there are that
    // many. The moves before them are left out of the comparison, as this test is about the
    // ending.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(seen.end() - 4, seen.end())),
              (std::vector<std::string>{"DragPos none", "PutBack", "PropSelect false", "DragEnd"}));
    EXPECT_TRUE(prop->propData->IsFree());
    EXPECT_EQ(EditPropController::Items().size(), 1u);
}

TEST_F(DragTest, ACellPieceDragEntersUnlockModeAndIsRefusedOffLockedCells) {
    auto data = game->AddCellUnlock(1, false);
    board->AddCellUnlock(data);
    EditPropController::ShowThings(false);
    CellUnlockObject* piece = board->cellUnlocks.at(data->id).Get();
    // (3, 14) is a Facility cell, which a piece cannot unlock, so the release sends it back.
    // Unlike a prop, the piece raises no DragPos for its moves, only the clearing one.
    DragAlong(At(piece), {CellPoint(3, 15), CellPoint(3, 14)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"PickUp", "EnterUnlock", "DraggingCell true", "DragPos none",
                                                "PutBack", "DraggingCell false", "DragEnd"}));
    EXPECT_TRUE(data->IsFree());
    // The refused piece lies on the shelf again, so its position is read anew for this second
    // press. Column 0 is locked in row 13, and there the piece may lie.
    DragAlong(At(piece), {CellPoint(0, 13, 0.1f, 0), CellPoint(0, 13)});
    const auto laid = Take();
    EXPECT_EQ(std::count(laid.begin(), laid.end(), "PutBack"), 0);
    // Laying a piece only marks the cell with the piece's id; the cell's type does not change
    // before the unlocking is confirmed.
    EXPECT_EQ(game->mMap[0][13].unlockId, data->id);
}

TEST_F(DragTest, APressAndReleaseWithoutMovingDragsNothing) {
    PropObject* prop = Shelf(201);
    const engine::Vector2 at = At(prop);
    Pointer().PointerDown(Screen(at));
    Pointer().PointerUp(Screen(at));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(prop->dragItem->isClick);
    // A move of at most 0.02 pixels between drag events does not pick the item up either.
    DragItem& drag = *prop->dragItem;
    // These calls go to the item directly, so the distances are exact pixels without a conversion
    // from world points.
    drag.OnPointerDown({100, 100});
    drag.OnDrag({100.015f, 100});
    EXPECT_FALSE(drag.isDragging);
    // 0.035 pixels from the previous drag event, above the limit of 0.02, so this one starts the
    // drag.
    drag.OnDrag({100.05f, 100});
    EXPECT_TRUE(drag.isDragging);
    drag.OnPointerUp();
}

TEST_F(DragTest, AVideoPropOffersItsVideoOnTheFirstDragEventAndThenDrags) {
    // Counts the offers and answers in the same call. With `completes` false the callback is never
    // called, which is how an unfinished video looks to the prop.
    struct Ads : IBattleAds {
        int shown = 0;
        bool completes = false;
        void ShowRewardVideo(std::function<void(bool)> done, RewardVideoType type) override {
            ++shown;
            EXPECT_EQ(type, RewardVideoType::BattleAdvancedFacility);
            if (completes) done(true);
        }
    } ads;
    root.ads = &ads;
    PropObject* prop = Shelf(201, 2, true);
    DragItem& drag = *prop->dragItem;
    // An unfinished video leaves the prop waiting; the press drags nothing.
    drag.OnPointerDown({100, 100});
    drag.OnDrag({120, 100});
    // The second drag event of the same press must not open another offer; a new press may.
    drag.OnDrag({140, 100});
    drag.OnPointerUp();
    EXPECT_EQ(ads.shown, 1) << "offered once per press";
    EXPECT_TRUE(prop->propData->ad);
    EXPECT_TRUE(Take().empty());
    // A watched video frees it, and the same press picks it up on a further move.
    ads.completes = true;
    drag.OnPointerDown({100, 100});
    drag.OnDrag({120, 100});
    EXPECT_FALSE(prop->propData->ad);
    EXPECT_EQ(game->AdPropCount.at(2), 1);
    // The drag event that frees the prop is used up by the video, so there is an update but no
    // PickUp yet.
    EXPECT_EQ(Take(), std::vector<std::string>{"PropUpdate"});
    drag.OnDrag({140, 100});
    EXPECT_TRUE(drag.isDragging);
    drag.OnPointerUp();
}

TEST_F(DragTest, AButtonPressedDuringADragCompletesItAsARelease) {
    PropObject* prop = Shelf(201);
    Pointer().PointerDown(Screen(At(prop)));
    Pointer().PointerMove(Screen(CellPoint(3, 15)));
    Pointer().PointerMove(Screen(CellPoint(3, 14)));
    ASSERT_TRUE(prop->dragItem->isDragging);
    // Ends the drag as if the pointer went up at its last position, so the prop lands on (3, 14)
    // although the button is still held.
    bus->EmitDragItemRelease();
    EXPECT_FALSE(prop->dragItem->isDragging);
    EXPECT_EQ(PropAt(3, 14), prop->propData->id);
    // Throws away the events of the forced release, so that the check below sees only what the
    // real one adds.
    Take();
    Pointer().PointerUp(Screen(CellPoint(3, 14)));
    EXPECT_TRUE(Take().empty()) << "the later release finds no drag";
}

TEST_F(DragTest, TheMainAreaMovesByWholeCellsHalvesRoundingToEven) {
    PropObject* prop = Place(201, 2, 13);
    // The area takes the pointer and the prop does not, so the drag moves the whole area.
    mainCells->EnableColliders(true);
    prop->EnableColliders(false);
    DragMain* drag = mainCells->GetComponent<DragMain>();
    ASSERT_TRUE(drag);
    // One press, one drag event and one release, sideways by the given share of a cell width. The
    // area may have moved between calls, but only the distance from the press counts.
    auto dragBy = [&](float cells) {
        const engine::Vector2 from = CellPoint(3, 14);
        drag->OnPointerDown(Screen(from));
        drag->OnDrag(Screen({from.x + cells * Constants::CELL_WIDTH, from.y}));
        drag->OnPointerUp();
    };
    // This is the case that shows the rounding rule: 0.5 goes to the even 0, where rounding away
    // from zero would give 1 and move the area.
    dragBy(0.5f);
    EXPECT_EQ(mainCells->xMin, 1) << "exactly half a cell stays";
    EXPECT_EQ(Take(), (std::vector<std::string>{"DraggingCell true none", "DraggingCell false none"}));
    dragBy(0.9f);
    EXPECT_EQ(mainCells->xMin, 2);
    EXPECT_EQ(prop->propData->x, 3) << "the area's props travel with it";
    // -1.5 goes to the even -2, so xMin falls from 2 to 0, the first column of the grid, and the
    // prop goes from column 3 to 1.
    dragBy(-1.5f);
    EXPECT_EQ(mainCells->xMin, 0) << "1.5 cells round to 2";
    EXPECT_EQ(prop->propData->x, 1);
}

}  // namespace
}  // namespace boardtest
