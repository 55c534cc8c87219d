// The battle screens over a small battle root (a battle state, no board or units): the pause's
// holders, the prices of the edit screen, the take-all over a card that cannot be taken, and
// the result's one payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleResult.h"
#include "battle/BattleRoot.h"
#include "battle/EditPhaseRules.h"
#include "battle/PauseHolders.h"
#include "battle/board/GameData.h"
#include "engine/Time.h"
#include "engine/ui/Toggle.h"
#include "player/UserData.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/GameRoot.h"
#include "ui/battle/UIChoose.h"
#include "ui/battle/UIDiyFacility.h"
#include "ui/battle/UIEdit.h"
#include "ui/battle/UIGameResult.h"
#include "ui/battle/UIKillBossChoose.h"
#include "ui/battle/UIProp.h"
#include "ui/battle/UITrailCard.h"
#include "ui/battle/UITrailMain.h"
#include "ui/common/UICommonItem.h"

namespace {

class BattleScreensTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        gameRoot = MakeRoot();
        gameRoot->Battle().State().isGaming = true;
        battle.gameData = &game;
        battle.flow = &gameRoot->Battle();
        BattleRoot::Install(&battle);
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        PauseHolders::Clear();
        BattleRoot::Install(nullptr);
        engine::Time::SetTimeScale(1);
        HomeTest::TearDown();
    }
    GameRoot* gameRoot = nullptr;
    GameData game;
    BattleRoot battle;
};

TEST_F(BattleScreensTest, TimeRunsAgainOnlyWhenTheLastHolderLetsGo) {
    PauseHolders::Hold("UIEdit");
    PauseHolders::Hold("UIPause");
    PauseHolders::Hold("UIPause");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(gameRoot->State().paused);
    EXPECT_TRUE(BattleRoot::Current().paused);
    // The pause screen closes during the edit phase: time stays stopped.
    PauseHolders::Release("UIPause");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(gameRoot->State().paused);
    // A holder that holds nothing changes nothing.
    PauseHolders::Release("UIChoose");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    gameRoot->Battle().State().timeScale = 1.5f;
    PauseHolders::Release("UIEdit");
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_FALSE(gameRoot->State().paused);
    EXPECT_FALSE(BattleRoot::Current().paused);
}

TEST_F(BattleScreensTest, TheRerollPriceRoundsHalfToEvenAndIsNeverBelowZero) {
    // The first reroll row costs 10 gold.
    struct Case {
        float refreshGold;
        int32_t price;
    };
    for (const Case& c : {Case{0, 10}, Case{-0.25f, 8}, Case{-0.55f, 4}, Case{-0.96f, 0}, Case{-2, 0}, Case{0.5f, 15}}) {
        game.propAttris.refreshGold = c.refreshGold;
        EXPECT_EQ(EditPhaseRules::RerollPrice(), c.price) << c.refreshGold;
    }
}

TEST_F(BattleScreensTest, APurchaseShortOfGoldChangesNothing) {
    game.mGold = 9;  // the first reroll costs 10
    EXPECT_FALSE(EditPhaseRules::Reroll());
    EXPECT_EQ(game.mGold, 9);
    EXPECT_EQ(game.refreshNum, 0);
    QuickType::BuyCell row;
    row.Gold = 10;
    EXPECT_FALSE(EditPhaseRules::PayCell(row));
    EXPECT_EQ(game.mGold, 9);
    // Without the discount switch a cell costs its own gold, whatever the reroll discount.
    game.propAttris.refreshGold = -0.5f;
    row.Gold = 9;
    EXPECT_EQ(EditPhaseRules::CellPrice(row), 9);
    EXPECT_TRUE(EditPhaseRules::PayCell(row));
    EXPECT_EQ(game.mGold, 0);
}

TEST_F(BattleScreensTest, TakeAllPassesOverACardItCannotTakeAndClosesWithTimeRunning) {
    game.allCardCount = 1;
    game.mGold = 0;  // card 1009 pays 20 gold for a new offer: out of reach
    auto* choose = Open<UIChoose>(UIChoose::Key);
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    choose->chooses = {config->GetChoose(1001), config->GetChoose(1009), config->GetChoose(1013)};
    choose->BuildCards();
    Frames(60);
    // A single pick of the rejected card is ignored.
    choose->OnChooseCard(1);
    Frames(2);
    EXPECT_TRUE(IsOpen(UIChoose::Key));
    // The take-all is the battle's to give: none left, the command is refused and nothing is used.
    game.allCardCount = 0;
    EXPECT_EQ(battle::Apply(battle::BattleCommand::Of(battle::CommandKind::TakeAllCards)).why, battle::Refusal::NotNow);
    EXPECT_EQ(game.allCardCount, 0);
    game.allCardCount = 1;
    choose->GetAllCard();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(60);
    EXPECT_FALSE(IsOpen(UIChoose::Key));
    EXPECT_EQ(game.ChooseNum, 2);
    EXPECT_EQ(game.allCardCount, 0);
    EXPECT_FALSE(PauseHolders::Any());
}

TEST_F(BattleScreensTest, ACardChoiceClosedUnderTheEditPhaseLeavesTimeStopped) {
    PauseHolders::Hold("UIEdit");
    auto* choose = Open<UIChoose>(UIChoose::Key);
    ASSERT_NE(choose, nullptr);
    choose->chooses = {config->GetChoose(1001)};
    choose->BuildCards();
    Frames(60);
    choose->OnChooseCard(0);
    Frames(60);
    EXPECT_FALSE(IsOpen(UIChoose::Key));
    EXPECT_EQ(game.ChooseNum, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(gameRoot->State().paused);
}

TEST_F(BattleScreensTest, ABossKillChoiceOverALevelUpChoiceLeavesTimeToTheLevelUp) {
    auto* levelUp = Open<UIChoose>(UIChoose::Key);
    ASSERT_NE(levelUp, nullptr);
    levelUp->chooses = {config->GetChoose(1001)};
    levelUp->BuildCards();
    auto* boss = Open<UIKillBossChoose>(UIKillBossChoose::Key);
    ASSERT_NE(boss, nullptr);
    boss->Deal({config->GetChoose(1013), config->GetChoose(1041)});
    boss->offer.firstTurn = false;  // no draw of a bonus pick: the one free pick is the last
    Frames(60);
    // A lucky first turn may give a second free one.
    for (int i = 0; i < 2 && !boss->goConfirm->activeSelf(); ++i) {
        boss->OnCardClick(i);
        Frames(30);
    }
    EXPECT_TRUE(boss->goConfirm->activeSelf());
    boss->OnClickConfirm();
    Frames(60);
    EXPECT_FALSE(IsOpen(UIKillBossChoose::Key));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    levelUp->OnChooseCard(0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(60);
    EXPECT_FALSE(IsOpen(UIChoose::Key));
    // The boss-kill cards are not counted as level-up picks.
    EXPECT_EQ(game.ChooseNum, 1);
}

TEST_F(BattleScreensTest, ThePropPopupFillsTheLevelsNumbersAndShowsAtMostFourStars) {
    QuickType::Prop prop = *config->GetProp(101);
    QuickType::PropLevel row = *config->GetPropLevel(101, 1);
    prop.Desc = "{cd}s {num}x {pct}% {num2} of {numMax}";
    row.Cd = 15;
    row.Effect = -0.5f;
    row.Num = 2;
    EXPECT_EQ(UIProp::Describe(prop, row, 4), "15s -0.5x 50% 2 of 4");
    // A collection row of level 5: its own NumMax, four stars all on, the attack panel.
    const QuickType::PropLevel* five = config->GetPropLevel(101, 5);
    ASSERT_NE(five, nullptr);
    auto* popup = Open<UIProp>(UIProp::Key, {five});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(UIProp::Key, "Panel/levelText"), "Lv.5");
    int on = 0, shown = 0;
    for (engine::GameObject* star : popup->tran_star->children()) {
        shown += star->activeSelf();
        on += star->GetComponent<engine::Toggle>()->isOn();
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(on, 4);
    EXPECT_TRUE(popup->obj_main->activeSelf());
    EXPECT_FALSE(popup->obj_other->activeSelf());
}

TEST_F(BattleScreensTest, TheCustomFacilitiesTakeTwoPicksWithAtMostOneNonAttackProp) {
    std::vector<int32_t> attack, other;
    for (const auto& prop : config->RootData()->Prop) {
        if (prop.Weight <= 0 || !config->GetPropLevel(prop.Id, 1)) continue;
        user->UnlockProp(*config->GetPropLevel(prop.Id, 1));
        (prop.Type > 0 ? attack : other).push_back(prop.Id);
    }
    ASSERT_GE(attack.size(), 2u);
    ASSERT_GE(other.size(), 2u);
    auto* diy = Open<UIDiyFacility>(UIDiyFacility::Key);
    ASSERT_NE(diy, nullptr);
    // The attack props fill whole rows of four; the rest of the last row stays empty.
    const std::size_t rows = (attack.size() + 3) / 4 * 4;
    EXPECT_EQ(diy->allProps.size(), rows + other.size());
    EXPECT_EQ(std::count(diy->allProps.begin(), diy->allProps.end(), nullptr), static_cast<long>(rows - attack.size()));
    diy->OnPropClick(other[0]);
    diy->OnPropClick(other[1]);  // a second non-attack prop
    EXPECT_EQ(diy->selectIds, std::vector<int32_t>{other[0]});
    EXPECT_FALSE(diy->btn_confirm->interactable());
    diy->OnPropClick(attack[0]);
    EXPECT_TRUE(diy->btn_confirm->interactable());
    diy->OnPropClick(attack[1]);  // a third pick
    EXPECT_EQ(diy->selectIds, (std::vector<int32_t>{other[0], attack[0]}));
    diy->OnPropClick(other[0]);  // unpicked
    EXPECT_EQ(diy->selectIds, std::vector<int32_t>{attack[0]});
    EXPECT_EQ(TextAt(UIDiyFacility::Key, "Panel/txt_num"), "1 / 2");
}

TEST_F(BattleScreensTest, ATrailCardIsOfferedForKeepingWhileKeptFewerTimesThanLearnedAndStudied) {
    const QuickType::Choose* card = config->GetChoose(1001);  // learned at most 3 times
    ASSERT_EQ(card->StudyNum, 3);
    ASSERT_EQ(card->CardType, 0);
    user->AddTrailChooseId(1001);
    engine::Dictionary<int32_t, ChooseItem> learned;
    learned[1001] = ChooseItem{1001, 2, card};
    EXPECT_EQ(UITrailSaveChoose::Candidates(learned), std::vector<int32_t>{1001});
    learned[1001] = ChooseItem{1001, 1, card};
    EXPECT_TRUE(UITrailSaveChoose::Candidates(learned).empty());
    // Five kept cards: no offer at all.
    learned[1001] = ChooseItem{1001, 3, card};
    for (int i = 0; i < 4; ++i) user->AddTrailChooseId(1013);
    EXPECT_TRUE(UITrailSaveChoose::Candidates(learned).empty());
}

TEST_F(BattleScreensTest, ATrailPlayIsUsedUpOnlyWhenTheBattleLoadIsAccepted) {
    gameRoot->Battle().State().isGaming = false;
    user->TrailRemainPlayTimes(3);
    auto* hub = Open<UITrailMain>(UITrailMain::Key);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->btnPlay->interactable());
    // A load already under way refuses the start.
    gameRoot->Battle().State().isLoadingGame = true;
    hub->OnClickPlay();
    Frames(2);
    EXPECT_EQ(user->TrailRemainPlayTimes(), 3);
    EXPECT_TRUE(IsOpen(UITrailMain::Key));
    gameRoot->Battle().State().isLoadingGame = false;
    hub->OnClickPlay();
    EXPECT_TRUE(gameRoot->State().isLoadingGame);
    EXPECT_EQ(gameRoot->State().BattleType, EBattleType::Trail);
    EXPECT_EQ(user->TrailRemainPlayTimes(), 2);
}

TEST_F(BattleScreensTest, ARewardWithoutACurrencyRowStillHasAnIcon) {
    EXPECT_EQ(UICommonItem::IconOf(2), config->GetMoneyConfig(2)->Icon.str());
    // An equipment template (trail rewards may hold one) shows the equipment's icon.
    const auto equip = config->GetEquipByTemplateId(1101);
    ASSERT_TRUE(equip.has_value());
    EXPECT_EQ(UICommonItem::IconOf(1101), equip->Config()->Icon.str());
    EXPECT_EQ(UICommonItem::IconOf(987654), UICommonItem::kUnknownIcon);
}

TEST_F(BattleScreensTest, TheResultPaysOnceWhicheverPathComesFirst) {
    auto* result = Open<UIGameResult>(UIGameResult::Key, {true});
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isForceQuit);
    Frames(30);
    const int32_t before = user->GetMoneyNum(2);
    result->rewards = {{2, 50}};
    result->GetRewards(1);
    // The home screens take the battle's gold for their fly-in once they open.
    EXPECT_EQ(gameRoot->totalGold, 50);
    result->GetRewards(1);
    result->OnDoubleClick();
    Frames(10);
    EXPECT_EQ(user->GetMoneyNum(2), before + 50);
    EXPECT_FALSE(IsOpen(UIGameResult::Key));
}

// The result's rules over a small battle: waves reached out of ten, the wall standing or not.
struct TenWaves : IUnitQueries {
    int32_t wave = 1;
    bool won = false;
    int32_t curWave() const override { return wave; }
    int32_t MaxWave() const override { return 10; }
    bool Won() const override { return won; }
};

TEST_F(BattleScreensTest, TheResultOffersTheDoubleFromHalfTheStageAndAWinMovesOnlyTheOwnStage) {
    TenWaves units;
    battle.zombieController = &units;
    user->level(4);
    user->stageRewardDoubleCount(1);
    struct Case {
        int32_t wave;
        bool won;
        int32_t hp;
        EBattleType type;
        int32_t cleared;
        bool offered;
    };
    for (const Case& c : {Case{1, false, 10, EBattleType::Normal, 0, false},  // lost in wave 1: 0/10
                          Case{5, false, 10, EBattleType::Normal, 4, false},  // 0.4 of the stage
                          Case{6, false, 10, EBattleType::Normal, 5, true},   // 0.5
                          Case{10, true, 10, EBattleType::Normal, 10, true},  // won: 10/10
                          Case{10, true, 0, EBattleType::Normal, 9, true},    // a fallen wall is a loss (0.9)
                          Case{10, true, 10, EBattleType::Trail, 10, false}}) {
        units.wave = c.wave;
        units.won = c.won;
        game.mHp = c.hp;
        battle.BattleType = c.type;
        EXPECT_EQ(BattleResult::WavesCleared(battle), c.cleared) << c.wave << " " << c.hp;
        EXPECT_EQ(BattleResult::OffersDouble(battle, user.get()), c.offered) << c.wave << " " << c.hp;
    }
    // No double left: no offer.
    user->stageRewardDoubleCount(0);
    units.wave = 10;
    units.won = true;
    game.mHp = 10;
    battle.BattleType = EBattleType::Normal;
    EXPECT_FALSE(BattleResult::OffersDouble(battle, user.get()));
    // A win of an older stage leaves the progress; a win of the player's own stage moves it.
    battle.level = 3;
    BattleResult::AdvanceProgress(battle, *user);
    EXPECT_EQ(user->level(), 4);
    battle.level = 4;
    BattleResult::AdvanceProgress(battle, *user);
    EXPECT_EQ(user->level(), 5);
    battle.zombieController = nullptr;
}

TEST_F(BattleScreensTest, TheVideoPaysTwiceAndUsesOneDouble) {
    user->stageRewardDoubleCount(2);
    const int32_t gold = user->GetMoneyNum(2);
    EXPECT_EQ(BattleResult::PayDoubled({{2, 30}}, *user, *config), 60);
    EXPECT_EQ(user->GetMoneyNum(2), gold + 60);
    EXPECT_EQ(user->stageRewardDoubleCount(), 1);
    // A currency other than gold is paid but not counted as gold.
    EXPECT_EQ(BattleResult::Pay({{1, 5}}, 3, *user, *config), 0);
}

}  // namespace
