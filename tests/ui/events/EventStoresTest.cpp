// The dice event's gift list and exchange store over the shipped rows: the order with sold-out
// offers last, each way of paying for a gift and its refusals, a daily gift back after the daily
// refresh, and the exchange store's sale at the exact price, its limit and currency tips.
#include <gtest/gtest.h>

#include <map>

#include "core/UtilsText.h"
#include "platform/CorvaneBrume.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/events/UIActivityGift.h"
#include "ui/events/UIExchangeStore.h"
#include "ui/home/HomeUtils.h"

namespace {

class EventStoresTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        user->SetDiceGame(1, static_cast<int32_t>(now + 86400));
        for (int id : {6, 28, 29, 30}) user->moneys()[id] = 0;
    }
    std::vector<int> GiftOrder(UIActivityGift* s) {
        std::vector<int> ids;
        for (const auto* row : s->activityGifts) ids.push_back(row->Id);
        return ids;
    }
    // A row of the screen's template showing one row of the sheet (the test scene lays out no
    // list, so only its first row would be shown).
    template <class Item, class Row>
    Item* MakeRow(const std::string& screen, const Row* row) {
        engine::GameObject* go = Item::Build(ui->GetUI(screen)->gameObject());
        auto* item = go->template GetComponent<Item>();
        if (row) item->Show(*row);
        return item;
    }
    UIActivityGiftItem* GiftRow(int id) {
        if (!rows_.count(id)) rows_[id] = MakeRow<UIActivityGiftItem>(UIActivityGift::Key, config->GetActivityGift(id));
        rows_[id]->Show(*config->GetActivityGift(id));
        return rows_[id];
    }
    UIExchangeStoreItem* Offer(int id) {
        for (int type : {1, 2})
            for (const auto* row : config->GetExchangeStoreList(type))
                if (row->Id == id) return MakeRow<UIExchangeStoreItem>(UIExchangeStore::Key, row);
        return nullptr;
    }
    std::map<int, UIActivityGiftItem*> rows_;
};

TEST_F(EventStoresTest, GiftsOfEachChannelPayOnceTakenAndSoldOutOnesMoveLast) {
    auto* gifts = Open<UIActivityGift>(UIActivityGift::Key, {1});
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(GiftOrder(gifts), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(TextAt(UIActivityGift::Key, "Panel/time/txt_time"), "--:--");
    // Free: taken at once; its daily limit sells it out and it moves last.
    GiftRow(1)->OnClick();
    Frames(3);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{28, 5}, {29, 10}}));
    CloseReward();
    EXPECT_EQ(GiftOrder(gifts), (std::vector<int>{2, 3, 4, 1}));
    ASSERT_NE(GiftRow(1), nullptr);
    EXPECT_TRUE(GiftRow(1)->gray->activeSelf());
    GiftRow(1)->OnClick();  // sold out: nothing
    EXPECT_EQ(user->GetActivityGiftBuyCount(1), 1);
    // A video not watched grants nothing; a watched one does.
    CorvaneBrume::SetRewardedVideoFails(true);
    GiftRow(2)->OnClick();
    Frames(5);
    EXPECT_EQ(user->GetActivityGiftBuyCount(2), 0);
    CorvaneBrume::SetRewardedVideoFails(false);
    GiftRow(2)->OnClick();
    for (int i = 0; i < 200 && user->GetActivityGiftBuyCount(2) == 0; ++i) Frames(1);
    EXPECT_EQ(user->GetActivityGiftBuyCount(2), 1);
    CloseReward();
    // Gems: one short does nothing, exactly the price leaves none.
    user->moneys()[6] = 99;
    GiftRow(3)->OnClick();
    EXPECT_EQ(user->GetActivityGiftBuyCount(3), 0);
    EXPECT_EQ(user->GetMoneyNum(6), 99);
    user->moneys()[6] = 100;
    GiftRow(3)->OnClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(6), 0);
    EXPECT_EQ(user->GetActivityGiftBuyCount(3), 1);
    CloseReward();
    // The next day the daily gift is back.
    user->ResetEverydayActivityGiftData();
    Frames(2);
    gifts->OnActivityGiftDataChanged();
    EXPECT_EQ(GiftOrder(gifts), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EventStoresTest, TheExchangeStoreSellsAtTheExactPriceUntilItsLimitAndListsSoldOutOffersLast) {
    // Offer 5: 120 pearls, limit 2, one bought already; offer 1 sold out.
    user->ExchangeStoreBuyData()[5] = 1;
    user->ExchangeStoreBuyData()[1] = 10;
    user->moneys()[30] = 120;
    auto* store = Open<UIExchangeStore>(UIExchangeStore::Key);
    ASSERT_NE(store, nullptr);
    std::vector<int> tab1;
    for (const auto* row : store->offers[0]) tab1.push_back(row->Id);
    EXPECT_EQ(tab1, (std::vector<int>{2, 3, 4, 5, 1}));
    EXPECT_TRUE(Shown(UIExchangeStore::Key, "Panel/part1"));
    EXPECT_FALSE(Shown(UIExchangeStore::Key, "Panel/part2"));
    UIExchangeStoreItem* offer5 = Offer(5);
    ASSERT_NE(offer5, nullptr);
    Frames(1);
    offer5->OnClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(30), 0);
    EXPECT_EQ(user->GetExchangeStoreItemBuyCount(5), 2);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{7, 1}}));
    EXPECT_EQ(offer5->txt_desc->text(), Utils::FormatLanguage("UIExchangeStoreItemScript2", 2, 2));
    CloseReward();
    // No pearls: the currency tip first, even though the limit is reached too.
    offer5->OnClick();
    Frames(2);
    EXPECT_EQ(TipText(), Utils::FormatLanguage("UITipScript5", Home::Config()->GetMoneyName(30)));
    ui->CloseUI("UITip");
    Frames(2);
    user->moneys()[30] = 500;
    offer5->OnClick();
    Frames(2);
    EXPECT_EQ(TipText(), Utils::GetLanguage("UIExchangeStoreItemScript1"));
    EXPECT_EQ(user->GetMoneyNum(30), 500);
    // The equipment tab sells a piece.
    store->sw_part->OnSelect(1);
    EXPECT_TRUE(Shown(UIExchangeStore::Key, "Panel/part2"));
    const std::size_t pieces = user->GetEquipDatas().size();
    Offer(6)->OnClick();
    Frames(3);
    EXPECT_EQ(user->GetEquipDatas().size(), pieces + 1);
    EXPECT_EQ(RewardedEquips().size(), 1u);
    EXPECT_EQ(user->GetMoneyNum(30), 350);
}

}  // namespace
