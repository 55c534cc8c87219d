// The level pass, the event fund and the pass purchase popup on screen: rows claimable and
// claimed through their buttons, the fund tab's switch, the event's time, the popup's rewards.
#include <gtest/gtest.h>

#include "core/GameLanuch.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/UIFund.h"
#include "ui/shop/UIFundItem.h"
#include "ui/shop/UILevelPass.h"
#include "ui/shop/UILevelPassItem.h"
#include "ui/shop/UIPassBuy.h"

namespace {

class PassScreensTest : public ShopTest {
protected:
    template <class Item>
    Item* Row(engine::RecyclingListView* list, int index) {
        engine::GameObject* go = list ? list->GetShownItemByIndex(index) : nullptr;
        return go ? go->GetComponent<Item>() : nullptr;
    }
};

TEST_F(PassScreensTest, ALevelPassRowIsClaimedThroughItsButtonOnceItsStageIsCleared) {
    user->level(3);
    auto* pass = Open<UILevelPass>(UILevelPass::Key);
    ASSERT_NE(pass, nullptr);
    engine::RecyclingListView* list = pass->loopLists[0].Get();
    UILevelPassItem* first = Row<UILevelPassItem>(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->target, 2);
    EXPECT_EQ(first->track.txt_point->text(), "1");
    EXPECT_TRUE(first->slots[0].go_red->activeSelf());
    EXPECT_TRUE(first->slots[1].go_lock->activeSelf());
    EXPECT_TRUE(pass->rect_colorBgs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(pass->rect_lines[0]->gameObject()->activeSelf());
    const int gold = user->GetMoneyNum(2);
    first->slots[0].btn->onClick.Invoke();
    Frames(3);
    EXPECT_GT(user->GetMoneyNum(2), gold);
    EXPECT_TRUE(user->CheckPassReward(1, 1));
    // The claim raises the pass event: the row's marks follow.
    EXPECT_TRUE(first->slots[0].go_got->activeSelf());
    EXPECT_FALSE(first->slots[0].go_red->activeSelf());
    // The paid columns: the buy button until the pass is held, then the mark.
    EXPECT_TRUE(Shown(UILevelPass::Key, "Panel/part1/Tittle/p1/root/unPurchased"));
    CloseReward();
    pass->OnBuyPass(2);
    Frames(3);
    EXPECT_TRUE(IsOpen(UIPassBuy::Key));
    ui->CloseUI(UIPassBuy::Key);
    user->OpenPass(2);
    Frames(2);
    EXPECT_FALSE(Shown(UILevelPass::Key, "Panel/part1/Tittle/p1/root/unPurchased"));
    EXPECT_TRUE(Shown(UILevelPass::Key, "Panel/part1/Tittle/p1/root/Purchased"));
    EXPECT_TRUE(first->slots[1].go_red->activeSelf());
    pass->OnBuyPass(2);  // held: nothing opens
    Frames(2);
    EXPECT_FALSE(IsOpen(UIPassBuy::Key));
    // The third row's stage is being played: its rewards are masked.
    list->MovePanelToItemIndex(2);
    Frames(2);
    UILevelPassItem* third = Row<UILevelPassItem>(list, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->slots[0].go_mask->activeSelf());
    EXPECT_FALSE(third->slots[0].go_red->activeSelf());
}

TEST_F(PassScreensTest, TheThirdTabOpensWithTheRelicModuleAfterItsStage) {
    for (bool module : {false, true})
        for (int level : {8, 9}) {
            GameLanuch::rmConfig.Open = module;
            user->level(level);
            Open<UILevelPass>(UILevelPass::Key);
            EXPECT_EQ(Shown(UILevelPass::Key, "Panel/sw_part/tab3"), module && level > 8) << module << " " << level;
            ui->CloseUI(UILevelPass::Key);
            Frames(2);
        }
    // Switching tabs shows the group's panel alone.
    auto* pass = Open<UILevelPass>(UILevelPass::Key);
    pass->SelectTab(1);
    Frames(2);
    EXPECT_FALSE(Shown(UILevelPass::Key, "Panel/part1"));
    EXPECT_TRUE(Shown(UILevelPass::Key, "Panel/part2"));
    EXPECT_EQ(pass->cur_index, 1);
}

TEST_F(PassScreensTest, TheFundCountsShellsHeldAndShowsTheEventsTimeLeft) {
    user->moneys()[29] = 10;
    auto* fund = Open<UIFund>(UIFund::Key);
    ASSERT_NE(fund, nullptr);
    EXPECT_EQ(fund->txt_time->text(), "--:--");
    fund->loopList->MovePanelToItemIndex(1);
    Frames(2);
    UIFundItem* second = Row<UIFundItem>(fund->loopList.Get(), 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->target, 2);  // the row of 10 shells is claimable with 10 held
    EXPECT_TRUE(second->slots[0][0].go_red->activeSelf());
    EXPECT_TRUE(second->slots[0][0].root->activeSelf());
    EXPECT_FALSE(second->slots[0][1].root->activeSelf());  // one reward in this row
    EXPECT_TRUE(fund->go_buy->activeSelf());
    second->slots[0][0].btn->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(user->CheckPassReward(10, 2));
    CloseReward();
    // The event's window: the time to its end.
    user->DiceOpenStatus(1);
    user->DiceFinishTime(static_cast<int32_t>(now + 26 * 3600));
    Frames(2);
    EXPECT_EQ(fund->txt_time->text(), "1d 2h");
    user->OpenPass(11);
    Frames(2);
    EXPECT_FALSE(fund->go_buy->activeSelf());
    // Shells spent: reopened, the rows they no longer reach are locked again.
    user->moneys()[29] = 4;
    ui->CloseUI(UIFund::Key);
    Frames(2);
    fund = Open<UIFund>(UIFund::Key);
    EXPECT_EQ(Row<UIFundItem>(fund->loopList.Get(), 0)->target, 0);
}

TEST_F(PassScreensTest, ThePassPopupSumsEachRewardOverThePassAndSellsIt) {
    CorvaneBrume::SetLocalizedProductPrice("pass2", "$9.99");
    auto* popup = Open<UIPassBuy>(UIPassBuy::Key, {2});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_price->text(), "$9.99");
    const std::vector<RewardData> rewards = config->GetPassRewards(2);
    ASSERT_GE(rewards.size(), 2u);
    int gems = 0;
    for (const auto& p : config->GetLevelPass({2}))
        for (const auto& [id, point] : p.passPoints)
            if (point->Ids[0] == 6) gems += point->Nums[0];
    EXPECT_EQ(rewards[0], RewardData(6, gems));
    for (size_t i = 0; i < popup->items.size(); ++i)
        EXPECT_EQ(popup->items[i]->gameObject()->activeInHierarchy(), i < rewards.size()) << i;
    EXPECT_TRUE(popup->pass_eff[0]->activeSelf());
    EXPECT_FALSE(popup->pass_eff[1]->activeSelf());
    // A purchase that fails leaves the popup open; purchases off do nothing at all.
    popup->OnBuyClick();
    Frames(2);
    EXPECT_FALSE(IsOpen("UIWaiting"));
    CorvaneBrume::SetIAPEnabled(true);
    popup->OnBuyClick();
    Frames(2);
    EXPECT_TRUE(IsOpen("UIWaiting"));
    EXPECT_TRUE(IsOpen(UIPassBuy::Key));
    // The fund's paid pass shows no glow.
    ui->OpenUI(UIPassBuy::Key, {11});
    Frames(2);
    for (const auto& eff : popup->pass_eff) EXPECT_FALSE(eff->activeSelf());
}

}  // namespace
