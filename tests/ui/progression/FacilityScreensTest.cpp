// The facility list, the detail's upgrade tab (prices, shards, the re-check on the tap, a level
// without a price row), the stat and milestone rows, and the unlocked-cards pop-up, over a small
// document whose numbers show each rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/home/HomeFixture.h"
#include "tests/ui/progression/ToastText.h"
#include "ui/progression/UIFacility.h"
#include "ui/progression/UIFacilityDetail.h"
#include "ui/progression/UIFacilityUnlockChoose.h"
#include "ui/progression/UIPropertyShow.h"

namespace {

// Kinds: 101 a barracks (minion m1: attack 10, hit points 100) with four upgrade rows, the third
// unlocking cards; 1 an "other" kind whose second row has no first price; 5 out of the game.
const char* kDoc = R"({
    "MoneyConfig": [{"id":2,"name":"Money2"},{"id":6,"name":"Money6"},{"id":16,"name":"Money16"},{"id":101,"name":"Money101"}],
    "Prop": [{"id":101,"type":1,"weight":100,"name":"PropName101","desc":"PropDesc101"},
             {"id":1,"type":0,"weight":50,"name":"PropName1","desc":"PropDesc1"},
             {"id":5,"type":0,"weight":0,"name":"PropName5"}],
    "PropLevel": [{"id":101,"level":1,"minion":"m1","cd":8,"icon":"Assets/Texture/Icon/Prop/101.png"},
                  {"id":1,"level":1,"cd":0,"effect":5,"icon":"Assets/Texture/Icon/Prop/1.png"},
                  {"id":5,"level":1}],
    "PropUpgrades": [
        {"id":101,"level":1,"desc":"D1","atk":2,"hp":20,"wallHp":100,"money1":2,"money1NumA":100,"money1NumB":100,
         "money2":101,"money2Num":2,"property":["atk","hp","wallHp","nope"]},
        {"id":101,"level":2,"desc":"D2","atk":3,"hp":30,"wallHp":100,"money1":2,"money1NumA":200,"money1NumB":200,
         "money2":101,"money2Num":3,"property":["atk","hp","wallHp"],
         "unlockChoose":[7001,9999],"unlockChoose2":[7002],"unlockChoose3":[]},
        {"id":101,"level":3,"desc":"","atk":3,"hp":30,"money1":2,"money1NumA":300,"money1NumB":300,"money2":101,"money2Num":4,
         "property":["atk","hp"],"unlockChoose":[],"unlockChoose2":[7002]},
        {"id":101,"level":4,"desc":"D4","money1":2,"money1NumA":400,"money1NumB":400,"property":["atk"]},
        {"id":1,"level":1,"desc":"","money1":2,"money1NumA":50,"money1NumB":50,"property":["wallHp"]},
        {"id":1,"level":2,"desc":"","money1":2,"money1NumA":0,"money1NumB":0,"property":["wallHp"]},
        {"id":1,"level":3,"desc":""},
        {"id":5,"level":1},{"id":5,"level":2}],
    "monster": [{"id":"m1","atk":10,"hp":100,"skillId":10}],
    "Skill": [{"id":10,"level":1,"cdAtk":1.5}],
    "Choose": [{"id":7001,"quality":1,"desc":"C1"},{"id":7002,"quality":2,"desc":"C2"}]
})";

class FacilityScreensTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(config->LoadConfigText(kDoc)) << (config->LastError() ? config->LastError()->ToString() : "");
        user->level(5);
        user->FinishTutorial(TutorialType::Facility);
        user->moneys().clear();
        GameLanuch::diceActivityConfig.Open = false;
        GameLanuch::propUpgradeConfig.Open = false;
    }
    void PutOnBoard(int32_t id, int32_t level = 1) {
        user->UnlockProp(*config->GetPropLevel(id, 1));
        user->facilityLevel()[id] = level;
    }
    UIFacilityDetailFacility* OpenDetail(int32_t id) {
        ui->OpenUI("UIFacilityDetail", {config->GetProp(id)});
        Frames(3);
        auto* detail = dynamic_cast<UIFacilityDetail*>(ui->GetUI("UIFacilityDetail"));
        return detail ? detail->goFacility.Get() : nullptr;
    }
    std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
    bool Active(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
    void RunSeconds(double s) {
        const double start = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() < start + s) Frames(1);
    }
};

TEST_F(FacilityScreensTest, TheListShowsTheKindsInTheGameMainFirstWithLocksAndTheGoldHint) {
    PutOnBoard(101, 2);
    user->moneys()[2] = 200;  // the level-2 price exactly; the pieces (money 2) are not held
    auto* screen = Open<UIFacility>(UIFacility::Key);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->items.size(), 2u);  // 5 has no weight
    EXPECT_EQ(screen->trans_main->children().size(), 1u);
    EXPECT_EQ(screen->trans_other->children().size(), 1u);
    UIFacilityItem* barracks = screen->items[0].Get();
    UIFacilityItem* pot = screen->items[1].Get();
    EXPECT_EQ(barracks->gameObject()->name(), "101");
    EXPECT_EQ(Text(barracks->txt_progress), "200/200");
    EXPECT_TRUE(Active(barracks->go_arrow)) << "the hint counts the first price only";
    EXPECT_FALSE(Active(barracks->go_lock));
    // A locked kind keeps its progress, takes no tap and gets no hint.
    EXPECT_TRUE(Active(pot->go_lock));
    EXPECT_EQ(Text(pot->txt_progress), "200/50");
    EXPECT_FALSE(Active(pot->go_arrow));
    engine::UITest::Click(pot->gameObject());
    Frames(3);
    EXPECT_FALSE(IsOpen("UIFacilityDetail"));
    engine::UITest::Click(barracks->gameObject());
    Frames(3);
    EXPECT_TRUE(IsOpen("UIFacilityDetail"));
    ui->CloseUI("UIFacilityDetail");
    Frames(2);

    // At the top level: "MAX" and a full bar; a level the sheet lacks reads the same.
    for (int32_t level : {4, 9}) {
        user->facilityLevel()[101] = level;
        events->EmitFacilityLevelUp(101);
        EXPECT_EQ(Text(barracks->txt_progress), "MAX") << level;
        EXPECT_FLOAT_EQ(barracks->slider_progress->value(), 1.0f) << level;
    }
}

TEST_F(FacilityScreensTest, AnUpgradeSpendsShardsOnlyWithTheSwitchAndIsCheckedAgainOnTheTap) {
    PutOnBoard(101);
    user->moneys()[2] = 40;
    user->moneys()[16] = 70;
    user->moneys()[101] = 2;
    UIFacilityDetailFacility* panel = OpenDetail(101);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->txt_slider), "40/100");
    EXPECT_EQ(Text(panel->txt_shard), "70");
    EXPECT_FALSE(panel->go_upgrade->IsInteractable()) << "shards do not count with the switch off";
    EXPECT_TRUE(panel->btn_tips->gameObject()->activeSelf());
    ui->CloseUI("UITip");
    panel->btn_tips->Press();
    Frames(3);
    EXPECT_TRUE(IsOpen("UITip"));
    EXPECT_EQ(user->GetMoneyNum(2), 40);

    // The switch is saved and lets the shards pay the 60 missing.
    engine::UITest::Click(panel->tog_uniShard->gameObject());
    Frames(2);
    EXPECT_TRUE(user->FacilityUpgradeUseUniShard());
    ASSERT_TRUE(panel->go_upgrade->IsInteractable());
    // With the shards standing in, the missing money is the second one, not the gold.
    user->moneys()[101] = 1;
    panel->ShowFacility();
    ASSERT_TRUE(panel->btn_tips->gameObject()->activeSelf());
    panel->btn_tips->Press();
    EXPECT_EQ(ToastText(*ui, [this](int n) { Frames(n); }), "Not enough Shield Camp Piece.");
    user->moneys()[101] = 2;
    panel->ShowFacility();
    // The money goes before the tap lands: the button drawn earlier spends nothing.
    user->moneys()[16] = 10;
    panel->OnUpgradeBtnClick();
    EXPECT_EQ(user->GetFacilityLevel(101), 1);
    EXPECT_EQ(user->GetMoneyNum(2), 40);
    EXPECT_FALSE(panel->go_upgrade->IsInteractable());
    user->moneys()[16] = 70;
    events->EmitMoneyChanged();
    panel->ShowFacility();
    panel->OnUpgradeBtnClick();
    EXPECT_EQ(user->GetFacilityLevel(101), 2);
    EXPECT_EQ(user->GetMoneyNum(2), 0);
    EXPECT_EQ(user->GetMoneyNum(16), 10);
    EXPECT_EQ(user->GetMoneyNum(101), 0);
    EXPECT_EQ(Text(panel->txt_lv), "Lv.2");
    EXPECT_EQ(Text(panel->txt_shard), "10");
}

TEST_F(FacilityScreensTest, TheTopLevelAndALevelWithoutAPriceRowHideTheCostBlock) {
    PutOnBoard(101, 4);
    UIFacilityDetailFacility* panel = OpenDetail(101);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active(panel->go_upgradeContent));
    EXPECT_TRUE(Active(panel->go_max));
    EXPECT_EQ(Text(panel->txt_slider), "0/400") << "the top level still shows its row's price";
    user->facilityLevel()[101] = 12;
    panel->ShowFacility();
    EXPECT_FALSE(Active(panel->go_upgradeContent));
    EXPECT_EQ(Text(panel->txt_slider), "MAX");
    EXPECT_FLOAT_EQ(panel->sld_progress->value(), 1.0f);
    panel->OnUpgradeBtnClick();
    EXPECT_EQ(user->GetFacilityLevel(101), 12);
}

TEST_F(FacilityScreensTest, AFirstPriceOfZeroFillsTheBarInsteadOfDividingByZero) {
    PutOnBoard(1, 2);
    UIFacilityDetailFacility* panel = OpenDetail(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->txt_slider), "0/0");
    EXPECT_FLOAT_EQ(panel->sld_progress->value(), 1.0f);
    EXPECT_TRUE(panel->go_upgrade->IsInteractable());
    // One stat row: the description shows instead, its placeholders filled.
    EXPECT_TRUE(panel->txt_desc->gameObject()->activeSelf());
}

// Stat rows in single precision, rounded half to even; the gain shows while a next row exists.
TEST_F(FacilityScreensTest, StatRowsRoundHalfToEvenAndShowTheNextLevelsGain) {
    PutOnBoard(101);
    const auto texts = [this](int32_t next, const char* kind) {
        return UIPropertyShow::Texts(config->GetPropUpgrades(101, 1),
                                     next ? config->GetPropUpgrades(101, next) : nullptr, *config->GetProp(101),
                                     *config->GetPropLevel(101, 1), kind);
    };
    struct Case {
        float talentAtk;
        int32_t next;
        const char* atk;
        const char* atkPlus;
    };
    // atk = round((t + 1) * 10 + 2): t 0.25 gives 14.5, shown 14; t 0.75 gives 19.5, shown 20. The
    // gain to row 2 (+3 attack) rounds the same way; row 4 adds no attack, so no gain shows.
    const Case cases[] = {{0.25f, 2, "14", "+4"}, {0.75f, 2, "20", "+2"}, {0.25f, 4, "14", ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(config->LoadConfigText(std::string(kDoc).insert(1, R"("TalentLevel":[{"stage":1,"level":0,"atk":)" +
                                                                           std::to_string(c.talentAtk) + "}],")));
        const auto atk = texts(c.next, "atk");
        EXPECT_EQ(atk.current, c.atk) << c.talentAtk;
        EXPECT_EQ(atk.plus, c.atkPlus) << c.talentAtk << " to " << c.next;
    }
    ASSERT_TRUE(config->LoadConfigText(kDoc));
    EXPECT_EQ(texts(2, "hp").current, "120");
    EXPECT_EQ(texts(2, "hp").plus, "+30");
    EXPECT_EQ(texts(3, "wallHp").current, "+100");
    EXPECT_EQ(texts(3, "wallHp").plus, "+0") << "the wall's gain shows also when it is 0";
    EXPECT_EQ(texts(0, "atk").plus, "") << "no gain at the top";
    EXPECT_EQ(texts(2, "cdAtk").current, "1.5");
    EXPECT_FALSE(texts(2, "nope").known);
}

TEST_F(FacilityScreensTest, ReachedMilestonesPlayTheirEffectOnlyAfterAnUpgrade) {
    PutOnBoard(101);
    user->moneys()[2] = 1000;
    user->moneys()[101] = 10;
    UIFacilityDetailFacility* panel = OpenDetail(101);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->propertyItemList.size(), 3u);  // the rows with a description: 1, 2, 4
    const auto effectShown = [&](size_t i) {
        return panel->propertyItemList[i]->rect_effect->gameObject()->activeSelf();
    };
    EXPECT_FALSE(effectShown(0)) << "the first showing plays nothing";
    EXPECT_TRUE(panel->propertyItemList[1]->IsLock());
    panel->OnUpgradeBtnClick();
    EXPECT_TRUE(effectShown(0));
    EXPECT_TRUE(effectShown(1));
    EXPECT_FALSE(panel->propertyItemList[1]->IsLock());
    EXPECT_TRUE(panel->propertyItemList[2]->IsLock());
    RunSeconds(1);
    EXPECT_FALSE(effectShown(1));
    EXPECT_FALSE(panel->propertyItemList[1]->go_lock->activeSelf());
}

// Level 2 unlocks [7001, 9999] and extends [7002]: the unknown card is dropped; level 3 lists
// only extended cards, which open no pop-up.
TEST_F(FacilityScreensTest, AnUpgradeOpensTheCardsItUnlocksInOrder) {
    PutOnBoard(101);
    user->moneys()[2] = 1000;
    user->moneys()[101] = 10;
    UIFacilityDetailFacility* panel = OpenDetail(101);
    ASSERT_NE(panel, nullptr);
    panel->OnUpgradeBtnClick();
    Frames(3);
    auto* cards = dynamic_cast<UIFacilityUnlockChoose*>(ui->GetUI(UIFacilityUnlockChoose::Key));
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->cards.size(), 2u);
    EXPECT_EQ(cards->cards[0]->cardItem->ChooseId(), 7001);
    EXPECT_FALSE(cards->cards[0]->goExtend->activeSelf());
    EXPECT_EQ(cards->cards[1]->cardItem->ChooseId(), 7002);
    EXPECT_TRUE(cards->cards[1]->goExtend->activeSelf());
    EXPECT_FALSE(cards->btnClose->IsInteractable());
    RunSeconds(0.2 * 2 + 0.5 + 0.1);
    EXPECT_TRUE(cards->btnClose->IsInteractable());
    ui->CloseUI(UIFacilityUnlockChoose::Key);
    Frames(2);
    panel->OnUpgradeBtnClick();
    Frames(3);
    EXPECT_EQ(user->GetFacilityLevel(101), 3);
    EXPECT_FALSE(IsOpen(UIFacilityUnlockChoose::Key)) << "no new cards: the extended ones alone open nothing";
}

}  // namespace
