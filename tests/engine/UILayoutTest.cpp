/*
 * Checks where the UI layout puts elements and when it works anything out again, on a 1000×500
 * screen whose origin is the bottom left. The first tests build a small tree, run a layout and
 * compare world rectangles with hand-worked numbers. The later ones share LayoutScene: it is
 * settled, changed and settled again, then LaidOut turns the result into text, which FullPasses
 * must leave as it was. The counters on UILayout and Transform belong to the whole program, so
 * tests compare them before and after a step, not with fixed totals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/ObjectCopy.h"
#include "engine/Sprite.h"
#include "engine/TextRenderer.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "tests/engine/UITestFixture.h"

using namespace engine;

namespace {

class UILayoutTest : public enginetest::UIFixture {};

// x and y are the lower left corner. The tolerance of a hundredth of a unit absorbs float rounding
// from anchors, scales and turns, yet still catches a rectangle that is a pixel off.
void ExpectRect(const RectF& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.w, w, 0.01f);
    EXPECT_NEAR(r.h, h, 0.01f);
}

TEST_F(UILayoutTest, AnchorsPivotAndOffsetsPlaceRectangles) {
    UINode c = PixelCanvas();
    // With no anchors given the element hangs from its parent's middle, (500, 250). A pivot of (0,
    // 0) makes the position that of the lower left corner: 500 + 10 = 510 and 250 + 20 = 270.
    UINode centred = c.Empty("Centred").Size(200, 100).Pivot({0, 0}).Pos(10, 20);
    // The insets run left, bottom, right, top: the width is 1000 - 10 - 30 = 960 and the height
    // 500 - 20 - 40 = 440.
    UINode stretched = c.Empty("Stretched").Stretch(10, 20, 30, 40);
    UINode top = c.Empty("Top").Top(50, 5);
    // Anchor and pivot both sit in the upper right corner, so the negative position pulls the box
    // inwards: x = 1000 - 5 - 100 = 895, y = 500 - 5 - 40 = 455.
    UINode corner = c.Empty("Corner").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size(100, 40).Pos(-5, -5);
    UINode nested = stretched.Empty("Nested").Anchors({0.5f, 0}, {1, 0.5f}).Pivot({0.5f, 0.5f});
    // Between anchors that lie apart, the size delta is added to the span between them. Here it
    // takes 20 off the width, and the centred pivot splits that into 10 on each side.
    nested.rect()->SetSizeDelta({-20, 0});
    Layout();
    ExpectRect(centred.rect()->worldRect(), 510, 270, 200, 100);
    ExpectRect(stretched.rect()->worldRect(), 10, 20, 960, 440);
    ExpectRect(top.rect()->worldRect(), 0, 445, 1000, 50);
    ExpectRect(corner.rect()->worldRect(), 895, 455, 100, 40);
    // Half of the stretched parent's width (480) less 20, lower half of its height (220).
    ExpectRect(nested.rect()->worldRect(), 10 + 480 + 10, 20, 460, 220);

    // Offsets move the edges, the pivot stays a fraction of the size.
    RectTransform* rt = centred.rect();
    // Only the upper right corner moves. The lower left offset stays at (10, 20), so the size
    // becomes 300 - 10 = 290 by 200 - 20 = 180.
    rt->SetOffsetMax({300, 200});
    EXPECT_EQ(rt->sizeDelta(), Vector2(290, 180));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
}

TEST_F(UILayoutTest, ScalerMatchesWidthHeightOrABlend) {
    CanvasScaler s;
    // Match 0 takes the width ratio and match 1 the height ratio: 1800 / 1920 = 0.9375. Between
    // them the blend is geometric, not a plain average: at 0.5, ratios of 1 and 0.9375 give
    // √0.9375 = 0.968246, and ratios of 2 and 1 give √2 = 1.414214.
    s.SetReferenceResolution({1080, 1920});
    struct Case {
        float w, h, match, scale;
    } cases[] = {
        {540, 960, 0, 0.5f}, {540, 960, 1, 0.5f},  {1080, 1800, 1, 0.9375f},
        {1080, 1800, 0, 1},  {1080, 1800, 0.5f, 0.968246f}, {2160, 1920, 0.5f, 1.414214f},
    };
    for (const Case& k : cases) {
        s.SetMatchWidthOrHeight(k.match);
        EXPECT_NEAR(s.ScaleFor(k.w, k.h), k.scale, 1e-4f) << k.w << "x" << k.h << " match " << k.match;
    }
    s.SetUiScaleMode(ScaleMode::ConstantPixelSize);
    s.SetScaleFactor(2);
    EXPECT_EQ(s.ScaleFor(10, 10), 2);

    // A canvas of 2000×1000 units on the 1000×500 screen: everything halves.
    UINode c = UIBuilder::Canvas("Half", {2000, 1000}, 1);
    // Size and position are in canvas units, so both are halved on screen: the centre lands 100
    // right of the middle and the box is 200 by 100.
    UINode box = c.Empty("Box").Size(400, 200).Pos(200, 0);
    Layout();
    EXPECT_FLOAT_EQ(c.Get<Canvas>()->scaleFactor(), 0.5f);
    ExpectRect(box.rect()->worldRect(), 500 + 100 - 100, 250 - 50, 200, 100);
}

TEST_F(UILayoutTest, SafeAreaShrinksToTheInsets) {
    // The first inset is taken from the top and the second from the bottom: the area starts at y =
    // 20 and is 500 - 40 - 20 = 440 high.
    Screen::SetSafeAreaInsets(40, 20);
    UINode safe = PixelCanvas().Empty("Safe").SafeArea();
    Layout();
    ExpectRect(safe.rect()->worldRect(), 0, 20, 1000, 440);
}

TEST_F(UILayoutTest, HorizontalGroupPlacesAndSizesChildren) {
    UINode c = PixelCanvas();
    UINode row = c.Row("Row", 10).Size(400, 100).Padding(5, 0, 0, 0);
    // Without expansion the children keep their own sizes and are packed from the left padding: 5,
    // then 5 + 100 + 10 = 115, then 115 + 100 + 10 = 225.
    row.ExpandChildren(false, false);
    UINode a = row.Empty("A").Size(100, 40), b = row.Empty("B").Size(100, 40), d = row.Empty("C").Size(100, 40);
    row.Empty("Hidden").Size(100, 40).Active(false);
    // Neither this child nor the inactive one before it may take a slot. The shared widths below
    // prove it: 400 is split among three children with two gaps, not among five with four.
    row.Empty("Ignored").Size(100, 40).IgnoreLayout();
    Layout();
    float left = row.rect()->worldRect().x, top = row.rect()->worldRect().y + 100;
    EXPECT_FLOAT_EQ(a.rect()->worldRect().x - left, 5);
    EXPECT_FLOAT_EQ(b.rect()->worldRect().x - left, 115);
    EXPECT_FLOAT_EQ(d.rect()->worldRect().x - left, 225);
    EXPECT_FLOAT_EQ(top - (a.rect()->worldRect().y + 40), 0);  // upper left alignment

    // Controlled and expanded: the width is shared out, the height filled.
    row.ControlChildSize(true, true).ExpandChildren(true, true).Padding(0, 0, 0, 0);
    Layout();
    for (UINode n : {a, b, d}) {
        EXPECT_NEAR(n.rect()->worldRect().w, (400 - 20) / 3.f, 0.01f);
        EXPECT_NEAR(n.rect()->worldRect().h, 100, 0.01f);
    }
    // Preferred sizes first, the rest by flexible weight.
    a.Layout(100, -1, 0);
    b.Layout(50, -1, 1);
    d.Layout(50, -1, 3);
    row.ExpandChildren(false, true);
    Layout();
    EXPECT_NEAR(a.rect()->worldRect().w, 100, 0.01f);
    EXPECT_NEAR(b.rect()->worldRect().w, 50 + 180 * 0.25f, 0.01f);
    EXPECT_NEAR(d.rect()->worldRect().w, 50 + 180 * 0.75f, 0.01f);
}

TEST_F(UILayoutTest, VerticalGroupWithFitterAndAlignment) {
    UINode c = PixelCanvas();
    // The column hangs from the middle of the canvas's top edge with its pivot there too. When the
    // fitter raises the height from 0 it grows downwards, which is why distances below are
    // measured from y = 500.
    UINode col = c.Column("Col", 10).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size(300, 0);
    // Padding runs left, right, top, bottom. The group sets heights only, so each child keeps its
    // own width, and the two widths differ so that centring is told apart from left alignment.
    col.Padding(0, 0, 20, 30).ChildAlignment(TextAnchor::UpperCenter).ControlChildSize(false, true).ExpandChildren(false, false);
    col.FitContent(false, true);
    UINode a = col.Empty("A").Size(100, 0).Layout(-1, 50);
    UINode b = col.Empty("B").Size(200, 0).Layout(-1, 100);
    Layout();
    EXPECT_FLOAT_EQ(col.rect()->worldRect().h, 20 + 50 + 10 + 100 + 30);
    EXPECT_FLOAT_EQ(a.rect()->worldRect().h, 50);
    EXPECT_FLOAT_EQ(500 - (a.rect()->worldRect().y + 50), 20);
    // B starts below the top padding, A and one gap: 20 + 50 + 10 = 80.
    EXPECT_FLOAT_EQ(500 - (b.rect()->worldRect().y + 100), 80);
    // Centred along x: each child in the middle of the 300 wide column.
    EXPECT_FLOAT_EQ(a.rect()->worldRect().Center().x, 500);
    EXPECT_FLOAT_EQ(b.rect()->worldRect().Center().x, 500);
}

TEST_F(UILayoutTest, GridFillsRowsAndReportsItsHeight) {
    UINode c = PixelCanvas();
    // Two fixed columns turn five cells into three rows, the last one half empty. The height is
    // therefore 6 + 3 × 50 + 2 × 5 = 166, with gaps counted between rows only.
    UINode grid = c.Grid("Grid", {100, 50}, {10, 5}, 2).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(300, 0);
    grid.Padding(4, 0, 6, 0).FitContent(false, true);
    std::vector<UINode> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(grid.Empty("C" + std::to_string(i)));
    Layout();
    EXPECT_FLOAT_EQ(grid.rect()->worldRect().h, 6 + 3 * 50 + 2 * 5);
    auto at = [&](int i) {
        RectF r = cells[static_cast<size_t>(i)].rect()->worldRect();
        return Vector2{r.x, 500 - (r.y + r.h)};  // from the grid's top left
    };
    // A step is the cell plus its gap: 110 across and 55 down. Cells fill a row before the next
    // one starts, so cell 2 is back at x = 4 with y = 6 + 55 = 61.
    EXPECT_EQ(at(0), Vector2(4, 6));
    EXPECT_EQ(at(1), Vector2(114, 6));
    EXPECT_EQ(at(2), Vector2(4, 61));
    EXPECT_EQ(at(4), Vector2(4, 116));
    EXPECT_FLOAT_EQ(cells[3].rect()->worldRect().w, 100);

    // Flexible: as many columns as fit.
    auto* g = grid.Get<GridLayoutGroup>();
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    Layout();
    EXPECT_EQ(g->ColumnCount(300), 2);  // 4 + 2 × 110 − 10 ≤ 300 < 4 + 3 × 110 − 10
    // The count is worked out for the width passed in, not the grid's own: three columns need 4 +
    // 3 × 110 - 10 = 324, which fits in 330.
    EXPECT_EQ(g->ColumnCount(330), 3);
}

TEST_F(UILayoutTest, TransformMovesAndScalesShowInTheRectangle) {
    UINode c = PixelCanvas();
    UINode box = c.Empty("Box").Size(100, 100);
    Layout();
    Transform* t = box.go()->transform();
    // A move through the Transform must survive the layout and turn up as the anchored position.
    // If the pass wrote its old position back instead, the box would return to the centre.
    t->SetLocalPosition(t->localPosition() + Vector3{30, -10, 0});
    Layout();
    EXPECT_EQ(box.rect()->anchoredPosition(), Vector2(30, -10));
    ExpectRect(box.rect()->worldRect(), 480, 190, 100, 100);
    // Scaling works about the pivot, here the box's centre at (530, 240), so each edge moves out
    // by another 50 and the corner goes to (430, 140).
    t->SetLocalScale({2, 2, 1});
    Layout();
    ExpectRect(box.rect()->worldRect(), 430, 140, 200, 200);
    // Rebuilding now lays out in the same frame.
    box.rect()->SetAnchoredPosition({0, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box.rect());
    EXPECT_FLOAT_EQ(box.rect()->worldRect().Center().x, 500);
}

TEST_F(UILayoutTest, RotationTurnsChildrenAndHitTests) {
    UINode c = PixelCanvas();
    UINode bar = c.Empty("Bar").Size(200, 50);
    UINode tip = bar.Empty("Tip").Size(20, 20).Pos(100, 0);
    // A quarter turn to the left stands the bar upright. The tip, 100 along the bar's own x axis,
    // ends up 100 above the centre, at (500, 350).
    bar.go()->transform()->SetLocalEulerZ(90);
    Layout();
    EXPECT_FLOAT_EQ(bar.rect()->worldAngle(), 90);
    Vector2 tipCentre = tip.rect()->worldRect().Center();
    EXPECT_NEAR(tipCentre.x, 500, 0.01f);
    EXPECT_NEAR(tipCentre.y, 350, 0.01f);
    // The hit test works in the turned frame. 80 above the centre is 80 along the bar, inside its
    // half length of 100. 80 to the right is 80 across it, well outside its half height of 25.
    EXPECT_TRUE(bar.rect()->ContainsScreenPoint({500, 250 + 80}));
    EXPECT_FALSE(bar.rect()->ContainsScreenPoint({500 + 80, 250}));
    Vector2 local = bar.rect()->ScreenToLocal({500, 250 + 80});
    EXPECT_NEAR(local.x, 80, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);
}

// The layout writes every element's position each pass; a pass with nothing changed leaves
// every kept world placement known, so reading them all again works nothing out again.
TEST_F(UILayoutTest, AnUnchangedPassForgetsNoWorldPlacement) {
    UINode c = PixelCanvas();
    UINode panel = c.Empty("Panel").Size(300, 200).Pos(40, 0);
    UINode row = panel.Empty("Row").Size(200, 50).Pos(0, 30);
    UINode label = row.Text("Label", "ten", 20).Size(100, 30);
    // Reads the world matrix of all four elements and returns how many had to be worked out for
    // it. A kept matrix adds nothing, and reading one leaves it kept for the next call.
    auto readAll = [&] {
        const uint64_t before = Transform::WorldComputations();
        for (const UINode& n : {c, panel, row, label}) n.go()->transform()->localToWorld();
        return Transform::WorldComputations() - before;
    };
    Frame();
    // This read fills the kept placements, so its count is ignored. Without it the zero below
    // could not be told from work merely put off.
    readAll();
    Frame();
    EXPECT_EQ(readAll(), 0u);
    row.rect()->SetAnchoredPosition({10, 30});
    Frame();
    EXPECT_EQ(readAll(), 2u) << "the moved row and its label";
    // The label sits at its row's centre, so its position is the row's new offset carried through
    // the panel. This shows that the two placements worked out again are also right.
    EXPECT_EQ(label.go()->transform()->position(), panel.go()->transform()->TransformPoint({10, 30, 0}));
}

TEST_F(UILayoutTest, WrappedTextGrowsInHeightUnderAFitter) {
    UINode c = PixelCanvas();
    // The width is held at 120 and the fitter drives only the height, so the text has to wrap. The
    // height must pass two lines of size 20.
    UINode t = c.Text("T", "a few words that will not fit on one line of this width", 20).Size(120, 0);
    t.FitContent(false, true);
    UINode one = c.Text("One", "short", 20).FitContent(true, true);
    Layout();
    EXPECT_GT(t.rect()->worldRect().h, 2 * 20);
    EXPECT_LT(one.rect()->worldRect().h, 2 * 20.f + 8);
    EXPECT_GT(one.rect()->worldRect().w, 20);
}

}  // namespace

// --- Laid out again only when something changed ------------------------------------------

// Two screen layers with every kind of layout input: groups, a fitter, wrapped and fitted
// texts, an image, a mask under a canvas group, a safe area, a turned element and a hidden one.
struct LayoutScene {
    // Fields are built in the order they are declared, and most start from an earlier one, so a
    // parent must stay above its children. At match 1 this canvas scales by 500 / 1000 = 0.5,
    // while the second one scales by 1, so a change that mixes up the canvases shows in the
    // numbers.
    UINode main = UIBuilder::Canvas("Main", {2000, 1000}, 1);
    UINode col = main.Column("Col", 10).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size(600, 0);
    UINode title = col.Text("Title", "a title long enough to wrap at this width", 30).Layout(-1, -1, 1);
    UINode icon = col.Image("Icon", "ui/test/icon");
    UINode row = col.Row("Row", 5);
    UINode a = row.Empty("A").Layout(50, 20);
    UINode b = row.Empty("B").Layout(60, 20);
    UINode hidden = row.Empty("Hidden").Layout(70, 20).Active(false);
    UINode masked = main.Panel("Masked", {10, 10, 10, 255}).Size(300, 200).Pos(-500, 0).Mask().Group(0.5f);
    UINode inner = masked.Panel("Inner", {200, 0, 0, 255}).Size(400, 100);
    UINode safe = main.Empty("Safe").SafeArea();
    UINode turned = main.Empty("Turned").Size(200, 40).Pos(500, -200);
    UINode tip = turned.Image("Tip").Size(20, 20).Pos(100, 0);
    UINode note = turned.Text("Note", "in a fixed box", 20).Size(150, 30);
    UINode second = UIBuilder::Canvas("Second", {1000, 500}, 0, 1);
    UINode label = second.Text("Label", "fitted", 20).FitContent(true, true);

    // Height flows from the inside out here: the row takes it from its children, the column
    // controls the row and texts, and the fitter sets the column's height from the total. A change
    // deep down can thus move elements far above it.
    LayoutScene() {
        col.ControlChildSize(true, true).ExpandChildren(false, false).FitContent(false, true);
        row.ControlChildSize(true, true);
        turned.go()->transform()->SetLocalEulerZ(30);
    }
    // Destroying the two canvas roots takes their whole trees along, including elements that a
    // test moved from one canvas to the other.
    ~LayoutScene() {
        Object::Destroy(main.go());
        Object::Destroy(second.go());
    }
};

// Everything the pass works out, of every laid-out element and canvas.
std::string LaidOut() {
    std::ostringstream out;
    // Hexadecimal floats print the exact value, so two results compare equal only if every bit
    // that was worked out agrees. Decimal output would round small differences away.
    out << std::hexfloat;
    auto rect = [&](RectF r) { out << ' ' << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h; };
    std::function<void(const GameObject*)> walk = [&](const GameObject* go) {
        auto* rt = go->GetComponent<RectTransform>();
        // Returning here leaves out the whole subtree. Inactive elements are not laid out, so
        // whatever values they still hold must not count as a difference.
        if (!rt || !go->IsAlive() || !go->activeSelf()) return;
        // Each element gets one line starting with its name, so a mismatch reported by
        // FirstDifference says which element it belongs to.
        out << go->name();
        rect(rt->rect());
        rect(rt->worldRect());
        out << ' ' << rt->worldScale().x << ' ' << rt->worldScale().y << ' ' << rt->worldAngle() << ' '
            << rt->groupAlpha() << rt->groupsInteractable() << rt->blocksRaycasts();
        for (int axis : {0, 1})
            out << ' ' << rt->layoutSizes(axis).min << ' ' << rt->layoutSizes(axis).preferred << ' '
                << rt->layoutSizes(axis).flexible;
        Vector3 p = go->transform()->localPosition();
        out << ' ' << rt->anchoredPosition().x << ' ' << rt->anchoredPosition().y << ' ' << rt->sizeDelta().x << ' '
            << rt->sizeDelta().y << ' ' << p.x << ' ' << p.y << '\n';
        for (const GameObject* child : go->children()) walk(child);
    };
    for (Canvas* c : Canvas::All()) {
        out << "canvas " << c->scaleFactor() << '\n';
        walk(c->gameObject());
        // The draw and ray cast lists are part of the result too: their order, the alpha and the
        // clip rectangle can change while every rectangle stays put, as when a mask is removed.
        for (const auto& d : c->drawList()) {
            out << "draw " << d.graphic->gameObject()->name() << ' ' << d.alpha;
            if (d.clip) rect(*d.clip);
            out << '\n';
        }
        for (const auto& r : c->raycastList()) out << "ray " << r.graphic->gameObject()->name() << '\n';
    }
    return out.str();
}

// The first line where two results differ, or empty.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    for (std::string l, r; std::getline(x, l) || std::getline(y, r);) {
        std::getline(y, r);
        // The leading line break puts the two versions one above the other in the failure message,
        // which makes the differing number easy to spot.
        if (l != r) return "\n  " + l + "\n  " + r;
        l.clear();
        r.clear();
    }
    return {};
}

// Frames until a frame lays nothing out (a change may take a second pass, as it always did).
int SettleLayout() {
    // Returns the number of the first rebuild that ran no pass, so 1 means nothing was waiting. 0
    // means that all five still laid something out, which callers treat as never coming to rest.
    // Only the layout runs here, not the rest of a frame.
    for (int frame = 1; frame <= 5; ++frame) {
        const uint64_t before = UILayout::Passes();
        UILayout::RebuildAll();
        if (UILayout::Passes() == before) return frame;
    }
    return 0;
}

void FullPasses() {
    // Calls the pass on each canvas directly, whether or not anything in it changed. That makes it
    // the yardstick for the selective RebuildAll.
    for (Canvas* c : Canvas::All()) UILayout::Rebuild(*c, float(Screen::width()), float(Screen::height()));
}

TEST_F(UILayoutTest, AnUnchangedFrameLaysNothingOut) {
    LayoutScene scene;
    Frames(3);
    // Taken after three frames, so that the first layout and any follow-up pass are already
    // counted.
    const uint64_t passes = UILayout::Passes(), elements = UILayout::ElementsLaidOut();
    Frames(5);
    Layout();
    EXPECT_EQ(UILayout::Passes(), passes);
    EXPECT_EQ(UILayout::ElementsLaidOut(), elements);

    // A change inside the fitted label of the second layer lays out that label alone, then rests.
    scene.label.Get<Text>()->SetText("fitted and longer");
    Frames(3);
    EXPECT_GE(UILayout::Passes() - passes, 1u);
    // The number of passes is left open, since a change may need a second one. Equal differences
    // mean that each pass laid out one element on average, so the label's canvas was not walked.
    EXPECT_EQ(UILayout::ElementsLaidOut() - elements, UILayout::Passes() - passes);
    const uint64_t after = UILayout::Passes();
    Frames(3);
    EXPECT_EQ(UILayout::Passes(), after);
    // Writing the values a field already has is no change.
    scene.col.rect()->SetSizeDelta(scene.col.rect()->sizeDelta());
    scene.label.Get<Text>()->SetText("fitted and longer");
    scene.a.go()->transform()->SetLocalScale({1, 1, 1});
    Frames(2);
    EXPECT_EQ(UILayout::Passes(), after);
}

// One change of each kind of input: the next frames lay out again and end where a full pass of
// every canvas ends. A change the layout did not hear of leaves the old rectangles, which the
// full pass then moves.
TEST_F(UILayoutTest, EveryKindOfChangeLaysOutAsAFullPassWould) {
    std::string translated = "one";
    // The translator ignores the key and returns whatever the string holds at that moment. Since
    // it holds a reference, a case can change the translation without setting a new translator.
    Text::SetTranslator([&translated](std::string_view) { return translated; });
    struct Case {
        const char* name;
        std::function<void(LayoutScene&)> change;
        // This is about the text from LaidOut, not about passes. New words in a fixed box show,
        // because the measured sizes are printed as well, yet no pass is expected for them.
        bool shows = true;  // the change shows in this scene
        bool lays = true;   // something is laid out again (not for a size no group or fitter reads)
    } cases[] = {
        {"anchorMin",
         [](LayoutScene& s) {
             s.turned.rect()->SetAnchorMin({0.2f, 0.5f});
         }},
        {"anchorMax",
         [](LayoutScene& s) {
             s.turned.rect()->SetAnchorMax({0.8f, 0.5f});
         }},
        {"pivot",
         [](LayoutScene& s) {
             s.col.rect()->SetPivot({0, 1});
         }},
        {"anchoredPosition",
         [](LayoutScene& s) {
             s.masked.rect()->SetAnchoredPosition({-450, 20});
         }},
        {"sizeDelta",
         [](LayoutScene& s) {
             s.col.rect()->SetSizeDelta({400, 0});
         }},
        {"offsets", [](LayoutScene& s) { s.inner.rect()->Stretch(10, 10, 10, 10); }},
        {"moved in a group's child",  // the group puts it back
         [](LayoutScene& s) {
             // The group lays the row out again and restores the position, so a pass runs but the
             // result ends up equal to the one before the change.
             s.a.go()->transform()->SetLocalPosition({5, 5, 0});
         },
         false},
        {"a subtree inside a changed one",
         [](LayoutScene& s) {
             // The panel moved next is this element's parent, so the two changes overlap and the
             // result has to hold both.
             s.inner.rect()->SetSizeDelta({100, 50});
             s.masked.rect()->SetAnchoredPosition({-400, 10});
         }},
        {"two subtrees apart",
         [](LayoutScene& s) {
             // The changes lie in separate branches and, with the label, on both canvases. Serving
             // only the first or the last of them would leave an old rectangle behind.
             s.tip.rect()->SetSizeDelta({30, 30});
             s.masked.rect()->SetSizeDelta({250, 150});
             s.label.go()->transform()->SetLocalScale({2, 1, 1});
         }},
        {"hidden element resized",
         [](LayoutScene& s) {
             s.hidden.rect()->SetSizeDelta({90, 90});
         },
         false, false},
        {"resized while hidden, then shown",
         [](LayoutScene& s) {
             s.hidden.rect()->SetSizeDelta({90, 90});
             s.hidden.Get<LayoutElement>()->SetPreferredWidth(90);
             s.tip.go()->SetActive(false);
             // Settling here uses up the news that the tip was hidden. The resize and move that
             // follow then happen while it is inactive, and the second settling gives the layout a
             // chance to drop them. Showing both elements must still bring in the sizes set
             // meanwhile.
             SettleLayout();
             s.tip.rect()->SetSizeDelta({40, 40});
             s.tip.go()->transform()->SetLocalPosition({60, 0, 0});
             SettleLayout();
             s.hidden.go()->SetActive(true);
             s.tip.go()->SetActive(true);
         }},
        {"Transform moved",
         [](LayoutScene& s) {
             s.inner.go()->transform()->SetLocalPosition({30, 40, 0});
         }},
        {"Transform scaled",
         [](LayoutScene& s) {
             s.turned.go()->transform()->SetLocalScale({2, 2, 1});
         }},
        {"Transform turned", [](LayoutScene& s) { s.turned.go()->transform()->SetLocalEulerZ(-45); }},
        {"world position",
         [](LayoutScene& s) {
             s.tip.go()->transform()->SetPosition({10, 10, 0});
         }},
        {"child activated", [](LayoutScene& s) { s.hidden.go()->SetActive(true); }},
        {"child deactivated", [](LayoutScene& s) { s.a.go()->SetActive(false); }},
        {"reparented", [](LayoutScene& s) { s.b.go()->SetParent(s.col.go(), false); }},
        {"to another canvas", [](LayoutScene& s) { s.inner.go()->SetParent(s.second.go(), false); }},
        {"from another canvas", [](LayoutScene& s) { s.label.go()->SetParent(s.masked.go(), false); }},
        {"sibling order", [](LayoutScene& s) { s.b.go()->transform()->SetAsFirstSibling(); }},
        {"destroyed", [](LayoutScene& s) { Object::Destroy(s.a.go()); }},
        {"child added", [](LayoutScene& s) { s.row.Empty("New").Layout(30, 30); }},
        {"copy added", [](LayoutScene& s) { Instantiate(s.a.go(), s.row.go()); }},
        {"component disabled", [](LayoutScene& s) { s.row.Get<HorizontalLayoutGroup>()->SetEnabled(false); }},
        {"graphic disabled", [](LayoutScene& s) { s.tip.Get<UIImage>()->SetEnabled(false); }},
        {"component added", [](LayoutScene& s) { s.icon.go()->AddComponent<LayoutElement>()->SetPreferredHeight(90); }},
        {"component destroyed", [](LayoutScene& s) { Object::Destroy(s.a.Get<LayoutElement>()); }},
        {"mask removed", [](LayoutScene& s) { Object::Destroy(s.masked.Get<RectMask2D>()); }},
        {"text", [](LayoutScene& s) { s.title.Get<Text>()->SetText("short"); }},
        {"text in a fixed box", [](LayoutScene& s) { s.note.Get<Text>()->SetText("other words"); }, true, false},
        {"sprite in a fixed box",
         [](LayoutScene& s) { s.tip.Get<UIImage>()->SetSprite(PlaceholderArt::MakeSprite("big", 300, 90)); }, true,
         false},
        {"text key", [](LayoutScene& s) { s.label.Get<Text>()->SetKey("greeting"); }},
        {"font size", [](LayoutScene& s) { s.label.Get<Text>()->SetFontSize(40); }},
        {"wrap", [](LayoutScene& s) { s.title.Get<Text>()->SetWrap(false); }},
        {"effect", [](LayoutScene& s) { s.label.Get<Text>()->SetEffect(TextEffect::ThickOutline); }},
        {"sprite",
         [](LayoutScene& s) { s.icon.Get<UIImage>()->SetSprite(PlaceholderArt::MakeSprite("big", 300, 90)); }},
        {"no sprite", [](LayoutScene& s) { s.icon.Get<UIImage>()->SetSprite(nullptr); }},
        {"layout element", [](LayoutScene& s) { s.b.Get<LayoutElement>()->SetPreferredWidth(200); }},
        {"ignore layout", [](LayoutScene& s) { s.a.Get<LayoutElement>()->SetIgnoreLayout(true); }},
        {"spacing", [](LayoutScene& s) { s.col.Get<VerticalLayoutGroup>()->SetSpacing(30); }},
        {"padding", [](LayoutScene& s) { s.row.Padding(10, 0, 5, 0); }},
        {"child alignment", [](LayoutScene& s) { s.col.ChildAlignment(TextAnchor::UpperRight); }},
        {"child control", [](LayoutScene& s) { s.row.ControlChildSize(false, true); }},
        {"fitter",
         [](LayoutScene& s) {
             s.col.Get<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
         }},
        {"group alpha", [](LayoutScene& s) { s.masked.Get<CanvasGroup>()->SetAlpha(0.25f); }},
        {"group blocks", [](LayoutScene& s) { s.masked.Get<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"ray cast target", [](LayoutScene& s) { s.inner.Get<UIImage>()->SetRaycastTarget(false); }},
        {"scaler",
         [](LayoutScene& s) {
             s.main.Get<CanvasScaler>()->SetReferenceResolution({1000, 500});
         }},
        {"screen size", [](LayoutScene&) { Screen::SetSize(800, 600); }},
        {"safe area", [](LayoutScene&) { Screen::SetSafeAreaInsets(30, 10); }},
        {"translations",
         [&translated](LayoutScene& s) {
             // The key is set and settled first, so the label already shows "one". After that,
             // only the announcement can tell the layout about the longer text, as assigning the
             // string informs nobody.
             s.label.Get<Text>()->SetKey("greeting");
             SettleLayout();
             translated = "a much longer translation";
             Text::TranslationsChanged();
         }},
        {"fonts' language", [](LayoutScene&) { Fonts::SetLanguage("ja"); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        {
            LayoutScene scene;
            SettleLayout();
            const std::string before = LaidOut();
            // Read before the change, because some cases settle the layout themselves along the
            // way and those passes count as well.
            const uint64_t passes = UILayout::Passes();
            k.change(scene);
            EXPECT_GT(SettleLayout(), 0) << "the layout never settled";
            if (k.lays)
                EXPECT_GT(UILayout::Passes(), passes) << "nothing was laid out again";
            else
                EXPECT_EQ(UILayout::Passes(), passes) << "an unread size was laid out";
            // Taken before the full passes, which write the same elements. Comparing afterwards
            // shows whether the selective layout had left anything for them to move.
            const std::string settled = LaidOut();
            FullPasses();
            EXPECT_EQ(FirstDifference(settled, LaidOut()), "");
            if (k.shows) {
                // Guards against a case that tests nothing: if the change had no effect in this
                // scene, the comparison with the full pass would hold trivially.
                EXPECT_TRUE(settled != before) << "the change changed nothing laid out";
            }
        }
        // The inner block has ended, so the scene is already destroyed when this frame runs.
        // Screen size, insets, language and translation outlive it and are set back here, or a
        // case that changes them would alter the starting point of the next.
        Frame();
        Screen::SetSize(1000, 500);
        Screen::SetSafeAreaInsets(0, 0);
        Fonts::SetLanguage("en");
        translated = "one";
    }
    // The translator refers to a local string and would outlive it, so it has to be removed before
    // the test returns.
    Text::SetTranslator(nullptr);
}
