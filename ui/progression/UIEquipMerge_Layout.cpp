// The layout of the merge screen: the merge area (target, arrow, result, rule text, stat
// gains, material slots, merge button; the hint and the quick merge without a target), the
// list of pieces and materials with its part filter, and the merge effect.
#include "core/UIGray.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipLayout.h"
#include "ui/progression/EquipList.h"
#include "ui/progression/UIEquipMerge.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};
constexpr float kArea = 900;  // height of the merge area under the top bar

// Index 0 is the picture for all parts and 1 to 6 are the single parts, the numbering that the
// member part uses. The argument must stay within 0 to 6; both loops in Build do.
const char* PartIcon(int part) {
    static const char* const icons[] = {"Assets/Texture/Equip/ui_filter_all.png",
                                        "Assets/Texture/Icon/Equip/equipA.png",
                                        "Assets/Texture/Icon/Equip/equipB.png",
                                        "Assets/Texture/Icon/Equip/equipC.png",
                                        "Assets/Texture/Icon/Equip/equipD.png",
                                        "Assets/Texture/Icon/Equip/equipE.png",
                                        "Assets/Texture/Icon/Equip/equipF.png"};
    return icons[part];
}

}  // namespace

// Creates the nodes and stores handles to those the screen changes later. Much of it is still in a
// neutral state on return: texts are empty, and both bottom buttons are active until UpdateData
// runs RefreshUI.
engine::GameObject* UIEquipMerge::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIEquipMerge>();
    screen->layer = 2;
    engine::Handle<UIEquipMerge> self(screen);
    // Wraps a member without arguments as a click handler that goes through the handle. Handlers
    // that need a number, such as the filter choices, are written as lambdas instead.
    auto on = [self](void (UIEquipMerge::*fn)()) { return engine::Call(self, fn); };
    root.Panel("Background", {64, 72, 104, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png").Sliced();

    // ---- the merge area ----
    engine::UINode area =
        root.Panel("area", {255, 255, 255, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -165);
    // The anchors stretch the width, so -40 is a difference from the parent's width and leaves 20
    // free on each side; the height is the full 900.
    area.Size(-40, kArea).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(area, screen);
    engine::UINode name =
        area.Text("txt_name", "", 44, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -24).Size(-200, 70);
    name.Align(engine::TextAnchor::MiddleCenter);
    screen->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    screen->equip_current = EquipLayout::FramedCell(area, "equip_current", -250, -110, 240);
    screen->equip_target = EquipLayout::FramedCell(area, "equip_target", 250, -110, 240);
    for (const auto* cell : {&screen->equip_current, &screen->equip_target}) (*cell)->gameObject()->SetActive(false);
    EquipLayout::Arrow(area, -180);
    engine::UINode eff = area.Image("go_mergeEff", "Assets/Sprites/Effect/merge.png").Anchors({0.5f, 1}, {0.5f, 1});
    // The effect lies over the cells but takes no taps itself; it is merging_ that makes the
    // screen ignore them while it plays.
    eff.Pivot({0.5f, 1}).Pos(0, -60).Size(360, 340).RaycastTarget(false);
    // The state name must remain "run", since PlayEffect plays that state and waits for its end
    // before the merge is done.
    screen->anim_mergeEff = engine::Handle<engine::Animator>(Home::AddAnimator(eff.go(), {"run"}, 0.8f));
    eff.Active(false);
    screen->go_mergeEff = engine::Handle<engine::GameObject>(eff.go());

    // The rule names the quality in its colour, which reads on a dark band.
    engine::UINode band = area.Panel("ruleBand", {255, 255, 255, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    band.Pos(0, -366).Size(-80, 66).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced().RaycastTarget(false);
    // The text must stay a direct child of the band: RefreshUI shows and hides the band as the
    // parent of this text, so a node put between them would leave the empty band visible.
    engine::UINode content =
        band.Text("txt_mergeContent", "", 34).Stretch(20, 0, 20, 0).Align(engine::TextAnchor::MiddleCenter);
    screen->txt_mergeContent = engine::Handle<engine::Text>(content.Get<engine::Text>());
    // The two gains one under the other: the stat's name left of the middle, the gain right of it.
    engine::UINode property = area.Empty("go_property").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    // The merge area is stacked by fixed offsets from its top: the band covers 366 to 432, the
    // gains 440 to 536 and the slots 550 to 720. The merge button, 120 high and 40 above the
    // bottom of 900, covers 740 to 860. Making one block taller means moving those below it.
    property.Pos(0, -440).Size(-80, 96);
    screen->go_property = engine::Handle<engine::GameObject>(property.go());
    // Makes one row of two texts that meet at the middle with a gap of 16, 8 on either side. Each
    // is as wide as its half, and rows at 0 and -48 with a height of 48 fill the 96 of the block.
    // The pair is returned label first, the order the ties below expect.
    auto gain = [&](const char* label, const char* value, float y) {
        engine::UINode l = property.Text(label, "", 32, kInk).Anchors({0, 1}, {0.5f, 1}).Pivot({1, 1}).Pos(-8, y);
        l.Size(0, 48).Align(engine::TextAnchor::MiddleRight);
        engine::UINode v = property.Text(value, "", 34, {60, 150, 60, 255}).Anchors({0.5f, 1}, {1, 1}).Pivot({0, 1});
        v.Pos(8, y).Size(0, 48).Align(engine::TextAnchor::MiddleLeft);
        return std::make_pair(engine::Handle<engine::Text>(l.Get<engine::Text>()),
                              engine::Handle<engine::Text>(v.Get<engine::Text>()));
    };
    std::tie(screen->txt_p1Name, screen->txt_p1) = gain("txt_p1Name", "txt_p1", 0);
    std::tie(screen->txt_p2Name, screen->txt_p2) = gain("txt_p2Name", "txt_p2", -48);

    engine::UINode needs = area.Row("needs", 16).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -550).Size(-60, 170);
    // The row leaves the slots at their own 170 and centres them. All five with four gaps of 16
    // take 914 in width.
    needs.ChildAlignment(engine::TextAnchor::MiddleCenter).ControlChildSize(false, false).ExpandChildren(false, false);
    for (int i = 0; i < Slots; ++i) {
        // Index i means the same slot in go_need, equip_need and item_need, and RefreshUI relies
        // on it, so each pass must add exactly one entry to all three.
        engine::UINode slot = needs.Panel("need" + std::to_string(i), {255, 255, 255, 255}).Size(170, 170);
        slot.Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced().Active(false);
        screen->go_need.emplace_back(slot.go());
        UIEquipItem* cell = UIEquipItem::Build(slot, "equip_need");
        engine::UIBuilder::Wrap(cell->gameObject()).Stretch(6, 6, 6, 6).Active(false);
        screen->equip_need.emplace_back(cell);
        // An empty holder over the same space as the piece cell. ShowMaterialSlot puts a currency
        // cell into it and destroys its children before each new one, so nothing permanent may be
        // placed inside.
        engine::UINode item = slot.Empty("item_need").Stretch(6, 6, 6, 6).Active(false);
        screen->item_need.emplace_back(item.go());
    }
    engine::UINode merge = Home::Button(area, "go_merge", "UIEquipMergeScript3", {230, 150, 40, 255});
    merge.Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 40)
        .Size(420, 120)
        .OnClick(on(&UIEquipMerge::OnMergeBtnClick));
    screen->go_merge = engine::Handle<engine::GameObject>(merge.go());

    engine::UINode tips = area.Text("go_tips", "", 38, kInk).Key("UIEquipMergeScript4").Anchors({0, 0.5f}, {1, 0.5f});
    tips.Pivot({0.5f, 0.5f}).Pos(0, -40).Size(-120, 200).Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->go_tips = engine::Handle<engine::GameObject>(tips.go());
    engine::UINode quick = Home::Button(area, "btn_autoMerge", "UIEquipMergeScript5", {70, 150, 90, 255});
    // Same place and size as the merge button. RefreshUI hides this one while a target is set and
    // the merge button while none is, so the two do not compete for taps.
    quick.Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 40)
        .Size(420, 120)
        .OnClick(on(&UIEquipMerge::OnQuickMergeBtnClick));
    screen->btn_autoMerge = engine::Handle<engine::Button>(quick.Get<engine::Button>());

    // ---- the list and its filter ----
    const float listTop = 165 + kArea + 20;
    // listTop is 165 + 900 + 20 = 1085, so the list's backdrop starts 20 below the merge area. The
    // scroll view begins 100 lower, at 1185, which leaves the strip between for the header.
    root.Panel("listBack", {20, 26, 40, 160}).Stretch(20, 40, 20, listTop).RaycastTarget(false);
    engine::UINode scroll = root.ScrollView("scroll").Stretch(20, 40, 20, listTop + 100);
    engine::UINode column = scroll.Child("Viewport/Content");
    auto* layout = column.go()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(20);
    // The width follows the view while the height grows with the content, which is what gives the
    // list something to scroll.
    column.Padding(8, 8, 16, 16).ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    screen->list = engine::Handle<EquipList>(EquipList::Build(column, 180, 5));

    engine::UINode header =
        root.Empty("listHeader").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -listTop).Size(-40, 100);
    // The right inset of 240 keeps the title clear of the filter button, which takes 200 plus a
    // margin of 20.
    header.Text("title", "", 36)
        .Key("UIEquipMergeScript6")
        .Stretch(30, 0, 240, 0)
        .Align(engine::TextAnchor::MiddleLeft)
        .Preset("Outline");
    engine::UINode filter = Home::Button(header, "go_filter", "", {90, 110, 160, 255});
    filter.Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Pos(-20, 0).Size(200, 90);
    filter.OnClick([self] {
        if (auto* s = self.Get()) s->OnFilterBtnClick();
    });
    // The button's own label is hidden, because the text added below starts 80 from the left to
    // leave room for the part icon.
    filter.Child("Label").Active(false);
    screen->go_filter = engine::Handle<engine::GameObject>(filter.go());
    engine::UINode icons = filter.Empty("go_filterIcon").Stretch(8, 8, 8, 8);
    screen->go_filterIcon = engine::Handle<engine::GameObject>(icons.go());
    // The node names are the part numbers, and RestartList shows the child whose name equals the
    // current part and hides the others. Renaming one, or adding another kind of child here, would
    // break that. Icon 0 starts visible to match the initial part of 0.
    for (int p = 0; p <= 6; ++p) {
        engine::UINode icon =
            icons.Image(std::to_string(p), PartIcon(p)).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f});
        icon.Pos(6, 0).Size(70, 70).RaycastTarget(false).Active(p == 0);
    }
    filter.Text("label", "", 28)
        .Key("UIEquipMergeScript7")
        .Stretch(80, 0, 0, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline")
        .RaycastTarget(false);

    engine::UINode panel = root.Empty("go_filterPanel").Stretch().Active(false);
    screen->go_filterPanel = engine::Handle<engine::GameObject>(panel.go());
    // The shade covers the whole screen behind the choices and is a button itself, so a tap beside
    // them closes the panel.
    panel.Panel("shade", {0, 0, 0, 120})
        .Stretch()
        .go()
        ->AddComponent<engine::Button>()
        ->onClick.AddListener(on(&UIEquipMerge::OnCloseFilterPanel));
    engine::UINode choices = panel.Panel("choices", {255, 255, 255, 255}).Anchors({1, 1}, {1, 1}).Pivot({1, 1});
    // The choices open directly under the header, at 1085 + 100 = 1185 from the top.
    choices.Pos(-20, -(listTop + 100)).Size(560, 500).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    // Seven buttons in three columns make three rows: 3 * 150 + 2 * 16 = 482 wide and 3 * 140 + 2
    // * 16 = 452 high, inside the 512 by 468 left by the insets.
    engine::UINode grid = choices.Grid("grid", {150, 140}, {16, 16}, 3).Stretch(24, 16, 24, 16);
    grid.ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int p = 0; p <= 6; ++p) {
        engine::UINode b = Home::Button(grid, "filter" + std::to_string(p), "", {90, 110, 160, 255});
        b.Child("Label").Active(false);
        b.Image("icon", PartIcon(p)).Stretch(30, 25, 30, 25).RaycastTarget(false);
        // p is captured by value, so each button keeps its own number after the loop moves on. A
        // reference would refer to a variable that no longer exists when the tap comes.
        b.OnClick([self, p] {
            if (auto* s = self.Get()) s->OnFilterBtnClick(p);
        });
    }

    UITop* bar = UITop::Build(root);
    screen->top = engine::Handle<UITop>(bar);
    return root.go();
}
