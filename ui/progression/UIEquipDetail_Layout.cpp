// The layout of the piece popup: the title bands by quality, the piece's cell with its level
// and stat lines, the property rows, the next step's cost, the step buttons and the tools
// (the dress button "btn_equip", which the equipment tutorial points at, and the lower button).
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/UIEquipDetail.h"
#include "ui/progression/UIEquipPropertyItem.h"

namespace {
constexpr engine::Color kInk{62, 39, 25, 255};
// Also enters the position of the dress button, which is placed from the screen's centre and not
// from the panel. A height written directly into the panel's size would leave that button behind.
constexpr float kPanelHeight = 1560;
// The tools row, measured from the panel's bottom edge.
constexpr float kToolsY = 60;
}  // namespace

// Creates the popup's tree in code and stores handles to the parts that UIEquipDetail.cpp fills or
// switches. A part whose handle is not set here is passed over by the null checks there, so a
// forgotten assignment shows as an empty or unchanging element and not as an error.
engine::GameObject* UIEquipDetail::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIEquipDetail>();
    screen->layer = 2;
    engine::Handle<UIEquipDetail> self(screen);
    // Binds a method through the screen's handle instead of a raw pointer. Close, a method of the
    // base class, fits the same signature by the usual member pointer conversion.
    auto on = [self](void (UIEquipDetail::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root).go()->AddComponent<engine::Button>()->onClick.AddListener(on(&UIBase::Close));
    engine::UINode panel = root.Panel("Panel", {255, 255, 255, 255}).Size(980, kPanelHeight);
    panel.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();

    engine::UINode title =
        panel.Image("img_titlebg1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(-40, 110);
    title.Sliced().RaycastTarget(false);
    screen->img_titlebg1 = engine::Handle<engine::UIImage>(title.Get<engine::UIImage>());
    engine::UINode name = title.Text("txt_name", "", 48).Stretch(24, 0, 100, 0).Align(engine::TextAnchor::MiddleLeft);
    name.Preset("Outline");
    screen->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    Home::CloseButton(panel, screen);

    // The piece, its quality ribbon, level and stats.
    engine::UINode head = panel.Empty("head").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -150).Size(-60, 250);
    // The cell comes from its own builder and is wrapped afterwards to be placed. At 230 high in
    // the 250 high head it leaves 10 above and below.
    UIEquipItem* cell = UIEquipItem::Build(head, "equip_item");
    engine::UIBuilder::Wrap(cell->gameObject())
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Pos(10, 0)
        .Size(230, 230);
    screen->equip_item = engine::Handle<UIEquipItem>(cell);
    // Larger than the cell, so the glow stands out around it. It takes no raycasts, which would
    // otherwise block presses on the cell, and stays inactive until PlayStepEffect shows it.
    engine::UINode eff = head.Image("go_eff", "Assets/Texture/Effect/ui_getEquip.png", {255, 240, 160, 255});
    eff.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(-20, 0).Size(310, 310).RaycastTarget(false).Active(false);
    screen->go_eff = engine::Handle<engine::GameObject>(eff.go());
    engine::UINode ribbon =
        head.Image("img_titlebg2").Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Pos(270, -4).Size(-290, 64);
    ribbon.Sliced().RaycastTarget(false);
    screen->img_titlebg2 = engine::Handle<engine::UIImage>(ribbon.Get<engine::UIImage>());
    engine::UINode quality =
        ribbon.Text("txt_quality", "", 38).Stretch(20, 0, 20, 0).Align(engine::TextAnchor::MiddleLeft);
    quality.Preset("Outline");
    screen->txt_quality = engine::Handle<engine::Text>(quality.Get<engine::Text>());
    // Makes one left aligned text line beside the cell, 620 wide, ending level with the ribbon.
    // The y values step down the head: the first line runs from -78 to -134 and the second starts
    // at -136.
    auto line = [&](const char* n, float y, int size) {
        engine::UINode t =
            head.Text(n, "", size, kInk).Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Pos(280, y).Size(-300, 56);
        t.Align(engine::TextAnchor::MiddleLeft);
        return engine::Handle<engine::Text>(t.Get<engine::Text>());
    };
    screen->txt_lv = line("txt_lv", -78, 36);
    screen->txt_lvPropertyName = line("txt_lvPropertyName", -136, 34);
    screen->txt_lvProperty1Name = line("txt_lvProperty1Name", -190, 34);

    // The property rows, made as a piece needs them.
    engine::UINode properties = panel.Column("trans_propertyItemParent", 12).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    // The column sets the width and height of its rows but stretches only the width, so rows keep
    // the height their text needs. That is why RefreshProperties rebuilds the layout after filling
    // them.
    properties.Pos(0, -430).Size(-60, 640).ControlChildSize(true, true).ExpandChildren(true, false);
    properties.ChildAlignment(engine::TextAnchor::UpperCenter);
    screen->trans_propertyItemParent = properties.rect();
    // The inactive parent hides the row template without switching the template itself off. It
    // also keeps the template outside the column, where PropertyRows would count it as a row.
    engine::UINode templates = panel.Empty("templates").Active(false);
    screen->go_propertyItem =
        engine::Handle<engine::GameObject>(UIEquipPropertyItem::Build(templates.go(), "go_propertyItem"));

    // The next step's cost and the step buttons.
    engine::UINode cost = panel.Panel("go_cost", {255, 255, 255, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    // The blocks stack up from the panel's bottom edge by kToolsY: tools from 60 to 180, steps
    // from 210 to 330, cost from 350 to 430. Changing kToolsY moves them together.
    cost.Pos(0, kToolsY + 290).Size(420, 80).Sprite("Assets/Texture/UI/Common/bar_back.png").Sliced();
    screen->go_cost = engine::Handle<engine::GameObject>(cost.go());
    engine::UINode costIcon =
        cost.Image("img_costIcon").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(12, 0).Size(64, 64);
    screen->img_costIcon = engine::Handle<engine::UIImage>(costIcon.RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode costText =
        cost.Text("txt_costMoneyNum", "", 36).Stretch(90, 0, 16, 0).Align(engine::TextAnchor::MiddleCenter);
    costText.Preset("Outline");
    screen->txt_costMoneyNum = engine::Handle<engine::Text>(costText.Get<engine::Text>());

    engine::UINode steps =
        panel.Empty("steps").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, kToolsY + 150).Size(-60, 120);
    // Returns the group and its button separately, because RefreshContent hides a step by its
    // group but grays it by its button.
    auto step = [&](const char* group, const char* button, const char* key, engine::Color color, float x,
                    void (UIEquipDetail::*fn)()) {
        engine::UINode g = steps.Empty(group).Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pos(x, 0).Size(400, 120);
        engine::UINode b = Home::Button(g, button, key, color).Stretch();
        b.OnClick(on(fn));
        return std::make_pair(engine::Handle<engine::GameObject>(g.go()),
                              engine::Handle<engine::Button>(b.Get<engine::Button>()));
    };
    // At 400 wide, centres of -215 and 215 leave a gap of 30 between the two upgrade buttons.
    std::tie(screen->go_upgrade, screen->btn_upgrade) =
        step("go_upgrade", "btn_upgrade", "UIEquipDetailScript7", {70, 150, 90, 255}, -215, &UIEquipDetail::OnLevelUp);
    std::tie(screen->go_quickUpgrade, screen->btn_quickUpgrade) =
        step("go_quickUpgrade", "btn_quickUpgrade", "UIEquipDetailScript8", {230, 150, 40, 255}, 215,
             &UIEquipDetail::OnQuickLevelUp);
    // Centred over the place of both upgrade buttons, which works because RefreshContent never
    // shows it with them.
    std::tie(screen->go_tier, screen->btn_tier) =
        step("go_tier", "btn_tier", "UIEquipDetailScript9", {150, 90, 200, 255}, 0, &UIEquipDetail::OnTierUp);

    // The tools: lower on the left of the panel, dress (a child of the screen, for the
    // tutorial) on the right.
    engine::UINode tools =
        panel.Empty("go_tools").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, kToolsY).Size(-60, 120);
    screen->go_tools = engine::Handle<engine::GameObject>(tools.go());
    engine::UINode lower = Home::Button(tools, "go_lowerQuality", "UIEquipDetailScript10", {180, 90, 60, 255});
    lower.Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
        .Pos(-215, 0)
        .Size(400, 120)
        .OnClick(on(&UIEquipDetail::OnMinusQualityBtn));
    // The button itself is the handle, so it can be hidden for a piece with nothing to lower while
    // the rest of the tools stay.
    screen->go_lowerQuality = engine::Handle<engine::GameObject>(lower.go());
    engine::UINode dress = Home::Button(root, "btn_equip", "UIEquipDetailScript6", {70, 110, 200, 255});
    // Works out to -780 + 60 + 60 = -660 from the centre, the middle of the tools row, so the
    // button lines up with the lower button at -215.
    dress.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pos(215, -kPanelHeight / 2 + kToolsY + 60).Size(400, 120);
    dress.OnClick(on(&UIEquipDetail::OnDressedOrUndressed));
    // Not a child of go_tools, so hiding the tools does not hide it; RefreshContent switches both.
    screen->btn_equip = engine::Handle<engine::GameObject>(dress.go());
    // The text is the button's own label. It starts with the key for an undressed piece and
    // RefreshContent sets it to the real state.
    screen->txt_dressed = engine::Handle<engine::Text>(dress.Child("Label").Get<engine::Text>());
    return root.go();
}
