// Sweep, tasks, stage milestones, the announcement, the challenge and collection screens and
// the privilege cards, over the shipped configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/Time.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/UICommonReward.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIChallenge.h"
#include "ui/home/UIPassReward.h"
#include "ui/home/UISweep.h"
#include "ui/home/UITask.h"
#include "ui/home/UIVipCard.h"

namespace {

// Adds two helpers to the home fixture: one reads back what the open reward popup shows, the other
// lets real time pass in frames. The tests write the player's data directly, open a screen, call
// its handlers as taps would, and then compare balances with the popup. In these tests money 14 is
// the sweep ticket, 2 is gold and 6 is gems.
class RewardScreensTest : public HomeTest {
protected:
    // Gives an empty list when the popup is missing or of another type, so an empty result alone
    // does not tell "no popup" from "no rewards".
    std::vector<RewardData> Rewarded() {
        auto* popup = dynamic_cast<UICommonReward*>(ui->GetUI(UICommonReward::Key));
        return popup ? popup->data : std::vector<RewardData>{};
    }
    // Steps whole frames until the unscaled clock has moved by s, so the wait can overshoot by
    // part of a frame but never falls short. It follows the unscaled clock, so a changed time
    // scale does not stretch it.
    void RunSeconds(double s) {
        const double start = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() < start + s) Frames(1);
    }
};

TEST_F(RewardScreensTest, SweepOffersItsMultipliersAndPricesThemInTickets) {
    // The sweep replays the stage before the player's own: level 6 gives "Stage 5" below.
    user->level(6);
    user->moneys()[14] = 1;
    auto* sweep = Open<UISweep>(UISweep::Key);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->SweepConfig, (std::vector<int32_t>{1}));
    // With a single multiplier there is nothing to step through, so both buttons are hidden. With
    // several they stay visible, and the one at the end of the range only stops being
    // interactable.
    EXPECT_FALSE(sweep->btn_minus->gameObject()->activeSelf());
    EXPECT_FALSE(sweep->btn_plus->gameObject()->activeSelf());
    EXPECT_EQ(sweep->txt_power->text(), "1");
    EXPECT_EQ(sweep->txt_power->color, (engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(sweep->txt_desc->text(), "Stage 5");
    ui->CloseUI(UISweep::Key);
    Frames(2);
    // The Month card offers 1, 3 and 5; the cost turns red past the tickets held.
    user->cards()[PrivilegeCardType::Month] = PrivilegeCard{2, static_cast<int32_t>(now + 86400), false};
    // Four tickets cover the multipliers 1 and 3 but not 5, so the cost must be red at the last
    // step.
    user->moneys()[14] = 4;
    sweep = Open<UISweep>(UISweep::Key);
    EXPECT_EQ(sweep->SweepConfig, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_FALSE(sweep->btn_minus->IsInteractable());
    // Three presses on a list of three: 1 goes to 3, then to 5, and the third press stays at 5
    // instead of running past the end.
    sweep->OnPlusBtnClick();
    sweep->OnPlusBtnClick();
    sweep->OnPlusBtnClick();
    EXPECT_EQ(sweep->Multiplier(), 5);
    EXPECT_FALSE(sweep->btn_plus->IsInteractable());
    EXPECT_EQ(sweep->txt_power->color, (engine::Color{255, 0, 0, 255}));
    // Short of tickets: the ticket screen, nothing else.
    sweep->OnStartBtnClick();
    Frames(3);
    EXPECT_TRUE(IsOpen("UIPowerExchange"));
    EXPECT_EQ(user->GetMoneyNum(14), 4);
    // Exactly enough is enough: 5 tickets for a cost of 5 turn the text white again. The balance
    // is written straight into the map, so the event is emitted by hand to make the open screen
    // refresh.
    user->moneys()[14] = 5;
    events->EmitMoneyChanged();
    EXPECT_EQ(sweep->txt_power->color, (engine::Color{255, 255, 255, 255}));
}

TEST_F(RewardScreensTest, ASweepGrantsTheRewardsTimesItsMultiplier) {
    user->level(6);
    user->cards()[PrivilegeCardType::Month] = PrivilegeCard{2, static_cast<int32_t>(now + 86400), false};
    // At multiplier 5 the sweep costs 5 tickets, so 7 leaves the 2 checked below.
    user->moneys()[14] = 7;
    auto* sweep = Open<UISweep>(UISweep::Key);
    sweep->OnPlusBtnClick();
    sweep->OnPlusBtnClick();
    const int goldBefore = user->GetMoneyNum(2);
    sweep->OnStartBtnClick();
    // Gives the started sweep 1.5 seconds to finish before the popup is read and the balances are
    // compared.
    RunSeconds(1.5);
    const std::vector<RewardData> granted = Rewarded();
    ASSERT_FALSE(granted.empty());
    // The same stage's rewards without the multiplier are the yardstick: a gold entry of 100 here
    // would have to appear as 500 in the popup.
    const std::vector<RewardData> once = config->GetStageRewards(5, 1);
    for (const RewardData& r : granted)
        if (r.id == 2)
            for (const RewardData& o : once)
                if (o.id == 2) {
                    EXPECT_EQ(r.num, o.num * 5);
                }
    // The popup's gold is added up and compared with the account, so what is shown and what is
    // paid must agree.
    int gold = 0;
    for (const RewardData& r : granted) gold += r.id == 2 ? r.num : 0;
    EXPECT_EQ(user->GetMoneyNum(2), goldBefore + gold);
    EXPECT_EQ(user->GetMoneyNum(14), 2);
    EXPECT_FALSE(IsOpen(UISweep::Key));
    // The reward popup brings the sweep back, at its first multiplier.
    ui->CloseUI(UICommonReward::Key);
    Frames(4);
    ASSERT_TRUE(IsOpen(UISweep::Key));
    // The sweep was started at index 2 (multiplier 5); coming back at 0 shows that the choice is
    // not carried over.
    EXPECT_EQ(dynamic_cast<UISweep*>(ui->GetUI(UISweep::Key))->index, 0);
}

TEST_F(RewardScreensTest, TasksSortClaimableFirstAndFinishedLast) {
    user->DoneTaskType(TaskType::PlayLevel, 3);  // task 1201 reaches its 3 plays
    auto* tasks = Open<UITask>(UITask::Key, {1});
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->showList.size(), 4u);
    // 1201 stands before 1101 although its id is larger: being claimable outranks the id.
    EXPECT_EQ(tasks->showList[0]->Id, 1201);
    EXPECT_EQ(tasks->showList[1]->Id, 1101);
    auto* first = tasks->mListView->GetShownItemByIndex(0)->GetComponent<UITaskItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txt_progress->text(), "3/3");
    EXPECT_TRUE(first->go_get->activeSelf());
    const int gems = user->GetMoneyNum(6);
    first->OnGetBtnClick();
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(6), gems + 20);
    // Its only stage claimed: last in the list, greyed, the target twice, no button.
    EXPECT_EQ(tasks->showList.back()->Id, 1201);
    // Only cells in view can be fetched from the list, so it is scrolled to the last entry and
    // given frames to fill before the cell is read.
    tasks->mListView->MovePanelToItemIndex(3);
    Frames(2);
    engine::GameObject* lastCell = tasks->mListView->GetShownItemByIndex(3);
    ASSERT_NE(lastCell, nullptr);
    auto* last = lastCell->GetComponent<UITaskItem>();
    EXPECT_EQ(last->txt_progress->text(), "3/3");
    EXPECT_FALSE(last->go_get->activeSelf());
    EXPECT_FALSE(last->go_unget->activeSelf());
    last->OnGetBtnClick();  // a second claim does nothing
    EXPECT_EQ(user->GetMoneyNum(6), gems + 20);
    tasks->mListView->MovePanelToItemIndex(0);
    Frames(2);
    // With 1201 moved to the end, the first place now holds an unfinished task, which shows its
    // progress and the "unget" state instead of the claim button.
    auto* other = tasks->mListView->GetShownItemByIndex(0)->GetComponent<UITaskItem>();
    EXPECT_EQ(other->txt_progress->text(), "0/100");
    EXPECT_TRUE(other->go_unget->activeSelf());
}

TEST_F(RewardScreensTest, MilestonesAreClaimedInOrderOnceReached) {
    const auto* first = config->GetPassRewardData(1);
    ASSERT_NE(first, nullptr);
    // The claim rule: an earlier stage, or the same stage past the wave.
    user->level(first->stage);
    // Standing on the milestone's own wave does not count as past it: at the same stage, wave
    // equal is refused and wave + 1 is accepted.
    user->wave(first->wave);
    EXPECT_FALSE(UIPassReward::Claimable(*first));
    user->wave(first->wave + 1);
    EXPECT_TRUE(UIPassReward::Claimable(*first));
    // Wave 0 on the next stage still qualifies, so the wave matters only while the stages are
    // equal.
    user->wave(0);
    user->level(first->stage + 1);
    EXPECT_TRUE(UIPassReward::Claimable(*first));

    auto* screen = Open<UIPassReward>(UIPassReward::Key);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->slots[0]->activeSelf());  // milestone 0 does not exist
    EXPECT_TRUE(screen->slots[1]->activeSelf());
    EXPECT_TRUE(screen->btn_get->IsInteractable());
    const int gold = user->GetMoneyNum(2);
    screen->OnClickGet();
    Frames(3);
    // The claim moves the saved id from milestone 1 to 2, which is what keeps the milestones in
    // order.
    EXPECT_EQ(user->passRewardId(), 2);
    int paid = 0;
    // The balance is checked for gold only; the comparison with the popup below covers the full
    // reward list.
    for (const RewardData& r : first->rewards) paid += r.id == 2 ? r.num : 0;
    EXPECT_EQ(user->GetMoneyNum(2), gold + paid);
    EXPECT_EQ(Rewarded(), first->rewards);
}

TEST_F(RewardScreensTest, AfterTheLastMilestoneItsRewardsStayOnDisplay) {
    // Finds the last milestone from the configuration by counting up until an id is missing, so it
    // relies on the ids running from 1 without gaps.
    int last = 1;
    while (config->CheckPassReward(last + 1)) ++last;
    // One past the last id is the state after everything has been claimed. The screen then has no
    // milestone of that number to show and must stay on the last ones that exist.
    user->passRewardId(last + 1);
    // The highest stage is set so that a stage not yet reached cannot be the reason for the
    // disabled button.
    user->level(Home::StageCount());
    auto* screen = Open<UIPassReward>(UIPassReward::Key);
    EXPECT_TRUE(screen->slots[0]->activeSelf());
    EXPECT_TRUE(screen->slots[1]->activeSelf());
    EXPECT_FALSE(screen->slots[2]->activeSelf());
    EXPECT_FALSE(screen->slots[3]->activeSelf());
    EXPECT_FALSE(screen->btn_get->IsInteractable());
    EXPECT_TRUE(screen->items[0]->gameObject()->activeSelf());
}

TEST_F(RewardScreensTest, TheAnnouncementGiftIsPaidOnceAndItsCloseMovesThePopupsOn) {
    int pops = 0;
    // Counts the event that lets the next popup follow; closing the announcement must raise it
    // exactly once.
    events->ContinuePop += EventHandler<>::Lambda(this, "pop", [&] { ++pops; });
    auto* news = Open<UIAnnouncement>(UIAnnouncement::Key);
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(user->AnnouncementShowToday());
    const int gems = user->GetMoneyNum(6);
    news->OnClickClaim();
    // The second claim comes before any frame has run, so it has to be refused by what the first
    // one already recorded. Otherwise the balance would rise by 1000 instead of 500.
    news->OnClickClaim();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(6), gems + 500);
    EXPECT_FALSE(news->btnClaim->IsInteractable());
    EXPECT_EQ(news->txtClaim->shownText(), "Claimed");
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{6, 500}}));
    ui->CloseUI(UIAnnouncement::Key);
    Frames(2);
    EXPECT_EQ(pops, 1);
}

TEST_F(RewardScreensTest, TheChallengeMarksItsWavesAndTicksTheOnesReached) {
    user->level(5);
    user->challengeWave(2);
    auto* challenge = Open<UIChallenge>(UIChallenge::Key);
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(UIChallenge::Open(1));
    const int waves = config->GetStageMaxWave(1, EBattleType::Challenge);
    // The marks stand between waves, so a challenge of 10 waves would need 9 of them.
    EXPECT_EQ(static_cast<int>(challenge->split_gos.size()), waves - 1);
    // The bar shows waves reached over all waves: 2 of 10 would give 0.2.
    EXPECT_FLOAT_EQ(challenge->slider->value(), 2.0f / static_cast<float>(waves));
    EXPECT_EQ(challenge->challengeTicketTxt->text(), "9999");
    Frames(2);
    for (int index : challenge->list->ShownIndices()) {
        auto* cell = challenge->list->GetShownItemByIndex(index)->GetComponent<UIChallengeItem>();
        int wave = 0;
        // An entry is keyed by its wave, so the loop keeps that key and ignores the moneys. Waves
        // up to the 2 reached must be ticked and later ones not.
        for (const auto& [w, moneys] : challenge->items[static_cast<size_t>(index)]) wave = w;
        EXPECT_EQ(cell->img_sure->activeSelf(), wave <= 2) << "wave " << wave;
    }
    std::vector<std::pair<int, EBattleType>> loads;
    // Replaces the battle loader with a recorder, so the tap starts no battle and the requested
    // stage and type can be compared.
    HomeBattle::loadGame = [&](int32_t level, EBattleType type) { loads.emplace_back(level, type); };
    challenge->OnChallengeClick();
    Frames(2);
    EXPECT_EQ(loads, (std::vector<std::pair<int, EBattleType>>{{1, EBattleType::Challenge}}));
    EXPECT_FALSE(IsOpen(UIChallenge::Key));
}

TEST_F(RewardScreensTest, CollectionBoxesPayOnceAndCountUp) {
    user->level(3);
    const auto levels = config->GetPropLevels();
    auto* book = Open<UICollect>(UICollect::Key);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->txt_collectSlider->text(), "0/" + std::to_string(levels.size()));
    // The cell of the first level (sorted first), unlocked now.
    const QuickType::PropLevel* first = book->props.front();
    user->UnlockProp(*first);
    auto* cell = book->listView->GetShownItemByIndex(0)->GetComponent<UICollectItem>();
    // The cell was filled while the prop was still locked, so it is set again by hand to pick up
    // the unlock.
    cell->Set(first, false);
    EXPECT_TRUE(cell->giftBox->activeSelf());
    const int gems = user->GetMoneyNum(6);
    cell->OnClick();
    EXPECT_EQ(user->GetMoneyNum(6), gems + first->UnlockReward);
    // The counter on the parent screen is already up when OnClick returns; no frame is needed in
    // between.
    EXPECT_EQ(book->txt_collectSlider->text(), "1/" + std::to_string(levels.size()));
    cell->OnClick();  // taken: the prop's info instead of a second payment
    Frames(3);
    EXPECT_EQ(user->GetMoneyNum(6), gems + first->UnlockReward);
    EXPECT_TRUE(IsOpen("UIProp"));
}

TEST_F(RewardScreensTest, CardPanelsGoThroughTheirStates) {
    auto* screen = Open<UIVipCard>(UIVipCard::Key);
    ASSERT_NE(screen, nullptr);
    UIVipCardItem* month = screen->items[0].Get();
    ASSERT_EQ(month->type, PrivilegeCardType::Month);
    EXPECT_TRUE(month->go_buy->activeSelf());
    EXPECT_FALSE(month->go_renew->activeSelf());
    // Bought 31 days ago, 30-day card: the renewal.
    user->cards()[PrivilegeCardType::Month] = PrivilegeCard{2, static_cast<int32_t>(now - 86400), false};
    // Cards are written straight into the player's data, so Init is called after each change to
    // make the panel read it again.
    month->Init();
    EXPECT_TRUE(month->go_renew->activeSelf());
    EXPECT_FALSE(month->go_buy->activeSelf());
    // 5 days 23 hours left: the expiry says 5; the claim pays both daily entries once.
    user->cards()[PrivilegeCardType::Month] = PrivilegeCard{2, static_cast<int32_t>(now + 5 * 86400 + 23 * 3600), false};
    month->Init();
    // Days are rounded down: 5 × 86400 + 23 × 3600 = 514800 seconds is about 5.96 days and reads
    // "5 days".
    EXPECT_EQ(month->txt_expireTime->text(), "5 days");
    EXPECT_TRUE(month->btn_get->IsInteractable());
    const int gems = user->GetMoneyNum(6);
    month->OnGetEveryDayReward();
    Frames(2);
    EXPECT_EQ(user->GetMoneyNum(6), gems + 100);
    EXPECT_EQ(Rewarded().size(), 2u);
    // The claim itself locks the button and changes its caption, without another Init.
    EXPECT_FALSE(month->btn_get->IsInteractable());
    EXPECT_EQ(month->txt_btnContent->shownText(), "Claimed");
    // A card without a duration (Limit 0) shows no duration text.
    UIVipCardItem* lifetime = screen->items[1].Get();
    // An expiry one day ahead puts the second card in its claim state, so the missing text below
    // comes from the duration and not from the card being absent.
    user->cards()[PrivilegeCardType::LifeTime] = PrivilegeCard{3, static_cast<int32_t>(now + 86400), false};
    lifetime->Init();
    EXPECT_TRUE(lifetime->go_get->activeSelf());
    EXPECT_FALSE(lifetime->txt_fullTime->gameObject()->activeSelf());
}

}  // namespace
