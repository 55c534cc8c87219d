// The relic card bag's rules (prices, the deck, flips, doubles, the end and the settlement) and
// the relic talents' purchase.
#include <map>

#include "player/RelicsCardBag.h"
#include "tests/core/ScriptedRandom.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using T = BagCardRewardType;

// The tests follow a bag through its life: Pay charges the wallet, Open sets the multiplier and a
// deck, Draw flips cards and collects their rewards, Ends judges a flipped card, and Settle
// credits the total once. Decks made here and scripted random numbers fix the outcome of the
// flips. The last test buys relic talents, which are paid for in the currencies that Money cards
// give.
std::queue<T> Deck(std::initializer_list<T> cards) {
    std::queue<T> q;
    for (T c : cards) q.push(c);
    return q;
}

class CardBagRules : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Talents 111 and 112 are the two levels of column 1, and 121 is in column 2. The talent
        // row has the amount, but the currency comes from the class row of its column: 23 for the
        // first and 24 for the second.
        LoadConfig(10, R"(,
            "RelicsTalent":[{"id":111,"type":1,"col":1,"lv":1,"moneyNum":5},{"id":112,"type":1,"col":1,"lv":2,"moneyNum":10},
                            {"id":121,"type":1,"col":2,"lv":1,"moneyNum":7}],
            "RelicsTalentClass":[{"id":11,"type":1,"col":1,"moneyId":23},{"id":12,"type":1,"col":2,"moneyId":24}])");
        // The base SetUp opened a store under the plain configuration; this one and its facade are
        // made with the relic rows loaded.
        OpenStore();
    }
    int32_t Held(int32_t id) { return user->GetMoneyNum(id); }
};

TEST_F(CardBagRules, EachRoadChargesItsPriceOrRefusesWithNothingSpent) {
    struct Case {
        RelicsCardBag::Road road;
        int32_t num, gems, tickets;
        bool paid;
        int32_t multiplier, gemsAfter, ticketsAfter, bags, want;
    };
    // A num of 1 costs 300 gems or 1 ticket. A num of 2 costs 1500 gems or 5 tickets and gives
    // multiplier 5 and five counted bags, so 1600 gems leave 100. A wallet that is too small is
    // answered with the currency it lacks, 6 or 22; a num of 0 or below is refused with 0 there,
    // however much is held.
    const Case cases[] = {
        {RelicsCardBag::Road::Gem, 1, 300, 0, true, 1, 0, 0, 1, 0},
        {RelicsCardBag::Road::Gem, 2, 1600, 0, true, 5, 100, 0, 5, 0},
        {RelicsCardBag::Road::Gem, 10, 1499, 0, false, 0, 1499, 0, 0, 6},
        {RelicsCardBag::Road::Ticket, 1, 0, 3, true, 1, 0, 2, 1, 0},
        {RelicsCardBag::Road::Ticket, 2, 0, 5, true, 5, 0, 0, 5, 0},
        {RelicsCardBag::Road::Ticket, 2, 900, 4, false, 0, 900, 4, 0, 22},
        {RelicsCardBag::Road::Gem, 0, 5000, 0, false, 0, 5000, 0, 0, 0},
        {RelicsCardBag::Road::Ticket, -1, 0, 9, false, 0, 0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        user->moneys()[6] = c.gems;
        user->moneys()[22] = c.tickets;
        // The count is set back because the bags column holds what one payment adds.
        user->openBagCardCount(0);
        const auto pay = RelicsCardBag::Pay(*user, c.road, c.num);
        const std::string what = std::to_string(static_cast<int>(c.road)) + "/" + std::to_string(c.num);
        EXPECT_EQ(pay.paid, c.paid) << what;
        EXPECT_EQ(pay.multiplier, c.multiplier) << what;
        EXPECT_EQ(pay.wantMoney, c.want) << what;
        EXPECT_EQ(Held(6), c.gemsAfter) << what;
        EXPECT_EQ(Held(22), c.ticketsAfter) << what;
        EXPECT_EQ(user->openBagCardCount(), c.bags) << what;
    }
}

TEST_F(CardBagRules, TheVideoBagIsCountedOnlyWhileOneIsLeft) {
    user->bagCardRvCount(1);
    // One short of 60, the count at which GetWorkerNum goes from 1 to 2.
    user->openBagCardCount(59);
    EXPECT_EQ(user->GetWorkerNum(), 1);
    EXPECT_TRUE(RelicsCardBag::CountVideoBag(*user));
    EXPECT_EQ(user->bagCardRvCount(), 0);
    EXPECT_EQ(user->openBagCardCount(), 60);
    EXPECT_EQ(user->GetWorkerNum(), 2);
    // With no video bag left the call must leave the opened count alone as well as answer false.
    EXPECT_FALSE(RelicsCardBag::CountVideoBag(*user));
    EXPECT_EQ(user->openBagCardCount(), 60);
}

TEST_F(CardBagRules, ADeckIsTheStartSetThenOneTemplatesEightCards) {
    const std::map<T, int> start{{T::X, 1}, {T::Money, 2}, {T::Double, 1}};
    for (int seed = 1; seed <= 40; ++seed) {
        RandomSource::Seed(static_cast<uint32_t>(seed));
        auto deck = RelicsCardBag::NewDeck();
        ASSERT_EQ(deck.size(), 12u);
        std::map<T, int> head, tail;
        // The front card is counted before the loop's step pops it. The first four cards go to
        // head and the other eight to tail, so the order within each part does not matter.
        for (int i = 0; i < 12; ++i, deck.pop()) (i < 4 ? head : tail)[deck.front()] += 1;
        EXPECT_EQ(head, start) << seed;
        bool fits = false;
        for (const auto& w : Constants::BagCardRewardTypeTemplate) {
            std::map<T, int> want;
            // Types with a count of 0 are left out, because tail has no entry for a type that was
            // not dealt and the maps would differ.
            for (const auto& [type, n] : w.Item)
                if (n > 0) want[type] = n;
            fits = fits || want == tail;
        }
        EXPECT_TRUE(fits) << seed;
    }
}

// Money JuZi twice then a pair of Doubles in a multi bag: 10 collected, 20 after the pair,
// 100 credited; the second Double carries a mark, the first does not.
TEST_F(CardBagRules, APairOfDoublesDoublesWhatWasCollectedAndTheMultiplierPaysAtTheEnd) {
    ScriptedRandom random;
    random.ints = {0, 0, 0, 77};  // the template, two Money currencies, the pair's mark
    RelicsCardBag bag;
    bag.Open(*user, 5);
    // Replaces the deck that Open has just dealt, so it has to come after Open.
    bag.SetDeck(Deck({T::Money, T::Money, T::Double, T::Double, T::Double, T::X, T::X, T::X, T::Money}));
    auto m1 = bag.Draw(config.get()), m2 = bag.Draw(config.get());
    ASSERT_TRUE(m1 && m2);
    EXPECT_TRUE(m1->isMoney);
    EXPECT_EQ(m1->moneyId, 23);
    // Each Money card gives 5, and the same currency is gathered into one entry.
    EXPECT_EQ(bag.rewards(), (std::vector<RewardData>{{23, 10}}));
    auto d1 = bag.Draw(config.get());
    EXPECT_EQ(d1->doubleCount, 1);
    EXPECT_EQ(d1->doubleMark, 0);
    EXPECT_EQ(d1->icon, RelicsCardBag::DoubleIcon);
    auto d2 = bag.Draw(config.get());
    EXPECT_EQ(d2->doubleCount, 2);
    EXPECT_EQ(d2->doubleMark, 77);
    EXPECT_EQ(bag.rewards(), (std::vector<RewardData>{{23, 20}}));
    auto d3 = bag.Draw(config.get());
    EXPECT_EQ(d3->doubleCount, 1) << "a third Double starts a new pair";
    EXPECT_FALSE(RelicsCardBag::Ends(*d3));
    bag.Draw(config.get());
    bag.Draw(config.get());
    auto x3 = bag.Draw(config.get());
    EXPECT_EQ(x3->xCount, 3);
    EXPECT_TRUE(RelicsCardBag::Ends(*x3));
    EXPECT_FALSE(bag.Draw(config.get())) << "no flip after the third X";
    // Eight cards were flipped: two Money, three Double and three X. The refused ninth flip is not
    // counted.
    EXPECT_EQ(bag.openCount(), 8);
    EXPECT_EQ(bag.Settle(*user), (std::vector<RewardData>{{23, 100}}));
    EXPECT_EQ(Held(23), 100);
    EXPECT_TRUE(bag.Settle(*user).empty()) << "a bag pays once";
    EXPECT_EQ(Held(23), 100);
}

TEST_F(CardBagRules, TheTwelfthFlipEndsTheBagAndAnEmptyDeckGivesNothing) {
    RelicsCardBag bag;
    bag.Open(*user, 1);
    std::optional<CardReward> last;
    for (int i = 0; i < 12; ++i) {
        // Dealing one card before each flip keeps the deck from running out, and with no X among
        // them the number of flips is what ends the bag.
        bag.SetDeck(Deck({i % 2 ? T::Money : T::Double}));
        last = bag.Draw(config.get());
        ASSERT_TRUE(last);
        EXPECT_EQ(RelicsCardBag::Ends(*last), i == 11) << i;
    }
    // Both limits hold here: twelve flips are made and the one-card deck is used up.
    EXPECT_FALSE(bag.Draw(config.get()));
}

// Leaving half-way pays at once what was collected, times the multiplier; a new bag starts empty
// with no half pair carried over.
TEST_F(CardBagRules, ABagLeftHalfWayIsSettledAndTheNextStartsAfresh) {
    ScriptedRandom random;
    RelicsCardBag bag;
    bag.Open(*user, 5);
    bag.SetDeck(Deck({T::Money, T::Double}));
    bag.Draw(config.get());
    bag.Draw(config.get());
    EXPECT_TRUE(bag.pending());
    // One Money card of 5 times the multiplier 5 is 25. The lone Double has no partner yet, so it
    // adds nothing.
    EXPECT_EQ(bag.Settle(*user), (std::vector<RewardData>{{23, 25}}));
    EXPECT_FALSE(bag.pending());
    bag.Open(*user, 1);
    EXPECT_EQ(bag.doubleCount(), 0);
    EXPECT_TRUE(bag.rewards().empty());
    // The new deck is whole, although the bag before it was left after two cards.
    EXPECT_EQ(bag.deck().size(), 12u);
    EXPECT_TRUE(bag.Settle(*user).empty()) << "nothing collected, nothing credited";
}

TEST_F(CardBagRules, RelicTalentsChargeTheirOwnColumnsCurrencyOnceInBranchOrder) {
    using S = UserData::RelicsTalentState;
    using B = UserData::RelicsTalentBuy;
    // Level 1 of a column can be bought from the start; level 2 waits for it.
    EXPECT_EQ(user->GetRelicsTalentState(111), S::Unlockable);
    EXPECT_EQ(user->GetRelicsTalentState(112), S::Locked);
    EXPECT_EQ(user->GetRelicsTalentPrice(121), (RewardData{24, 7}));
    user->moneys()[23] = 4;
    user->moneys()[24] = 7;
    EXPECT_EQ(user->BuyRelicsTalent(111), B::TooPoor);
    // The order is checked before the price: currency 23 holds 4 of the 10 needed, yet the answer
    // is Locked and not TooPoor.
    EXPECT_EQ(user->BuyRelicsTalent(112), B::Locked);
    EXPECT_EQ(user->BuyRelicsTalent(999), B::Unknown);
    EXPECT_EQ(Held(23), 4);
    EXPECT_EQ(user->BuyRelicsTalent(121), B::Bought);
    EXPECT_EQ(Held(24), 0);
    EXPECT_EQ(Held(23), 4) << "column 2 pays in its own currency";
    user->moneys()[23] = 20;
    EXPECT_EQ(user->BuyRelicsTalent(111), B::Bought);
    EXPECT_EQ(user->GetRelicsTalentState(112), S::Unlockable);
    // The 15 left would pay the price of 5 again, so the refusal comes from the talent's state.
    EXPECT_EQ(user->BuyRelicsTalent(111), B::AlreadyUnlocked);
    EXPECT_EQ(Held(23), 15) << "an unlocked talent is not charged again";
    EXPECT_EQ(user->GetTalentRelicsClassLevel(11), 1);
}

}  // namespace
}  // namespace playertest
