// The layout of the equipment page: the top bar, the two tabs, the gear tab (six slots beside
// the King's preview, his totals, the sort and merge buttons, the inventory) and the skin tab
// (the preview, the skin's name, stat line and action, the five positions, the skin grid).
#include "core/UIGray.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipLayout.h"
#include "ui/progression/EquipList.h"
#include "ui/progression/UIEquip.h"
#include "ui/progression/UIEquipSkinItem.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Hangs a node from its parent's top edge, y units down, and stretches it across the width less
// the margin on both sides. FromTop(node, 650, 110) covers 650 to 760 below the top with 30 free
// left and right.
engine::UINode FromTop(engine::UINode node, float y, float height, float margin = 30) {
    return node.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -y).Size(-2 * margin, height);
}

// A framed picture of the King's preview.
engine::Handle<engine::RawImage> Hero(engine::UINode parent, const std::string& name, float size) {
    // The frame is 24 larger than the picture and the picture is inset by 12 on each side, so a
    // size of 440 gives a 464 frame around a 440 picture. The returned handle is the inner
    // picture; callers reach the frame through its parent.
    engine::UINode frame = parent.Panel(name + "Frame", {255, 255, 255, 255}).Size(size + 24, size + 24);
    frame.Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced().RaycastTarget(false);
    engine::UINode hero = frame.RawImage(name).Stretch(12, 12, 12, 12).RaycastTarget(false);
    return engine::Handle<engine::RawImage>(hero.Get<engine::RawImage>());
}

}  // namespace

// Creates the node tree once and stores in the screen component the handles its other methods
// need. The gear tab starts visible and the skin tab hidden. Heights are fixed numbers that build
// on each other, so moving one block means adjusting the insets of those below it.
engine::GameObject* UIEquip::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIEquip>();
    screen->layer = 0;
    engine::Handle<UIEquip> self(screen);
    // Turns a UIEquip method without arguments into a click callback bound to the handle rather
    // than to a raw pointer.
    auto on = [self](void (UIEquip::*fn)()) { return engine::Call(self, fn); };
    root.Panel("Background", {70, 86, 120, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png").Sliced();

    // Between the top bar and the bottom bar's band.
    engine::UINode page = root.Empty("Page").Stretch(0, 220, 0, 150);
    // The tab strip covers 16 to 116 below the page's top, and both tab bodies start at 130, which
    // leaves a gap of 14.
    engine::UINode tabs = FromTop(page.Row("uiEquipSwitch", 20), 16, 100);
    tabs.ControlChildSize(true, true).ExpandChildren(true, true);
    auto* equipSwitch = tabs.go()->AddComponent<UISwitch>();
    screen->uiEquipSwitch = engine::Handle<UISwitch>(equipSwitch);
    EquipLayout::Tab(tabs, equipSwitch, 0, "UIEquipScript10");
    EquipLayout::Tab(tabs, equipSwitch, 1, "UIEquipScript11");

    // ---- the gear tab ----
    engine::UINode equips = page.Empty("go_equips").Stretch(0, 0, 0, 130);
    screen->go_equips = engine::Handle<engine::GameObject>(equips.go());
    engine::UINode hero = FromTop(equips.Empty("hero"), 0, 640, 0);
    // Hero returns the picture, but it is the frame around it that has to be placed, hence the
    // step to the parent. The picture is then found again by the name passed to Hero, so the two
    // strings must stay equal.
    engine::UINode heroImage = engine::UIBuilder::Wrap(Hero(hero, "img_hero", 440)->gameObject()->parent());
    heroImage.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -10);
    screen->img_hero = engine::Handle<engine::RawImage>(heroImage.Child("img_hero").Get<engine::RawImage>());
    // Weapon, necklace and ring on the left; helmet, armor and shoes on the right, head to foot.
    const int rowOf[] = {0, 0, 1, 2, 1, 0, 2};  // by part
    // Parts count from 1, so entry 0 of rowOf is only a filler. Parts 1 to 3 go left and 4 to 6
    // right; on the right the rows are 1, 0, 2, which puts part 5 at the top.
    for (int part = 1; part <= 6; ++part) {
        const bool left = part <= 3;
        const float x = left ? 40 : -40;
        // Slots are 190 high at a step of 210, leaving 20 between them. Part 4 is in row 1, so y
        // is -220; the lowest row ends at 10 + 420 + 190 = 620, inside the hero block's 640.
        const float y = -10 - static_cast<float>(rowOf[part]) * 210;
        // The same x serves as anchor and pivot, so left slots hang from the left corner and right
        // slots from the right one, and the offsets of 40 and -40 mirror each other.
        const engine::Vector2 anchor{left ? 0.f : 1.f, 1};
        engine::UINode slot = hero.Panel("slot" + std::to_string(part), {30, 36, 56, 255}).Anchors(anchor, anchor);
        slot.Pivot({anchor.x, 1}).Pos(x, y).Size(190, 190).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
        UIEquipItem* cell = UIEquipItem::Build(slot, "equip");
        engine::UIBuilder::Wrap(cell->gameObject()).Stretch();
        cell->part = static_cast<EquipPart>(part);
        cell->SetPart(cell->part);
        // Cells are appended in part order, so the cell for part p comes p - 1 places after the
        // first one added here.
        screen->equipDressed.emplace_back(cell);
    }
    // Builds one box with a caption taken from a language key and returns only the number's text,
    // which is the part that changes. At offsets of -115 and 115, two boxes 210 wide leave 20
    // between them. They begin 500 below the hero block's top, under the picture frame, which ends
    // at 474.
    auto stat = [&](const char* name, const char* labelKey, float x) {
        engine::UINode box = hero.Panel(std::string(name) + "Box", {255, 255, 255, 255}).Anchors({0.5f, 0}, {0.5f, 0});
        box.Pivot({0.5f, 0}).Pos(x, 20).Size(210, 120).Sprite("Assets/Texture/UI/Common/bar_back.png").Sliced();
        box.Text("label", "", 26)
            .Key(labelKey)
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Pos(0, -6)
            .Size(0, 44)
            .Align(engine::TextAnchor::MiddleCenter)
            .Preset("Outline");
        engine::UINode value = box.Text(name, "", 40).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 8).Size(0, 60);
        value.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
        return engine::Handle<engine::Text>(value.Get<engine::Text>());
    };
    screen->txt_atk = stat("txt_atk", "UIProfile16", -115);
    screen->txt_hp = stat("txt_hp", "UIProfile17", 115);

    // Starts 10 below the hero block and ends at 760; the inventory's top inset of 780 follows
    // from that.
    engine::UINode tools = FromTop(equips.Empty("tools"), 650, 110);
    engine::UINode sort = Home::Button(tools, "btn_sort", "UIEquipScript1", {90, 110, 160, 255});
    sort.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(0, 0).Size(300, 100).OnClick(on(&UIEquip::OnSortByQuality));
    screen->txt_sort = engine::Handle<engine::Text>(sort.Child("Label").Get<engine::Text>());
    engine::UINode merge = Home::Button(tools, "btn_merge", "UIEquipScript12", {230, 150, 40, 255});
    merge.Anchors({1, 0.5f}, {1, 0.5f})
        .Pivot({1, 0.5f})
        .Pos(0, 0)
        .Size(300, 100)
        .OnClick(on(&UIEquip::OnEquipMergeBtnClick));

    // A separate backing for the scroll view with the same insets, so change both together. It
    // ignores raycasts and leaves drags to the scroll view.
    equips.Panel("listBack", {20, 26, 40, 160}).Stretch(30, 20, 30, 780).RaycastTarget(false);
    engine::UINode scroll = equips.ScrollView("scroll").Stretch(30, 20, 30, 780);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(20);
    // Only the height is fitted to the content: the column grows with its children and can scroll,
    // while its width stays that of the viewport.
    content.Padding(8, 8, 16, 16).ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    screen->list = engine::Handle<EquipList>(EquipList::Build(content, 180, 5));

    // The tutorial's target over the first inventory cell: it presses the button itself, so
    // taps still reach the cell below.
    engine::UINode proxyHolder = root.Empty("list").Stretch();
    engine::UINode first = proxyHolder.Panel("first", {0, 0, 0, 1}).Size(180, 180).RaycastTarget(false).Active(false);
    // The first cell is looked up at the moment of the press, because the list may have been
    // refilled since the page was built. If the screen, the list or a first cell is missing, the
    // press does nothing.
    first.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        auto* s = self.Get();
        auto* l = s ? s->list.Get() : nullptr;
        if (UIEquipItem* cell = l ? l->FirstCell() : nullptr) cell->OnClickEquip();
    });
    screen->firstProxy = first.rect();

    // ---- the skin tab ----
    engine::UINode skins = page.Empty("go_skins").Stretch(0, 0, 0, 130).Active(false);
    screen->go_skins = engine::Handle<engine::GameObject>(skins.go());
    engine::UINode look = FromTop(skins.Empty("look"), 0, 560, 0);
    engine::UINode skinHero = engine::UIBuilder::Wrap(Hero(look, "img_skinHero", 420)->gameObject()->parent());
    skinHero.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(40, -10);
    screen->img_skinHero = engine::Handle<engine::RawImage>(skinHero.Child("img_skinHero").Get<engine::RawImage>());
    engine::UINode info = look.Panel("info", {255, 255, 255, 255}).Anchors({0, 1}, {1, 1}).Pivot({1, 1}).Pos(-40, -10);
    // The panel's right edge is 40 in and its width is the parent's less 560, so its left edge
    // lies at 520, clear of the picture frame that ends at 40 + 444 = 484. Its height of 444
    // equals that frame's.
    info.Size(-560, 444).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    engine::UINode name =
        info.Text("skinName", "", 44, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -24).Size(-40, 70);
    name.Align(engine::TextAnchor::MiddleCenter);
    screen->skinName = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode property =
        info.Empty("go_property").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -110).Size(-40, 120);
    screen->go_property = engine::Handle<engine::GameObject>(property.go());
    engine::UINode propertyText = property.Text("txt_property", "", 34, {60, 130, 60, 255}).Stretch();
    propertyText.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txt_property = engine::Handle<engine::Text>(propertyText.Get<engine::Text>());
    // The use button, the "used" text and the channel text share the bottom strip of the panel,
    // and Build leaves all three active. The code that fills the tab has to choose which one
    // shows.
    engine::UINode use = Home::Button(info, "btn_skinUse", "UIProfile8", {60, 150, 80, 255});
    use.Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 30).Size(300, 110).OnClick(on(&UIEquip::OnClickSkinUse));
    screen->btn_skinUse = engine::Handle<engine::GameObject>(use.go());
    engine::UINode used = info.Text("txt_used", "", 38, {60, 130, 60, 255}).Key("UIProfile9");
    used.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 30).Size(-40, 110).Align(engine::TextAnchor::MiddleCenter);
    screen->txt_used = engine::Handle<engine::Text>(used.Get<engine::Text>());
    engine::UINode channel = info.Text("txt_getChannel", "", 30, kInk).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
    channel.Pos(0, 24).Size(-40, 130).Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txt_getChannel = engine::Handle<engine::Text>(channel.Get<engine::Text>());

    engine::UINode positions = FromTop(skins.Row("uiSkinPosSwitch", 12), 580, 96);
    positions.ControlChildSize(true, true).ExpandChildren(true, true);
    auto* posSwitch = positions.go()->AddComponent<UISwitch>();
    screen->uiSkinPosSwitch = engine::Handle<UISwitch>(posSwitch);
    // The loop index is both the tab's index in the switch and the suffix of its language key, so
    // the keys run from UIEquipSkinPos0 to UIEquipSkinPos4.
    for (int p = 0; p < 5; ++p)
        EquipLayout::Tab(positions, posSwitch, p, "UIEquipSkinPos" + std::to_string(p)).Child("Label").FontSize(28);

    engine::RecyclingGridView* grid = skins.GridView("skinList");
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch(80, 20, 80, 700);
    // The grid makes its cells through this function and reuses them under the template name, so a
    // cell's content has to come from SetSkin and not from Build.
    grid->AddTemplate(UIEquipSkinItem::Template, &UIEquipSkinItem::Build);
    screen->skinList = engine::Handle<engine::RecyclingGridView>(grid);

    UITop* top = UITop::Build(root);
    screen->goTop = engine::Handle<UITop>(top);
    return root.go();
}
