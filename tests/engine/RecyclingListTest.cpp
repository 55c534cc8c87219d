/*
 * Checks that long scrolling lists and grids keep only the items near the viewport alive and reuse
 * them while scrolling. The list asks a callback for each item it needs; the callback obtains one
 * from the named template, which builds a new object only when none is waiting in the pool.
 * Counting both kinds of call separately shows whether recycling works. Most expectations follow
 * from rows 100 high in a viewport 400 high, plus a margin of 50 within which a row outside the
 * view is kept.
 */
#include <gtest/gtest.h>

#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UITest.h"
#include "tests/engine/UITestFixture.h"

using namespace engine;

namespace {

class RecyclingListTest : public enginetest::UIFixture {
protected:
    // A list 400 units high of rows 100 high.
    RecyclingListView* MakeList(int count) {
        UINode c = PixelCanvas();
        RecyclingListView* list = c.List("List");
        UINode(list->gameObject()).Size(300, 400);
        list->AddTemplate("Row", [this](GameObject* parent) {
            // Counts objects really built, while the counter in the callback below counts every
            // request for a row, reused or not.
            ++made;
            return UIBuilder::Node("Row", parent).Size(0, 100).go();
        });
        Layout();
        list->Init(count, [this](RecyclingListView& l, int index) {
            ++provided;
            GameObject* item = l.NewListItem("Row");
            item->SetName("Row" + std::to_string(index));
            return item;
        });
        return list;
    }
    int made = 0;
    int provided = 0;
};

TEST_F(RecyclingListTest, OnlyRowsNearTheViewportExist) {
    RecyclingListView* list = MakeList(1000);
    // Rows 0 to 3 fill the 400 units exactly; row 4 starts right at the lower edge and is within
    // the margin.
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->scrollRect()->maxScrollOffset().y, 100000 - 400);

    // Scrolling by code and by dragging keeps the number of made rows small.
    for (int step = 0; step < 50; ++step) {
        // The last step sets the offset to 49 * 250 = 12250.
        list->scrollRect()->SetScrollOffset({0, step * 250.f});
        list->UpdateShownItems();
        Layout();
    }
    // Around 12250 the window with its margin runs from 12200 to 12700 and touches rows 121 to
    // 127, seven in all. Without reuse, fifty steps would have built far more than eight.
    EXPECT_LE(made, 8);
    std::vector<int> shown = list->ShownIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.front(), 121);  // 12250 − the 50 recycle distance
    EXPECT_LE(shown.back(), 127);
    EXPECT_EQ(list->GetShownItemByIndex(shown.front())->name(), "Row" + std::to_string(shown.front()));
    EXPECT_EQ(list->GetShownItemByIndex(0), nullptr);
}

TEST_F(RecyclingListTest, MoveToIndexClampsToTheList) {
    RecyclingListView* list = MakeList(1000);
    // The offset is where the row's top should sit below the top of the viewport. Index 500 with
    // offset 50 scrolls to 50000 - 50 = 49950, so row 499 is still half visible. Index 2 with -30
    // scrolls to 230. Index 999 would need 99900 but stops at the maximum of 99600, where row 996
    // is first, and indices outside the list are clamped to its ends.
    struct Case {
        int index;
        float offset;
        float scroll;
        int firstShown;
    } cases[] = {
        {500, 0, 50000, 500},  {500, 50, 49950, 499}, {999, 0, 99600, 996},
        {5000, 0, 99600, 996}, {-3, 0, 0, 0},          {2, -30, 230, 2},
    };
    for (const Case& k : cases) {
        list->MovePanelToItemIndex(k.index, k.offset);
        EXPECT_FLOAT_EQ(list->scrollRect()->scrollOffset().y, k.scroll) << k.index;
        // Dropping the shown rows first makes the result independent of the previous case. At
        // scroll 230, for example, row 1 ends only 30 above the top, so it could stay if it was
        // already shown.
        list->ClearShownItems();
        list->UpdateShownItems();
        ASSERT_FALSE(list->ShownIndices().empty());
        EXPECT_EQ(list->ShownIndices().front(), k.firstShown) << k.index;
        EXPECT_FLOAT_EQ(list->ItemTop(std::clamp(k.index, 0, 999)), std::clamp(k.index, 0, 999) * 100.f);
    }
}

TEST_F(RecyclingListTest, CountChangesResetOrKeepTheScroll) {
    RecyclingListView* list = MakeList(1000);
    list->MovePanelToItemIndex(300);
    // With 800 rows the list can still scroll to 79600, so the offset of 30000 remains valid and
    // is kept.
    list->SetListItemCount(800, false);
    EXPECT_FLOAT_EQ(list->scrollRect()->scrollOffset().y, 30000);
    // Passing true returns to the top. Two rows are shorter than the viewport, so both are shown
    // and there is nothing to scroll.
    list->SetListItemCount(2, true);
    EXPECT_FLOAT_EQ(list->scrollRect()->scrollOffset().y, 0);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0, 1}));
    list->SetListItemCount(0, true);
    EXPECT_TRUE(list->ShownIndices().empty());
    list->MovePanelToItemIndex(3);  // nothing to move to
    EXPECT_FLOAT_EQ(list->scrollRect()->scrollOffset().y, 0);

    list->SetListItemCount(3, true);
    // A refresh must ask the callback exactly once for each of the three shown rows.
    int before = provided;
    list->RefreshAllShownItems();
    EXPECT_EQ(provided - before, 3);
    EXPECT_LE(made, 5);  // refreshed rows come back from the pool
}

TEST_F(RecyclingListTest, GridGivesRowAndColumn) {
    UINode c = PixelCanvas();
    RecyclingGridView* grid = c.GridView("Grid");
    UINode(grid->gameObject()).Size(420, 300);
    grid->AddTemplate("Cell", [](GameObject* parent) { return UIBuilder::Node("Cell", parent).Size(100, 100).go(); });
    Layout();
    std::vector<std::tuple<int, int, int>> seen;
    grid->InitGrid(22, 4, 100, 5, [&](RecyclingGridView& g, int index, int row, int column) {
        seen.emplace_back(index, row, column);
        return g.NewListItem("Cell");
    });
    EXPECT_EQ(grid->shownItemCount(), 16);  // rows 0..3 touch the 300 high viewport
    EXPECT_EQ(seen[5], std::make_tuple(5, 1, 1));
    // Index 21 is the last of 22 items: with four columns it falls in row 5, column 1. Its left
    // edge is therefore one cell plus one gap from the content's, 100 + 5 = 105.
    grid->MovePanelToItemIndex(21);
    Layout();
    EXPECT_NE(grid->GetShownItemByIndex(21), nullptr);
    EXPECT_EQ(std::get<1>(seen.back()), 5);
    RectF cell = grid->GetShownItemByIndex(21)->GetComponent<RectTransform>()->worldRect();
    RectF view = grid->scrollRect()->content->worldRect();
    EXPECT_FLOAT_EQ(cell.x - view.x, 105);
}

}  // namespace

namespace {

TEST_F(RecyclingListTest, DraggingScrollsAndRecyclesRows) {
    RecyclingListView* list = MakeList(1000);
    // Without inertia the content stops with the finger, so the offset after the drag is exact.
    list->scrollRect()->inertia = false;
    // The content moves with the finger: dragging up by 250 pixels shows rows further down.
    ASSERT_TRUE(UITest::Drag("Canvas/List", {0, 250}));
    EXPECT_FLOAT_EQ(list->scrollRect()->scrollOffset().y, 250);
    // The drag only moves the content; a frame has to run before the set of shown rows is checked.
    Frame();
    EXPECT_EQ(list->ShownIndices().front(), 1);  // row 1 ends 50 above the top: within the recycle distance
    // Past the top it stops at 0.
    ASSERT_TRUE(UITest::Drag("Canvas/List", {0, -2000}));
    EXPECT_FLOAT_EQ(list->scrollRect()->scrollOffset().y, 0);
}

}  // namespace
