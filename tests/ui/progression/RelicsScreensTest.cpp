// The card bag of the relic-talent screen on decks laid out by hand (a random source that always
// draws the first choice, so every Money card is a saw): a pair of Doubles doubling what was
// flipped before it, the twelfth card ending a bag with four Doubles, the refusals of a flip,
// and a bag left half-way in each way a player can leave it, paid once.
#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/UICommonReward.h"
#include "ui/progression/UIRelicsTalent.h"

namespace {

using T = BagCardRewardType;

// The integer draw returns its inclusive lower bound, so a pick from a list lands on index 0, and
// the two float draws give their smallest value. Nothing varies between runs, which lets the tests
// state exact sums.
class FirstChoice : public IRandomSource {
public:
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

// The money id a Money card pays under FirstChoice, used as the key of the balance and of the
// expected RewardData.
constexpr int32_t kSaw = 23;

class RelicsScreensTest : public HomeTest {
protected:
    // The base fixture goes first because the lines after it use its user. Clearing the moneys
    // makes Saws() start at 0.
    void SetUp() override {
        HomeTest::SetUp();
        RandomSource::SetCurrent(&random_);
        user->level(9);
        user->FinishTutorial(TutorialType::RelicsTalent);
        user->moneys().clear();
    }
    // RandomSource keeps a pointer to a member of this fixture, so it is reset before the fixture
    // is destroyed.
    void TearDown() override {
        RandomSource::SetCurrent(nullptr);
        HomeTest::TearDown();
    }
    // Returns null when the screen does not open, so callers assert on the result before using it.
    UIRelicsTalent* CardTab() {
        auto* screen = Open<UIRelicsTalent>(UIRelicsTalent::Key);
        if (screen) screen->switch_menu->OnSelect(UIRelicsTalent::CardTab);
        Frames(2);
        return screen;
    }
    // A bag bought with tickets, its deck replaced, dealt until every card can be flipped.
    void OpenBag(UIRelicsTalent* screen, int num, std::vector<T> deck) {
        // This sets the balance instead of adding to it: five tickets for a multi bag, one for a
        // single.
        user->moneys()[static_cast<int32_t>(MoneyType::JuamZhou)] = num >= 2 ? 5 : 1;
        screen->OnClickOpenCardByJz(num);
        // The deck is replaced after the purchase, so the bag being played holds these cards. The
        // queue keeps the vector's order: deck[0] is the first card drawn.
        std::queue<T> cards;
        for (T t : deck) cards.push(t);
        screen->bag.SetDeck(cards);
        for (int i = 0; i < 600 && !AllBorn(screen); ++i) Frames(1);
        ASSERT_TRUE(AllBorn(screen));
    }
    // The count is checked first because cards appear over several frames; an empty or partly
    // dealt list would otherwise pass the loop.
    static bool AllBorn(UIRelicsTalent* screen) {
        if (screen->cards.size() != RelicsCardBag::CardCount) return false;
        for (auto& c : screen->cards)
            if (!c || !c->born) return false;
        return true;
    }
    // The default of 30 frames covers a plain flip; a flip that completes a pair is given 90 by
    // its caller.
    void Flip(UIRelicsTalent* screen, size_t i, int frames = 30) {
        screen->cards.at(i)->OnCardClick();
        Frames(frames);
    }
    static std::string Shown(UIRelicsTalent* screen, size_t i) { return screen->cards.at(i)->txt_num->text(); }
    int32_t Saws() { return user->GetMoneyNum(kSaw); }

public:
    // Public because each test body is a subclass of this fixture, and C++ does not let a subclass
    // reach protected members through a reference to the base, which is what the leave functions
    // receive.
    void CloseScreen(const std::string& name) { ui->CloseUI(name); }

protected:
    FirstChoice random_;
};

TEST_F(RelicsScreensTest, APairOfDoublesDoublesTheMoneyFlippedBeforeItAndAMultiBagPaysFiveTimes) {
    UIRelicsTalent* screen = CardTab();
    ASSERT_NE(screen, nullptr);
    OpenBag(screen, 2,
            {T::Money, T::Money, T::Double, T::Double, T::Money, T::X, T::X, T::X, T::Money, T::Money, T::Money,
             T::Money});
    Flip(screen, 0);
    EXPECT_TRUE(screen->cards.at(0)->go_face->activeSelf());
    Flip(screen, 1);
    Flip(screen, 2);
    Flip(screen, 3, 90);  // the meter fills, the pair doubles
    // Two saw cards of 5 make 10, doubled to 20, and are held as one entry for the money id. The
    // bag's multiplier is not in this figure yet.
    EXPECT_EQ(screen->bag.rewards(), (std::vector<RewardData>{{kSaw, 20}}));
    EXPECT_EQ(Shown(screen, 0), "x10");
    EXPECT_EQ(Shown(screen, 1), "x10");
    Flip(screen, 4);
    EXPECT_EQ(Shown(screen, 4), "x5") << "a Money card flipped after the pair is not doubled";
    Flip(screen, 5);
    Flip(screen, 6);
    Flip(screen, 7);  // the third X
    Flip(screen, 8);
    // The card may already be gone by now, so an empty handle passes as well.
    EXPECT_FALSE(screen->cards.at(8) && screen->cards.at(8)->open) << "no flip once three X are out";
    EXPECT_EQ(Saws(), 0) << "nothing is credited before the bag's end";
    Frames(120);
    EXPECT_EQ(Saws(), 125) << "(10 + 10 + 5) saws times 5";
    auto* reward = dynamic_cast<UICommonReward*>(ui->GetUI(UICommonReward::Key));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->data, (std::vector<RewardData>{{kSaw, 125}}));
    EXPECT_TRUE(screen->cards.empty());
    EXPECT_TRUE(screen->go_buttom->activeSelf());
}

TEST_F(RelicsScreensTest, TheTwelfthCardEndsABagAndFourDoublesDoubleTwice) {
    UIRelicsTalent* screen = CardTab();
    ASSERT_NE(screen, nullptr);
    // Only two X are in this deck, one short of ending the bag, so the end can come only from the
    // last card. The second pair is split by a Money card, which shows that its Doubles need not
    // be adjacent.
    OpenBag(screen, 1,
            {T::Money, T::Money, T::Money, T::Double, T::Double, T::Double, T::Money, T::Double, T::X, T::Money, T::X,
             T::Money});
    // Flips 4 and 7 complete the pairs and get the longer wait.
    for (size_t i = 0; i < 12; ++i) Flip(screen, i, i == 4 || i == 7 ? 90 : 30);
    EXPECT_EQ(Shown(screen, 0), "x20") << "doubled by both pairs";
    EXPECT_EQ(Shown(screen, 6), "x10") << "doubled by the second pair only";
    Frames(120);
    // (15 doubled, + 5) doubled, + 10 after the pairs.
    EXPECT_EQ(Saws(), 80);
    EXPECT_EQ(screen->bag.doubleCount(), 0);
}

TEST_F(RelicsScreensTest, ACardFlipsOnlyOnceItHasLandedAndOnlyOnce) {
    UIRelicsTalent* screen = CardTab();
    ASSERT_NE(screen, nullptr);
    user->moneys()[static_cast<int32_t>(MoneyType::JuamZhou)] = 1;
    screen->OnClickOpenCardByJz(1);
    // OpenBag is not used here because it waits until all cards have landed; this loop stops at
    // the first card, while it is still in flight.
    for (int i = 0; i < 600 && screen->cards.empty(); ++i) Frames(1);
    ASSERT_FALSE(screen->cards.empty());
    UICard* first = screen->cards.front().Get();
    first->OnCardClick();
    EXPECT_FALSE(first->open) << "still flying in";
    EXPECT_EQ(screen->bag.openCount(), 0);
    for (int i = 0; i < 600 && !AllBorn(screen); ++i) Frames(1);
    // No frame runs between the two taps, so the second arrives while the flip is under way.
    first->OnCardClick();
    first->OnCardClick();
    EXPECT_EQ(screen->bag.openCount(), 1) << "a second tap during the flip draws nothing";
}

// Leaving a bag before its end pays what it holds times its multiplier at once, shown on the
// reward screen, and never again.
TEST_F(RelicsScreensTest, ABagLeftHalfWayPaysWhatItHoldsOnceHowEverItIsLeft) {
    struct Way {
        const char* name;
        std::function<void(RelicsScreensTest&, UIRelicsTalent*)> leave;
    };
    const Way ways[] = {
        {"the talent tab",
         [](RelicsScreensTest&, UIRelicsTalent* s) { s->switch_menu->OnSelect(UIRelicsTalent::TalentTab); }},
        {"the screen hidden", [](RelicsScreensTest&, UIRelicsTalent* s) { s->gameObject()->SetActive(false); }},
        {"the screen closed", [](RelicsScreensTest& t, UIRelicsTalent*) { t.CloseScreen(UIRelicsTalent::Key); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The ways share one user, so the saws of the previous round are cleared.
        user->moneys()[kSaw] = 0;
        UIRelicsTalent* screen = CardTab();
        ASSERT_NE(screen, nullptr);
        // The two flips draw one Money and one X, leaving the bag unfinished with 5 saws; times 5
        // that is 25.
        OpenBag(screen, 2,
                {T::Money, T::X, T::Money, T::Money, T::X, T::X, T::Money, T::Money, T::Money, T::Money, T::Double,
                 T::Double});
        Flip(screen, 0);
        Flip(screen, 1);
        // Leaving may destroy the screen. The handle then yields null, where the raw pointer would
        // dangle.
        engine::Handle<UIRelicsTalent> held(screen);
        way.leave(*this, screen);
        Frames(2);
        EXPECT_EQ(Saws(), 25);
        auto* reward = dynamic_cast<UICommonReward*>(ui->GetUI(UICommonReward::Key));
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->data, (std::vector<RewardData>{{kSaw, 25}}));
        // Closed here so that the last check of the round would notice a second reward screen.
        ui->CloseUI(UICommonReward::Key);
        // A screen that survived is shown again, run for 200 frames and then closed, giving a
        // second payment every chance to appear.
        if (UIRelicsTalent* still = held.Get()) {
            still->gameObject()->SetActive(true);
            Frames(200);
            ui->CloseUI(UIRelicsTalent::Key);
        }
        Frames(5);
        EXPECT_EQ(Saws(), 25) << "paid once";
        EXPECT_FALSE(ui->GetUI(UICommonReward::Key));
    }
}

}  // namespace
