// The talent tree (buying levels, the refusals, the experience bar and its markers), the reward
// pop-ups (paid once, with their mark, and shown one a reward), the manor income pop-up on a set
// clock, and the manor's walkers on a seeded random source.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/RandomSource.h"
#include "engine/Time.h"
#include "tests/ui/home/HomeFixture.h"
#include "tests/ui/progression/ToastText.h"
#include "ui/common/UICommonReward.h"
#include "ui/progression/UITalent.h"
#include "ui/progression/UITalentManorReward.h"
#include "ui/progression/UITalentRewardPop.h"

namespace {

// Two stages of one level per track; rewards at 1 (gems), 2 (manor level 1) and 3 (a talent
// property); a span 0..4 for the bar.
const char* kDoc = R"({
    "MoneyConfig": [{"id":2,"name":"Money2"},{"id":6,"name":"Money6"}],
    "TalentLevel": [{"stage":1,"level":0,"cost":100,"wallHp":0},{"stage":1,"level":1,"cost":100,"wallHp":50,"atk":0.05,"hp":0.05},
                    {"stage":2,"level":0,"cost":200},{"stage":2,"level":1,"wallHp":50}],
    "TalentReward": [{"expMin":0,"expMax":1,"showMin":0,"showMax":4,"moneyId":6,"moneyNum":30},
                     {"expMin":1,"expMax":2,"showMin":0,"showMax":4,"manorLevel":1,"name":"TalentRewardName1"},
                     {"expMin":2,"expMax":3,"showMin":0,"showMax":4,"choose":"AddFreeReroll","value":1,"name":"TalentRewardName2_1"},
                     {"expMin":3,"expMax":4,"showMin":0,"showMax":4,"moneyId":6,"moneyNum":5}],
    "ManorLevel": [{"level":1,"node":[1],"res":"house_2","coin":3,"gem":2},{"level":2,"node":[1],"res":"house_3","coin":4,"gem":3}],
    "ManorNode": [{"id":1,"node":"house","default":"house_1"}]
})";

// Scripted draws, recorded as they are asked.
class ScriptedRandom : public IRandomSource {
public:
    int Range(int min, int max) override {
        ++asked;
        return max <= min ? min : min + (next++ % (max - min));
    }
    float Range(float min, float max) override { return min + (max - min) * 0.5f; }
    float Value() override { return 0.5f; }
    int next = 0, asked = 0;
};

class TalentScreensTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(config->LoadConfigText(kDoc)) << (config->LastError() ? config->LastError()->ToString() : "");
        user->level(5);
        for (TutorialType t : {TutorialType::Play, TutorialType::Talent}) user->FinishTutorial(t);
        user->moneys().clear();
    }
    void TearDown() override {
        RandomSource::SetCurrent(nullptr);
        HomeTest::TearDown();
    }
    UITalentTypeItem* Item(UITalent* screen, TalentType type) {
        for (auto& item : screen->items)
            if (item && item->type == type) return item.Get();
        return nullptr;
    }
    UITalentRewardPop* Pop() { return dynamic_cast<UITalentRewardPop*>(ui->GetUI(UITalentRewardPop::Key)); }
    std::string Toast() {
        return ToastText(*ui, [this](int n) { Frames(n); });
    }
    void RunSeconds(double s) {
        const double start = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() < start + s) Frames(1);
    }
};

TEST_F(TalentScreensTest, ALevelIsBoughtWithThePriceHeldAndRefusedAtTheTopOrShortOfGold) {
    user->moneys()[2] = 100;
    auto* screen = Open<UITalent>(UITalent::Key);
    ASSERT_NE(screen, nullptr);
    UITalentTypeItem* wall = Item(screen, TalentType::WallHp);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->txt_cost->text(), "100") << "the price held exactly is not red";
    EXPECT_FALSE(wall->go_notEnough->activeSelf());
    engine::UITest::Click(wall->btn_upgrade->gameObject());
    Frames(3);
    EXPECT_EQ(user->GetTalentLv(TalentType::WallHp), 1);
    EXPECT_EQ(user->GetMoneyNum(2), 0);
    EXPECT_EQ(wall->txt_lv->text(), "MAX");
    ui->CloseUI(UITalentRewardPop::Key);  // the first reward, reached
    Frames(2);
    engine::UITest::Click(wall->btn_upgrade->gameObject());
    EXPECT_EQ(Toast(), "This talent is at its top level.");
    UITalentTypeItem* atk = Item(screen, TalentType::Atk);
    EXPECT_EQ(atk->txt_cost->text(), "<color=#FF0000>100</color>");
    EXPECT_TRUE(atk->go_notEnough->activeSelf());
    engine::UITest::Click(atk->btn_upgrade->gameObject());
    EXPECT_EQ(Toast(), "Not enough Gold.");
    EXPECT_EQ(user->GetTalentLv(TalentType::Atk), 0);
}

// The last level of the stage's last track moves to the next stage, where every track starts
// again at 0; the gems of the first reward are paid once, when it is marked, and its pop-up pays
// nothing more; the manor-level reward's pop-up lets the manor grow when it closes.
TEST_F(TalentScreensTest, RewardsArePaidOnceWithTheirMarkAndShownOneAPopUp) {
    user->moneys()[2] = 1000;
    auto* screen = Open<UITalent>(UITalent::Key);
    ASSERT_NE(screen, nullptr);
    int grew = 0;
    events->TalentManorChanged += EventHandler<>::Lambda(this, "grew", [&] { ++grew; });
    Item(screen, TalentType::WallHp)->OnTalentTypeClick(1);
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(6), 30) << "paid when the mark was set";
    ASSERT_NE(Pop(), nullptr);
    EXPECT_EQ(Pop()->txt_tittle->text(), "Gem for you!");
    Pop()->OnCloseClick();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(6), 30) << "closing pays nothing more";
    EXPECT_EQ(grew, 0);

    // Two rewards reached at once (experience granted past them): two pop-ups, one after the other.
    user->talentExp(3);
    user->CalcTalentExpReward();
    Frames(3);
    ASSERT_NE(Pop(), nullptr);
    EXPECT_EQ(Pop()->Waiting(), 1u);
    EXPECT_EQ(Pop()->txt_tittle->text(), "Your manor grows!");
    Pop()->OnCloseClick();
    Frames(2);
    EXPECT_EQ(grew, 1);
    ASSERT_NE(Pop(), nullptr);
    EXPECT_EQ(Pop()->txt_tittle->text(), "New talent!");
    Pop()->OnCloseClick();
    Frames(2);
    EXPECT_EQ(Pop(), nullptr);
    EXPECT_EQ(grew, 1);
    EXPECT_EQ(user->GetMoneyNum(6), 30) << "rewards without money pay none";
    user->CalcTalentExpReward();
    Frames(2);
    EXPECT_EQ(Pop(), nullptr) << "marked rewards never show again";

    // Stage 1 complete: stage 2, every track back at 0.
    Item(screen, TalentType::Atk)->OnTalentTypeClick(2);
    Item(screen, TalentType::Hp)->OnTalentTypeClick(3);
    Frames(2);
    EXPECT_EQ(user->talentStage(), 2);
    for (TalentType t : {TalentType::WallHp, TalentType::Atk, TalentType::Hp}) EXPECT_EQ(user->GetTalentLv(t), 0);
    EXPECT_EQ(Item(screen, TalentType::WallHp)->txt_cost->text(), "200");
}

TEST_F(TalentScreensTest, TheBarStartsStillMovesOnALevelAndItsMarkersShowTheNextRewards) {
    user->moneys()[2] = 1000;
    auto* screen = Open<UITalent>(UITalent::Key);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(engine::Tweens::IsTweening(screen)) << "the first refresh never animates";
    EXPECT_FLOAT_EQ(screen->img_slider->fillAmount, 0.0f);
    EXPECT_FALSE(screen->btn_reward->activeSelf()) << "no manor yet";
    // Markers: rows whose ExpMax lies above ShowMin + 2 and within the span: 3 and 4.
    EXPECT_EQ(screen->reward1->reward->ExpMax, 3);
    EXPECT_TRUE(screen->reward1->rewardChoose->activeSelf());
    EXPECT_EQ(screen->reward2->reward->ExpMax, 4);
    EXPECT_TRUE(screen->reward2->rewardMoney->activeSelf());
    EXPECT_EQ(screen->reward2->txt_coinNum->text(), "x5");
    Item(screen, TalentType::WallHp)->OnTalentTypeClick(1);
    EXPECT_TRUE(engine::Tweens::IsTweening(screen));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->img_slider->fillAmount, 0.25f);
    EXPECT_EQ(screen->txt_exp->text(), "1");
    user->talentExp(2);
    events->EmitTalentLevelUp(false);
    EXPECT_TRUE(screen->btn_reward->activeSelf()) << "manor level 1";
    // Beyond every reward the bar keeps what it showed.
    user->talentExp(9);
    events->EmitTalentLevelUp(true);
    EXPECT_FLOAT_EQ(screen->img_slider->fillAmount, 0.5f);
    EXPECT_EQ(screen->txt_exp->text(), "9");
}

TEST_F(TalentScreensTest, TheManorBuildsWhatItsLevelGivesAndTheNewBuildingGrowsIn) {
    auto* screen = Open<UITalent>(UITalent::Key);
    ASSERT_NE(screen, nullptr);
    engine::GameObject* house = screen->stage->FindChild("house");
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->FindChild("house_1")->activeSelf());
    user->talentExp(2);
    events->EmitTalentManorChanged();
    EXPECT_FALSE(house->FindChild("house_1")->activeSelf());
    ASSERT_NE(house->FindChild("house_2"), nullptr);
    EXPECT_TRUE(house->FindChild("house_2")->activeSelf());
    EXPECT_FLOAT_EQ(house->FindChild("house_2")->transform()->localScale().x, 0.0f);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(house->FindChild("house_2")->transform()->localScale().x, 1.0f);
}

// The income of a clock set 59 s, 90 min and 10 h back, at 3 gold a minute and 2 gems an hour.
TEST_F(TalentScreensTest, TheIncomePopUpCountsOnTheClockAndTheClaimPaysAndRestarts) {
    user->talentExp(2);
    user->OpenManorReward();
    auto* pop = Open<UITalentManorReward>(UITalentManorReward::Key);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->txt_maxTime->text(), "8h 0m");
    struct Case {
        int64_t after;
        std::string time, gold, gems;
    };
    const Case cases[] = {{59, "00:00:59", "0", "0"},
                          {90 * 60, "01:30:00", "270", "2"},
                          {10 * 3600, "08:00:00", "1.44K", "16"}};
    const int64_t start = now;
    for (const Case& c : cases) {
        now = start + c.after;
        Frames(1);
        EXPECT_EQ(pop->txt_time->text(), c.time) << c.after;
        EXPECT_EQ(pop->txt_coin->text(), c.gold) << c.after;
        EXPECT_EQ(pop->txt_diamond->text(), c.gems) << c.after;
    }
    EXPECT_EQ(pop->txt_coinSpeed->text(), "3 per minute");
    now = start + 59;
    Frames(1);
    EXPECT_TRUE(pop->btn_claim->IsInteractable()) << "grey, yet it answers";
    engine::UITest::Click(pop->btn_claim->gameObject());
    EXPECT_EQ(Toast(), "Nothing to collect yet.");
    now = start + 90 * 60 + 25;
    engine::UITest::Click(pop->btn_claim->gameObject());
    Frames(3);
    auto* reward = dynamic_cast<UICommonReward*>(ui->GetUI(UICommonReward::Key));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->data, (std::vector<RewardData>{{2, 270}, {6, 2}}));
    EXPECT_EQ(user->GetMoneyNum(2), 270);
    EXPECT_EQ(pop->txt_coin->text(), "0");
}

// Walkers on scripted draws: two to four on the way, each leg between linked points, never
// back the way it came at a corner, and one leaving by a gate is replaced at a gate.
TEST_F(TalentScreensTest, WalkersStrollTheRoadAndLeaveByTheGates) {
    ScriptedRandom random;
    RandomSource::SetCurrent(&random);
    auto* screen = Open<UITalent>(UITalent::Key);
    ASSERT_NE(screen, nullptr);
    UITalentNpc* npc = screen->npc.Get();
    ASSERT_NE(npc, nullptr);
    const auto linked = [](int a, int b) {
        const int ga = a < 4 ? a : -1, gb = b < 4 ? b : -1;
        if (ga >= 0) return b == ga + 4;
        if (gb >= 0) return a == gb + 4;
        const int ca = a - 4, cb = b - 4;
        return (ca + 1) % 4 == cb || (cb + 1) % 4 == ca;
    };
    std::set<int> gatesLeft;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        ASSERT_GE(npc->Walkers().size(), 2u);
        ASSERT_LE(npc->Walkers().size(), 4u);
        for (const auto& w : npc->Walkers()) {
            ASSERT_TRUE(linked(w.lastPoint, w.curPoint)) << w.lastPoint << " -> " << w.curPoint;
            if (w.curPoint < 4) gatesLeft.insert(w.curPoint);
        }
        Frames(1);
    }
    EXPECT_FALSE(gatesLeft.empty()) << "in a minute some walker heads out";
    // Lower walkers are drawn over higher ones.
    for (const auto& a : npc->Walkers())
        for (const auto& b : npc->Walkers())
            if (a.rectNpc->anchoredPosition().y > b.rectNpc->anchoredPosition().y) {
                EXPECT_LT(a.rectNpc->gameObject()->GetSiblingIndex(), b.rectNpc->gameObject()->GetSiblingIndex());
            }
}

}  // namespace
