// The pack shop and the no-ads page: the stage packs reached, free and paid period offers, the
// renewal countdowns, the starter pack, and the offers the A/B items show.
#include <gtest/gtest.h>

#include "core/GameLanuch.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/UINoAds.h"
#include "ui/shop/UIPack.h"
#include "ui/shop/UIPartPackItem.h"

namespace {

// Each test puts the player, the clock or the A/B items into a known state, then either asks
// UIPack for its stage packs directly or opens a page and reads its widgets. Later changes go
// through `user` or a page's own handlers, and a few frames are run before the widgets are read
// again. Values a page reads while opening, such as store prices and A/B items, are set before
// Open, and a page is closed and reopened to take new ones.
class PackScreenTest : public ShopTest {
protected:
    // Stage packs following stages 2, 5, 6 and 5 again, in that sheet order.
    void FourPacks() {
        // Reload destroys the current ConfigManager, so pointers taken from `config` earlier
        // dangle; call this before opening a page or keeping a row.
        Reload([](nlohmann::json& doc) {
            auto& packs = doc["chapterPack"];
            // Stage 5 appears twice and not side by side, so both packs of one stage and the tie
            // between them are covered.
            const int stages[] = {2, 5, 6, 5};
            for (size_t i = 0; i < 4; ++i) packs[i]["chapterId"] = stages[i];
            // The remaining shipped packs are dropped, or they could join the lists the tests
            // compare exactly.
            packs.erase(packs.begin() + 4, packs.end());
        });
    }
    std::vector<int> Ids(const std::vector<const QuickType::ChapterPack*>& packs) {
        std::vector<int> out;
        for (const auto* p : packs) out.push_back(p->Id);
        return out;
    }
    // Null when the screen, the row or its component is not found, so callers assert the result
    // before using it.
    UIPackItem* Offer(const std::string& container, int n) {
        engine::GameObject* go = Find(UIPack::Key, "offers/Viewport/Content/" + container + "/item" + std::to_string(n));
        return go ? go->GetComponent<UIPackItem>() : nullptr;
    }
};

TEST_F(PackScreenTest, TheStagePacksReachedAreListedOrTheLastOneBoughtOrNone) {
    FourPacks();
    // Stage 6: the packs of stages 2 and 5 (both of them) are reached, that of 6 not yet.
    EXPECT_EQ(Ids(UIPack::ChapterList(6)), (std::vector<int>{1, 2, 4}));
    user->BuyChapterPack(2);
    EXPECT_EQ(Ids(UIPack::ChapterList(6)), (std::vector<int>{1, 4}));
    // All bought: only the last pack of the highest stage reached, shown as bought.
    user->BuyChapterPack(1);
    user->BuyChapterPack(4);
    // Stage 5 is the highest below 6 and belongs to packs 2 and 4; the later one in sheet order
    // stands for it.
    EXPECT_EQ(Ids(UIPack::ChapterList(6)), (std::vector<int>{4}));
    // At stage 7 pack 3 (stage 6) is reached and unbought, so the fallback to a bought pack is not
    // used.
    EXPECT_EQ(Ids(UIPack::ChapterList(7)), (std::vector<int>{3}));
    // A pack needs a stage above its own: 2 is not above 2, so even the bought pack 1 is left out.
    EXPECT_TRUE(UIPack::ChapterList(2).empty());
}

TEST_F(PackScreenTest, NoPackReachedShowsTheStageThatOpensOneInsteadOfAnEmptyGrid) {
    user->level(2);
    auto* pack = Open<UIPack>(UIPack::Key);
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->partView->gameObject()->activeSelf());
    EXPECT_TRUE(pack->txt_noChapter->gameObject()->activeInHierarchy());
    EXPECT_EQ(pack->txt_noChapter->text(), "Clear stage 2 to open the first stage pack.");
    // A pack reached once the stage is cleared, bought through the purchase road.
    user->level(5);
    // The new stage is followed by an explicit refresh here, whereas the purchase below updates
    // the open list by itself.
    pack->OnChapterDataChange();
    Frames(3);
    EXPECT_TRUE(pack->partView->gameObject()->activeSelf());
    EXPECT_FALSE(pack->txt_noChapter->gameObject()->activeInHierarchy());
    EXPECT_EQ(pack->chapters, (std::vector<int32_t>{1, 2}));
    auto* cell = pack->partView->GetShownItemByIndex(1)->GetComponent<UIPartPackItem>();
    EXPECT_EQ(cell->txt_name->text(), "Stage 4 Pack");
    EXPECT_EQ(cell->txt_rate->text(), "400% value");
    user->BuyChapterPack(2);
    Frames(2);
    EXPECT_EQ(pack->chapters, (std::vector<int32_t>{1}));
}

TEST_F(PackScreenTest, AFreeOfferIsGrantedAtOnceAndAPaidOneGoesThroughThePurchase) {
    user->level(6);
    CorvaneBrume::SetLocalizedProductPrice("week2", "$4.99");
    Open<UIPack>(UIPack::Key);
    UIPackItem* daily = Offer("rect_dailyPack", 1);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->txt_price->text(), "Free");
    EXPECT_TRUE(daily->go_red->activeSelf());
    const int gold = user->GetMoneyNum(2);
    // Purchases are still off at this point, so the grant shows that a free offer does not depend
    // on the store.
    daily->OnClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(2), gold + daily->data.nums[0]);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{2, daily->data.nums[0]}}));
    // True means the offer can still be taken, so false is the bought state.
    EXPECT_FALSE(user->CheckEverydayStore(1));
    bool placed = false;
    for (const auto& record : CorvaneBrume::RecordedAnalytics())
        placed |= record.kind == "item_transaction" && record.data.dump().find("everyday_store") != std::string::npos;
    EXPECT_TRUE(placed);
    // The row turns bought through the store's event.
    EXPECT_EQ(daily->txt_price->text(), "");
    EXPECT_TRUE(daily->go_like->activeSelf());
    EXPECT_FALSE(daily->go_red->activeSelf());
    CloseReward();
    daily->OnClick();
    Frames(2);
    EXPECT_EQ(TipText(), "Already bought. It renews soon.");

    UIPackItem* weekly = Offer("rectWeekPack", 2);
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->txt_price->text(), "$4.99");
    CorvaneBrume::SetIAPEnabled(true);
    weekly->OnClick();
    Frames(2);
    EXPECT_TRUE(IsOpen("UIWaiting"));
    EXPECT_TRUE(user->CheckEveryWeekStore(2));  // marked only by the delivery
}

TEST_F(PackScreenTest, TheRenewalCountdownsAndTheTopBarFollowTheLocalClockAndStage) {
    // With no offset, local midnight is UTC midnight, which the countdowns below count to.
    user->Clock().timeZone = "UTC0";
    // Sunday 27 December 2026 23:00 UTC: the week renews in an hour, the month in 4 days 1 hour.
    now = 1'798'412'400;
    user->level(4);
    auto* pack = Open<UIPack>(UIPack::Key);
    EXPECT_EQ(pack->txtRefreshWeek->text(), "1h 0m");
    EXPECT_EQ(pack->txtRefreshMonth->text(), "4d 1h");
    EXPECT_EQ(pack->goTop->Items().size(), 2u);  // no sweep tickets up to the sweep's stage
    ui->CloseUI(UIPack::Key);
    Frames(2);
    user->level(5);
    GameLanuch::samcConfig.SweepAndMonthCard = true;
    pack = Open<UIPack>(UIPack::Key);
    // At stage 5 the third entry follows the A/B switch alone: three with it on, two with it off.
    EXPECT_EQ(pack->goTop->Items().size(), 3u);
    GameLanuch::samcConfig.SweepAndMonthCard = false;
    ui->CloseUI(UIPack::Key);
    Frames(2);
    pack = Open<UIPack>(UIPack::Key);
    EXPECT_EQ(pack->goTop->Items().size(), 2u);
}

TEST_F(PackScreenTest, TheStarterPackSellsOnceWithItsSkins) {
    user->level(6);
    CorvaneBrume::SetLocalizedProductPrice("vip4", "$1.99");
    auto* pack = Open<UIPack>(UIPack::Key);
    EXPECT_TRUE(pack->go_buy->activeSelf());
    EXPECT_EQ(pack->txt_price->text(), "$1.99");
    const QuickType::VipCard* card = config->GetVipCard(static_cast<int>(PrivilegeCardType::StarterPack));
    // Cells past the card's last skin must be hidden: with two skins, cells 0 and 1 would show and
    // the rest would not.
    for (size_t i = 0; i < pack->starter_skins.size(); ++i)
        EXPECT_EQ(pack->starter_skins[i]->gameObject()->activeSelf(), i < card->Skins.size());
    // A skin's cell tells where it comes from.
    pack->starter_skins[0]->btn->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(IsOpen("UICommonInfo"));
    ui->CloseUI("UICommonInfo");
    user->OpenCard(PrivilegeCardType::StarterPack);
    Frames(2);
    EXPECT_FALSE(pack->go_buy->activeSelf());
    EXPECT_TRUE(pack->go_like->activeSelf());
    // The buy button is hidden by now, so the handler is called directly to check that it refuses
    // a second purchase itself.
    pack->OnBuy();
    Frames(2);
    EXPECT_EQ(TipText(), "You already own the Starter Pack.");
}

TEST_F(PackScreenTest, TheNoAdsPageShowsTheOffersTheABItemsPick) {
    struct Case {
        int avoidCard;
        bool monthCards;
        std::vector<PrivilegeCardType> shown;
    };
    using P = PrivilegeCardType;
    // The card id picks at most one no-ads offer and the switch adds the month and lifetime cards;
    // id 3 with the switch off leaves no offer at all.
    const Case cases[] = {
        {5, true, {P::AvoidAd1, P::Month, P::LifeTime}},
        {2, true, {P::AvoidAd, P::Month, P::LifeTime}},
        {6, false, {P::AvoidAd2499}},
        {3, false, {}},
    };
    for (const Case& c : cases) {
        GameLanuch::acardConfig.Id = c.avoidCard;
        GameLanuch::samcConfig.SweepAndMonthCard = c.monthCards;
        auto* page = Open<UINoAds>(UINoAds::Key);
        ASSERT_NE(page, nullptr);
        // Only active items are collected, in page order, so the comparison checks the order of
        // the offers too.
        std::vector<P> shown;
        for (const auto& item : page->items)
            if (item->gameObject()->activeSelf()) shown.push_back(item->type);
        EXPECT_EQ(shown, c.shown) << "no-ads card " << c.avoidCard;
        // Unlike the pack shop's bar, this one keeps three entries whether the switch is on or
        // off.
        EXPECT_EQ(page->goTop->Items().size(), 3u);
        ui->CloseUI(UINoAds::Key);
        Frames(2);
    }
}

}  // namespace
