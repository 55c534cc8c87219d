/*
 * Shows the gifts of one activity as a scrolling list and lets the player take them free, for a
 * reward video, for in-game money or through a store purchase. The screen reads the gift rows for
 * its `sys`, puts the sold-out ones last and hands them to recycled list items, which fill their
 * cells and show the panel for the gift's channel. A tap is handled by the item itself, and the
 * gift data event makes the screen sort again and refresh the rows on display. List and items hold
 * pointers to config rows, so the configuration must outlive them.
 */
#include "ui/events/UIActivityGift.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIFund.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

}  // namespace

// A LimitCount of 0 or less means no limit. Without a user nothing counts as sold out.
bool UIActivityGiftItem::SoldOut(const QuickType::ActivityGift& row) {
    const UserData* user = Home::User();
    return row.LimitCount > 0 && user && user->GetActivityGiftBuyCount(row.Id) >= row.LimitCount;
}

// Items are reused for other gifts while scrolling, so whatever depends on the gift is set or
// hidden again here; a panel left untouched would still show the previous gift's state.
void UIActivityGiftItem::Show(const QuickType::ActivityGift& row) {
    data = &row;
    // Named after its gift, so that scripts and tools find a gift's row.
    gameObject()->SetName("UIActivityGiftItem" + std::to_string(row.Id));
    Home::SetText(txt_name, Utils::FormatLanguage(row.Name.str(), row.Serial.str()));
    const bool soldOut = SoldOut(row);
    for (std::size_t i = 0; i < items.size(); ++i) {
        UICommonItem* cell = items[i].Get();
        if (!cell) continue;
        // A cell needs both an id and an amount, so 3 ids with 2 amounts show 2 cells and hide the
        // rest.
        const bool shown = i < row.Ids.size() && i < row.Nums.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->Show(RewardData(row.Ids[i], row.Nums[i]), true, true, false);
        // The flag is passed in both states, so a reused cell loses its gray look when its next
        // gift is still on sale.
        if (auto* go = cell->gameObject()->FindChild("go"))
            Utils::UpdateGray(go->GetComponent<engine::Button>(), soldOut);
    }
    // The channel selects at most one of the four price panels. A sold-out gift shows none of
    // them, and neither does a channel outside 0 to 3.
    Home::SetActive(go_free, !soldOut && row.Channel == 0);
    Home::SetActive(go_rv, !soldOut && row.Channel == 1);
    Home::SetActive(go_money, !soldOut && row.Channel == 2);
    Home::SetActive(go_buy, !soldOut && row.Channel == 3);
    // The video is requested when the row is shown, ahead of the tap that plays it.
    if (row.Channel == 1) SDKManager::PreLoadVideoReward(RewardVideoType::ActivityGift);
    if (row.Channel == 2) {
        Shop::LoadMoneyIcon(img_money.Get(), row.Excid);
        Home::SetText(txt_money, std::to_string(row.Excnum));
    }
    if (row.Channel == 3) Home::SetText(txt_price, Shop::Price(row.ProductId.str()));
    const UserData* user = Home::User();
    const int bought = user ? user->GetActivityGiftBuyCount(row.Id) : 0;
    if (auto* limit = txt_limit.Get()) {
        limit->gameObject()->SetActive(row.LimitCount > 0);
        // The count bought comes before the limit, so one purchase out of three passes 1 and 3.
        // The text is also set while its object is hidden, which does no harm because the next
        // Show decides both again.
        limit->SetText(Utils::FormatLanguage(row.Limit == 1 ? "UIActivityGiftItemScript1" : "UIActivityGiftItemScript2",
                                             bought, row.LimitCount));
    }
    Home::SetActive(gray, soldOut);
}

// Show does not disable the button for a sold-out gift, so the limit is tested again at the tap.
// `data` is null until the first Show, and a tap before that does nothing.
void UIActivityGiftItem::OnClick() {
    UserData* user = Home::User();
    const QuickType::ActivityGift* row = data;
    if (!user || !row || SoldOut(*row)) return;
    const int32_t id = row->Id;
    switch (row->Channel) {
        case 0: user->BuyActivityGift(id); break;
        case 1:
            // The callback may run long after the tap, when this item shows another gift or is
            // gone. It therefore captures the id by value and looks the user up again, and it
            // grants the gift only if the video reports success.
            SDKManager::ShowRewardVideo(
                [id](bool ok) {
                    if (UserData* u = Home::User(); ok && u) u->BuyActivityGift(id);
                },
                RewardVideoType::ActivityGift);
            break;
        case 2:
            // The balance is tested before anything is taken: with a price of 50, holding 49
            // leaves the player unchanged and holding 50 goes through. The money is deducted first
            // and the gift bought right after, within the same call.
            if (user->GetMoneyNum(row->Excid) < row->Excnum) return;
            user->AddMoney(row->Excid, -row->Excnum, ItemTransactionPlacement::activity_gift);
            user->BuyActivityGift(id);
            break;
        // This branch starts the store purchase and records no gift buy of its own.
        case 3: Shop::StartPurchase(row->ProductId.str()); break;
        default: break;
    }
}

// Redirects the handles to the copy's own widgets when an item is copied; a handle left out would
// still refer to the source item and Show would write there. A new handle field must be added to
// this list. `data` is not mapped, as it points to a config row and not to an object of the item.
void UIActivityGiftItem::RemapReferences(const engine::CopyMap& map) {
    txt_name = map.Map(txt_name);
    txt_limit = map.Map(txt_limit);
    txt_money = map.Map(txt_money);
    txt_price = map.Map(txt_price);
    img_money = map.Map(img_money);
    for (auto& h : items) h = map.Map(h);
    go_free = map.Map(go_free);
    go_rv = map.Map(go_rv);
    go_money = map.Map(go_money);
    go_buy = map.Map(go_buy);
    gray = map.Map(gray);
}

engine::GameObject* UIActivityGiftItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node("UIActivityGiftItem", parent).Size(940, 280);
    // The item stays inactive until its handles are filled, and is switched on at the end of
    // Build.
    cell.Active(false);
    auto* item = cell.go()->AddComponent<UIActivityGiftItem>();
    engine::Handle<UIActivityGiftItem> self(item);
    engine::UINode bg = Shop::Card(cell, "bg").Stretch(0, 8, 0, 8);
    // The anchors span the card's width, so the negative width is taken off it. The name ends 306
    // from the right edge, and the limit text, 280 wide and 24 in, begins at 304, so the two do
    // not overlap.
    item->txt_name = engine::Handle<engine::Text>(bg.Text("txt_name", "", 34, kInk)
                                                      .Anchors({0, 1}, {1, 1})
                                                      .Pivot({0, 1})
                                                      .Pos(24, -10)
                                                      .Size(-330, 56)
                                                      .Align(engine::TextAnchor::MiddleLeft)
                                                      .Get<engine::Text>());
    item->txt_limit = engine::Handle<engine::Text>(bg.Text("txt_limit", "", 28, {200, 70, 60, 255})
                                                       .Anchors({1, 1}, {1, 1})
                                                       .Pivot({1, 1})
                                                       .Pos(-24, -12)
                                                       .Size(280, 50)
                                                       .Align(engine::TextAnchor::MiddleRight)
                                                       .Get<engine::Text>());
    engine::UINode rewards = bg.Row("rewards", 10).Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(20, 16).Size(640, 150);
    rewards.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleLeft);
    // The cells are created once, and Show merely switches them on or off. A gift with more
    // rewards than RewardCells therefore displays just the first ones.
    for (int i = 0; i < RewardCells; ++i) {
        UICommonItem* reward = UICommonItem::Build(rewards, "item" + std::to_string(i));
        engine::UIBuilder::Wrap(reward->gameObject()).Size(150, 150);
        item->items.emplace_back(reward);
    }
    // One price panel per channel; the row's button takes every tap.
    engine::UINode button = Home::Button(bg, "btn_take", "", {245, 154, 46, 255})
                                .Anchors({1, 0}, {1, 0})
                                .Pivot({1, 0})
                                .Pos(-24, 30)
                                .Size(240, 110)
                                .OnClick([self] {
                                    if (auto* s = self.Get()) s->OnClick();
                                });
    engine::UINode free = button.Empty("go_free").Stretch();
    free.Text("label", "", 38)
        .Key("UIActivityGift2")
        .Stretch()
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    item->go_free = engine::Handle<engine::GameObject>(free.go());
    engine::UINode rv = button.Empty("go_rv").Stretch();
    // The icon lies on top of the button, so it is taken out of hit testing to let the tap
    // through.
    rv.Image("icon", "Assets/Texture/UI/video.png").Size(80, 80).RaycastTarget(false);
    item->go_rv = engine::Handle<engine::GameObject>(rv.go());
    engine::UINode money = button.Empty("go_money").Stretch();
    item->img_money = engine::Handle<engine::UIImage>(money.Image("icon")
                                                          .Anchors({0, 0.5f}, {0, 0.5f})
                                                          .Pos(50, 0)
                                                          .Size(64, 64)
                                                          .RaycastTarget(false)
                                                          .Get<engine::UIImage>());
    item->txt_money = engine::Handle<engine::Text>(money.Text("txt_money", "", 38)
                                                       .Stretch(90, 0, 10, 0)
                                                       .Align(engine::TextAnchor::MiddleCenter)
                                                       .Preset("Outline")
                                                       .Get<engine::Text>());
    item->go_money = engine::Handle<engine::GameObject>(money.go());
    engine::UINode buy = button.Empty("go_buy").Stretch();
    item->txt_price = engine::Handle<engine::Text>(buy.Text("txt_price", "", 36)
                                                       .Stretch()
                                                       .Align(engine::TextAnchor::MiddleCenter)
                                                       .Preset("Outline")
                                                       .Get<engine::Text>());
    item->go_buy = engine::Handle<engine::GameObject>(buy.go());
    item->gray = engine::Handle<engine::GameObject>(bg.Panel("gray", {60, 60, 70, 120}).Stretch().Active(false).go());
    engine::UINode soldOut = engine::UIBuilder::Wrap(item->gray.Get());
    // The mark repeats the button's anchors, pivot, offset and size, so it appears exactly where
    // the price was.
    Shop::HeldMark(soldOut.Empty("mark").Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-24, 30).Size(240, 110),
                   "UIExchangeStoreItemScript1", 34);
    cell.Active(true);
    return cell.go();
}

// Without a first parameter the screen keeps the `sys` it had. The list has to be read before
// InitGrid, which takes its row count from it.
void UIActivityGift::UpdateData(const ParamArray& param) {
    if (const auto* s = ParamAt<int>(param, 0)) sys = *s;
    RefreshData();
    auto* g = grid.Get();
    if (!g) return;
    engine::Handle<UIActivityGift> self(this);
    g->InitGrid(static_cast<int>(activityGifts.size()), 1, 940, 0,
                [self](engine::RecyclingGridView& view, int index, int, int) -> engine::GameObject* {
                    engine::GameObject* go = view.NewListItem("UIActivityGiftItem");
                    auto* s = self.Get();
                    auto* item = go ? go->GetComponent<UIActivityGiftItem>() : nullptr;
                    // RefreshData can replace the list after the grid was set up, so the index is
                    // checked against the current size and not against the count given to
                    // InitGrid.
                    if (s && item && index < static_cast<int>(s->activityGifts.size()))
                        item->Show(*s->activityGifts[static_cast<std::size_t>(index)]);
                    return go;
                });
}

// Gifts still available come first, and within both groups the lower id leads: ids 3, 1, 2 with 1
// sold out become 2, 3, 1. Without a configuration the list is empty.
void UIActivityGift::RefreshData() {
    const ConfigManager* config = Home::Config();
    activityGifts = config ? config->GetActivityGifts(sys) : std::vector<const QuickType::ActivityGift*>{};
    std::stable_sort(activityGifts.begin(), activityGifts.end(),
                     [](const QuickType::ActivityGift* a, const QuickType::ActivityGift* b) {
                         const bool sa = UIActivityGiftItem::SoldOut(*a), sb = UIActivityGiftItem::SoldOut(*b);
                         // Comparing the sold-out state before the id gives a strict order, which
                         // the sort requires; equal entries compare false both ways.
                         return sa != sb ? !sa : a->Id < b->Id;
                     });
}

// The list is sorted again before the rows refresh, so a gift that just sold out has already moved
// to the end when they read it.
void UIActivityGift::OnActivityGiftDataChanged() {
    RefreshData();
    if (auto* g = grid.Get()) g->RefreshAllShownItems();
}

void UIActivityGift::Update() { Home::SetText(txt_time, UIFund::TimeLeft()); }

// The subscription lasts as long as the screen is enabled. The time is written here as well, so
// the label is filled before the first Update.
void UIActivityGift::OnEnable() {
    if (auto* events = Home::Events())
        events->OnActivityGiftDataChanged += EventHandler<>::Bind(this, &UIActivityGift::OnActivityGiftDataChanged);
    Home::SetText(txt_time, UIFund::TimeLeft());
}

void UIActivityGift::OnDisable() {
    // The removal binds the same object and method as OnEnable; the two must stay in step, or the
    // handler would remain subscribed after the screen is hidden.
    if (auto* events = Home::Events())
        events->OnActivityGiftDataChanged -= EventHandler<>::Bind(this, &UIActivityGift::OnActivityGiftDataChanged);
}

engine::GameObject* UIActivityGift::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // As with the items, the screen is assembled while inactive, so it is switched on with its
    // time label and grid already assigned.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIActivityGift>();
    screen->layer = 2;
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {255, 255, 255, 255}).Size(1000, 1500).Pos(0, -20);
    panel.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    Shop::PopupRibbon(panel, "UIActivityGift1", 720, 48);
    engine::UINode time = panel.Empty("time").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -110).Size(800, 50);
    time.Text("label", "", 30, kInk)
        .Key("UIFund2")
        .Anchors({0, 0}, {0.5f, 1})
        .Pos(-5, 0)
        .Size(-10, 0)
        .Align(engine::TextAnchor::MiddleRight);
    screen->txt_time = engine::Handle<engine::Text>(time.Text("txt_time", "", 32, {200, 70, 60, 255})
                                                        .Anchors({0.5f, 0}, {1, 1})
                                                        .Pos(5, 0)
                                                        .Size(-10, 0)
                                                        .Align(engine::TextAnchor::MiddleLeft)
                                                        .Get<engine::Text>());
    engine::RecyclingGridView* g = panel.GridView("grid");
    engine::UIBuilder::Wrap(g->gameObject()).Stretch(30, 30, 30, 180);
    g->spacing = 12;
    // The name must match the one UpdateData passes to NewListItem, or the grid would have no
    // template to make its rows from.
    g->AddTemplate("UIActivityGiftItem", &UIActivityGiftItem::Build);
    screen->grid = engine::Handle<engine::RecyclingGridView>(g);
    root.Active(true);
    return root.go();
}
