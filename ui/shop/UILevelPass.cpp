/*
 * Computes the reward rows and claimable count of three pass groups and shows them in recycled
 * lists under tabs. UpdateData stores the results in ladders_, and the list callbacks read them
 * from there whenever a row is made or reused. All per-group arrays share the group number as
 * index, and cur_index names the visible one. SelectTab switches the panels and then refreshes the
 * column heads and the scroll position. While the screen is enabled, a pass change redraws the
 * visible heads, and a stage change decides anew whether the last tab shows.
 */
#include "ui/shop/UILevelPass.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/PassLadder.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UILevelPassItem.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Null is a normal answer: UpdateData then leaves the price label as it was, and PaidHead shows an
// empty name.
const QuickType::Pass* PassRow(int32_t id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetPass(id) : nullptr;
}

// Without user data a pass counts as not open, so its buy button stays up.
bool Open(int32_t passId) {
    const UserData* user = Home::User();
    return user && user->CheckPassOpen(passId);
}

}  // namespace

void UILevelPass::UpdateData(const ParamArray&) {
    const ConfigManager* config = Home::Config();
    for (int g = 0; g < Groups; ++g) {
        const std::vector<int32_t>& ids = passGroups[static_cast<size_t>(g)];
        Ladder& ladder = ladders_[static_cast<size_t>(g)];
        // A missing config gives an empty ladder, and the list is then set up with zero rows.
        ladder.rows = config ? config->GetLevelPass(std::vector<int>(ids.begin(), ids.end())) : PassLadder::Rows{};
        // Position 0 of a group is the free pass and has no price; positions 1 and 2 are the paid
        // ones. The first group {1, 2, 3} therefore shows the prices of passes 2 and 3.
        if (const QuickType::Pass* p = ids.size() > 1 ? PassRow(ids[1]) : nullptr)
            Home::SetText(txt_pass2Moneys[static_cast<size_t>(g)], Shop::Price(p->ProductId.str()));
        if (const QuickType::Pass* p = ids.size() > 2 ? PassRow(ids[2]) : nullptr)
            Home::SetText(txt_pass3Moneys[static_cast<size_t>(g)], Shop::Price(p->ProductId.str()));
        // The count is taken for the group's first pass id. Rows, marker and tint all use this
        // stored value, so they agree with each other until the next UpdateData.
        ladder.target = ids.empty() ? 0 : PassLadder::LevelPassTarget(ladder.rows, ids[0], Home::Level());
        const int rows = static_cast<int>(ladder.rows.size());
        // ListTop is also the list's top padding in Build; both must stay equal for the progress
        // to line up with the rows.
        PassLadder::LayoutProgress(rect_colorBgs[static_cast<size_t>(g)].Get(),
                                   rect_lines[static_cast<size_t>(g)].Get(), ladder.target, rows, ListTop);
        engine::RecyclingListView* list = loopLists[static_cast<size_t>(g)].Get();
        if (!list) continue;
        engine::Handle<UILevelPass> self(this);
        // The list keeps this callback and runs it after UpdateData has returned, so it captures a
        // handle and the group number by value and looks up the ladder afresh.
        list->Init(rows, [self, g](engine::RecyclingListView& l, int index) -> engine::GameObject* {
            // The name must match the template registered in Build.
            engine::GameObject* go = l.NewListItem("UILevelPassItem");
            auto* s = self.Get();
            auto* item = go ? go->GetComponent<UILevelPassItem>() : nullptr;
            // The item is returned even when it can't be filled, so the list still gets the object
            // it asked for.
            if (!s || !item) return go;
            const Ladder& ladder = s->ladders_[static_cast<size_t>(g)];
            if (index >= static_cast<int>(ladder.rows.size())) return go;
            item->Show(ladder.rows[static_cast<size_t>(index)], index, ladder.target,
                       static_cast<int>(ladder.rows.size()), s->passGroups[static_cast<size_t>(g)]);
            // The marker stays over the rows; shown only between the first and the last row.
            if (auto* marker = s->rect_lines[static_cast<size_t>(g)].Get()) {
                marker->gameObject()->SetAsLastSibling();
                // With 20 rows, a target of 0 or 20 hides the marker, and 1 to 19 show it.
                marker->gameObject()->SetActive(ladder.target > 0 &&
                                                ladder.target < static_cast<int>(ladder.rows.size()));
            }
            // Unlike the marker, the tint stays on when the target has reached the last row.
            if (auto* bg = s->rect_colorBgs[static_cast<size_t>(g)].Get())
                bg->gameObject()->SetActive(ladder.target > 0);
            return go;
        });
        MoveToScroll(g);
    }
    if (auto* tabs = sw_part.Get()) {
        engine::Handle<UILevelPass> self(this);
        // Set before the first tab is selected, so that this selection can reach SelectTab too.
        // Both come after the loop because SelectTab scrolls by the ladders filled there.
        tabs->OnItemSelect = [self](int id) {
            if (auto* s = self.Get()) s->SelectTab(id);
        };
        tabs->OnSelect(0);
    }
}

void UILevelPass::MoveToScroll(int g) {
    const Ladder& ladder = ladders_[static_cast<size_t>(g)];
    if (auto* list = loopLists[static_cast<size_t>(g)].Get())
        list->MovePanelToItemIndex(PassLadder::ScrollIndex(ladder.rows, passGroups[static_cast<size_t>(g)],
                                                           Home::Level(), ladder.target),
                                   50);
}

void UILevelPass::SelectTab(int index) {
    // This check keeps cur_index within 0 to 2, which RefreshTitles relies on when it indexes the
    // arrays.
    if (index < 0 || index >= Groups) return;
    cur_index = index;
    for (int g = 0; g < Groups; ++g) {
        Home::SetActive(go_parts[static_cast<size_t>(g)], g == index);
        Home::SetActive(go_partTitles[static_cast<size_t>(g)], g == index);
    }
    // Needs the new cur_index. A pass change redraws one group's heads, so a tab that was hidden
    // at that time catches up here.
    RefreshTitles();
    MoveToScroll(index);
}

void UILevelPass::RefreshTitles() {
    engine::GameObject* part = go_parts[static_cast<size_t>(cur_index)].Get();
    const std::vector<int32_t>& ids = passGroups[static_cast<size_t>(cur_index)];
    if (!part) return;
    // Starts at 1 to skip the free pass, which has no buy button. In the second group {4, 5, 6}, k
    // = 1 checks pass 5 and looks under "Tittle/p1/root/". The path must match the node names
    // given in Build and PaidHead, including the spelling of "Tittle".
    for (size_t k = 1; k < ids.size() && k <= 2; ++k) {
        const std::string head = "Tittle/p" + std::to_string(k) + "/root/";
        const bool open = Open(ids[k]);
        if (auto* un = part->FindChild(head + "unPurchased")) un->SetActive(!open);
        if (auto* bought = part->FindChild(head + "Purchased")) bought->SetActive(open);
    }
}

void UILevelPass::RefreshFundTab() {
    // go_scrollFund is the last group's tab button. It needs both the config switch and the unlock
    // level; either one missing hides it.
    Home::SetActive(go_scrollFund,
                    GameLanuch::rmConfig.Open && Home::Unlocked(Constants::RelicsTalentUnlockLevel, Home::Level()));
}

void UILevelPass::OnBuyPass(int passId) {
    // Checked at the click, so a pass opened since the heads were last drawn brings up no popup.
    if (Open(passId)) return;
    Home::OpenUI("UIPassBuy", {passId});
}

void UILevelPass::OnEnable() {
    if (auto* events = Home::Events()) {
        events->OnLevelPassChanged += EventHandler<>::Bind(this, &UILevelPass::RefreshTitles);
        events->StageChange += EventHandler<>::Bind(this, &UILevelPass::RefreshFundTab);
    }
    // Stage changes during the time the screen was disabled were not heard, so the tab is brought
    // up to date here.
    RefreshFundTab();
}

void UILevelPass::OnDisable() {
    if (auto* events = Home::Events()) {
        events->OnLevelPassChanged -= EventHandler<>::Bind(this, &UILevelPass::RefreshTitles);
        events->StageChange -= EventHandler<>::Bind(this, &UILevelPass::RefreshFundTab);
    }
}

namespace {

// The head of a paid pass's column: its name, the buy button with the price, or the mark that
// it is held.
engine::Handle<engine::Text> PaidHead(engine::UINode title, const std::string& name, int32_t passId, float x) {
    engine::UINode p = title.Empty(name).Pos(x, 0).Size(230, 210);
    const QuickType::Pass* pass = PassRow(passId);
    p.Text("name", "", 32, kInk)
        .SetText(pass ? Utils::GetLanguage(pass->Name.str()) : std::string())
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -6)
        .Size(0, 80)
        .Align(engine::TextAnchor::MiddleCenter)
        .Wrap(true);
    engine::UINode root = p.Empty("root").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 10).Size(0, 100);
    engine::UINode buy = Home::Button(root, "unPurchased", "", {245, 154, 46, 255}).Stretch(6, 0, 6, 0);
    // OnBuyPass is static, so the handler needs just the pass id and no handle to the screen.
    buy.OnClick([passId] { UILevelPass::OnBuyPass(passId); });
    engine::Handle<engine::Text> price(buy.Child("Label").FontSize(34).Get<engine::Text>());
    engine::UINode held = root.Empty("Purchased").Stretch();
    Shop::HeldMark(held, "UILevelPass6", 32);
    // Starts as not held; RefreshTitles swaps the two nodes, which fill the same strip.
    held.Active(false);
    return price;
}

}  // namespace

engine::GameObject* UILevelPass::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UILevelPass>();
    screen->layer = 2;
    root.Panel("Background", {255, 255, 255, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = Shop::Card(root, "Panel").Stretch(20, 40, 20, 60);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56, kInk)
        .Key("UIMainScript17")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -24)
        .Size(-220, 90)
        .Align(engine::TextAnchor::MiddleCenter);

    // The tabs.
    engine::UINode tabs =
        panel.Row("sw_part", 16).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -130).Size(956, 100);
    tabs.ControlChildSize(true, true).ExpandChildren(true, true);
    auto* sw = tabs.go()->AddComponent<UISwitch>();
    screen->sw_part = engine::Handle<UISwitch>(sw);
    for (int g = 0; g < Groups; ++g) {
        // The text keys run one ahead of the tab names, because UILevelPass1 heads the free
        // column: g = 0 makes "tab1" with UILevelPass2, and g = 2 makes "tab3" with UILevelPass4.
        engine::UINode tab =
            Shop::Tab(tabs, sw, "tab" + std::to_string(g + 1), "UILevelPass" + std::to_string(g + 2), g);
        if (g == Groups - 1) screen->go_scrollFund = engine::Handle<engine::GameObject>(tab.go());
    }

    // One panel per group: the column heads, then the rows.
    for (int g = 0; g < Groups; ++g) {
        const std::vector<int32_t>& ids = screen->passGroups[static_cast<size_t>(g)];
        // The tab row starts 130 below the panel's top and is 100 high, ending at 230; the inset
        // of 250 leaves a gap of 20.
        engine::UINode part = panel.Empty("part" + std::to_string(g + 1)).Stretch(30, 30, 30, 250);
        screen->go_parts[static_cast<size_t>(g)] = engine::Handle<engine::GameObject>(part.go());
        engine::UINode title =
            part.Empty("Tittle").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(920, 210);
        engine::UINode heading = title.Text("go_partTitle", "", 30, kInk)
                                     .Key("UILevelPass5")
                                     .Pos(UILevelPassItem::TrackX, 0)
                                     .Size(170, 200)
                                     .Align(engine::TextAnchor::MiddleCenter);
        heading.Wrap(true);
        screen->go_partTitles[static_cast<size_t>(g)] = engine::Handle<engine::GameObject>(heading.go());
        title.Text("free", "", 34, kInk)
            .Key("UILevelPass1")
            .Pos(UILevelPassItem::ColumnX[0], 0)
            .Size(200, 100)
            .Align(engine::TextAnchor::MiddleCenter);
        // Read without a size check, so a group in passGroups must have at least three ids.
        screen->txt_pass2Moneys[static_cast<size_t>(g)] = PaidHead(title, "p1", ids[1], UILevelPassItem::ColumnX[1]);
        screen->txt_pass3Moneys[static_cast<size_t>(g)] = PaidHead(title, "p2", ids[2], UILevelPassItem::ColumnX[2]);
        engine::RecyclingListView* list = part.List("loopList");
        // The anchors span the full height. An offset and a size of -220 with the pivot at the top
        // start the list 220 down, 10 below the 210 high heads, and end it at the bottom edge.
        engine::UIBuilder::Wrap(list->gameObject())
            .Anchors({0.5f, 0}, {0.5f, 1})
            .Pivot({0.5f, 1})
            .Pos(0, -220)
            .Size(920, -220);
        list->paddingTop = ListTop;
        list->paddingBottom = 40;
        list->AddTemplate("UILevelPassItem", &UILevelPassItem::Build);
        screen->loopLists[static_cast<size_t>(g)] = engine::Handle<engine::RecyclingListView>(list);
        engine::UINode content = engine::UIBuilder::Wrap(list->gameObject()).Child("Viewport/Content");
        // The tint and the marker are children of the scrolled content and move with the rows.
        // They take no raycasts, so taps reach the reward buttons.
        engine::UINode bg = content.Panel("rect_colorBg", {250, 200, 60, 70}).RaycastTarget(false).Active(false);
        screen->rect_colorBgs[static_cast<size_t>(g)] = bg.rect();
        engine::UINode marker =
            content.Panel("rect_line", {226, 82, 74, 255}).Size(PassLadder::RowWidth, 8).RaycastTarget(false);
        marker.Active(false);
        screen->rect_lines[static_cast<size_t>(g)] = marker.rect();
        // Matches the initial cur_index of 0.
        part.Active(g == 0);
    }
    root.Active(true);
    return root.go();
}
