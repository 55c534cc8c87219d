/*
 * Turns the rows of three store sheets into one struct, PeriodOffer, so that a single card can
 * show and hand out any of them. The virtual period() selects the bought check and the mark to
 * set. Fill wires the handles, Show then keeps its offer in data, and OnClick works from that
 * copy. The bought state is asked of the user data on each show and tap instead of being kept in
 * the card.
 */
#include "ui/shop/UIPackItem.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Takes any row type with these five fields. Strings and lists are copied, so an offer does not
// depend on its config row afterwards.
template <class Row>
std::vector<PeriodOffer> ToOffers(const std::vector<const Row*>& rows) {
    std::vector<PeriodOffer> out;
    for (const Row* r : rows)
        out.push_back({r->Id, r->Name.str(), r->ProductId.str(), std::vector<int32_t>(r->Ids.begin(), r->Ids.end()),
                       std::vector<int32_t>(r->Nums.begin(), r->Nums.end())});
    return out;
}

}  // namespace

std::vector<PeriodOffer> UIPackItem::Offers(Period period) {
    const ConfigManager* config = Home::Config();
    if (!config) return {};
    switch (period) {
        case Period::Day: return ToOffers(config->GetEverydayStore());
        case Period::Week: return ToOffers(config->GetEveryWeekStore());
        case Period::Month: return ToOffers(config->GetEveryMonthStore());
    }
    return {};
}

// Without user data the offer counts as taken: Show then draws the bought mark and no price.
bool UIPackItem::Available() const {
    const UserData* user = Home::User();
    if (!user) return false;
    switch (period()) {
        case Period::Day: return user->CheckEverydayStore(data.id);
        case Period::Week: return user->CheckEveryWeekStore(data.id);
        case Period::Month: return user->CheckEveryMonthStore(data.id);
    }
    return false;
}

void UIPackItem::MarkBought() const {
    UserData* user = Home::User();
    if (!user) return;
    switch (period()) {
        case Period::Day: user->BuyEverydayStore(data.id); break;
        case Period::Week: user->BuyEveryWeekStore(data.id); break;
        case Period::Month: user->BuyEveryMonthStore(data.id); break;
    }
}

void UIPackItem::Show(const PeriodOffer& offer) {
    // UpdateData passes data itself as the offer, so this can be a self-assignment. Copying allows
    // that; clearing data first would wipe the offer about to be shown.
    data = offer;
    Home::SetText(txt_name, Utils::GetLanguage(offer.name));
    for (size_t i = 0; i < items.size(); ++i) {
        UICommonItem* cell = items[i].Get();
        if (!cell) continue;
        // The slot goes with its cell, so the goods stay centred.
        const bool shown = i < offer.ids.size();
        cell->gameObject()->parent()->SetActive(shown);
        // An id without a count is drawn with 0.
        if (shown) cell->Show(RewardData(offer.ids[i], i < offer.nums.size() ? offer.nums[i] : 0), true, true, false);
    }
    const bool available = Available();
    const bool free = offer.productId.empty();
    if (!available)
        Home::SetText(txt_price, "");
    else if (free)
        Home::SetText(txt_price, Utils::GetLanguage("UILuckSpin4"));
    else
        Home::SetText(txt_price, Shop::Price(offer.productId));
    Home::SetActive(go_red, available && free);
    Home::SetActive(go_like, !available);
}

void UIPackItem::UpdateData() { Show(data); }

void UIPackItem::OnClick() {
    UserData* user = Home::User();
    if (!user) return;
    // The button stays active under the bought mark, so a tap on a taken offer ends here with a
    // tip.
    if (!Available()) {
        Home::Tip(Utils::GetLanguage("UITipScript18"));
        return;
    }
    // For a paid offer this tap credits nothing and sets no mark; it only starts the purchase.
    if (!data.productId.empty()) {
        Shop::StartPurchase(data.productId);
        return;
    }
    std::vector<RewardData> goods;
    // Stops at the shorter list: three ids with two nums grant two goods.
    for (size_t i = 0; i < data.ids.size() && i < data.nums.size(); ++i) {
        goods.emplace_back(data.ids[i], data.nums[i]);
        user->AddMoney(data.ids[i], data.nums[i], placement(), true);
    }
    MarkBought();
    Shop::ShowRewards(goods);
}

// Expects item to be on the card already, as Build does it. The click callback gets a handle, not
// the bare pointer.
void UIPackItem::Fill(engine::UINode card, UIPackItem* item) {
    card.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    engine::Handle<UIPackItem> self(item);
    engine::UINode name =
        card.Text("txt_name", "", 30, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -16).Size(-24, 80);
    name.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    item->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    // Two slots of 104 and one gap of 8 make the width of 216.
    engine::UINode row =
        card.Row("items", 8).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -100).Size(216, 104);
    row.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < Cells; ++i) {
        // The slot keeps the layout size while the cell in it is scaled: a cell 200 wide comes out
        // at 200 * 0.52 = 104.
        engine::UINode slot = row.Empty("slot" + std::to_string(i)).Size(104, 104);
        UICommonItem* cell = UICommonItem::Build(slot, "item");
        engine::UIBuilder::Wrap(cell->gameObject()).Scale(0.52f);
        item->items.emplace_back(cell);
    }
    engine::UINode buy =
        Home::Button(card, "btn_buy", "", {108, 192, 74, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    buy.Pos(0, 20).Size(200, 90).OnClick(engine::Call(self, &UIPackItem::OnClick));
    item->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(32).Get<engine::Text>());
    engine::UINode red =
        buy.Image("go_red", "Assets/Texture/UI/red_dot.png").Anchors({1, 1}, {1, 1}).Pos(-6, -6).Size(36, 36);
    red.RaycastTarget(false);
    item->go_red = engine::Handle<engine::GameObject>(red.go());
    engine::UINode like = buy.Empty("go_like").Stretch();
    like.Image("tick", "Assets/Texture/UI/tick.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Pos(14, 0)
        .Size(52, 52)
        .RaycastTarget(false);
    // On the 200 wide button the label is 200 - 76 = 124 wide and moved 30 to the right, which
    // leaves room for the tick ending at 14 + 52 = 66.
    like.Text("label", "", 30)
        .Key("UIPack5")
        .Anchors({0, 0}, {1, 1})
        .Pos(30, 0)
        .Size(-76, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    item->go_like = engine::Handle<engine::GameObject>(like.go());
}
