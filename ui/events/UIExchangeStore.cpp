/*
 * Lists event offers in two tabs and sells them. UpdateData fetches and sorts each tab's rows,
 * then the grid's callback ties a cell to a row with Show, which keeps the row's address and
 * paints it. A tap on a cell charges the price, hands over the goods and reports the purchase by
 * the offer's id. Cells repaint on OnExchangeStoreChanged while enabled, and they read the
 * purchase count afresh each time instead of storing it.
 */
#include "ui/events/UIExchangeStore.h"

#include <algorithm>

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

// The first positive id decides the kind of goods, in the order currency, equipment, skin. Refresh
// and OnClick test the ids in this same order, so a change here must be made there too, or the
// title would disagree with the picture and the goods. An equipment or skin id that finds no
// config row gives an empty name.
std::string LocalName(const QuickType::ExchangeStore& row) {
    const ConfigManager* config = Home::Config();
    if (!config) return {};
    if (row.ExchangeMoneyId > 0) return config->GetMoneyName(row.ExchangeMoneyId);
    if (row.EquipTemplateId > 0) {
        // The name takes two lookups: the template gives a piece, and the piece's equipId finds
        // the row that holds the language key.
        if (auto piece = config->GetEquipByTemplateId(row.EquipTemplateId))
            if (const auto* equip = config->GetEquip(piece->equipId)) return Utils::GetLanguage(equip->Name.str());
        return {};
    }
    if (row.SkinId > 0)
        if (const auto* skin = config->GetSkin(row.SkinId)) return Utils::GetLanguage(skin->Name.str());
    return {};
}

}  // namespace

// Reaching the limit counts as sold out: with a limit of 3, two purchases leave the offer open and
// the third closes it. A limit of 0 is closed from the start. Without user data the count is taken
// as 0.
bool UIExchangeStoreItem::SoldOut(const QuickType::ExchangeStore& row) {
    const UserData* user = Home::User();
    return (user ? user->GetExchangeStoreItemBuyCount(row.Id) : 0) >= row.Limit;
}

// Only the address is kept, so the row must outlive its use by this cell. The grid calls this
// again when a cell is given another offer, which is why the object's name is set here and not in
// Build.
void UIExchangeStoreItem::Show(const QuickType::ExchangeStore& row) {
    store = &row;
    gameObject()->SetName("UIExchangeStoreItem" + std::to_string(row.Id));
    Refresh();
}

// Runs from Show and again from the change event. The event can reach a cell that has no offer
// yet, hence the null check.
void UIExchangeStoreItem::Refresh() {
    const QuickType::ExchangeStore* row = store;
    if (!row) return;
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    Home::SetText(txt_desc, Utils::FormatLanguage("UIExchangeStoreItemScript2",
                                                  user ? user->GetExchangeStoreItemBuyCount(row->Id) : 0, row->Limit));
    Home::SetText(txt_price, std::to_string(row->MoneyNum));
    Shop::LoadMoneyIcon(img_price.Get(), row->MoneyId);
    UICommonItem* cell = reward.Get();
    UIEquipItem* piece = equip.Get();
    // Both views go off first because a reused cell may still show the other kind of goods from
    // its previous offer. The branches below then turn on at most one of them.
    if (cell) cell->gameObject()->SetActive(false);
    if (piece) piece->gameObject()->SetActive(false);
    Home::SetText(txt_tittle, LocalName(*row));
    if (row->ExchangeMoneyId > 0) {
        if (cell) {
            cell->gameObject()->SetActive(true);
            cell->Show(RewardData(row->ExchangeMoneyId, row->ExchangeMoneyNum), true, true, false);
        }
    } else if (row->EquipTemplateId > 0) {
        if (auto data = config ? config->GetEquipByTemplateId(row->EquipTemplateId) : std::nullopt; data && piece) {
            piece->gameObject()->SetActive(true);
            piece->SetData(*data, true, false, false, false, true);
        }
    } else if (row->SkinId > 0) {
        // A skin is drawn as one unit of its own MoneyId, so the currency cell can show it without
        // a view of its own.
        const auto* skin = config ? config->GetSkin(row->SkinId) : nullptr;
        if (cell && skin) {
            cell->gameObject()->SetActive(true);
            cell->Show(RewardData(skin->MoneyId, 1), true, false, false);
        }
    }
}

// Both refusals come before the first change to the user's data. The balance is tested before the
// limit, so a player who is short of money on a sold-out offer gets the money refusal, not the
// sold-out tip.
void UIExchangeStoreItem::OnClick() {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::ExchangeStore* row = store;
    if (!user || !config || !row) return;
    // An exact balance is enough: with a price of 50, a player holding 50 goes on and one holding
    // 49 is refused.
    if (user->GetMoneyNum(row->MoneyId) < row->MoneyNum) {
        Shop::RefuseMoney(row->MoneyId);
        return;
    }
    if (SoldOut(*row)) {
        Home::Tip(Utils::GetLanguage("UIExchangeStoreItemScript1"));
        return;
    }
    user->AddMoney(row->MoneyId, -row->MoneyNum, ItemTransactionPlacement::exchange_store);
    const int32_t id = row->Id;
    if (row->ExchangeMoneyId > 0) {
        user->AddMoney(row->ExchangeMoneyId, row->ExchangeMoneyNum, ItemTransactionPlacement::exchange_store);
        Shop::ShowRewards({RewardData(row->ExchangeMoneyId, row->ExchangeMoneyNum)});
    } else if (row->EquipTemplateId > 0) {
        if (auto piece = config->GetEquipByTemplateId(row->EquipTemplateId)) {
            user->AddNewEquip(*piece);
            Shop::ShowRewards({*piece}, {});
        }
    } else if (row->SkinId > 0) {
        // The user data receives the skin's id, while the reward screen gets the skin's MoneyId
        // with a count of 1, the same pair Refresh draws in the cell.
        user->AddSkin(row->SkinId);
        if (const auto* skin = config->GetSkin(row->SkinId)) Shop::ShowRewards({RewardData(skin->MoneyId, 1)});
    }
    // Reported last, after the charge and the goods. No other call in this method is given the
    // offer's id, so the count that SoldOut reads depends on this one.
    user->BuyExchangeStoreItem(id);
}

void UIExchangeStoreItem::OnEnable() {
    if (auto* events = Home::Events())
        events->OnExchangeStoreChanged += EventHandler<>::Bind(this, &UIExchangeStoreItem::Refresh);
}

// Must name the same object and method as OnEnable, since that pair is what identifies the handler
// to remove. Left subscribed, a disabled cell would go on being called.
void UIExchangeStoreItem::OnDisable() {
    if (auto* events = Home::Events())
        events->OnExchangeStoreChanged -= EventHandler<>::Bind(this, &UIExchangeStoreItem::Refresh);
}

// In a copied cell the handles have to lead to the copy's own children, not to those of the cell
// it was copied from. A new handle field needs its line here as well. The store pointer is left
// out because it refers to a config row, not to a part of the cell.
void UIExchangeStoreItem::RemapReferences(const engine::CopyMap& map) {
    txt_tittle = map.Map(txt_tittle);
    txt_desc = map.Map(txt_desc);
    txt_price = map.Map(txt_price);
    img_price = map.Map(img_price);
    equip = map.Map(equip);
    reward = map.Map(reward);
}

// The cell stays inactive while its children and handles are put together and is activated last,
// so enabling it finds the handles filled.
engine::GameObject* UIExchangeStoreItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node("UIExchangeStoreItem", parent).Size(300, 440);
    cell.Active(false);
    auto* item = cell.go()->AddComponent<UIExchangeStoreItem>();
    engine::Handle<UIExchangeStoreItem> self(item);
    engine::UINode bg = Shop::Card(cell, "bg").Stretch(4, 4, 4, 4);
    item->txt_tittle = engine::Handle<engine::Text>(bg.Text("txt_tittle", "", 28, kInk)
                                                        .Anchors({0, 1}, {1, 1})
                                                        .Pivot({0.5f, 1})
                                                        .Pos(0, -10)
                                                        .Size(-20, 70)
                                                        .Align(engine::TextAnchor::MiddleCenter)
                                                        .Wrap(true)
                                                        .Get<engine::Text>());
    // The currency cell and the equipment cell share this one square and lie on top of each other,
    // which works because Refresh shows no more than one.
    engine::UINode goods = bg.Empty("goods").Pos(0, 40).Size(170, 170);
    UICommonItem* reward = UICommonItem::Build(goods, "reward");
    engine::UIBuilder::Wrap(reward->gameObject()).Size(170, 170);
    item->reward = engine::Handle<UICommonItem>(reward);
    UIEquipItem* piece = UIEquipItem::Build(goods, "equip");
    engine::UIBuilder::Wrap(piece->gameObject()).Size(170, 170);
    item->equip = engine::Handle<UIEquipItem>(piece);
    item->txt_desc = engine::Handle<engine::Text>(bg.Text("txt_desc", "", 24, kInk)
                                                      .Anchors({0, 0}, {1, 0})
                                                      .Pivot({0.5f, 0})
                                                      .Pos(0, 112)
                                                      .Size(-20, 40)
                                                      .Align(engine::TextAnchor::MiddleCenter)
                                                      .Get<engine::Text>());
    engine::UINode buy = Home::Button(bg, "btn_buy", "", {245, 154, 46, 255})
                             .Anchors({0.5f, 0}, {0.5f, 0})
                             .Pivot({0.5f, 0})
                             .Pos(0, 14)
                             .Size(240, 90)
                             .OnClick([self] {
                                 // The handle is resolved at the moment of the tap, so a tap on a
                                 // cell that is already gone does nothing.
                                 if (auto* s = self.Get()) s->OnClick();
                             });
    item->img_price = engine::Handle<engine::UIImage>(buy.Image("icon")
                                                          .Anchors({0, 0.5f}, {0, 0.5f})
                                                          .Pos(45, 0)
                                                          .Size(60, 60)
                                                          .RaycastTarget(false)
                                                          .Get<engine::UIImage>());
    // The price is written into the button's own label, whose left inset of 80 keeps the text
    // clear of the icon.
    item->txt_price =
        engine::Handle<engine::Text>(buy.Child("Label").Stretch(80, 0, 10, 0).FontSize(36).Get<engine::Text>());
    cell.Active(true);
    return cell.go();
}

// Offers with the same state and the same Sort keep the config's order, because the sort is
// stable. Without a config the list is empty and the tab shows no cells.
std::vector<const QuickType::ExchangeStore*> UIExchangeStore::RefreshData(int type) {
    const ConfigManager* config = Home::Config();
    auto list = config ? config->GetExchangeStoreList(type) : std::vector<const QuickType::ExchangeStore*>{};
    std::stable_sort(list.begin(), list.end(),
                     [](const QuickType::ExchangeStore* a, const QuickType::ExchangeStore* b) {
                         const bool sa = UIExchangeStoreItem::SoldOut(*a), sb = UIExchangeStoreItem::SoldOut(*b);
                         // The sold-out state outranks Sort. If Sort 1 is sold out while 2 and 3
                         // are on sale, the result is 2, 3, 1.
                         return sa != sb ? !sa : a->Sort < b->Sort;
                     });
    return list;
}

// Clamping means one part is always chosen: an index of 5 opens the second and -1 the first.
void UIExchangeStore::Select(int index) {
    cur_index = std::clamp(index, 0, 1);
    for (int k = 0; k < 2; ++k) Home::SetActive(go_parts[static_cast<std::size_t>(k)], k == cur_index);
}

void UIExchangeStore::UpdateData(const ParamArray&) {
    if (auto* bar = top.Get()) bar->Init({PearlMoney}, false);
    // The grid callback outlives this call, so it captures a handle and looks the screen up on
    // each request. It reads offers[k], which is therefore filled before InitGrid.
    engine::Handle<UIExchangeStore> self(this);
    for (std::size_t k = 0; k < 2; ++k) {
        offers[k] = RefreshData(storeTypes[k]);
        auto* g = loopLists[k].Get();
        if (!g) continue;
        g->InitGrid(static_cast<int>(offers[k].size()), 3, 300, 10,
                    [self, k](engine::RecyclingGridView& view, int index, int, int) -> engine::GameObject* {
                        engine::GameObject* go = view.NewListItem("UIExchangeStoreItem");
                        auto* s = self.Get();
                        auto* item = go ? go->GetComponent<UIExchangeStoreItem>() : nullptr;
                        if (s && item && index < static_cast<int>(s->offers[k].size()))
                            item->Show(*s->offers[k][static_cast<std::size_t>(index)]);
                        return go;
                    });
    }
    if (auto* sw = sw_part.Get()) sw->OnSelect(0);
    // Called directly as well, so the first part is shown even without a switch. A repeated call
    // does no harm, as Select only sets which part is visible.
    Select(0);
}

engine::GameObject* UIExchangeStore::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIExchangeStore>();
    screen->layer = 2;
    engine::Handle<UIExchangeStore> self(screen);
    root.Panel("Background", {255, 255, 255, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = Shop::Card(root, "Panel").Stretch(20, 40, 20, 170);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56, kInk)
        .Key("UIExchangeStore1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -24)
        .Size(-220, 90)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode tabs =
        panel.Row("sw_part", 16).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -130).Size(700, 100);
    tabs.ControlChildSize(true, true).ExpandChildren(true, true);
    auto* sw = tabs.go()->AddComponent<UISwitch>();
    screen->sw_part = engine::Handle<UISwitch>(sw);
    sw->OnItemSelect = [self](int id) {
        if (auto* s = self.Get()) s->Select(id);
    };
    for (int k = 0; k < 2; ++k) {
        // The last argument is the id that comes back through OnItemSelect and becomes the index
        // for Select. Text keys start at 2 because the title uses UIExchangeStore1: tab1 takes
        // UIExchangeStore2 and tab2 takes UIExchangeStore3.
        Shop::Tab(tabs, sw, "tab" + std::to_string(k + 1), "UIExchangeStore" + std::to_string(k + 2), k);
        engine::UINode part = panel.Empty("part" + std::to_string(k + 1)).Stretch(20, 20, 20, 250);
        screen->go_parts[static_cast<std::size_t>(k)] = engine::Handle<engine::GameObject>(part.go());
        engine::RecyclingGridView* g = part.GridView("loopList");
        engine::UIBuilder::Wrap(g->gameObject()).Stretch();
        g->spacing = 10;
        // The name must equal the one the grid callback passes to NewListItem, since that is how
        // the callback asks for this template.
        g->AddTemplate("UIExchangeStoreItem", &UIExchangeStoreItem::Build);
        screen->loopLists[static_cast<std::size_t>(k)] = engine::Handle<engine::RecyclingGridView>(g);
    }
    screen->top = engine::Handle<UITop>(UITop::Build(root));
    root.Active(true);
    return root.go();
}
