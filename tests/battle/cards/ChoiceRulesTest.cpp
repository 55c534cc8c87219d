// The choices' rules without any screen: the card offers' rerolls, picks and take-alls, the boss
// kill's turns, the revive offer and the King's summon; and a choice with no screen open is the
// wrong phase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/KingSummon.h"
#include "battle/ReviveRules.h"
#include "battle/cards/CardOffer.h"
#include "engine/Random.h"
#include "player/UserData.h"
#include "tests/battle/cards/CardDoc.h"
#include "tests/player/MemoryRecords.h"

namespace battletest {
namespace {

using battle::Refusal;

// Records calls instead of acting on them, in the `calls` list inherited from `FakeUnits`. Tests
// compare the whole list with exact strings, so a changed word here, or an extra call, fails them.
struct WaveUnits : FakeUnits {
    void WaveFinished(bool restore) override { calls.push_back(restore ? "wave restored" : "wave finished"); }
    void SummonKing(int32_t hp, int32_t rage, bool resurrection) override {
        // Health comes first, then rage, and the suffix appears only for a resurrection: 40 and 0
        // give "king 40 0", or "king 40 0 risen" when risen.
        calls.push_back("king " + std::to_string(hp) + " " + std::to_string(rage) + (resurrection ? " risen" : ""));
    }
};

struct FakeFlow : IBattleFlow {
    std::vector<std::string> calls;
    void PauseGame() override { calls.push_back("pause"); }
    void GameFail(bool manual) override { calls.push_back(manual ? "fail manual" : "fail"); }
};

class ChoiceRulesTest : public BattleTest {
protected:
    // The base `SetUp` has to come first, since the rest builds on its root and config. The money
    // row starts with a comma because it continues the text of `CardDoc()`; its id 6 is the money
    // that `Gems` sets.
    void SetUp() override {
        BattleTest::SetUp();
        Load(CardDoc() + R"(, "MoneyConfig": [{"id": 6, "name": "Money6", "type": 1, "quality": 1}])");
        // `Revive` and `Summon` take no units as an argument, so the recorder has to be reachable
        // through the root for their calls to show up in it.
        root.zombieController = &waveUnits;
        UserDataServices services;
        services.getData = records.Source();
        // Looks the config up on each call instead of keeping a pointer. It captures the fixture,
        // so `user` must not outlive it.
        services.config = [this] { return config.get(); };
        user = std::make_unique<UserData>(std::move(services));
    }
    // `user` goes first because its services read `records` and `config`. Left to the destructor,
    // `records` would die before `user`, as members are destroyed in reverse order of declaration.
    void TearDown() override {
        user.reset();
        BattleTest::TearDown();
    }
    // Sets the balance to exactly `n` by adding the difference, which may be negative: from 5
    // gems, `Gems(3)` adds -2. Cases can therefore run in a row without a new user.
    void Gems(int32_t n) { user->AddMoney(6, n - user->GetMoneyNum(6), ItemTransactionPlacement::gm, false); }

    WaveUnits waveUnits;
    std::unique_ptr<UserData> user;
    MemoryRecords records;
};

// With videos the count is the free rerolls plus what is left of two videos: 1 free and 0 watched
// give 1 + 2 = 3, while 2 free and 2 watched give 2 + 0 = 2. Without videos only the free ones
// count, and a reroll is refused once both are gone.
TEST_F(ChoiceRulesTest, ACardRerollIsFreeFirstThenByVideoUntilTheVideosRunOut) {
    struct Case {
        int32_t free, watched;
        Refusal check;
        int32_t leftWithVideos, leftWithout;
        bool freeTaken;
    } cases[] = {
        {1, 0, Refusal::None, 3, 1, true},    {0, 0, Refusal::None, 2, 0, false}, {0, 1, Refusal::None, 1, 0, false},
        {0, 2, Refusal::NotNow, 0, 0, false}, {2, 2, Refusal::None, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.watched) + " watched");
        game->rerollFreeCount = c.free;
        game->VideoExchangeRerollCount = c.watched;
        EXPECT_EQ(CardOffer::CheckReroll(), c.check);
        EXPECT_EQ(CardOffer::RerollsLeft(true), c.leftWithVideos);
        EXPECT_EQ(CardOffer::RerollsLeft(false), c.leftWithout);
        // This call changes the free count, so the checks that read the starting state stand above
        // it.
        EXPECT_EQ(CardOffer::TakeFreeReroll(), c.freeTaken);
        EXPECT_EQ(game->rerollFreeCount, c.freeTaken ? c.free - 1 : c.free) << "a paid reroll leaves the free ones";
        EXPECT_EQ(game->VideoExchangeRerollCount, c.watched) << "only a watched video counts";
    }
    game->rerollFreeCount = 0;
    game->VideoExchangeRerollCount = 1;
    CardOffer::CountVideoReroll();
    EXPECT_EQ(CardOffer::CheckReroll(), Refusal::NotNow) << "the last video used";
}

// A missing card is told apart from one that can't be taken yet: null gives `NoSuchThing`, a card
// still being dealt or short of gold gives `NotNow`. The price is an inclusive bound, so 19 gold
// fails for a card of 20 and 20 passes.
TEST_F(ChoiceRulesTest, ACardIsPickedOnceDealtAndWhenTheBattleTakesIt) {
    const QuickType::Choose* plain = config->GetChoose(2101);
    const QuickType::Choose* paid = config->GetChoose(2009);  // takes 20 gold
    // Stops the test if the config lacks a card. A null would otherwise reach `CheckPick` as the
    // "no card" case and look like a broken rule.
    ASSERT_TRUE(plain && paid);
    struct Case {
        const char* what;
        const QuickType::Choose* card;
        bool ready;
        int32_t gold;
        Refusal expected;
    } cases[] = {
        {"no card", nullptr, true, 0, Refusal::NoSuchThing},
        {"still dealt", plain, false, 0, Refusal::NotNow},
        {"dealt", plain, true, 0, Refusal::None},
        {"gold short", paid, true, 19, Refusal::NotNow},
        {"gold enough", paid, true, 20, Refusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->mGold = c.gold;
        EXPECT_EQ(CardOffer::CheckPick(c.card, c.ready), c.expected);
    }
}

// Picking and confirming exclude each other: below two picks another is taken and the confirm is
// refused, and at two it is the other way round.
TEST_F(ChoiceRulesTest, TheTrailOfferTakesTwoPicksNoFewerAndNoMore) {
    const struct {
        int32_t picks;
        bool another;
        Refusal confirm;
    } cases[] = {{0, true, Refusal::NotNow}, {1, true, Refusal::NotNow}, {2, false, Refusal::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.picks) + " picked");
        EXPECT_EQ(CardOffer::TakesAnotherTrailPick(c.picks), c.another);
        EXPECT_EQ(CardOffer::CheckTrailConfirm(c.picks), c.confirm);
    }
}

// The last argument of `Take` decides whether the pick is counted. Both cards are learned, but
// only the first, passed with true, raises `ChooseNum` to 1.
TEST_F(ChoiceRulesTest, ATakenCardAddsItsSkillAndOnlyTheLevelUpsPickIsCounted) {
    CardOffer::Take(2101, {}, true);
    CardOffer::Take(2201, {}, false);
    const auto& learned = skills->GetChooseItems();
    // Must be an assert, as the next line dereferences the result of `find`, which would be the
    // end iterator for a card not learned.
    ASSERT_TRUE(learned.count(2101) && learned.count(2201));
    EXPECT_EQ(learned.find(2101)->second.count, 1);
    EXPECT_EQ(game->ChooseNum, 1) << "a boss or trail card is no pick of the level-up offer";
}

// Runs the same steps over two purchases through plain function pointers. The `+` turns the
// capture-free lambda into such a pointer; it is needed because `CheckTakeAllGems` also takes the
// videos flag.
TEST_F(ChoiceRulesTest, GemPricesAreCheckedAndPaidWhole) {
    struct Case {
        const char* what;
        Refusal (*check)(const UserData*);
        void (*pay)(UserData&);
        int32_t price;
    } cases[] = {
        {"take all", +[](const UserData* u) { return CardOffer::CheckTakeAllGems(true, u); },
         &CardOffer::PayTakeAllGems, Constants::TakeAllGemCount},
        {"revive", &ReviveRules::CheckGems, &ReviveRules::PayGems, Constants::RebornGemCount},
    };
    // Meets the other conditions of a take-all, one left and the level reached, so that gems alone
    // decide the result below.
    game->allCardCount = 1;
    game->mLevel = Constants::StageGetAllCardLevel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.check(nullptr), Refusal::NoGems);
        Gems(c.price - 1);
        EXPECT_EQ(c.check(user.get()), Refusal::NoGems);
        Gems(c.price);
        EXPECT_EQ(c.check(user.get()), Refusal::None);
        // The five spare gems show that exactly the price is taken: price + 5 - price leaves 5.
        // The next case starts from that balance, which `Gems` evens out.
        Gems(c.price + 5);
        c.pay(*user);
        EXPECT_EQ(user->GetMoneyNum(6), 5);
    }
}

// Each refused row breaks one condition of the first row, so a failure points at a single rule.
// The starting level is inclusive: `from` passes and `from - 1` does not.
TEST_F(ChoiceRulesTest, EveryCardIsTakenOnlyWhileATakeAllIsLeftFromItsLevelOn) {
    const int32_t from = Constants::StageGetAllCardLevel;
    const struct {
        const char* what;
        bool videos;
        int32_t left, level;
        Refusal expected;
    } cases[] = {
        {"one left", true, 1, from, Refusal::None},
        {"none left", true, 0, from, Refusal::NotNow},
        {"too early", true, 1, from - 1, Refusal::NotNow},
        {"videos closed", false, 1, from, Refusal::NotNow},
    };
    // Holds the full price throughout, so no refusal in the loop can come from a lack of gems.
    Gems(Constants::TakeAllGemCount);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->allCardCount = c.left;
        game->mLevel = c.level;
        EXPECT_EQ(CardOffer::CheckTakeAll(c.videos), c.expected);
        EXPECT_EQ(CardOffer::CheckTakeAllGems(c.videos, user.get()), c.expected)
            << "gems buy no take-all that is not there";
    }
    game->allCardCount = 1;
    game->mLevel = from;
    CardOffer::UseTakeAll();
    EXPECT_EQ(CardOffer::CheckTakeAll(true), Refusal::NotNow) << "the last one used";
}

// The calls form one sequence on a single offer, and each check depends on the turns used before
// it. Card indices run from 0 to count - 1, so 4 of 5 is valid while -1 and 5 are not.
TEST_F(ChoiceRulesTest, BossCardsTurnFreeThenByVideoAndConfirmOnceNoFreeTurnIsLeft) {
    BossCardOffer offer;
    EXPECT_EQ(offer.CheckTurn(-1, 5), Refusal::NoSuchThing);
    EXPECT_EQ(offer.CheckTurn(5, 5), Refusal::NoSuchThing);
    EXPECT_EQ(offer.CheckTurn(4, 5), Refusal::None);
    EXPECT_EQ(offer.CheckConfirm(true), Refusal::NotNow) << "a free turn is left";
    EXPECT_TRUE(offer.TakeFreeTurn());
    EXPECT_FALSE(offer.TakeFreeTurn()) << "the next is a video's";
    EXPECT_EQ(offer.CheckConfirm(false), Refusal::NotNow) << "the screen does not show the confirm yet";
    // Confirming needs both that no free turn is left and that the screen shows the button. A
    // video turn still on offer does not block it.
    EXPECT_EQ(offer.CheckConfirm(true), Refusal::None);
    EXPECT_EQ(offer.CheckTurn(0, 5), Refusal::None);
    offer.CountVideoTurn();
    EXPECT_EQ(offer.CheckTurn(0, 5), Refusal::NotNow) << "nothing left to turn with";
}

// Two draws decide, each with an inclusive limit. At the battle's level 3 they are 7 and 2: a draw
// of 7 wins one more turn, 8 then 2 turns all, 8 then 3 wins nothing. At player level 4 the limits
// are 35 and 10. Only `OneMore` raises the free turns, from 1 to 2.
TEST_F(ChoiceRulesTest, OnlyTheFirstBossTurnHasLuckAndAPlayerPastTheLevelHasMore) {
    struct Case {
        int32_t playerLevel;
        std::vector<double> draws;
        BossCardOffer::Luck luck;
        int32_t freeTurns;
    } cases[] = {
        {3, {7}, BossCardOffer::Luck::OneMore, 2},        {3, {8, 2}, BossCardOffer::Luck::AllTurned, 1},
        {3, {8, 3}, BossCardOffer::Luck::None, 1},        {4, {35}, BossCardOffer::Luck::OneMore, 2},
        {4, {36, 10}, BossCardOffer::Luck::AllTurned, 1}, {4, {36, 11}, BossCardOffer::Luck::None, 1},
    };
    root.level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE("player level " + std::to_string(c.playerLevel) + ", first draw " + std::to_string(c.draws[0]));
        BossCardOffer offer;
        engine::Random::Script(c.draws);
        EXPECT_EQ(offer.TurnLuck(c.playerLevel), c.luck);
        EXPECT_EQ(offer.freeTurns, c.freeTurns);
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u) << "a won draw ends the drawing";
        // Both draws would win if they were used, so `None` with two left over proves that the
        // second call never reaches the random stream.
        engine::Random::Script({1, 1});
        EXPECT_EQ(offer.TurnLuck(c.playerLevel), BossCardOffer::Luck::None);
        EXPECT_EQ(engine::Random::ScriptRemaining(), 2u) << "a later turn draws nothing";
        engine::Random::ClearScript();
    }
}

// Both ways out of the offer are checked by their recorded calls. Reviving clears the failed flag
// and leaves the flow alone; losing pauses before it reports the failure, and not as a manual one.
TEST_F(ChoiceRulesTest, ARevivalResumesTheWaveAndADeclineLosesTheBattle) {
    FakeFlow flow;
    root.flow = &flow;
    game->failed = true;
    ReviveRules::Revive();
    EXPECT_FALSE(game->failed);
    EXPECT_EQ(waveUnits.calls, std::vector<std::string>{"wave restored"});
    EXPECT_TRUE(flow.calls.empty());
    ReviveRules::Lose();
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"pause", "fail"}));
    // `flow` is local to this test, so the root must let go of it before it goes out of scope.
    root.flow = nullptr;
}

// Status and button must both allow the summon. `Summon` passes on the stored health, raises the
// rage of -3 to 0 and moves the status on to `Summoned`, which is what refuses a second summon.
TEST_F(ChoiceRulesTest, TheKingIsSummonedOnlyWhenItCanBeAndTheButtonShows) {
    game->KingStatus = KingStatus::Stay;
    EXPECT_EQ(KingSummon::Check(true), Refusal::NotNow);
    game->KingStatus = KingStatus::CanSummon;
    EXPECT_EQ(KingSummon::Check(false), Refusal::NotNow);
    EXPECT_EQ(KingSummon::Check(true), Refusal::None);
    game->KingHp(40);
    game->KingRagePoint = -3;
    KingSummon::Summon();
    EXPECT_EQ(game->KingStatus, KingStatus::Summoned);
    EXPECT_EQ(waveUnits.calls, std::vector<std::string>{"king 40 0"}) << "a negative rage walks on as none";
    EXPECT_EQ(KingSummon::Check(true), Refusal::NotNow) << "summoned once";
}

TEST_F(ChoiceRulesTest, AChoiceWithNoScreenOpenIsTheWrongPhase) {
    using battle::CommandKind;
    // Each command is built from its kind alone, with no card or index set, and still has to be
    // refused for its phase. A new choice command belongs in this list too.
    for (CommandKind kind : {CommandKind::PickCard, CommandKind::RerollCards, CommandKind::TakeAllCardsGems,
                             CommandKind::TurnBossCard, CommandKind::ConfirmBossCards, CommandKind::RerollTrailCards,
                             CommandKind::ReviveGems, CommandKind::DeclineRevive, CommandKind::SummonKing}) {
        SCOPED_TRACE(battle::BattleCommand::Of(kind).Words());
        EXPECT_EQ(battle::Check(battle::BattleCommand::Of(kind)), Refusal::WrongPhase);
    }
}

}  // namespace
}  // namespace battletest
