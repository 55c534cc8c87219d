// Purchase delivery: each sheet's product reaches the player's data with its screens, the
// first-purchase bonus, restorations (non-consumables only), an already-owned chapter pack, a
// product no sheet sells, and failures and deferrals that close the waiting screen.
#include <gtest/gtest.h>

#include <map>

#include "core/GameLanuch.h"
#include "engine/GameObject.h"
#include "platform/CorvaneBrume.h"
#include "player/GameConfigState.h"
#include "sdk/PurchaseDelegate.h"
#include "sdk/StoreCatalogue.h"
#include "tests/player/PlayerFixture.h"

namespace {

constexpr int kGold = 2, kGem = 6, kKey = 7, kSweep = 14, kPower = 5, kStone = 13, kDice = 28;

class Delivery : public playertest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        std::string money;
        for (int id = 1; id <= 30; ++id)
            money += std::string(id > 1 ? "," : "") + "{\"id\":" + std::to_string(id) + "}";
        const std::string doc = std::string("{\"") + ConfigManager::StagePropertysSheetName(ConfigABItems{}) +
                                R"(": [{"id":1},{"id":2}],
            "MoneyConfig": [)" + money +
                                R"(],
            "Skin": [{"id":5,"moneyId":1501,"type":0}],
            "Recharge": [{"id":1,"price":"0.99","productId":"gem1","moneyID":6,"moneyNum":80,"bonus":20},
                         {"id":2,"price":"4.99","productId":"gem2","moneyID":6,"moneyNum":420,"bonus":60}],
            "VipCard": [{"id":1,"name":"VipCardName1","productId":"vip1","limit":-1,"money1List":[6],"money1ListNum":[300],"skins":[5]},
                        {"id":2,"name":"VipCardName2","productId":"vip2","limit":30,"money1List":[6],"money1ListNum":[100]},
                        {"id":4,"name":"VipCardName4","productId":"com.pellix.bag.speedup","limit":-1,"money1List":[2],"money1ListNum":[500]}],
            "EverydayStore": [{"id":1,"productId":"day1","ids":[2],"nums":[500],"sort":1},
                              {"id":2,"productId":"day2","ids":[6],"nums":[50],"sort":2}],
            "EveryWeekStore": [{"id":1,"productId":"week1","ids":[14],"nums":[2],"sort":1}],
            "EveryMonthStore": [{"id":1,"productId":"month1","ids":[5],"nums":[5],"sort":1}],
            "Pass": [{"id":3,"name":"PassName3","productId":"pass3"}],
            "chapterPack": [{"id":1,"name":"ChapterPackName1","chapterId":5,"moneyIds":[6,7],"moneyNums":[300,1],"productId":"chapter1"}],
            "MoneyPack": [{"id":1,"name":"MoneyPackName1","args":"","repeate":0,"moneyIds":[13],"moneyNums":[5],"productId":"mpack1"},
                          {"id":2,"name":"MoneyPackName2","args":"","repeate":1,"moneyIds":[2],"moneyNums":[1000],"productId":"mpack2"},
                          {"id":3,"name":"MoneyPackName3","args":"","repeate":1,"moneyIds":[13],"moneyNums":[1],"productId":"day2"}],
            "Gift3D": [{"id":1,"name":"Gift3DName1","args":"","productId":"gift1"}],
            "ActivityGift": [{"id":1,"sys":1,"limit":0,"name":"ActivityGiftName1","serial":"1","channel":3,"productId":"act1","ids":[28],"nums":[5]}],
            "PropSkin": [{"skinId":9,"propId":3,"productId":"skin9","unlockType":2}]})";
        config.reset();
        config = std::make_unique<ConfigManager>();
        ASSERT_TRUE(config->LoadConfigText(doc)) << (config->LastError() ? config->LastError()->ToString() : "");
        UserData::SetCurrent(user.get());
        delegate = engine::GameObject::Create("Purchases")->AddComponent<PurchaseDelegate>();
        delegate->closeUI = [this](const std::string& name) { closed.push_back(name); };
    }
    void TearDown() override {
        UserData::SetCurrent(nullptr);
        PlayerFixture::TearDown();
    }
    bool Deliver(const std::string& id, bool restored = false) {
        screens.clear();
        closed.clear();
        return delegate->OnPurchaseComplete({id, restored});
    }
    std::map<int, int> Money() const {
        std::map<int, int> out;
        for (int id : {kGold, kGem, kKey, kSweep, kPower, kStone, kDice}) out[id] = user->GetMoneyNum(id);
        return out;
    }
    std::map<int, int> Gained(const std::map<int, int>& before) const {
        std::map<int, int> out;
        for (const auto& [id, n] : Money())
            if (n != before.at(id)) out[id] = n - before.at(id);
        return out;
    }
    PurchaseDelegate* delegate = nullptr;
    std::vector<std::string> closed;
};

// One purchase of each sheet: what it grants, the screens it opens, that the waiting screen
// closes, and the player data's marks.
TEST_F(Delivery, EachSheetDeliversItsGoodsAndScreens) {
    struct Case {
        const char* id;
        std::map<int, int> gained;
        std::vector<std::string> screens;
        std::function<bool(UserData&)> marked;
    } cases[] = {
        {"gem1",
         {{kGem, 80}},
         {"UICommonReward: UICommonReward1"},
         [](UserData& u) { return u.CheckFirstChargeIds(1); }},
        {"vip1",
         {{kGem, 300}},
         {"UICommonReward: UITipScript28"},
         [](UserData& u) {
             return u.CheckCardOpen(PrivilegeCardType::AvoidAd) && u.GetDressedSkinByPos(SkinPos::Suit) == 5;
         }},
        {"day1",
         {{kGold, 500}},
         {"UICommonReward: UICommonReward1"},
         [](UserData& u) { return !u.CheckEverydayStore(1); }},
        {"week1",
         {{kSweep, 2}},
         {"UICommonReward: UICommonReward1"},
         [](UserData& u) { return !u.CheckEveryWeekStore(1); }},
        {"month1",
         {{kPower, 5}},
         {"UICommonReward: UICommonReward1"},
         [](UserData& u) { return !u.CheckEveryMonthStore(1); }},
        {"pass3", {}, {"UITip: UITipScript28"}, [](UserData& u) { return u.passOpened() == IntList{3}; }},
        {"chapter1",
         {{kGem, 300}, {kKey, 1}},
         {"UICommonReward: UICommonReward1"},
         [](UserData& u) { return u.CheckChapterPack(1); }},
        {"mpack1", {{kStone, 5}}, {"UICommonReward: UICommonReward1"}, [](UserData& u) { return u.CheckMoneyPack(1); }},
        {"gift1", {}, {"UITip: UITipScript2"}, [](UserData& u) { return u.gift3D().contains(1); }},
        {"act1",
         {{kDice, 5}},
         {"UITip: UITipScript2", "UICommonReward: UICommonReward1"},
         [](UserData&) { return true; }},
        {"skin9", {}, {"UITip: UITipScript28"}, [](UserData& u) { return u.IsFacilitySkinUnlock(9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto before = Money();
        EXPECT_TRUE(Deliver(c.id));
        EXPECT_EQ(Gained(before), c.gained);
        EXPECT_EQ(screens, c.screens);
        EXPECT_NE(std::find(closed.begin(), closed.end(), "UIWaiting"), closed.end());
        EXPECT_TRUE(c.marked(*user));
        EXPECT_TRUE(user->AnyIAP());
    }
    Deliver("pass3");
    EXPECT_EQ(closed, (std::vector<std::string>{"UIPassBuy", "UIWaiting"}));
    Deliver("mpack2");
    EXPECT_EQ(closed, (std::vector<std::string>{"UIWaiting", "UIEquipDetail", "UICommonItemAcquisition"}));
}

// Paid at most once per row and only while the A/B item is on; a purchase while it is off
// still uses the row's bonus up.
TEST_F(Delivery, TheFirstPurchaseBonusIsPaidOncePerRowWhileItsItemIsOn) {
    GameLanuch::fcabConfig.Open = true;
    auto before = Money();
    Deliver("gem1");
    Deliver("gem1");
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGem, 80 + 20 + 80}}));
    GameLanuch::fcabConfig.Open = false;
    before = Money();
    Deliver("gem2");
    GameLanuch::fcabConfig.Open = true;
    Deliver("gem2");
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGem, 420 * 2}}));
}

// A restore brings back what is owned for good; what was used up at purchase only gets the tip.
TEST_F(Delivery, RestoringDeliversNonConsumablesOnly) {
    for (const char* id : {"gem1", "vip2", "day1", "week1", "month1", "mpack2", "act1"}) {
        SCOPED_TRACE(id);
        const auto before = Money();
        EXPECT_TRUE(Deliver(id, true));
        EXPECT_TRUE(Gained(before).empty());
        EXPECT_EQ(screens, std::vector<std::string>{"UITip: PurchaseRestoreConsumable"});
        EXPECT_EQ(closed, std::vector<std::string>{"UIWaiting"});
    }
    EXPECT_FALSE(user->CheckCardOpened(PrivilegeCardType::Month)) << "a timed card is not extended by a restore";
    EXPECT_TRUE(user->firstChargeIds().empty());

    // Owned for good: the card is opened again with its skins and only a tip; the chapter pack
    // grants while it is not yet recorded; the pass opens with its restored tip.
    auto before = Money();
    Deliver("vip1", true);
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: UITipScript1"});
    EXPECT_TRUE(user->CheckCardOpen(PrivilegeCardType::AvoidAd));
    EXPECT_TRUE(Gained(before).empty());
    Deliver("chapter1", true);
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: UITipScript1"});
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGem, 300}, {kKey, 1}}));
    Deliver("chapter1", true);
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGem, 300}, {kKey, 1}}));
    Deliver("pass3", true);
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: UITipScript25"});
    // The literal speed-up card is delivered like a new purchase.
    before = Money();
    Deliver(PurchaseDelegate::LiteralSpeedUp, true);
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGold, 500}}));
    EXPECT_EQ(screens, std::vector<std::string>{"UICommonReward: UITipScript28"});
}

// A recorded chapter pack or one-time money pack says it is owned rather than showing goods it
// does not grant; a repeatable money pack grants every time.
TEST_F(Delivery, AnAlreadyOwnedPackSaysSoAndGrantsNothing) {
    Deliver("chapter1");
    auto before = Money();
    Deliver("chapter1");
    EXPECT_TRUE(Gained(before).empty());
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: PurchaseAlreadyOwned"});
    EXPECT_EQ(closed, std::vector<std::string>{"UIWaiting"});
    Deliver("mpack1");
    before = Money();
    Deliver("mpack1");
    EXPECT_TRUE(Gained(before).empty());
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: PurchaseAlreadyOwned"});
    before = Money();
    Deliver("mpack2");
    Deliver("mpack2");
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGold, 2000}}));
}

// The sheets are searched in order: an id in two sheets comes from the earlier; the daily row
// an A/B item hides is not found there and goes on to the later sheets.
TEST_F(Delivery, TheFirstSheetThatSellsAnIdDeliversIt) {
    // The lookups read the A/B items of the moment, as in the game.
    config->SetGameState(std::make_shared<GameConfigState>());
    GameLanuch::samcConfig.SweepAndMonthCard = true;
    auto before = Money();
    Deliver("day2");
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGem, 50}}));
    GameLanuch::samcConfig.SweepAndMonthCard = false;
    before = Money();
    Deliver("day2");
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kStone, 1}})) << "the money pack of the same id";
}

// Paid for but sold by no sheet: nothing is granted, but the waiting screen does not stay up.
// A failure and a deferral close it too; a deferral says the goods come later.
TEST_F(Delivery, UnknownFailedAndDeferredPurchasesCloseTheWaitingScreen) {
    const auto before = Money();
    EXPECT_FALSE(Deliver("promo.elsewhere"));
    EXPECT_TRUE(user->AnyIAP());
    EXPECT_TRUE(Gained(before).empty());
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: PurchaseUnknown"});
    EXPECT_EQ(closed, std::vector<std::string>{"UIWaiting"});
    closed.clear();
    screens.clear();
    delegate->OnPurchaseFailure(2, {"gem1", false}, "cancelled");
    EXPECT_EQ(closed, std::vector<std::string>{"UIWaiting"});
    EXPECT_TRUE(screens.empty());
    closed.clear();
    delegate->OnPurchaseDeferred({"gem1", false});
    EXPECT_EQ(closed, std::vector<std::string>{"UIWaiting"});
    EXPECT_EQ(screens, std::vector<std::string>{"UITip: PurchaseDeferred"});
    EXPECT_TRUE(Gained(before).empty());
}

// Through the stand-in store: the delegate listens from its activation to its destruction, and
// every product of the sheets is priced.
TEST_F(Delivery, TheStoresPurchasesReachTheDelegateWhileItLives) {
    StoreCatalogue::Register(*config);
    CorvaneBrume::SetDebugPurchases(true);
    for (const StoreProduct& p : StoreCatalogue::Build(*config))
        EXPECT_FALSE(CorvaneBrume::GetLocalizedProductPrice(p.id).empty()) << p.id;
    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("gem2"), "$4.99");
    auto before = Money();
    CorvaneBrume::Purchase("gem1");
    EXPECT_EQ(Gained(before), (std::map<int, int>{{kGem, 80}}));
    engine::Object::Destroy(delegate->gameObject());
    engine::SceneManager::Reset();
    before = Money();
    CorvaneBrume::Purchase("gem1");
    EXPECT_TRUE(Gained(before).empty());
}

}  // namespace
