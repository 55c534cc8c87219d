// The hub, the bottom bar and the top money bar over the shipped configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/Time.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/BottomBtn.h"
#include "ui/common/UIMessageBox.h"
#include "ui/common/UITip.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIBottom.h"
#include "ui/home/UIMain.h"
#include "ui/home/UITop.h"

namespace {

// The check sits in a template because a missing member then makes the requires-expression false.
// Written directly on a concrete type outside a template, the same expression would fail to
// compile.
template <class T>
constexpr bool HasDeleteData = requires(T& m) { m.DeleteData(); };

// Adds two views of screen state to the home fixture: a history of requested screen names, and the
// text of the current tip. IsOpen says what stands now, while Opened also catches a screen that
// was requested and has closed again.
class HubTest : public HomeTest {
public:
    // The base SetUp has to run first, since the lines after it use the event manager and the
    // player. A test that calls NewPlayer later loses the finished tutorials set here.
    void SetUp() override {
        HomeTest::SetUp();
        events->OpenUI += EventHandler<const std::string&>::Lambda(this, "open", [this](const std::string& n) { opened.push_back(n); });
        // Past the first tutorials, so that openings run the popup queue.
        for (TutorialType t : {TutorialType::Play, TutorialType::Talent, TutorialType::Facility, TutorialType::KingEquip,
                               TutorialType::RelicsTalent})
            user->FinishTutorial(t);
    }
    UIMain* Hub() { return Open<UIMain>("UIMain"); }
    // Falls back to a marker string when the tip is not open, is of another type or has no label,
    // so a failed comparison prints a readable value and no null pointer is followed.
    std::string TipText() {
        auto* tip = dynamic_cast<UITip*>(ui->GetUI("UITip"));
        return tip && tip->text ? tip->text->text() : "<no tip>";
    }
    bool Opened(const std::string& name) const {
        return std::find(opened.begin(), opened.end(), name) != opened.end();
    }
    // Names in the order of the OpenUI events, duplicates included. Nothing trims the list during
    // a test, so a test clears it before the part whose openings it wants to judge.
    std::vector<std::string> opened;
};

// DueTutorial is static and is asked without opening the hub, so the table tests the choice of
// step alone. An empty step means that no tutorial is due.
TEST_F(HubTest, TheTutorialChainOpensTheFirstStepThatApplies) {
    struct Case {
        const char* state;
        std::function<void(HubTest&)> setup;
        const char* step;
    };
    const std::vector<Case> cases{
        {"a new account", [](HubTest&) {}, "Tutorial1_0"},
        {"play done, talents affordable at stage 2", [](HubTest& t) {
             t.user->FinishTutorial(TutorialType::Play);
             // The stage is what separates this case from the next one: the same talent level and
             // money at stage 1 give no step.
             t.user->level(2);
             t.user->talentLv()[TalentType::Atk] = 1;
             t.user->moneys()[2] = 100000;
         }, "Tutorial2_0"},
        {"play done, talents affordable, but stage 1", [](HubTest& t) {
             t.user->FinishTutorial(TutorialType::Play);
             t.user->talentLv()[TalentType::Atk] = 1;
             t.user->moneys()[2] = 100000;
         }, ""},
        {"talent step done: on to the facility step", [](HubTest& t) {
             t.user->FinishTutorial(TutorialType::Play);
             // With the talent tutorial finished, the chain has to look past it even though the
             // money would still pay for a talent.
             t.user->FinishTutorial(TutorialType::Talent);
             t.user->level(3);
             t.UnlockFacility101();
             t.Rich();
         }, "Tutorial5_0"},
        {"equipment owned, facility step done, stage 4", [](HubTest& t) {
             // The talent tutorial stays unfinished here. No money is set either, so that step
             // does not apply and the chain goes on to the equipment step instead of stopping.
             t.user->FinishTutorial(TutorialType::Play);
             t.user->FinishTutorial(TutorialType::Facility);
             t.user->level(4);
             t.user->AddNewEquip(*t.config->GetEquipByTemplateId(1102));
         }, "Tutorial6_0"},
        {"relics on at stage 9, the facility step done", [](HubTest& t) {
             for (TutorialType type : {TutorialType::Play, TutorialType::Facility, TutorialType::KingEquip})
                 t.user->FinishTutorial(type);
             t.user->level(9);
             // A static switch, not player data: it outlives the player of this case and needs
             // ResetStatics to go back.
             GameLanuch::rmConfig.Open = true;
         }, "Tutorial9_0"},
    };
    for (const Case& c : cases) {
        // The setup must come after both resets, because it writes to the new player and to the
        // static switches. Resetting later would wipe out the state under test, and not resetting
        // would leak one case into the next.
        NewPlayer();
        GameLanuch::ResetStatics();
        c.setup(*this);
        EXPECT_EQ(UIMain::DueTutorial(), c.step) << c.state;
    }
}

TEST_F(HubTest, PagingStopsAtTheFirstStageAndAtThePlayersStage) {
    // Set before the hub opens, because the hub starts on the player's current stage.
    user->level(3);
    UIMain* hub = Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->curLevel, 3);
    EXPECT_EQ(TextAt("UIMain", "Stage/levelTxt"), "Stage 3");
    EXPECT_TRUE(hub->leftBtn->activeSelf());
    EXPECT_FALSE(hub->rightBtn->activeSelf());
    // Three clicks from stage 3 go 3, 2, 1 and stay at 1. The last one calls the handler although
    // the button is hidden by then, so the handler itself has to hold the lower limit.
    hub->OnClickLeft();
    hub->OnClickLeft();
    hub->OnClickLeft();
    EXPECT_EQ(hub->curLevel, 1);
    EXPECT_FALSE(hub->leftBtn->activeSelf());
    EXPECT_TRUE(hub->rightBtn->activeSelf());
    hub->OnClickRight();
    hub->OnClickRight();
    EXPECT_EQ(hub->curLevel, 3);
    EXPECT_FALSE(hub->rightBtn->activeSelf());
    // A stage change while open shows the new stage.
    user->level(4);
    // The setter is followed by the event by hand, and it is the event that moves the open hub
    // from page 3 to page 4.
    events->EmitStageChange();
    EXPECT_EQ(hub->curLevel, 4);
}

TEST_F(HubTest, StartingAStageLeavesTheHubForTheBattle) {
    user->level(2);
    std::vector<std::pair<int, EBattleType>> loads;
    // Replaces the battle loader with a recorder, so the test sees which stage and type would load
    // without leaving the home screens.
    HomeBattle::loadGame = [&](int32_t level, EBattleType type) { loads.emplace_back(level, type); };
    ui->OpenUI("UIBottom", {});
    UIMain* hub = Hub();
    // Pages from stage 2 back to 1, so the expected load of stage 1 proves that the shown page
    // counts and not the player's highest stage.
    hub->OnClickLeft();
    hub->OnClickStart();
    Frames(2);
    EXPECT_EQ(loads, (std::vector<std::pair<int, EBattleType>>{{1, EBattleType::Normal}}));
    EXPECT_FALSE(IsOpen("UIMain"));
    EXPECT_FALSE(IsOpen("UIBottom"));
    bool played = false;
    // Searches the serialized data of each recorded event for the name, so the check does not
    // depend on which field holds it. One match is enough.
    for (const auto& record : CorvaneBrume::RecordedAnalytics()) played |= record.data.dump().find("PlayGame") != std::string::npos;
    EXPECT_TRUE(played);
}

// Walks the popup queue: the gift comes first, and the prompt for a stored battle waits until the
// gift is closed. The root remembers that the gift was shown, while the prompt depends on the
// stored record.
TEST_F(HubTest, PopupsComeOneAfterAnotherAndTheGiftOnlyOncePerRoot) {
    GameRoot* gameRoot = MakeRoot();
    user->level(6);
    bool stored = true;
    int deleted = 0;
    HomeBattle::checkRecord = [&] { return stored; };
    // Clears the flag that checkRecord reads, so the two hooks act like one store: after the
    // deletion the next check finds nothing.
    HomeBattle::deleteRecord = [&] {
        stored = false;
        ++deleted;
    };
    UIMain* hub = Hub();
    ASSERT_NE(hub, nullptr);
    Frames(5);  // the popup loads after the hub
    EXPECT_TRUE(IsOpen("UIGift3D"));
    // The stored record already qualifies at this point; the prompt is held back because the gift
    // is still on screen.
    EXPECT_FALSE(IsOpen("UIBattleRecordTips"));
    EXPECT_TRUE(gameRoot->OpenGift3D);
    ui->CloseUI("UIGift3D");  // its close goes on with the queue
    Frames(6);
    auto* prompt = dynamic_cast<UIMessageBox*>(ui->GetUI("UIBattleRecordTips"));
    ASSERT_NE(prompt, nullptr);
    // Declining the prompt is what deletes the record. The counter below also shows that this
    // happens exactly once.
    prompt->OnClickNo();
    Frames(3);
    EXPECT_EQ(deleted, 1);
    // Again on the same root: the gift no more, and no snapshot left to offer.
    opened.clear();
    ui->CloseUI("UIMain");
    Frames(2);
    Hub();
    Frames(5);
    // Two different reasons keep these closed: the root's OpenGift3D flag for the gift, and the
    // deleted record for the prompt.
    EXPECT_FALSE(Opened("UIGift3D"));
    EXPECT_FALSE(Opened("UIBattleRecordTips"));
}

TEST_F(HubTest, TheTutorialTakesPrecedenceOverThePopups) {
    MakeRoot();
    // Swaps in a player without the tutorials that SetUp finished, so the first tutorial is due
    // again. The stage and the stored record match the previous test, where both popups appeared.
    NewPlayer();
    user->level(6);
    HomeBattle::checkRecord = [] { return true; };
    UIMain* hub = Hub();
    EXPECT_EQ(hub->OpenedTutorial(), "Tutorial1_0");
    EXPECT_FALSE(Opened("UIGift3D"));
    // The popups are not merely waiting behind the tutorial; nothing was queued at all. A later
    // continue event therefore has nothing to open.
    EXPECT_TRUE(hub->actions.empty());
    events->EmitContinuePop();  // with nothing queued: nothing
    Frames(2);
    EXPECT_FALSE(Opened("UIGift3D"));
}

TEST_F(HubTest, BattleGoldFliesIntoTheBarWhichCountsUpAfterTheFlight) {
    GameRoot* gameRoot = MakeRoot();
    // The balance already contains the winnings. The bar has to start at 140 - 40 = 100 and reach
    // 140 once the icons have landed.
    user->moneys()[2] = 140;
    gameRoot->totalGold = 40;  // won in the battle just left
    UIMain* hub = Hub();
    ASSERT_NE(hub, nullptr);
    UITopMoneyItem* gold = UITop::Newest(2);
    ASSERT_NE(gold, nullptr);
    // Opening the hub uses up the amount, so a later opening does not fly the same gold again.
    EXPECT_EQ(gameRoot->totalGold, 0);
    // Taken from the unscaled clock, so the wait below is measured in the animation's own seconds
    // and not in a guessed number of frames.
    const double start = engine::Time::unscaledTime();
    Frames(10);
    EXPECT_EQ(gold->txtMoney->text(), "100");  // the icons are still in the air
    while (engine::Time::unscaledTime() < start + UITopMoneyItem::FlyTime + UITopMoneyItem::CountTime + 0.1) Frames(1);
    EXPECT_EQ(gold->txtMoney->text(), "140");
}

TEST_F(HubTest, EventsCountDownAndAnEndedOneCloses) {
    // The event entry depends on this switch as well as on the player's status and end time.
    GameLanuch::lssConfig.Open = true;
    user->level(6);
    UIMain* hub = Hub();
    // An event with exactly a minute left still runs.
    user->luckyStatus(1);
    user->luckyNextUpdateTime(static_cast<int32_t>(now + 60));
    hub->RefreshLimitTime();
    Frames(1);
    EXPECT_TRUE(hub->luckBtn->activeSelf());
    EXPECT_EQ(hub->txt_luckyRemainTime->text(), "1m 0s");
    // Past its end: the calendar moves on and the entry goes.
    now += 61;
    // The clock moved 61 seconds on from a point 60 seconds before the end, so this is the same
    // end time as before, now one second in the past.
    user->luckyNextUpdateTime(static_cast<int32_t>(now - 1));
    hub->RefreshLimitTime();
    Frames(1);
    EXPECT_FALSE(hub->luckBtn->activeSelf());
}

TEST_F(HubTest, TheRelicEntryNamesItsUnlockingStageWhileLocked) {
    GameLanuch::rmConfig.Open = true;
    user->level(5);
    UIMain* hub = Hub();
    // A locked entry stays visible and can be tapped; the tap answers with a tip instead of the
    // screen. The tip names stage 8, the last one to clear, as the entry opens from stage 9.
    EXPECT_TRUE(hub->relicsTalentBtn->activeSelf());
    EXPECT_TRUE(hub->relicsTalentLock->Lock);
    hub->OnClickRelicsTalent();
    Frames(2);
    EXPECT_EQ(TipText(), "Relics unlock after clearing Stage 8.");
    EXPECT_FALSE(IsOpen("UIRelicsTalent"));
}

TEST_F(HubTest, DeleteDataExistsInDebugBuildsOnly) {
    // A constant of the build: the two branches below expect opposite values, so the test holds in
    // either configuration.
    constexpr bool has = HasDeleteData<UIMain>;
#ifdef NDEBUG
    EXPECT_FALSE(has);
#else
    EXPECT_TRUE(has);
#endif
    // No layout binds it: the hub has no control of that name.
    Hub();
    EXPECT_EQ(Find("UIMain", "DeleteData"), nullptr);
}

// ---- the bottom bar ----

TEST_F(HubTest, LockedTabsNameTheirStageAndOpenTabsSwitchScreens) {
    ui->OpenUI("UIMain", {});
    auto* bar = Open<UIBottom>("UIBottom");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->tabs.size(), 5u);
    // Stage 1: only the hub's own tab.
    std::vector<bool> locked;
    for (auto& tab : bar->tabs) locked.push_back(tab.bottom->state);
    // True means locked. Index 1 is the hub's own tab, the one open at stage 1.
    EXPECT_EQ(locked, (std::vector<bool>{true, false, true, true, true}));
    opened.clear();
    bar->OnTabClick(2);  // equipment: opens from stage 4, named by stage 3
    Frames(2);
    EXPECT_EQ(TipText(), "Unlocks after clearing Stage 3.");
    EXPECT_FALSE(Opened("UIEquip"));
    // The selected tab does nothing, not even by name.
    opened.clear();
    // Asks for the tab that is already selected. The list was cleared just before, so an empty
    // list proves that no screen was requested again.
    events->EmitOnBottomMenuChange(std::string("ButtonPlay"));
    Frames(2);
    EXPECT_TRUE(opened.empty());
}

TEST_F(HubTest, TabsSwitchByTapAndByName) {
    user->level(2);
    ui->OpenUI("UIMain", {});
    auto* bar = Open<UIBottom>("UIBottom");
    std::vector<std::string> clicks;
    // Collects the clicks that the bar reports. A switch by name is expected to report just like a
    // tap, once for each change.
    events->OnUIBottomClick += EventHandler<const std::string&>::Lambda(this, "click", [&](const std::string& n) { clicks.push_back(n); });
    bar->OnTabClick(0);  // talents open at stage 2
    Frames(3);
    EXPECT_TRUE(IsOpen("UITalent"));
    EXPECT_FALSE(IsOpen("UIMain"));
    events->EmitOnBottomMenuChange(std::string("ButtonPlay"));
    Frames(3);
    EXPECT_TRUE(IsOpen("UIMain"));
    EXPECT_FALSE(IsOpen("UITalent"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"ButtonTalent", "ButtonPlay"}));
    EXPECT_EQ(bar->curBtn.Get(), bar->tabs[1].button.Get());
    // A name that no tab carries gets a stage one past the last, so a misspelled name leads to a
    // locked tab and not to an open one.
    EXPECT_EQ(UIBottom::UnlockLevel("ButtonNowhere"), Home::StageCount() + 1);
    EXPECT_TRUE(UIBottom::Locked("ButtonNowhere", 999));
}

// ---- the top bar ----

TEST_F(HubTest, EachBarRemovesExactlyItsOwnCountersAndAnInitAgainMakesNoSecondSet) {
    ui->OpenUI("UIMain", {});
    Frames(3);
    // Newest looks across the bars for the latest counter of a money type, so its answer changes
    // as screens open and close.
    UITopMoneyItem* hubGold = UITop::Newest(2);
    ASSERT_NE(hubGold, nullptr);
    // A popup bar on top, then the hub's bar hidden out of order.
    ui->OpenUI("UICollect", {});
    Frames(3);
    UITopMoneyItem* popupGold = UITop::Newest(2);
    ASSERT_NE(popupGold, hubGold);
    // The hub's bar is older than the popup's. If hiding it dropped the newest counter instead of
    // its own, the check below would no longer find the popup's.
    ui->CloseUI("UIMain");
    Frames(2);
    EXPECT_EQ(UITop::Newest(2), popupGold);
    ui->CloseUI("UICollect");
    Frames(2);
    EXPECT_EQ(UITop::Newest(2), nullptr);
    UITop::PlayFlyMoneyAnim(2, 5, {});  // no counter: nothing flies, nothing breaks
    // A repeated Init replaces the bar's counters.
    auto* hub = Open<UIMain>("UIMain");
    hub->goTop->Init({6, 2}, true);
    hub->goTop->Init({6, 2}, true);
    Frames(2);
    EXPECT_EQ(hub->goTop->Items().size(), 2u);
    EXPECT_EQ(hub->goTop->rectLayout->gameObject()->childCount(), 2);
    // The shared table is checked as well as the bar: a counter left over from an earlier Init
    // would still be listed here and could be picked for a flight.
    EXPECT_EQ(UITop::moneyItemDic()[2].size(), 1u);
}

TEST_F(HubTest, TheSweepTicketCounterActsAndBadgesOnTheHubOnly) {
    GameLanuch::samcConfig.SweepAndMonthCard = true;
    user->level(5);
    user->videoExchangePowerRemainCount(1);
    UIMain* hub = Hub();
    UITopMoneyItem* hubTickets = UITop::Newest(14);
    ASSERT_NE(hubTickets, nullptr);
    EXPECT_EQ(hubTickets->redDot->types, (std::vector<RedDotType>{RedDotType::RaidTicketExchange}));
    EXPECT_TRUE(hubTickets->redDot->dot->activeSelf());
    hubTickets->btnClick->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(IsOpen("UIPowerExchange"));
    ui->OpenUI("UIPassReward", {});
    Frames(3);
    UITopMoneyItem* popupTickets = UITop::Newest(14);
    ASSERT_NE(popupTickets, hubTickets);
    // The exchange has not been spent, so the badge would have a reason to light. It stays dark
    // because this counter is not on the hub.
    EXPECT_FALSE(popupTickets->redDot->dot->activeSelf());
    (void)hub;
}

TEST_F(HubTest, TwoQuickChangesEachCountAndAFlightCancelsAPendingCount) {
    Hub();
    UITopMoneyItem* gems = UITop::Newest(6);
    ASSERT_NE(gems, nullptr);
    // The second change arrives while the first is still being counted. The end value must be 100
    // + 50 = 150, so neither may be lost.
    user->AddMoney(6, 100, ItemTransactionPlacement::gm, false);
    user->AddMoney(6, 50, ItemTransactionPlacement::gm, false);
    Frames(40);
    EXPECT_EQ(gems->txtMoney->text(), "150");
    user->AddMoney(6, 10, ItemTransactionPlacement::gm, false);
    // The flight replaces the count that the line above started. The text stays at 150 after 20
    // frames and reaches 160 when the icons are in.
    UITop::PlayFlyMoneyAnim(6, 3, {});
    Frames(20);
    EXPECT_EQ(gems->txtMoney->text(), "150");  // waits for the icons
    Frames(80);
    EXPECT_EQ(gems->txtMoney->text(), "160");
}

}  // namespace

TEST_F(HubTest, TheHubsGoldAndGemCountersLeadIntoTheShop) {
    user->level(3);  // the shop opens from stage 3
    ui->OpenUI("UIMain", {});
    Open<UIBottom>("UIBottom");
    // A failed assertion inside the lambda returns from the lambda alone; the test itself goes on
    // with its next line.
    auto tap = [&](const std::string& screen, const std::string& counter) {
        engine::GameObject* box = Find(screen, "goTop/rectLayout/" + counter);
        ASSERT_NE(box, nullptr) << counter;
        box->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(3);
    };
    EXPECT_TRUE(Shown("UIMain", "goTop/rectLayout/money2/btnPlus"));
    EXPECT_TRUE(Shown("UIMain", "goTop/rectLayout/money6/btnPlus"));
    tap("UIMain", "money6");
    EXPECT_TRUE(IsOpen("UIStore"));
    EXPECT_FALSE(IsOpen("UIMain"));
    // The shop has replaced the hub, so the hub must come back before its second counter can be
    // tapped.
    events->EmitOnBottomMenuChange(std::string("ButtonPlay"));
    Frames(3);
    tap("UIMain", "money2");
    EXPECT_TRUE(IsOpen("UIStore"));

    // Outside the hub the counters only count.
    ui->CloseUI("UIStore");
    Open<UIBase>("UICollect");
    EXPECT_FALSE(Shown("UICollect", "goTop/rectLayout/money6/btnPlus"));
    tap("UICollect", "money6");
    EXPECT_FALSE(IsOpen("UIStore"));
}

TEST_F(HubTest, AStoreTabTappedBeforeItsStageStaysShut) {
    user->level(2);
    ui->OpenUI("UIMain", {});
    Open<UIBottom>("UIBottom");
    // Stage 2 is one short of the shop's stage 3. The tap on the counter has to respect the same
    // limit as the tab and leave the hub open.
    Find("UIMain", "goTop/rectLayout/money6")->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(IsOpen("UIStore"));
    EXPECT_TRUE(IsOpen("UIMain"));
}
