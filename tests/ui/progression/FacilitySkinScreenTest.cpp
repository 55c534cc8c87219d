// The skin tab of the shield camp over the shipped skins: the price each cell shows, an unlock
// paid in gems, a store skin's price and purchase, stars bought up to the top, putting a skin in
// use, and the buttons under the grey ones that name what is missing.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/home/HomeFixture.h"
#include "tests/ui/progression/ToastText.h"
#include "ui/progression/UIFacilityDetail.h"

namespace {

// Shipped: 10101 the camp's default look (five stars), 10102 for 800 gems, 10103 a store product.
class FacilitySkinScreenTest : public HomeTest {
protected:
    // The base set-up runs first because the lines after it already use the user and the
    // configuration. The level row is dereferenced, so the configuration must hold level 1 of kind
    // 101. Balances are cleared after the unlock, so the amounts a test sets are all the user has.
    void SetUp() override {
        HomeTest::SetUp();
        user->level(5);
        for (TutorialType t : {TutorialType::Play, TutorialType::Talent, TutorialType::Facility})
            user->FinishTutorial(t);
        user->UnlockProp(*config->GetPropLevel(101, 1));
        user->moneys().clear();
        // Static state outlives a single test, so it is set on each set-up instead of being taken
        // as some earlier test left it.
        GameLanuch::diceActivityConfig.Open = true;
    }
    // Goes the player's way: open the detail for kind 101, let frames pass so the screen can be
    // looked up, then click the second tab. Returns null if the detail did not open, so callers
    // assert on the result before using it. The pointer is borrowed from the screen's handle.
    UIFacilityDetailSkin* OpenSkins() {
        ui->OpenUI("UIFacilityDetail", {config->GetProp(101)});
        Frames(3);
        auto* detail = dynamic_cast<UIFacilityDetail*>(ui->GetUI("UIFacilityDetail"));
        if (!detail) return nullptr;
        engine::UITest::Click(detail->gameObject()->FindChild("swTab/tab2"));
        Frames(3);
        return detail->goSkin.Get();
    }
    // Finds a cell by skin id, so tests do not depend on the order of the list. Empty handles are
    // skipped, and an id without a cell gives null.
    UIFacilityDetailSkinItem* Cell(UIFacilityDetailSkin* panel, int32_t id) {
        for (auto& cell : panel->skinItemList)
            if (cell && cell->SkinId() == id) return cell.Get();
        return nullptr;
    }
    // An empty handle counts as off, so a false result covers both a hidden object and an absent
    // one.
    static bool On(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The marker keeps a missing text apart from one that is present but blank.
    static std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // The toast's text, then closes it.
    std::string Toast() {
        // ToastText is a free function and cannot advance this fixture's frames itself, so it is
        // handed a callback that does.
        return ToastText(*ui, [this](int n) { Frames(n); });
    }
};

TEST_F(FacilitySkinScreenTest, EachCellShowsTheNextPriceAndABadgeOnlyWhereItCanBePaid) {
    // 900 covers the 800 of skin 10102, while 3 falls short of the 5 a first star costs, so one
    // run shows both a payable and an unpayable price.
    user->moneys()[6] = 900;
    user->moneys()[16] = 3;
    UIFacilityDetailSkin* panel = OpenSkins();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->skinItemList.size(), 3u);
    struct Case {
        int32_t skin;
        bool lock;
        std::string price;
        bool badge;
    };
    // Prices read as held/needed. The lock and the badge are independent: 10102 and 10103 are both
    // locked, yet only 10102 gets a badge.
    const Case cases[] = {
        {10101, false, "3/5", false},    // the default look: its first star, not affordable
        {10102, true, "900/800", true},  // for gems, affordable
        {10103, true, "3/5", false},     // a store look shows its first star, never a badge
    };
    for (const Case& c : cases) {
        UIFacilityDetailSkinItem* cell = Cell(panel, c.skin);
        ASSERT_NE(cell, nullptr) << c.skin;
        EXPECT_EQ(On(cell->goLock), c.lock) << c.skin;
        EXPECT_EQ(Text(cell->txtMoney), c.price) << c.skin;
        EXPECT_EQ(On(cell->goRedDot), c.badge) << c.skin;
    }
    EXPECT_TRUE(On(Cell(panel, 10101)->goUsing));
    EXPECT_TRUE(On(Cell(panel, 10101)->goSelect));
}

TEST_F(FacilitySkinScreenTest, AGemSkinIsUnlockedAndPutInUseAndTheDefaultCanBeWornAgain) {
    // 100 short of the price, so the unlock button is grey and the tips button under it takes the
    // tap.
    user->moneys()[6] = 700;
    UIFacilityDetailSkin* panel = OpenSkins();
    ASSERT_NE(panel, nullptr);
    engine::UITest::Click(Cell(panel, 10102)->gameObject());
    Frames(2);
    EXPECT_EQ(panel->selectSkin, 10102);
    EXPECT_TRUE(On(panel->goLock));
    EXPECT_EQ(Text(panel->txtUnlockMoney), "700/800");
    EXPECT_FALSE(panel->btnUnlock->IsInteractable());
    ASSERT_TRUE(panel->btnUnlockTips->gameObject()->activeSelf());
    engine::UITest::Click(panel->btnUnlockTips->gameObject());
    EXPECT_EQ(Toast(), "Not enough Gem.");
    EXPECT_FALSE(user->IsFacilitySkinUnlock(10102));

    // Writing to the map tells the screen nothing, so the event is sent and the panel redrawn
    // before the button is checked again.
    user->moneys()[6] = 900;
    events->EmitMoneyChanged();
    panel->RefreshShow(true);
    ASSERT_TRUE(panel->btnUnlock->IsInteractable());
    engine::UITest::Click(panel->btnUnlock->gameObject());
    EXPECT_EQ(Toast(), "Skin unlocked!");
    EXPECT_TRUE(user->IsFacilitySkinUnlock(10102));
    // Unlocking also puts the skin in use, without a second tap; the balance drops from 900 to
    // 100.
    EXPECT_EQ(user->GetFacilitySelectSkin(101), 10102);
    EXPECT_EQ(user->GetMoneyNum(6), 100);
    EXPECT_TRUE(On(panel->goUnlock));
    EXPECT_TRUE(On(panel->goUsing));
    EXPECT_TRUE(On(Cell(panel, 10102)->goUsing));
    EXPECT_FALSE(On(Cell(panel, 10101)->goUsing));

    // Selecting a cell only changes what the panel shows. The skin in use changes with the tap on
    // goCanUse, which is on here because 10102 is still the one worn.
    engine::UITest::Click(Cell(panel, 10101)->gameObject());
    Frames(2);
    ASSERT_TRUE(On(panel->goCanUse));
    engine::UITest::Click(panel->goCanUse.Get());
    Frames(2);
    EXPECT_EQ(user->GetFacilitySelectSkin(101), 10101);
    EXPECT_TRUE(On(panel->goUsing));
    EXPECT_TRUE(On(Cell(panel, 10101)->goUsing));
}

TEST_F(FacilitySkinScreenTest, StarsAreBoughtOneAtATimeUntilTheMaxButton) {
    // Enough for all five stars; the first costs 5 and leaves 995.
    user->moneys()[16] = 1000;
    UIFacilityDetailSkin* panel = OpenSkins();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->propertyItemList.size(), 5u);
    EXPECT_EQ(Text(panel->txtUpgradeMoney), "1000/5");
    engine::UITest::Click(panel->btnUpgrade->gameObject());
    Frames(2);
    EXPECT_EQ(user->GetFacilitySkinLevel(10101), 1);
    EXPECT_EQ(user->GetMoneyNum(16), 995);
    // The list counts from zero, so star 1 is at index 0 and index 1 must still be off.
    EXPECT_TRUE(panel->starList[0]->FindChild("on")->activeSelf());
    EXPECT_FALSE(panel->starList[1]->FindChild("on")->activeSelf());
    EXPECT_TRUE(panel->starList[0]->FindChild("highlight")->activeSelf());
    EXPECT_TRUE(panel->propertyItemList[0]->isUnlock);
    EXPECT_TRUE(panel->propertyItemList[0]->goEffect->activeSelf()) << "a star reached while shown flashes its row";
    // Four more purchases take the skin from star 1 to star 5, calling the handler directly
    // instead of clicking.
    for (int i = 0; i < 4; ++i) {
        panel->OnClickUpgrade();
        Frames(1);
    }
    EXPECT_EQ(user->GetFacilitySkinLevel(10101), 5);
    EXPECT_TRUE(panel->btnMax->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnUpgrade->gameObject()->activeSelf());
    // The max button replaces the upgrade button and still takes a tap, answering with a message
    // instead of a purchase.
    engine::UITest::Click(panel->btnMax->gameObject());
    EXPECT_EQ(Toast(), "This skin has all its stars.");
    EXPECT_TRUE(On(Cell(panel, 10101)->goMaxLevel));
    // Selecting another skin hides the highlights and lists its own levels.
    engine::UITest::Click(Cell(panel, 10103)->gameObject());
    Frames(2);
    EXPECT_FALSE(panel->starList[4]->FindChild("highlight")->activeSelf());
}

TEST_F(FacilitySkinScreenTest, AStoreSkinShowsItsPriceAndStartsThePurchase) {
    // The price is set before the screen opens, so it is there when the panel first draws the
    // store skin.
    CorvaneBrume::SetLocalizedProductPrice("propskin10103", "$4.99");
    UIFacilityDetailSkin* panel = OpenSkins();
    ASSERT_NE(panel, nullptr);
    engine::UITest::Click(Cell(panel, 10103)->gameObject());
    Frames(2);
    EXPECT_TRUE(On(panel->goUnlockBuy));
    EXPECT_FALSE(On(panel->goUnlockMoney));
    EXPECT_EQ(Text(panel->txtPurchase), "$4.99");
    // No balance was given in this test, so the button's state does not hang on held money for a
    // store skin.
    EXPECT_TRUE(panel->btnUnlock->IsInteractable());
    // Purchasing is switched on before the tap that starts it.
    CorvaneBrume::SetIAPEnabled(true);
    engine::UITest::Click(panel->btnUnlock->gameObject());
    Frames(3);
    EXPECT_TRUE(IsOpen("UIWaiting"));
    bool asked = false;
    // Other calls may be recorded too, so the whole list is searched. An entry without a productId
    // reads as an empty string and does not match.
    for (const auto& call : CorvaneBrume::RecordedAnalytics())
        if (call.kind == "purchase" && call.data.value("productId", "") == "propskin10103") asked = true;
    EXPECT_TRUE(asked);
    EXPECT_FALSE(user->IsFacilitySkinUnlock(10103)) << "the delivery unlocks it, not the screen";
}

}  // namespace
