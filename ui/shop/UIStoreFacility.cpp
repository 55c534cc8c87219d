/*
 * Runs the facility boxes of the store page, filling the shared cards from two configuration rows
 * and opening boxes for currency, keys or a video. Paid buttons go through Open, which lets
 * StoreBoxes carry out the purchase and then either reports the refusal or shows the pieces and
 * refreshes the cards. The video button skips Open: its callback raises the watched count and
 * delivers one opening of the second box.
 */
#include "ui/shop/UIStoreFacility.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/StoreBoxes.h"

namespace {

constexpr auto kPlacement = ItemTransactionPlacement::facility_store;

// Used for video rewards only; Open shows the pieces that BuyFacility returns and calls no Grant
// itself.
void Deliver(UserData& user, const std::vector<RewardData>& pieces) {
    StoreBoxes::Grant(user, pieces, kPlacement);
    Shop::ShowRewards(pieces);
}

}  // namespace

const QuickType::FacilityStore* UIStoreFacility::Row(int id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetFacilityStore(id) : nullptr;
}

void UIStoreFacility::Refresh() {
    const QuickType::FacilityStore* fs = Row(MainRow);
    const QuickType::FacilityStore* fs2 = Row(SecondRow);
    const UserData* user = Home::User();
    // Nothing is drawn from a single row: without both rows and a player the cards stay as they
    // are.
    if (!fs || !fs2 || !user) return;
    Boxes boxes;
    boxes.moneyId = fs->MoneyID;
    boxes.onePrice = fs->OnePrice;
    boxes.tenPrice = fs->TenPrice;
    boxes.exchangeId = fs->ExchangeId;
    boxes.secondExchangeId = fs2->ExchangeId;
    // The silver box is the one with videos, so the limit is read from the second row and set
    // against the player's own count.
    boxes.adCount = fs2->AdCount;
    boxes.videosWatched = user->storeFacilityVideoCount();
    ShowBoxes(boxes);
}

// The count of opens and the count for the task are separate arguments, because the second box
// opens without adding to the task. A missing player, configuration or row gives false with no
// notice.
bool UIStoreFacility::Open(int row, int32_t moneyId, int32_t cost, int times, int task) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::FacilityStore* fs = Row(row);
    if (!user || !config || !fs) return false;
    const StoreBoxes::FacilityPurchase bought =
        StoreBoxes::BuyFacility(*user, *config, *fs, moneyId, cost, times, task);
    // The currency is passed on so the notice can concern the one that was short. Both kinds of
    // refusal leave at the None check below.
    if (bought.refused == StoreBoxes::Refusal::Money) Shop::RefuseMoney(moneyId);
    if (bought.refused == StoreBoxes::Refusal::Box) Shop::RefuseBox();
    if (bought.refused != StoreBoxes::Refusal::None) return false;
    Shop::ShowRewards(bought.pieces);
    // Brings the cards up to date with what the purchase changed.
    Refresh();
    return true;
}

void UIStoreFacility::OnBuyOneClick() {
    if (const QuickType::FacilityStore* fs = Row(MainRow)) Open(MainRow, fs->MoneyID, fs->OnePrice, 1, 1);
}

// TenPrice covers all ten opens, and all ten count for the task.
void UIStoreFacility::OnBuyTenClick() {
    if (const QuickType::FacilityStore* fs = Row(MainRow)) Open(MainRow, fs->MoneyID, fs->TenPrice, 10, 10);
}

// One unit of the exchange item pays for one open, which counts for the task like an open bought
// with the main currency.
void UIStoreFacility::OnExchangeClick() {
    if (const QuickType::FacilityStore* fs = Row(MainRow)) Open(MainRow, fs->ExchangeId, 1, 1, 1);
}

void UIStoreFacility::OnSecondExchangeClick() {
    const QuickType::FacilityStore* fs2 = Row(SecondRow);
    const UserData* user = Home::User();
    if (!fs2 || !user) return;
    // Cost and opens are the same number, one key each: a result of 4 spends 4 keys on 4 opens,
    // with 0 for the task.
    const int times = SecondBoxTimes(user->GetMoneyNum(fs2->ExchangeId));
    Open(SecondRow, fs2->ExchangeId, times, times, 0);
}

void UIStoreFacility::OnVideoClick() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::FacilityStore* fs2 = Row(SecondRow);
    if (!user || !config || !fs2) return;
    // Whether the pools can give anything is worked out before the video and handed to WatchVideo.
    // The callback runs later, so it fetches everything anew instead of keeping these pointers.
    WatchVideo(user->storeFacilityVideoCount(), fs2->AdCount, StoreBoxes::FacilityPoolsUsable(*config, *fs2),
               RewardVideoType::StoreFacilityBox, [] {
                   UserData* player = Home::User();
                   const ConfigManager* cfg = Home::Config();
                   const QuickType::FacilityStore* row = Row(SecondRow);
                   if (!player || !cfg || !row) return;
                   // Reached only when the player, configuration and row are all there, so a video
                   // is counted together with its reward.
                   player->AddStoreFacilityVideoCount();
                   Deliver(*player, StoreBoxes::OpenFacility(*cfg, *row, 1));
               });
}

// Requests the video when the section appears; the type must stay the same as in OnVideoClick.
void UIStoreFacility::OnEnable() { SDKManager::PreLoadVideoReward(RewardVideoType::StoreFacilityBox); }

UIStoreFacility* UIStoreFacility::Build(engine::UINode parent) {
    engine::UINode section = parent.Empty("facility").Size(1020, 776).Layout(1020, 776);
    auto* s = section.go()->AddComponent<UIStoreFacility>();
    Look look;
    look.title = "UIStore1";
    look.mainName = "UIStore9";
    look.secondName = "UIStore10";
    look.mainPicture = "Assets/Texture/Store/box_facility1.png";
    look.secondPicture = "Assets/Texture/Store/box_facility2.png";
    // These are the kinds UIStore::OnOpenGachaInfo takes for the facility boxes.
    look.mainOdds = 1;
    look.secondOdds = 2;
    // The returned card is not needed, as this section adds no guarantee line to it.
    BuildCards(section, s, look);
    return s;
}
