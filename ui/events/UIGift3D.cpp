/*
 * Sells gifts whose contents are claimed part by part. RefreshAll rebuilds one tab per gift from
 * the user data and picks one through the switch, whose callback leads to Select; Select then
 * paints that gift's rows, price, lights and button. Buying only starts the purchase, while
 * claiming hands out the next part. The screen keeps no progress of its own: while enabled it runs
 * RefreshAll on OnGift3DChanged and reads everything again.
 */
#include "ui/events/UIGift3D.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Holds references into the gift's config row, so it may be used only while that row exists. The
// moneys and nums lists run in parallel: the amount at an index belongs to the currency at the
// same index.
struct PartLists {
    const QuickType::List<int32_t>& equips;
    const QuickType::List<int32_t>& moneys;
    const QuickType::List<int32_t>& nums;
};

// Parts count from 0 here while the config fields count from 1, so part 0 reads EquipIds1. Every
// value other than 0 and 1 ends at the third lists, so callers must check the range themselves.
PartLists Part(const QuickType::Gift3D& g, int part) {
    if (part == 0) return {g.EquipIds1, g.MoneyIDs1, g.MoneyNums1};
    if (part == 1) return {g.EquipIds2, g.MoneyIDs2, g.MoneyNums2};
    return {g.EquipIds3, g.MoneyIDs3, g.MoneyNums3};
}

// The result is a number of parts, not an index, and a gift without an entry counts as 0.
int Unlocked(const UserData& user, int32_t id) {
    const int32_t* n = user.gift3DStatus().TryGet(id);
    return n ? *n : 0;
}

}  // namespace

// The first parameter is optional. When present, it becomes the callback that OnDisable runs once.
void UIGift3D::UpdateData(const ParamArray& param) {
    if (const auto* action = ParamAt<std::function<void()>>(param, 0)) closeCallBack = *action;
    RefreshAll();
}

void UIGift3D::RefreshAll() {
    const UserData* user = Home::User();
    auto* parent = trans_swParent.Get();
    auto* sw = sw_menu.Get();
    if (!user || !parent || !sw) return;
    for (engine::GameObject* child : parent->children()) engine::Object::Destroy(child);
    // The switch's list is emptied along with the tabs, as its entries belong to the tabs just
    // destroyed.
    sw->items.clear();
    const auto list = user->GetGift3Ds();
    // With no gift to offer the screen closes itself. The return also protects list.front() at the
    // end, which needs at least one entry.
    if (list.empty()) {
        Close();
        return;
    }
    engine::UINode tabs = engine::UIBuilder::Wrap(parent);
    for (const QuickType::Gift3D* g : list) {
        // A template number outside the range takes the nearest look, so 0 uses tab1.png. Select
        // clamps in the same way, which keeps the tab's icon and the big picture alike.
        const int look = std::clamp(g->Template, 1, Looks);
        engine::UINode tab = tabs.Button("tab" + std::to_string(g->Id), "", {255, 244, 220, 255}).Size(300, 130);
        tab.Child("Label").Active(false);
        engine::UINode root = tab.Empty("root").Stretch();
        root.Image("icon", "Assets/Texture/UI/Gift3D/tab" + std::to_string(look) + ".png")
            .Anchors({0, 0.5f}, {0, 0.5f})
            .Pos(60, 0)
            .Size(96, 96)
            .RaycastTarget(false);
        const std::string price = Shop::Price(g->ProductId.str());
        root.Text("price", price, 34, kInk).Stretch(110, 0, 10, 0).Align(engine::TextAnchor::MiddleCenter);
        // The highlight covers the whole tab and therefore repeats the price and icon on top of
        // itself. It ignores taps, which leaves them to the tab button underneath.
        engine::UINode select = root.Panel("select", {250, 200, 60, 255}).Stretch().RaycastTarget(false);
        select.Text("price", price, 34, kInk).Stretch(110, 0, 10, 0).Align(engine::TextAnchor::MiddleCenter);
        select.Image("icon", "Assets/Texture/UI/Gift3D/tab" + std::to_string(look) + ".png")
            .Anchors({0, 0.5f}, {0, 0.5f})
            .Pos(60, 0)
            .Size(96, 96)
            .RaycastTarget(false);
        // Added after the highlight so that it stays visible on a selected tab. It is lit for a
        // gift that is bought and has a part to claim now.
        root.Image("CommonRedDot", "Assets/Texture/UI/red_dot.png")
            .Anchors({1, 1}, {1, 1})
            .Pos(-14, -14)
            .Size(32, 32)
            .RaycastTarget(false)
            .Active(user->CheckGiftBuy(g->Id) && user->CheckGiftGet(g->Id));
        auto* item = tab.go()->AddComponent<UISwitchItem>();
        // The id is the gift's, not the tab's position, because Select looks the gift up in the
        // config by it.
        item->id = g->Id;
        item->group = engine::Handle<engine::Component>(sw);
        item->select = engine::Handle<engine::GameObject>(select.go());
        sw->Reg(item);
        engine::Handle<UISwitchItem> handle(item);
        tab.OnClick([handle] {
            if (auto* i = handle.Get()) i->OnClick();
        });
    }
    // The open gift stays selected only while it is bought, has parts left and is still listed.
    // After the first part of the second gift is claimed, that gift stays open; after its last
    // part, the choice falls back to the first in the list.
    const QuickType::Gift3D* keep = nullptr;
    if (gift && user->CheckGiftBuy(gift->Id) && user->GetGiftReward(gift->Id) < Parts)
        for (const auto* g : list)
            if (g->Id == gift->Id) keep = g;
    // Select is not called from here. It is reached through the OnItemSelect callback that Build
    // sets on the switch.
    sw->OnSelect((keep ? keep : list.front())->Id);
}

// An id without a config row returns before anything changes, so the gift shown so far stays.
void UIGift3D::Select(int id) {
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    if (!config || !user) return;
    const QuickType::Gift3D* g = config->GetGift3D(id);
    if (!g) return;
    // At the first selection gift is still null, so opening the screen plays only the sound from
    // OnEnable. Later selections play this one, including those made by RefreshAll.
    if (gift) Home::PlaySound("ui_select");
    gift = g;
    const bool bought = user->CheckGiftBuy(id);
    const int claimed = user->GetGiftReward(id);
    for (int part = 0; part < Parts; ++part) {
        const PartLists lists = Part(*g, part);
        // The claimed value is a count and part starts at 0, so a count of 2 marks parts 0 and 1
        // as taken and leaves part 2 open.
        RefreshItems(lists.moneys, lists.nums, lists.equips, part, bought && claimed > part);
    }
    Home::SetText(txt_price, Shop::Price(g->ProductId.str()));
    // The four conditions below exclude each other and cover every case, so exactly one button
    // state is on. A bought gift with one part claimed and the next not yet available shows
    // go_tomorrow; once all parts are claimed it shows go_done. A change to one condition has to
    // keep this split.
    const bool canClaim = bought && user->CheckGiftGet(id);
    Home::SetActive(go_buy, !bought);
    Home::SetActive(go_get, canClaim);
    Home::SetActive(go_tomorrow, bought && !canClaim && claimed < Parts);
    Home::SetActive(go_done, bought && !canClaim && claimed >= Parts);
    // With 2 parts unlocked and 1 claimed, only part index 1 passes the test below, so light2
    // alone is on.
    const int unlocked = Unlocked(*user, id);
    for (int look = 0; look < Looks; ++look) {
        engine::GameObject* picture = go_templates[static_cast<std::size_t>(look)].Get();
        if (!picture) continue;
        picture->SetActive(look + 1 == std::clamp(g->Template, 1, Looks));
        // A light for each part unlocked and not yet claimed.
        for (int part = 0; part < Parts; ++part)
            if (engine::GameObject* light = picture->FindChild("light" + std::to_string(part + 1)))
                light->SetActive(bought && claimed <= part && part < unlocked);
    }
}

// Fills a fixed set of cells made in Build and switches off those the lists do not reach, which
// clears what the previously selected gift left behind.
void UIGift3D::RefreshItems(const QuickType::List<int32_t>& moneyIds, const QuickType::List<int32_t>& moneyNums,
                            const QuickType::List<int32_t>& equipIds, int part, bool got) {
    const ConfigManager* config = Home::Config();
    auto& cells = items[static_cast<std::size_t>(part)];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        UICommonItem* cell = cells[i].Get();
        if (!cell) continue;
        // A currency needs both an id and an amount: three ids with two amounts show two cells.
        // The claim loop in OnGetBtnClick stops at the shorter list too.
        const bool shown = i < moneyIds.size() && i < moneyNums.size();
        cell->gameObject()->SetActive(shown);
        if (shown) cell->Show(RewardData(moneyIds[i], moneyNums[i]), true, true, got);
    }
    auto& pieces = equips[static_cast<std::size_t>(part)];
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        UIEquipItem* cell = pieces[i].Get();
        if (!cell) continue;
        // The index and the config are tested before the list is read. A template that gives no
        // piece leaves its cell hidden.
        auto piece = i < equipIds.size() && config ? config->GetEquipByTemplateId(equipIds[i]) : std::nullopt;
        cell->gameObject()->SetActive(piece.has_value());
        if (piece) cell->SetData(*piece, true, false, false, got, true);
    }
}

// Neither grants nor records anything; it only starts the purchase of the gift's product. A gift
// that is already bought is turned away, so a late tap cannot start a second purchase.
void UIGift3D::OnBuyBtnClick() {
    const UserData* user = Home::User();
    if (!gift || !user || user->CheckGiftBuy(gift->Id)) return;
    Shop::StartPurchase(gift->ProductId.str());
}

void UIGift3D::OnGetBtnClick() {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!gift || !user || !config) return;
    // Only a part that is unlocked and not yet claimed: a tap that arrives after the buttons
    // changed must not take a part before its day.
    if (!user->CheckGiftGet(gift->Id)) return;
    // The number of parts claimed is also the index of the next one: a count of 1 hands out the
    // second lists. The range check matters because Part would answer a larger index with the
    // third lists again.
    const int k = user->GetGiftReward(gift->Id);
    if (k < 0 || k >= Parts) return;
    const PartLists lists = Part(*gift, k);
    std::vector<EquipData> pieces;
    // Only pieces that were really added are collected, so the reward screen shows what the player
    // got.
    for (int32_t tid : lists.equips)
        if (auto piece = config->GetEquipByTemplateId(tid)) {
            user->AddNewEquip(*piece);
            pieces.push_back(*piece);
        }
    std::vector<RewardData> money;
    for (std::size_t i = 0; i < lists.moneys.size() && i < lists.nums.size(); ++i) {
        user->AddMoney(lists.moneys[i], lists.nums[i], ItemTransactionPlacement::gift_3d);
        money.emplace_back(lists.moneys[i], lists.nums[i]);
    }
    Shop::ShowRewards(pieces, money);
    // The claim is recorded after the goods are handed out, since the count read above had to name
    // this part until then.
    user->AddGiftReward(gift->Id);
}

void UIGift3D::OnTomorrowBtnClick() { Home::Tip(Utils::GetLanguage("UITipScript13")); }

// The time left is worked out anew from the clock on each update instead of being counted down, so
// it cannot drift.
void UIGift3D::Update() {
    Home::SetText(txt_time, Shop::HoursMinutesSeconds(Shop::SecondsToNextDay(Shop::Clock(), Home::Now())));
}

void UIGift3D::OnEnable() {
    if (auto* events = Home::Events()) events->OnGift3DChanged += EventHandler<>::Bind(this, &UIGift3D::RefreshAll);
    Home::PlaySound("ui_open");
}

// The callback runs before the signal to continue with the pop-ups, so its work is finished when
// that signal goes out.
void UIGift3D::OnDisable() {
    if (auto* events = Home::Events()) events->OnGift3DChanged -= EventHandler<>::Bind(this, &UIGift3D::RefreshAll);
    if (closeCallBack) {
        // Moved out and cleared before the call, so a callback that brings the screen back here
        // cannot run twice. The explicit nullptr is needed because a moved-from std::function is
        // not guaranteed to be empty.
        auto call = std::move(closeCallBack);
        closeCallBack = nullptr;
        call();
    }
    if (auto* events = Home::Events()) events->EmitContinuePop();
}

// The root stays inactive until the last step, so the screen is enabled only after its switch,
// cells and buttons are in place.
engine::GameObject* UIGift3D::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIGift3D>();
    screen->layer = 2;
    engine::Handle<UIGift3D> self(screen);
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {255, 255, 255, 255}).Size(1000, 1560).Pos(0, -20);
    panel.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    Shop::PopupRibbon(panel, "UIGift3D1");

    engine::UINode tabs =
        panel.Row("sw_menu", 14).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -130).Size(940, 130);
    tabs.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleCenter);
    auto* sw = tabs.go()->AddComponent<UISwitch>();
    sw->OnItemSelect = [self](int id) {
        if (auto* s = self.Get()) s->Select(id);
    };
    screen->sw_menu = engine::Handle<UISwitch>(sw);
    screen->trans_swParent = engine::Handle<engine::GameObject>(tabs.go());

    // The gift's big picture, one look per template, with a light per unlocked part.
    engine::UINode show =
        panel.Empty("show").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -280).Size(940, 330);
    for (int look = 0; look < Looks; ++look) {
        engine::UINode picture = show.Empty("template" + std::to_string(look + 1)).Stretch();
        picture.Image("picture", "Assets/Texture/UI/Gift3D/gift" + std::to_string(look + 1) + ".png")
            .Size(300, 300)
            .RaycastTarget(false);
        // The x positions come out as -300, 0 and 300. The names light1 onwards must stay as they
        // are, because Select finds the lights by name.
        for (int part = 0; part < Parts; ++part)
            picture.Image("light" + std::to_string(part + 1), "Assets/Texture/UI/Gift3D/light.png")
                .Pos(-300.0f + 300.0f * static_cast<float>(part), -120)
                .Size(90, 90)
                .RaycastTarget(false)
                .Active(false);
        screen->go_templates[static_cast<std::size_t>(look)] = engine::Handle<engine::GameObject>(picture.go());
    }

    // The three parts, one row each.
    for (int part = 0; part < Parts; ++part) {
        // Rows start at -630, -850 and -1070; with a height of 206, the step of 220 leaves a gap
        // of 14 between them.
        engine::UINode row = Shop::Card(panel, "part" + std::to_string(part + 1))
                                 .Anchors({0.5f, 1}, {0.5f, 1})
                                 .Pivot({0.5f, 1})
                                 .Pos(0, -630.0f - 220.0f * static_cast<float>(part))
                                 .Size(940, 206);
        // Text keys begin at UIGift3D2, as the ribbon uses UIGift3D1, so the three rows take 2 to
        // 4 and the buttons go on from 5.
        row.Text("day", "", 34, kInk)
            .Key("UIGift3D" + std::to_string(part + 2))
            .Anchors({0, 0.5f}, {0, 0.5f})
            .Pivot({0, 0.5f})
            .Pos(20, 0)
            .Size(150, 80)
            .Align(engine::TextAnchor::MiddleLeft);
        engine::UINode cells =
            row.Row("cells", 10).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(180, 0).Size(740, 170);
        cells.ControlChildSize(false, false)
            .ExpandChildren(false, false)
            .ChildAlignment(engine::TextAnchor::MiddleLeft);
        // Equipment cells are created before the currency cells and so come first in the row. The
        // order of creation is also the index RefreshItems uses to match a cell to its list entry.
        for (int i = 0; i < EquipCells; ++i) {
            UIEquipItem* cell = UIEquipItem::Build(cells, "equip" + std::to_string(i));
            engine::UIBuilder::Wrap(cell->gameObject()).Size(160, 160);
            screen->equips[static_cast<std::size_t>(part)].emplace_back(cell);
        }
        for (int i = 0; i < MoneyCells; ++i) {
            UICommonItem* cell = UICommonItem::Build(cells, "item" + std::to_string(i));
            engine::UIBuilder::Wrap(cell->gameObject()).Size(160, 160);
            screen->items[static_cast<std::size_t>(part)].emplace_back(cell);
        }
    }

    // The buttons: buy, claim, tomorrow (with the time to midnight) and done.
    engine::UINode bottom =
        panel.Empty("bottom").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 30).Size(940, 200);
    // All four button states are built at the same spot in the bottom area and rely on Select to
    // show just one.
    engine::UINode buy = Home::Button(bottom, "go_buy", "", {245, 154, 46, 255})
                             .Size(420, 130)
                             .OnClick(engine::Call(self, &UIGift3D::OnBuyBtnClick));
    screen->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(48).Get<engine::Text>());
    screen->go_buy = engine::Handle<engine::GameObject>(buy.go());
    engine::UINode get = Home::Button(bottom, "go_get", "UIGift3D5", {90, 170, 80, 255})
                             .Size(420, 130)
                             .OnClick(engine::Call(self, &UIGift3D::OnGetBtnClick));
    get.Child("Label").FontSize(48);
    screen->go_get = engine::Handle<engine::GameObject>(get.go());
    engine::UINode tomorrow = Home::Button(bottom, "go_tomorrow", "UIGift3D6", {140, 140, 150, 255})
                                  .Size(420, 130)
                                  .OnClick(engine::Call(self, &UIGift3D::OnTomorrowBtnClick));
    tomorrow.Child("Label").FontSize(44).Stretch(0, 40, 0, 0);
    tomorrow.Text("hint", "", 22)
        .Key("UIGift3D8")
        .Anchors({0, 0}, {0.66f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 8)
        .Size(-8, 36)
        .Align(engine::TextAnchor::MiddleRight);
    // The hint is right-aligned in the left 66 percent and the time left-aligned in the rest. They
    // read as one line, and the changing digits do not push the hint about.
    screen->txt_time = engine::Handle<engine::Text>(tomorrow.Text("txt_time", "", 24)
                                                        .Anchors({0.66f, 0}, {1, 0})
                                                        .Pivot({0.5f, 0})
                                                        .Pos(8, 8)
                                                        .Size(-16, 36)
                                                        .Align(engine::TextAnchor::MiddleLeft)
                                                        .Get<engine::Text>());
    screen->go_tomorrow = engine::Handle<engine::GameObject>(tomorrow.go());
    engine::UINode done = bottom.Empty("go_done").Size(420, 130);
    Shop::HeldMark(done, "UIGift3D7", 44);
    screen->go_done = engine::Handle<engine::GameObject>(done.go());
    root.Active(true);
    return root.go();
}
