/*
 * Exercises the small shared dialogs and widgets: message box, info cards, the currency offer with
 * its purchase, reward cells and the bottom bar button. Most tests open a dialog by key, call its
 * click handlers directly and step a few frames before checking which screens remain and which
 * events came. Reopening a dialog that is already open refreshes the same object, and several
 * tests rely on this by keeping their first pointer. Purchase tests use a second fixture that sets
 * up the store and its listener around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ObjectCopy.h"
#include "engine/ui/Selectable.h"
#include "platform/CorvaneBrume.h"
#include "sdk/StoreCatalogue.h"
#include "tests/ui/common/DialogFixture.h"
#include "ui/common/BottomBtn.h"
#include "ui/common/PlaceholderScreen.h"
#include "ui/common/UICommonInfo.h"
#include "ui/common/UICommonItemAcquisition.h"
#include "ui/common/UIMessageBox.h"
#include "ui/common/UIMoneyInfo.h"
#include "ui/common/UIRewardItem.h"

namespace {

class DialogsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Counts the requests to go on with the queued popups, which lets a test tell the two
        // answers of the message box apart.
        events->ContinuePop += EventHandler<>::Lambda(this, "pop", [this] { ++pops; });
    }
    UIMessageBox* Box(ParamArray param) { return Open<UIMessageBox>(UIMessageBox::Key, std::move(param)); }
    int pops = 0;
};

TEST_F(DialogsTest, MessageBoxTellsItsHandlerAndOnlyNoGoesOnWithThePopups) {
    std::vector<bool> answers;
    // Captures answers by reference, so the vector has to outlive both boxes that receive this
    // handler.
    UIMessageBox::Handler handler = [&](bool yes) { answers.push_back(yes); };
    UIMessageBox* box = Box({std::string("sign7"), std::string("sign10"), handler});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txt_tittle->text(), "sign7");
    box->OnClickYes();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UIMessageBox::Key), nullptr);
    // Yes calls the handler and closes the box but leaves the popups waiting; the No below raises
    // the single event.
    EXPECT_EQ(pops, 0);
    Box({std::string("t"), std::string("c"), handler})->OnClickNo();
    Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(pops, 1);
}

TEST_F(DialogsTest, MessageBoxWithoutAHandlerStillCloses) {
    // Neither call supplies a handler: the first passes a number where the content belongs, the
    // second passes nothing. Both boxes must still close, and the one No still raises ContinuePop.
    Box({std::string("t"), 5})->OnClickYes();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UIMessageBox::Key), nullptr);
    Box({})->OnClickNo();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UIMessageBox::Key), nullptr);
    EXPECT_EQ(pops, 1);
}

TEST_F(DialogsTest, InfoCardShowsItsArgumentsAndGrowsWithTheDescription) {
    auto* info = Open<UICommonInfo>(UICommonInfo::Key, {std::string("Skin"), std::string("Assets/Texture/Skin/1.png"),
                                                         std::string("short")});
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txt_name->text(), "Skin");
    EXPECT_EQ(SpriteOf(info->img_icon->gameObject()), "Assets/Texture/Skin/1.png");
    // The height is taken after Open's frames, so the layout has already been fitted to the short
    // text.
    const float shortHeight = info->rect_root[0]->size().y;
    // A non-text icon leaves the image alone.
    std::string longer;
    // Sixty repeats of 21 characters make 1260, enough to wrap over many more lines than "short".
    for (int i = 0; i < 60; ++i) longer += "a longer description ";
    ui->OpenUI(UICommonInfo::Key, {std::string("Skin"), 7, longer});
    Frames(1);
    EXPECT_GT(info->rect_root[0]->size().y, shortHeight);
    EXPECT_EQ(SpriteOf(info->img_icon->gameObject()), "Assets/Texture/Skin/1.png");
}

TEST_F(DialogsTest, MoneyInfoShowsTheAmountAreaOnlyForAnAmountAboveZero) {
    // Only currency 13 is held, so a case that shows "7" must have fallen back to the player's own
    // amount.
    user->moneys()[13] = 7;
    struct Case {
        ParamArray param;
        bool shown;
        const char* amount;
    };
    // A missing or zero amount falls back to what the player holds: {13, 0} shows 7, while {6, 0}
    // finds none and hides the area. An amount above zero is shown as given, 1500 as "1.50K". A
    // negative one hides the area although 7 are held. The case {13} stands last because the
    // checks after the loop read the dialog it leaves open.
    const std::vector<Case> cases{
        {{14}, false, "0"},         {{6, 0}, false, "0"},         {{13, 0}, true, "7"},
        {{14, 1500}, true, "1.50K"}, {{13, -7}, false, "0"},       {{13}, true, "7"}};
    for (const Case& c : cases) {
        auto* info = Open<UIMoneyInfo>(UIMoneyInfo::Key, c.param);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->go_num->activeSelf(), c.shown) << c.amount;
        EXPECT_EQ(info->txt_num->text(), c.amount);
    }
    auto* info = dynamic_cast<UIMoneyInfo*>(ui->GetUI(UIMoneyInfo::Key));
    EXPECT_EQ(info->txt_name->text(), "Money13");
    EXPECT_EQ(info->txt_desc->text(), "MoneyDesc13");
    EXPECT_EQ(SpriteOf(info->img_icon->gameObject()), "Assets/Texture/Icon/Money/13.png");
}

// Records the purchases that reach the store.
struct PurchaseLog : IPurchaseListener {
    std::vector<std::string> products;
    bool OnPurchaseComplete(const ProductReceivedInfo& info) override {
        products.push_back(info.ProductId);
        return true;
    }
    void OnPurchaseFailure(int, const ProductReceivedInfo&, const std::string&) override {}
    void OnPurchaseDeferred(const ProductReceivedInfo&) override {}
};

class AcquisitionTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The platform's state is static and outlives a single test, so it is cleared before the
        // switches are set.
        CorvaneBrume::Reset();
        CorvaneBrume::SetIAPEnabled(true);
        CorvaneBrume::SetDebugPurchases(true);
        // The store sells the configuration's packs, as the game registers them at start.
        StoreCatalogue::Register(*config);
        // The platform is handed the address of a fixture member; TearDown resets the platform
        // before that member is destroyed.
        CorvaneBrume::RegisterIAPListener(&purchases);
        CorvaneBrume::SetLocalizedProductPrice("packB", "$0.99");
        // Buying opens this screen by name, so it needs a template. The tests take its presence as
        // the sign that a purchase was started.
        engine::AssetCatalogue::Main().RegisterTemplate(
            "UIWaiting", [](engine::GameObject* parent) { return PlaceholderScreen::Build(parent, "UIWaiting", 2, false); });
    }
    void TearDown() override {
        CorvaneBrume::Reset();
        DialogTest::TearDown();
    }
    UICommonItemAcquisition* Acquire(int id) { return Open<UICommonItemAcquisition>(UICommonItemAcquisition::Key, {id}); }
    // openItems can hold more cells than the pack needs, so only the active ones count as its
    // contents.
    static std::vector<std::string> Contents(UICommonItemAcquisition* dialog) {
        std::vector<std::string> shown;
        for (auto& cell : dialog->openItems)
            if (cell->gameObject()->activeSelf()) shown.push_back(cell->txt_num->text());
        return shown;
    }
    PurchaseLog purchases;
};

TEST_F(AcquisitionTest, OffersTheFirstUnboughtPackThenTheLastRepeatableOne) {
    user->moneys()[13] = 4;
    UICommonItemAcquisition* dialog = Acquire(13);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txt_name->text(), "Money13");
    // The item carries the held amount of 4 in its data, but its number label stays hidden.
    EXPECT_EQ(dialog->item->data, ItemData(13, 4));
    EXPECT_FALSE(dialog->item->txt_num->gameObject()->activeSelf());
    ASSERT_NE(dialog->moneyPack, nullptr);
    EXPECT_EQ(dialog->moneyPack->Id, 2);  // the smaller Sort of the two one-off packs
    EXPECT_TRUE(dialog->go_pack->activeSelf());
    EXPECT_EQ(dialog->txt_packName->text(), "PackB");
    EXPECT_EQ(dialog->txt_packMoney->text(), "$0.99");
    EXPECT_EQ(Contents(dialog), (std::vector<std::string>{"x3"}));

    // With pack 2 bought, the other one-off pack is next: 5 of currency 13 and 100 of currency 2.
    // The dialog already shows it when OpenUI returns, so no frame is stepped.
    user->MoneyPackIds() = {2};
    ui->OpenUI(UICommonItemAcquisition::Key, {13});
    EXPECT_EQ(dialog->moneyPack->Id, 1);
    EXPECT_EQ(Contents(dialog), (std::vector<std::string>{"x5", "x100"}));

    // Once both one-off packs are bought, the repeatable ones are left. Pack 4 is offered and not
    // pack 3, although pack 3 has the smaller sort.
    user->MoneyPackIds() = {1, 2};
    ui->OpenUI(UICommonItemAcquisition::Key, {13});
    EXPECT_EQ(dialog->moneyPack->Id, 4);
    EXPECT_EQ(Contents(dialog), (std::vector<std::string>{"x10", "x500", "x20"}));

    // Buys whatever moneyPack points to at this moment, so the product that reaches the listener
    // must be the one of pack 4.
    dialog->OnBuy();
    Frames(3);
    EXPECT_EQ(purchases.products, std::vector<std::string>{"packR2"});
    EXPECT_NE(ui->GetUI("UIWaiting"), nullptr);
}

TEST_F(AcquisitionTest, ACurrencyWithoutAPackHidesTheOfferAndBuysNothing) {
    UICommonItemAcquisition* dialog = Acquire(14);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->moneyPack, nullptr);
    EXPECT_FALSE(dialog->go_pack->activeSelf());
    // moneyPack is null here, and the handler has to cope with that even though its button is
    // hidden.
    dialog->OnBuy();
    Frames(3);
    EXPECT_TRUE(purchases.products.empty());
    EXPECT_EQ(ui->GetUI("UIWaiting"), nullptr);
    // Purchases off: the offer shows but the button does nothing.
    CorvaneBrume::SetIAPEnabled(false);
    // The same dialog goes from a currency without packs to one with them, so the hidden offer has
    // to be switched on again.
    ui->OpenUI(UICommonItemAcquisition::Key, {13});
    EXPECT_TRUE(dialog->go_pack->activeSelf());
    dialog->OnBuy();
    Frames(3);
    EXPECT_TRUE(purchases.products.empty());
    EXPECT_EQ(ui->GetUI("UIWaiting"), nullptr);
}

TEST_F(AcquisitionTest, ChapterWayShowsAbovePackUnlockLevelAndJumpsHome) {
    std::vector<std::string> menus;
    events->OnBottomMenuChange += EventHandler<const std::string&>::Lambda(this, "menu", [&](const std::string& m) {
        menus.push_back(m);
    });
    // The two levels sit on either side of the unlock: hidden at 4, shown at 5.
    for (auto [level, shown] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}}) {
        user->level(level);
        UICommonItemAcquisition* dialog = Acquire(13);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->go_chapter->activeSelf(), shown) << "level " << level;
        // The handler is called in both rounds, also while the chapter way is hidden, which is why
        // two menu changes are expected. It closes the dialog too, so the next round opens a new
        // one.
        dialog->OnJumpMain();
        Frames(2);
        EXPECT_EQ(ui->GetUI(UICommonItemAcquisition::Key), nullptr);
    }
    EXPECT_EQ(menus, (std::vector<std::string>{"ButtonPlay", "ButtonPlay"}));
}

TEST_F(DialogsTest, RewardItemShortensGoldOnlyAndItsCopiesOpenTheirOwnDetail) {
    engine::UINode canvas = engine::UIBuilder::Canvas("Cells");
    UIRewardItem* cell = UIRewardItem::Build(canvas, "reward");
    struct Case {
        int id, num;
        const char* text;
    };
    // Gold is id 2: 1500 becomes "x1.50K" and 999 stays whole, while 1500 of id 6 is written out.
    // The last case leaves the cell on id 2, which the icon and detail checks further down depend
    // on.
    for (Case c : {Case{2, 1500, "x1.50K"}, Case{6, 1500, "x1500"}, Case{2, 999, "x999"}}) {
        cell->Show(c.id, c.num);
        EXPECT_EQ(cell->numTxt->text(), c.text);
    }
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    // The copy is made from a cell that already shows id 2, so any data or click binding still
    // shared with the source would show up in the checks that follow.
    auto* copy = engine::Instantiate(cell->gameObject(), canvas.go())->GetComponent<UIRewardItem>();
    copy->Show(ItemData(6, 3));
    Frames(2);
    EXPECT_EQ(SpriteOf(copy->image->gameObject()), "Assets/Texture/Icon/Money/6.png");
    EXPECT_EQ(SpriteOf(cell->image->gameObject()), "Assets/Texture/Icon/Money/2.png");
    copy->GetComponent<engine::Button>()->Press();
    Frames(3);
    auto* info = dynamic_cast<UIMoneyInfo*>(ui->GetUI(UIMoneyInfo::Key));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txt_name->text(), "Money6");
    // The detail is still open from the copy's press, so this press refreshes it in place and info
    // stays valid.
    cell->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(info->txt_name->text(), "Money2");
    // The test built this canvas itself and not through the screen manager, so it also removes it.
    engine::Object::Destroy(canvas.go());
}

TEST_F(DialogsTest, BottomButtonLockedPlaysLockIdleAndHidesItsBadge) {
    engine::UINode canvas = engine::UIBuilder::Canvas("Bar");
    engine::UINode node = canvas.Button("ButtonPlay", "Play");
    // The smallest controller that serves the button: the two states it switches between, with
    // "idle" as the default.
    auto controller = engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"defaultState": "idle", "states": [{"name": "idle"}, {"name": "lockidle"}]})"));
    ASSERT_TRUE(controller);
    node.go()->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Shared(*controller));
    engine::GameObject* dot = node.Panel("RedDot", {255, 0, 0, 255}).go();
    // Added after the Button and the Animator are on the node. The test never assigns btn or ani,
    // so the component has to find them itself; only redDot is set by hand.
    auto* button = node.go()->AddComponent<BottomBtn>();
    button->redDot = dot;
    ASSERT_NE(button->btn.Get(), nullptr);
    // Locking a second time checks that unlocking left nothing behind that would block the lock
    // state or keep the badge visible.
    for (bool locked : {true, false, true}) {
        button->Lock(locked);
        // The animator needs a frame to enter the requested state before its current state is
        // read.
        Frames(1);
        EXPECT_EQ(button->state, locked);
        EXPECT_EQ(dot->activeSelf(), !locked);
        EXPECT_EQ(button->ani->GetCurrentAnimatorStateInfo().name, locked ? "lockidle" : "idle");
    }
    engine::Object::Destroy(canvas.go());
}

}  // namespace
