// The 3D gift over the shipped gifts (levels 3, 6, 9): listed above their level, bought through
// the store, claimed one part a day with its lights and buttons, a claim refused when no part
// is unlocked, and the tab of a finished gift moving last.
#include <gtest/gtest.h>

#include "platform/CorvaneBrume.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/events/UIGift3D.h"

namespace {

class Gift3DScreenTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        user->level(7);  // gifts 1 and 2 listed, 3 not yet
        for (int id : {2, 6, 13}) user->moneys()[id] = 0;
    }
    std::string Buttons() {
        std::string out;
        for (const char* b : {"go_buy", "go_get", "go_tomorrow", "go_done"})
            if (Shown(UIGift3D::Key, std::string("Panel/bottom/") + b))
                out += (out.empty() ? "" : " ") + std::string(b);
        return out;
    }
    std::string Lights(int look) {
        std::string out;
        for (int p = 1; p <= 3; ++p)
            out += Shown(UIGift3D::Key, "Panel/show/template" + std::to_string(look) + "/light" + std::to_string(p))
                       ? "1"
                       : "0";
        return out;
    }
    std::vector<std::string> Tabs(UIGift3D* s) {
        std::vector<std::string> out;
        for (engine::GameObject* c : s->trans_swParent->children())
            if (c->IsAlive()) out.push_back(c->name());
        return out;
    }
};

TEST_F(Gift3DScreenTest, BoughtThenClaimedOnePartADayUntilDoneAndTheFinishedTabMovesLast) {
    auto* screen = Open<UIGift3D>(UIGift3D::Key);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Tabs(screen), (std::vector<std::string>{"tab1", "tab2"}));
    EXPECT_EQ(screen->gift->Id, 1);
    EXPECT_EQ(Buttons(), "go_buy");
    EXPECT_EQ(TextAt(UIGift3D::Key, "Panel/bottom/go_buy/Label"), CorvaneBrume::GetLocalizedProductPrice("gift3d1"));
    // A claim before the purchase takes nothing.
    screen->OnGetBtnClick();
    EXPECT_EQ(user->GetGiftReward(1), 0);
    CorvaneBrume::SetIAPEnabled(true);
    screen->OnBuyBtnClick();
    Frames(2);
    EXPECT_TRUE(IsOpen("UIWaiting"));
    // The delivery's step (its own tests follow the store's answer): the gift is bought.
    ui->CloseUI("UIWaiting");
    user->BuyGift(1);
    Frames(3);
    EXPECT_EQ(Buttons(), "go_get");
    EXPECT_EQ(Lights(1), "100");
    // Part 1: its money and piece, then tomorrow's wait with no light on.
    const std::size_t pieces = user->GetEquipDatas().size();
    screen->OnGetBtnClick();
    Frames(3);
    EXPECT_EQ(user->GetGiftReward(1), 1);
    EXPECT_EQ(user->GetEquipDatas().size(), pieces + 1);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{6, config->GetGift3D(1)->MoneyNums1[0]}}));
    CloseReward();
    EXPECT_EQ(Buttons(), "go_tomorrow");
    EXPECT_EQ(Lights(1), "000");
    screen->OnGetBtnClick();  // nothing unlocked: refused
    EXPECT_EQ(user->GetGiftReward(1), 1);
    screen->OnTomorrowBtnClick();
    Frames(2);
    EXPECT_EQ(TipText(), Utils::GetLanguage("UITipScript13"));
    // Three days away: parts 2 and 3 on two taps, then done, and the tab moves last.
    user->gift3DStatus()[1] = 4;
    screen->RefreshAll();
    Frames(2);
    EXPECT_EQ(Lights(1), "011");
    screen->OnGetBtnClick();
    CloseReward();
    EXPECT_EQ(Buttons(), "go_get");
    screen->OnGetBtnClick();
    CloseReward();
    EXPECT_EQ(user->GetGiftReward(1), 3);
    EXPECT_EQ(Tabs(screen), (std::vector<std::string>{"tab2", "tab1"}));
    // The selection moves to the first listed gift.
    EXPECT_EQ(screen->gift->Id, 2);
    EXPECT_EQ(Buttons(), "go_buy");
    screen->sw_menu->OnSelect(1);
    EXPECT_EQ(Buttons(), "go_done");
}

TEST_F(Gift3DScreenTest, WithNoGiftAtThePlayersLevelTheScreenClosesAndLetsTheHubGoOn) {
    user->level(3);  // gift 1 needs a level above 3
    int continued = 0;
    events->ContinuePop += EventHandler<>::Lambda(this, "continue", [&] { ++continued; });
    ui->OpenUI(UIGift3D::Key, {});
    Frames(3);
    EXPECT_FALSE(IsOpen(UIGift3D::Key));
    EXPECT_EQ(continued, 1);
    events->ContinuePop -= EventHandler<>::Lambda(this, "continue", [&] {});
}

}  // namespace
