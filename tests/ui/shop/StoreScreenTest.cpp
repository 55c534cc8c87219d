// The store page through its buttons: draws charged and refused, the ticket draws, the second
// boxes' tickets and videos with the countdown to midnight, the facility boxes, the gem packs,
// and the odds popup of each kind.
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/ui/UITest.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIGachaInfo.h"
#include "ui/shop/UIStore.h"

namespace {

class StoreScreenTest : public ShopTest {
protected:
    UIStore* OpenStore() { return Open<UIStore>(UIStore::Key); }
    UIStoreEquip* Equip() {
        auto* store = dynamic_cast<UIStore*>(ui->GetUI(UIStore::Key));
        return store ? store->equip.Get() : nullptr;
    }
    UIStoreFacility* Facility() {
        auto* store = dynamic_cast<UIStore*>(ui->GetUI(UIStore::Key));
        return store ? store->facility.Get() : nullptr;
    }
    // The progress of the main task list on boxes opened.
    int TaskProgress(TaskType type) {
        const auto* tasks = user->TaskData().TryGet(2);
        const TaskStruct* entry = tasks ? tasks->TryGet(static_cast<int32_t>(type)) : nullptr;
        return entry ? entry->Count : 0;
    }
};

TEST_F(StoreScreenTest, TheMainEquipmentBoxChargesDrawsAndCountsToItsGuaranteedDraw) {
    // A task on equipment boxes opened, which the shipped lists do not have yet.
    Reload([](nlohmann::json& doc) {
        doc["Task"].push_back({{"id", 2901}, {"Name", "TaskName2_1"}, {"sys", 2}, {"type", 8}, {"stage", 1}, {"args", 20},
                               {"ids", {6}}, {"nums", {10}}});
    });
    user->level(6);
    OpenStore();
    ASSERT_NE(Equip(), nullptr);
    EXPECT_TRUE(Shown(UIStore::Key, "scroll/Viewport/Content/equip"));
    // Short of gems: the tip names them, nothing is spent or drawn.
    const size_t owned = user->GetEquipDatas().size();
    Equip()->OnBuyOneClick();
    Frames(3);
    EXPECT_EQ(TipText(), "Not enough Gem.");
    EXPECT_EQ(user->GetEquipDatas().size(), owned);
    EXPECT_EQ(user->storeEquipMainCount(), 0);

    user->moneys()[6] = 3000;
    user->storeEquipMainCount(5);
    Equip()->OnBuyTenClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(6), 300);
    EXPECT_EQ(user->storeEquipMainCount(), 5);  // the fifth draw was the guaranteed one
    int purple = 0;
    for (const EquipData& e : RewardedEquips()) purple += e.quality >= 4;
    EXPECT_GE(purple, 1);
    EXPECT_EQ(TaskProgress(TaskType::OpenEquipStore), 10);
    EXPECT_EQ(Equip()->txt_tips->text(), "Guaranteed Epic: 5 left");
    CloseReward();
    // A counter above the period: the pity text stays at one, and the next draw is guaranteed.
    user->storeEquipMainCount(12);
    Equip()->Refresh();
    EXPECT_EQ(Equip()->txt_tips->text(), "Guaranteed Epic: 1 left");
    Equip()->OnBuyOneClick();
    Frames(3);
    ASSERT_EQ(RewardedEquips().size(), 1u);
    EXPECT_GE(RewardedEquips()[0].quality, 4);
    EXPECT_EQ(user->storeEquipMainCount(), 0);
}

TEST_F(StoreScreenTest, ABoxWhosePoolDrawsNothingIsRefusedBeforeAnythingIsSpent) {
    Reload([](nlohmann::json& doc) {
        for (auto& row : doc["EquipStore"])
            if (row["id"] == 1) row["mustWeights"] = std::vector<int>(row["mustWeights"].size(), 0);
        for (auto& row : doc["FacilityStore"])
            if (row["id"] == 1) row["weights2"] = std::vector<int>(row["weights2"].size(), 0);
    });
    user->level(6);
    user->moneys()[6] = 5000;
    user->moneys()[9] = 1;
    OpenStore();
    engine::LogCapture log;
    for (auto click : {&UIStoreEquip::OnBuyOneClick, &UIStoreEquip::OnBuyTenClick, &UIStoreEquip::OnExchangeClick}) {
        (Equip()->*click)();
        Frames(2);
        EXPECT_EQ(TipText(), "This box cannot be opened right now.");
    }
    Facility()->OnBuyOneClick();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(6), 5000);
    EXPECT_EQ(user->GetMoneyNum(9), 1);
    EXPECT_EQ(user->storeEquipMainCount(), 0);
    EXPECT_FALSE(IsOpen(UICommonReward::Key));
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.text.find("configuration error: ") != std::string::npos;
    EXPECT_EQ(errors, 4);
}

TEST_F(StoreScreenTest, ATicketDrawListsTheCurrencyItWins) {
    user->level(6);
    user->moneys()[9] = 1;
    OpenStore();
    // The ticket block stands for the buy-one button while a ticket is held.
    EXPECT_TRUE(Shown(UIStore::Key, "scroll/Viewport/Content/equip/main/go_exchange"));
    EXPECT_FALSE(Shown(UIStore::Key, "scroll/Viewport/Content/equip/main/go_buyOne"));
    EXPECT_EQ(Equip()->txt_exchangeNum->text(), "<color=#00FF00>1</color>/1");
    // Past every equipment weight (1372 of 1612): the grade stones.
    engine::Random::Script({1400});
    Equip()->OnExchangeClick();
    Frames(3);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{13, 5}}));
    EXPECT_TRUE(RewardedEquips().empty());
    EXPECT_EQ(user->GetMoneyNum(13), 5);
    EXPECT_EQ(user->GetMoneyNum(9), 0);
    EXPECT_EQ(user->storeEquipMainCount(), 1);
    EXPECT_EQ(Equip()->txt_exchangeNum->text(), "<color=#FF0000>0</color>/1");
    EXPECT_TRUE(Shown(UIStore::Key, "scroll/Viewport/Content/equip/main/go_buyOne"));
}

TEST_F(StoreScreenTest, TheSecondBoxesTakeOneTicketOrTenAndAFewVideosADay) {
    user->level(6);
    user->moneys()[10] = 9;
    user->moneys()[8] = 10;
    OpenStore();
    EXPECT_EQ(Equip()->txt_secondNum->text(), "<color=#00FF00>9</color>/1");
    EXPECT_EQ(Facility()->txt_secondNum->text(), "<color=#00FF00>10</color>/10");
    Equip()->OnSecondExchangeClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(10), 8);
    EXPECT_EQ(RewardedEquips().size() + Rewarded().size(), 1u);
    CloseReward();
    Facility()->OnSecondExchangeClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(8), 0);
    int pieces = 0;
    for (const RewardData& r : Rewarded()) pieces += r.num;
    EXPECT_GE(pieces, 20);  // ten opens of two or three army pieces and up to one building piece
    CloseReward();
    // The second boxes never touch the pity counter, nor the task of opened boxes.
    EXPECT_EQ(user->storeEquipMainCount(), 0);
    EXPECT_EQ(TaskProgress(TaskType::OpenFacilityStore), 0);

    // Every video of the day watched: a grey button and the time to midnight instead.
    const QuickType::EquipStore* es2 = config->GetEquipStore(2);
    user->storeEquipVideoCount(es2->AdCount - 1);
    Equip()->Refresh();
    EXPECT_EQ(Equip()->txt_remainVideo->text(), "1");
    EXPECT_TRUE(Equip()->btn_video->IsInteractable());
    user->storeEquipVideoCount(es2->AdCount);
    Equip()->Refresh();
    Frames(2);
    EXPECT_FALSE(Equip()->btn_video->IsInteractable());
    EXPECT_FALSE(Shown(UIStore::Key, "scroll/Viewport/Content/equip/second/go_reaminVideo"));
    EXPECT_TRUE(Equip()->txt_remainNum->gameObject()->activeInHierarchy());
    const int64_t toMidnight = Shop::SecondsToNextDay(Shop::Clock(), now);
    EXPECT_EQ(Equip()->txt_remainNum->text(), Shop::HoursMinutesSeconds(toMidnight));
    Equip()->OnVideoClick();
    Frames(2);
    EXPECT_EQ(user->storeEquipVideoCount(), es2->AdCount);
    // Past midnight the daily refresh brings the videos back while the store is open.
    now += toMidnight + 1;
    Frames(3);
    EXPECT_EQ(user->storeEquipVideoCount(), 0);
    EXPECT_TRUE(Equip()->btn_video->IsInteractable());
    EXPECT_EQ(Equip()->txt_remainVideo->text(), std::to_string(es2->AdCount));
}

TEST_F(StoreScreenTest, FacilityBoxesGiveOnlyUnlockedFacilitiesAndTenOpensChargeOnce) {
    user->level(1);
    user->moneys()[6] = 600;
    OpenStore();
    // Below the stage that unlocks equipment the page has no equipment section.
    EXPECT_FALSE(Shown(UIStore::Key, "scroll/Viewport/Content/equip"));
    Facility()->OnBuyTenClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(6), 600 - config->GetFacilityStore(1)->TenPrice);
    EXPECT_EQ(TaskProgress(TaskType::OpenFacilityStore), 10);
    std::set<int> ids;
    for (const RewardData& r : Rewarded()) {
        EXPECT_TRUE(ids.insert(r.id).second) << "piece " << r.id << " listed twice";
        const QuickType::MoneyConfig* piece = config->GetMoneyConfig(r.id);
        ASSERT_NE(piece, nullptr);
        EXPECT_LE(config->GetProp(piece->PropId)->Level, 1) << "piece " << r.id;
    }
    EXPECT_FALSE(ids.empty());
}

TEST_F(StoreScreenTest, AGemPackShowsItsPriceAndFirstPurchaseBonusAndStartsThePurchase) {
    CorvaneBrume::SetLocalizedProductPrice("gem1", "$0.99");
    GameLanuch::fcabConfig.Open = true;
    user->AddFirstChargeId(2);
    OpenStore();
    auto* gem1 = Find(UIStore::Key, "scroll/Viewport/Content/gems/trans_gemParent/gem1")->GetComponent<GemItem>();
    auto* gem2 = Find(UIStore::Key, "scroll/Viewport/Content/gems/trans_gemParent/gem2")->GetComponent<GemItem>();
    EXPECT_EQ(gem1->txt_price->text(), "$0.99");
    EXPECT_EQ(gem1->txt_gem->text(), "80");
    EXPECT_TRUE(gem1->go_bonus->activeSelf());
    EXPECT_EQ(gem1->txt_desc->text(), "+80 first time");
    EXPECT_FALSE(gem2->go_bonus->activeSelf());
    // Purchases off: the tap does nothing; on: the waiting screen and the purchase.
    gem1->OnClick();
    Frames(2);
    EXPECT_FALSE(IsOpen("UIWaiting"));
    CorvaneBrume::SetIAPEnabled(true);
    gem1->OnClick();
    Frames(2);
    EXPECT_TRUE(IsOpen("UIWaiting"));
    bool asked = false;
    for (const auto& record : CorvaneBrume::RecordedAnalytics())
        asked |= record.kind == "purchase" && record.data.value("productId", "") == "gem1";
    EXPECT_TRUE(asked);
}

TEST_F(StoreScreenTest, TheOddsPopupListsEachKindOfBox) {
    user->level(6);
    // No argument: the supply box; pool 1 only, every piece at the count of one draw.
    auto* odds = Open<UIGachaInfo>(UIGachaInfo::Key);
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->type, 1);
    const auto supply = UIGachaInfo::Odds(1);
    EXPECT_EQ(supply.size(), config->GetFacilityStore(1)->Ids1.size());
    EXPECT_TRUE(odds->itemGoType->activeSelf());
    EXPECT_EQ(odds->txtItemRatio->text(), "Each piece: 100.0%");
    for (const auto& [quality, temp] : odds->qualityTypeDict) EXPECT_FALSE(temp.goType->activeSelf());
    // Six entries make two rows: 700 × 422.5; five, one row: 265.
    EXPECT_FLOAT_EQ(UIGachaInfo::BlockHeight(6), 422.5f);
    EXPECT_FLOAT_EQ(UIGachaInfo::BlockHeight(5), 265.0f);
    const float rows = static_cast<float>((supply.size() + 4) / 5);
    EXPECT_FLOAT_EQ(odds->itemGoType->GetComponent<engine::RectTransform>()->sizeDelta().y, rows * 157.5f + 107.5f);

    // The hero box: equipment by quality, the currencies apart, summing to 100%.
    ui->OpenUI(UIGachaInfo::Key, {3});
    Frames(3);
    float sum = 0;
    for (const auto& d : UIGachaInfo::Odds(3)) sum += d.ratio;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    for (EquipQuality q : {EquipQuality::White, EquipQuality::Green, EquipQuality::Blue})
        EXPECT_TRUE(odds->qualityTypeDict[q].goType->activeSelf()) << static_cast<int>(q);
    for (EquipQuality q : {EquipQuality::S, EquipQuality::Purple, EquipQuality::Orange, EquipQuality::Red})
        EXPECT_FALSE(odds->qualityTypeDict[q].goType->activeSelf()) << static_cast<int>(q);
    EXPECT_EQ(odds->txtItemRatio->text(), "Chance: 14.9%");
    // An S-marked template goes to the S block whatever its quality.
    odds->SetContent({{11015, 1, Structure::RanodmType::Equip, 1, 0.5f}, {11014, 1, Structure::RanodmType::Equip, 1, 0.5f}});
    Frames(2);
    EXPECT_TRUE(odds->qualityTypeDict[EquipQuality::S].goType->activeSelf());
    EXPECT_TRUE(odds->qualityTypeDict[EquipQuality::Purple].goType->activeSelf());
    EXPECT_FALSE(odds->qualityTypeDict[EquipQuality::Orange].goType->activeSelf());
    EXPECT_FALSE(odds->itemGoType->activeSelf());

    // An unknown kind shows nothing.
    ui->OpenUI(UIGachaInfo::Key, {5});
    Frames(3);
    EXPECT_FALSE(odds->itemGoType->activeSelf());
    EXPECT_EQ(odds->txtItemRatio->text(), "");
    for (const auto& [quality, temp] : odds->qualityTypeDict) EXPECT_FALSE(temp.goType->activeSelf());
}

TEST_F(StoreScreenTest, AFacilityAboveThePlayersLevelIsLeftOutOfTheOdds) {
    user->level(1);
    const auto early = UIGachaInfo::Odds(1);
    user->level(6);
    const auto late = UIGachaInfo::Odds(1);
    ASSERT_LT(early.size(), late.size());
    // The remaining pieces share the left-out ones' chance.
    float sum = 0;
    for (const auto& d : early) sum += d.ratio;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_GT(early.front().ratio, late.front().ratio);
    for (const auto& d : early) EXPECT_EQ(d.num, config->GetFacilityStore(1)->Nums1[0]);
}

}  // namespace
