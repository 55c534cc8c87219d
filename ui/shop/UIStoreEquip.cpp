/*
 * Runs the equipment boxes of the store page: it feeds the shared card view from two configuration
 * rows and turns each button into a draw. The four paid buttons differ only in the row, currency,
 * price and count they hand to Buy, which leaves the purchase to StoreBoxes, reports a refusal or
 * shows the prizes, and refreshes the cards. The video button takes its own path, counting and
 * granting a draw in the callback it gives to WatchVideo.
 */
#include "ui/shop/UIStoreEquip.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/StoreBoxes.h"

namespace {

constexpr auto kPlacement = ItemTransactionPlacement::equip_store;

// Grants the draws and shows them.
void Deliver(UserData& user, const StoreBoxes::EquipDraws& draws) {
    // Only the video path comes through here. Buy makes no Grant call of its own and just shows
    // the draws BuyEquip returns.
    StoreBoxes::Grant(user, draws, kPlacement);
    Shop::ShowRewards(draws.equips, draws.moneys);
}

}  // namespace

const QuickType::EquipStore* UIStoreEquip::Row(int id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetEquipStore(id) : nullptr;
}

void UIStoreEquip::Refresh() {
    const QuickType::EquipStore* es = Row(MainRow);
    const QuickType::EquipStore* es2 = Row(SecondRow);
    const UserData* user = Home::User();
    // Both rows and the player are needed; if one is missing the cards keep their last state.
    if (!es || !es2 || !user) return;
    Boxes boxes;
    boxes.moneyId = es->MoneyID;
    boxes.onePrice = es->OnePrice;
    boxes.tenPrice = es->TenPrice;
    boxes.exchangeId = es->ExchangeId;
    boxes.secondExchangeId = es2->ExchangeId;
    // Videos belong to the second box, so the limit comes from its row, while prices and the
    // guarantee come from the main one.
    boxes.adCount = es2->AdCount;
    boxes.videosWatched = user->storeEquipVideoCount();
    ShowBoxes(boxes);
    if (auto* tips = txt_tips.Get()) {
        // A row with MustNum 0 has no guaranteed draw, so its line is hidden.
        tips->gameObject()->SetActive(es->MustNum > 0);
        tips->SetText(Utils::FormatLanguage("UIStoreEquip1",
                                            StoreBoxes::DrawsToGuarantee(user->storeEquipMainCount(), es->MustNum)));
    }
}

// Also returns false, without any message, when the player, the configuration or the row is
// missing.
bool UIStoreEquip::Buy(int row, int32_t moneyId, int32_t price, int times, bool counted) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::EquipStore* es = Row(row);
    if (!user || !config || !es) return false;
    const StoreBoxes::EquipPurchase bought = StoreBoxes::BuyEquip(*user, *config, *es, moneyId, price, times, counted);
    // Each refusal has its own notice; both then end at the check for None, before anything is
    // shown or refreshed.
    if (bought.refused == StoreBoxes::Refusal::Money) Shop::RefuseMoney(moneyId);
    if (bought.refused == StoreBoxes::Refusal::Box) Shop::RefuseBox();
    if (bought.refused != StoreBoxes::Refusal::None) return false;
    // The currency prizes of a ticket draw are listed with its equipment, as every draw's are.
    Shop::ShowRewards(bought.draws.equips, bought.draws.moneys);
    Refresh();
    return true;
}

void UIStoreEquip::OnBuyOneClick() {
    if (const QuickType::EquipStore* es = Row(MainRow)) Buy(MainRow, es->MoneyID, es->OnePrice, 1, true);
}

// The price is for the whole purchase: TenPrice is passed once for ten draws, not multiplied by
// them.
void UIStoreEquip::OnBuyTenClick() {
    if (const QuickType::EquipStore* es = Row(MainRow)) Buy(MainRow, es->MoneyID, es->TenPrice, 10, true);
}

void UIStoreEquip::OnExchangeClick() {
    if (const QuickType::EquipStore* es = Row(MainRow)) Buy(MainRow, es->ExchangeId, 1, 1, true);
}

void UIStoreEquip::OnSecondExchangeClick() {
    const QuickType::EquipStore* es2 = Row(SecondRow);
    const UserData* user = Home::User();
    if (!es2 || !user) return;
    // The amount held decides the number of draws, and each costs one unit: if SecondBoxTimes
    // gives 3, the price is 3 for 3 draws. Unlike the main box's draws, these are passed as not
    // counted.
    const int times = SecondBoxTimes(user->GetMoneyNum(es2->ExchangeId));
    Buy(SecondRow, es2->ExchangeId, times, times, false);
}

void UIStoreEquip::OnVideoClick() {
    const UserData* user = Home::User();
    const QuickType::EquipStore* es2 = Row(SecondRow);
    if (!user || !es2) return;
    // The callback captures nothing and looks up player, configuration and row again, since the
    // pointers fetched before the video may no longer hold when it ends. If one is gone, the video
    // is neither counted nor rewarded.
    WatchVideo(user->storeEquipVideoCount(), es2->AdCount, StoreBoxes::EquipPoolsUsable(*es2, false),
               RewardVideoType::StoreEquipBox, [] {
                   UserData* player = Home::User();
                   const ConfigManager* config = Home::Config();
                   const QuickType::EquipStore* row = Row(SecondRow);
                   if (!player || !config || !row) return;
                   player->AddStoreEquipVideoCount();
                   Deliver(*player, StoreBoxes::PlainDraws(*config, *row, 1));
               });
}

// Asks for the same video type that OnVideoClick plays, ahead of the tap.
void UIStoreEquip::OnEnable() { SDKManager::PreLoadVideoReward(RewardVideoType::StoreEquipBox); }

UIStoreEquip* UIStoreEquip::Build(engine::UINode parent) {
    engine::UINode section = parent.Empty("equip").Size(1020, 776).Layout(1020, 776);
    auto* s = section.go()->AddComponent<UIStoreEquip>();
    Look look;
    look.title = "UIStore2";
    look.mainName = "UIStore11";
    look.secondName = "UIStore12";
    look.mainPicture = "Assets/Texture/Store/box_equip1.png";
    look.secondPicture = "Assets/Texture/Store/box_equip2.png";
    look.mainOdds = 3;
    look.secondOdds = 4;
    // The look must be complete before this call. It returns the main card, which the guarantee
    // line is then attached to.
    engine::UINode main = BuildCards(section, s, look);
    engine::UINode tips = main.Text("txt_tips", "", 30, {150, 60, 160, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
    // Stretched across the card's bottom edge, the line is 40 narrower than the card, 20 on each
    // side, and sits 190 up.
    tips.Pos(0, 190).Size(-40, 50).Align(engine::TextAnchor::MiddleCenter);
    s->txt_tips = engine::Handle<engine::Text>(tips.Get<engine::Text>());
    return s;
}
