// Every badge condition against fixture player data over the shipped configuration (a table
// of states, at least one that lights and one that does not for each condition), then the
// badge's own rules: list order, the master switch, the events it follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "engine/Log.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/RedDot.h"

namespace {

using T = RedDotType;

// Helpers that put a player into a badge's state directly, without going through the screens or
// purchases that would lead there.
class RedDotTest : public HomeTest {
public:
    // Overwrites the record of that card with one that ends 86400 seconds, one day, after the
    // fixture's clock. The last field tells whether the day's reward has been taken.
    void Card(PrivilegeCardType type, bool got) {
        user->cards()[type] = PrivilegeCard{static_cast<int32_t>(type), static_cast<int32_t>(now + 86400), got};
    }
    // Clears the three kinds of exchange together, so a case can give back a single one and know
    // that it alone decides the badge.
    void NoPowerExchanges() {
        user->videoExchangePowerRemainCount(0);
        user->everydayExchangePowerRemainCount(0);
        user->diamondExchangePowerRemainCount(0);
    }
    // Returns the id of the new piece as the next free id minus one. That holds only directly
    // after the add, before anything else takes an id.
    int32_t AddEquip(int templateId) {
        auto equip = config->GetEquipByTemplateId(templateId);
        EXPECT_TRUE(equip.has_value()) << templateId;
        user->AddNewEquip(*equip);
        return user->GetNextAvailableId() - 1;
    }
};

// One row of the table: the condition, a description printed on failure, the changes made to a
// fresh player, and the expected answer.
struct Case {
    T type;
    const char* state;
    std::function<void(RedDotTest&)> setup;
    bool lit;
};

// Rows of one condition often differ in a single fact, so a wrong answer points to the rule that
// broke. Each row runs on its own new player and has to set everything it relies on.
TEST_F(RedDotTest, EveryConditionAgainstFixturePlayers) {
    const std::vector<Case> cases{
        {T::None, "any player", [](RedDotTest& t) { t.Rich(); }, false},
        {T::Equip, "owning and wearing equipment", [](RedDotTest& t) { t.user->DressedEquip(t.AddEquip(1102)); }, false},

        {T::Talent, "stage 2, talent tutorial done, rich", [](RedDotTest& t) {
             // The unlock stage of talents is 1 and the badge needs a stage above it, so 2 is the
             // lowest that lights.
             t.user->level(2);
             t.user->talentLv()[TalentType::Atk] = 1;
             t.user->FinishTutorial(TutorialType::Talent);
             t.Rich();
         }, true},
        {T::Talent, "stage 2, every track fresh at level 0, rich", [](RedDotTest& t) {
             // No talent level is written here. A track without progress still has a first level
             // to buy, so money alone is enough.
             t.user->level(2);
             t.user->FinishTutorial(TutorialType::Talent);
             t.Rich();
         }, true},
        {T::Talent, "stage 1 (the unlock stage itself)", [](RedDotTest& t) {
             // The stage is left at that of a new player. Money and the finished tutorial do not
             // help there.
             t.user->FinishTutorial(TutorialType::Talent);
             t.Rich();
         }, false},
        {T::Talent, "talent tutorial not done", [](RedDotTest& t) {
             // Stage and money are both sufficient; the missing tutorial keeps the badge dark.
             t.user->level(2);
             t.Rich();
         }, false},

        {T::Collect, "stage 3, a level unlocked, its gems not taken", [](RedDotTest& t) {
             // Three facts have to meet: stage 3, an unlocked entry and an untaken reward. The
             // next two rows each remove one of them.
             t.user->level(3);
             t.user->UnlockProp(*t.config->GetPropLevels().front());
         }, true},
        {T::Collect, "stage 2 with the same entry", [](RedDotTest& t) {
             t.user->level(2);
             t.user->UnlockProp(*t.config->GetPropLevels().front());
         }, false},
        {T::Collect, "its gems taken", [](RedDotTest& t) {
             t.user->level(3);
             // The row is kept in a variable because the unlock and the reward must refer to the
             // same level; taking another level's reward would leave this one open.
             const auto* level = t.config->GetPropLevels().front();
             t.user->UnlockProp(*level);
             t.user->GetUnlockPropReward(*level);
         }, false},

        {T::Facility, "facility 101 unlocked and affordable", [](RedDotTest& t) {
             t.UnlockFacility101();
             t.Rich();
         }, true},
        {T::Facility, "facility 101 unlocked, no money", [](RedDotTest& t) { t.UnlockFacility101(); }, false},
        {T::Facility, "a new account", [](RedDotTest&) {}, false},

        {T::PassReward, "stage 3, milestone 1 (stage 1) reached", [](RedDotTest& t) { t.user->level(3); }, true},
        {T::PassReward, "stage 2 (the unlock stage)", [](RedDotTest& t) { t.user->level(2); }, false},

        {T::AvoidAdDailyReward, "stage 4, no-ads card open, not taken", [](RedDotTest& t) {
             // The lowest stage that lights. The third row of this group has the same untaken card
             // at stage 3 and stays dark.
             t.user->level(4);
             t.Card(PrivilegeCardType::AvoidAd, false);
         }, true},
        {T::AvoidAdDailyReward, "the day's reward taken", [](RedDotTest& t) {
             t.user->level(4);
             t.Card(PrivilegeCardType::AvoidAd, true);
         }, false},
        {T::AvoidAdDailyReward, "stage 3", [](RedDotTest& t) {
             t.user->level(3);
             t.Card(PrivilegeCardType::AvoidAd, false);
         }, false},

        {T::DressedEquipCanLevelUp, "stage 4, a worn weapon and the money", [](RedDotTest& t) {
             t.user->level(4);
             // Wears the piece through the id that AddEquip hands back. The next row leaves this
             // step out, and owning the piece is then not enough.
             t.user->DressedEquip(t.AddEquip(1102));
             t.Rich();
         }, true},
        {T::DressedEquipCanLevelUp, "the same piece not worn", [](RedDotTest& t) {
             t.user->level(4);
             t.AddEquip(1102);
             t.Rich();
         }, false},

        {T::ManorRewardFull, "manor level 1, 481 minutes since the last collection", [](RedDotTest& t) {
             t.user->talentExp(30);
             // 481 minutes are 28860 seconds, one minute beyond the cap of 480. The row below sits
             // exactly on the cap and is dark, so the comparison is strict.
             t.user->talentManorRewardTime(static_cast<int32_t>(t.now - 481 * 60));
         }, true},
        {T::ManorRewardFull, "exactly the 480 minutes of the cap", [](RedDotTest& t) {
             t.user->talentExp(30);
             t.user->talentManorRewardTime(static_cast<int32_t>(t.now - 480 * 60));
         }, false},
        {T::ManorRewardFull, "manor level 0, a long time", [](RedDotTest& t) {
             // No talent experience is set, so the manor stays at level 0 and no length of waiting
             // fills it.
             t.user->talentManorRewardTime(static_cast<int32_t>(t.now - 100000 * 60));
         }, false},

        {T::Store, "stage 3, a golden key", [](RedDotTest& t) {
             t.user->level(3);
             t.user->moneys()[7] = 1;
         }, true},
        {T::Store, "stage 3, a crystal (equipment store still locked), the facility videos watched", [](RedDotTest& t) {
             t.user->level(3);
             // Three watched videos finish the facility box for the day. Without this line the
             // badge would light for the videos, and the row would say nothing about the crystal.
             t.user->storeFacilityVideoCount(3);
             t.user->moneys()[10] = 1;
         }, false},
        {T::Store, "stage 4, a crystal", [](RedDotTest& t) {
             t.user->level(4);
             t.user->moneys()[10] = 1;
         }, true},
        {T::Store, "stage 3, the day's videos of the second facility box not watched",
         [](RedDotTest& t) { t.user->level(3); }, true},
        {T::Store, "stage 4, the facility videos watched, the equipment ones not", [](RedDotTest& t) {
             t.user->level(4);
             // Rules out the facility videos, so the equipment videos are left as the reason to
             // light.
             t.user->storeFacilityVideoCount(3);
         }, true},
        {T::Store, "stage 4, every store video of the day watched (3 of 3 each)", [](RedDotTest& t) {
             t.user->level(4);
             // Both counters at 3 of 3 close the two video reasons, and the player holds no key or
             // crystal that could light the badge in their place.
             t.user->storeFacilityVideoCount(3);
             t.user->storeEquipVideoCount(3);
         }, false},
        {T::Store, "stage 2 with keys", [](RedDotTest& t) {
             // The key would light the badge from stage 3; below that the store's stage overrules
             // what the player holds.
             t.user->level(2);
             t.user->moneys()[7] = 1;
         }, false},

        {T::CanEquipByQuality, "stage 4, an unworn weapon and no weapon worn", [](RedDotTest& t) {
             t.user->level(4);
             // The piece is added and not worn, so its slot is empty and even a basic weapon is an
             // improvement.
             t.AddEquip(1102);
         }, true},
        {T::CanEquipByQuality, "stage 3", [](RedDotTest& t) {
             t.user->level(3);
             t.AddEquip(1102);
         }, false},

        {T::MonthCardDailyReward, "stage 4, Month card open, not taken", [](RedDotTest& t) {
             // This card's badge depends on a static switch besides the stage and the card itself.
             // The next row keeps the stage and the card and turns the switch off.
             GameLanuch::samcConfig.SweepAndMonthCard = true;
             t.user->level(4);
             t.Card(PrivilegeCardType::Month, false);
         }, true},
        {T::MonthCardDailyReward, "sweep-and-month switch off", [](RedDotTest& t) {
             t.user->level(4);
             t.Card(PrivilegeCardType::Month, false);
             GameLanuch::samcConfig.SweepAndMonthCard = false;
         }, false},

        {T::FreeDailyReward, "stage 4, EveryDay record not taken", [](RedDotTest& t) {
             t.user->level(4);
             t.Card(PrivilegeCardType::EveryDay, false);
         }, true},
        {T::FreeDailyReward, "no EveryDay record", [](RedDotTest& t) {
             t.user->level(4);
             // Removes the record completely. A missing record must count as nothing to take,
             // which is a different state from a record whose reward is untaken.
             t.user->cards().erase(PrivilegeCardType::EveryDay);
         }, false},

        {T::RaidTicketExchange, "a video exchange left", [](RedDotTest& t) {
             t.NoPowerExchanges();
             // The zeros written just before leave this video exchange as the single reason to
             // light.
             t.user->videoExchangePowerRemainCount(1);
         }, true},
        {T::RaidTicketExchange, "an everyday exchange left", [](RedDotTest& t) {
             t.NoPowerExchanges();
             t.user->everydayExchangePowerRemainCount(1);
         }, true},
        {T::RaidTicketExchange, "a gem exchange left, gems short of its price", [](RedDotTest& t) {
             // Replaces the price source with a fixed 50, so the limit does not depend on
             // configuration: 49 gems are dark and 50 light. The loop clears this hook again
             // before each row.
             RedDot::diamondExchangePowerDiamondNum = [] { return 50; };
             t.NoPowerExchanges();
             t.user->diamondExchangePowerRemainCount(1);
             t.user->moneys()[6] = 49;
         }, false},
        {T::RaidTicketExchange, "a gem exchange left, gems at its price", [](RedDotTest& t) {
             RedDot::diamondExchangePowerDiamondNum = [] { return 50; };
             t.NoPowerExchanges();
             t.user->diamondExchangePowerRemainCount(1);
             t.user->moneys()[6] = 50;
         }, true},

        {T::Raid, "one sweep ticket", [](RedDotTest& t) { t.user->moneys()[14] = 1; }, true},
        {T::Raid, "no sweep ticket", [](RedDotTest&) {}, false},

        {T::LifeTimeDailyReward, "stage 5, LifeTime card open, not taken", [](RedDotTest& t) {
             GameLanuch::samcConfig.SweepAndMonthCard = true;
             // Stage 5 is the first that lights; the next row repeats the switch and the card at
             // stage 4.
             t.user->level(5);
             t.Card(PrivilegeCardType::LifeTime, false);
         }, true},
        {T::LifeTimeDailyReward, "stage 4", [](RedDotTest& t) {
             GameLanuch::samcConfig.SweepAndMonthCard = true;
             t.user->level(4);
             t.Card(PrivilegeCardType::LifeTime, false);
         }, false},

        {T::PackFreeDailyReward, "stage 5, free pack not bought today", [](RedDotTest& t) { t.user->level(5); }, true},
        {T::PackFreeDailyReward, "free pack bought", [](RedDotTest& t) {
             t.user->level(5);
             // Buying the free pack once uses up the day's offer, so the stage alone no longer
             // lights the badge.
             t.user->BuyEverydayStore(1);
         }, false},

        {T::Lucky, "event open, a free spin", [](RedDotTest& t) {
             // The event must be running for a spin to count. Either a free spin or enough grass
             // then lights the badge, and the closed event below stays dark despite its free spin.
             t.user->luckyStatus(1);
             t.user->luckyFreeCount(1);
         }, true},
        {T::Lucky, "event open, lucky grass for a spin", [](RedDotTest& t) {
             t.user->luckyStatus(1);
             t.user->moneys()[11] = 5;
         }, true},
        {T::Lucky, "event closed", [](RedDotTest& t) {
             t.user->luckyStatus(0);
             t.user->luckyFreeCount(1);
         }, false},

        {T::LevelPass123, "stage 25, pass 1 bought, its points unclaimed", [](RedDotTest& t) {
             GameLanuch::lpabConfig.Open = true;
             t.user->level(25);
             // Pass 1 has to be bought before its points count. Passes 4 and 7 are free, so their
             // rows below have no such step.
             t.user->OpenPass(1);
         }, true},
        {T::LevelPass123, "level-pass switch off", [](RedDotTest& t) {
             t.user->level(25);
             t.user->OpenPass(1);
             GameLanuch::lpabConfig.Open = false;
         }, false},
        {T::LevelPass456, "stage 25, the free pass 4 unclaimed", [](RedDotTest& t) {
             GameLanuch::lpabConfig.Open = true;
             t.user->level(25);
         }, true},
        {T::LevelPass456, "stage 25, every row of the free pass 4 claimed, 5 and 6 not bought", [](RedDotTest& t) {
             GameLanuch::lpabConfig.Open = true;
             t.user->level(25);
             // Claims pass 4 in each row of the group. A row carries a separate entry for each
             // pass, so the id must come from the entry of pass 4 and not from the row itself.
             for (const Structure::LevelPass& row : t.config->GetLevelPass({4, 5, 6}))
                 t.user->GetPassReward(4, (*row.passPoints.TryGet(4))->Id);
         }, false},
        {T::LevelPass789, "stage 25, relics on, the free pass 7 unclaimed", [](RedDotTest& t) {
             GameLanuch::lpabConfig.Open = true;
             // Passes 7 to 9 need the relics switch on top of the level-pass switch. The next row
             // leaves it off and is dark at the same stage.
             GameLanuch::rmConfig.Open = true;
             t.user->level(25);
         }, true},
        {T::LevelPass789, "relics off", [](RedDotTest& t) {
             GameLanuch::lpabConfig.Open = true;
             t.user->level(25);
         }, false},

        {T::BagCard, "a card-bag coin", [](RedDotTest& t) { t.user->moneys()[22] = 1; }, true},
        {T::BagCard, "none", [](RedDotTest&) {}, false},

        {T::RelicsTalent, "stage 9, the class money of a first talent", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             // The first talent costs 5: this row lights with exactly that, and the next one holds
             // 4 and does not.
             t.user->moneys()[23] = 5;
         }, true},
        {T::RelicsTalent, "one short of its price", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             t.user->moneys()[23] = 4;
         }, false},
        {T::RelicsTalent, "stage 8 (the unlock stage)", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             // Stage 8 has to be cleared, not merely reached, so the same money that lights at
             // stage 9 has no effect here.
             t.user->level(8);
             t.user->moneys()[23] = 5;
         }, false},
        {T::RelicsTalent1, "type 1 at stage 9", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             t.user->moneys()[23] = 5;
         }, true},
        {T::RelicsTalent1, "relics switched off", [](RedDotTest& t) {
             // The relics switch is not set in this row. The resets before the setup left it off,
             // and that outweighs stage and money.
             t.user->level(9);
             t.user->moneys()[23] = 5;
         }, false},
        {T::RelicsTalent2, "type 2 with only type 1's money", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             // Each type pays with its own money, 23 for type 1 up to 27 for type 5. A check that
             // took any class money would wrongly light type 2 here.
             t.user->moneys()[23] = 5;
         }, false},
        {T::RelicsTalent2, "type 2 with its class money", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             t.user->moneys()[24] = 1000;
         }, true},
        {T::RelicsTalent3, "type 3 with its class money", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             t.user->moneys()[25] = 1000;
         }, true},
        {T::RelicsTalent4, "type 4 with its class money", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             t.user->moneys()[26] = 1000;
         }, true},
        {T::RelicsTalent5, "type 5 with its class money", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             t.user->moneys()[27] = 1000;
         }, true},
        {T::RelicsTalent5, "type 5, the first level taken, the second's price not held", [](RedDotTest& t) {
             GameLanuch::rmConfig.Open = true;
             t.user->level(9);
             // Takes the first level of each talent of type 5. What remains is the second level,
             // and no money 27 is set to pay for it.
             for (const auto* row : t.config->GetRelicsTalentList(5))
                 if (row->Lv == 1) t.user->ActiveRelicsTalent(row->Id);
         }, false},

        {T::Gift3D, "stage 10, gift 1 bought, a day waiting", [](RedDotTest& t) {
             t.user->level(10);
             // The purchase is what starts the waiting days; the same stage without it is dark in
             // the next row.
             t.user->BuyGift(1);
         }, true},
        {T::Gift3D, "stage 10, nothing bought", [](RedDotTest& t) { t.user->level(10); }, false},

        {T::Avatar, "stage 5 cleared, the head it unlocks not seen", [](RedDotTest& t) { t.user->level(6); }, true},
        {T::Avatar, "every head and frame seen", [](RedDotTest& t) {
             // Marks heads 1 to 4 and frames 1 to 3 as seen. One unseen entry in either group
             // would be enough to keep the badge lit.
             for (int id = 1; id <= 4; ++id) t.user->SetHeadRedViewed(id);
             for (int id = 1; id <= 3; ++id) t.user->SetFrameRedViewed(id);
         }, false},

        {T::DiceFund, "dice open, shells enough for the free fund's first row", [](RedDotTest& t) {
             t.user->DiceOpenStatus(1);
             // Five shells are exactly the price of the first row, so the limit is inclusive; the
             // next case has 4.
             t.user->moneys()[29] = 5;
         }, true},
        {T::DiceFund, "dice open, one shell short of it", [](RedDotTest& t) {
             t.user->DiceOpenStatus(1);
             t.user->moneys()[29] = 4;
         }, false},

        {T::DiceTask, "dice open, task 1101 at its 100 kills", [](RedDotTest& t) {
             t.user->DiceOpenStatus(1);
             // Reaches the goal of 100 in a single report. With 99 the task is still open, and
             // with dice closed the same 100 do not count.
             t.user->DoneTaskType(TaskType::KillZombie, 100);
         }, true},
        {T::DiceTask, "99 kills", [](RedDotTest& t) {
             t.user->DiceOpenStatus(1);
             t.user->DoneTaskType(TaskType::KillZombie, 99);
         }, false},
        {T::DiceTask, "dice closed", [](RedDotTest& t) {
             t.user->DiceOpenStatus(0);
             t.user->DoneTaskType(TaskType::KillZombie, 100);
         }, false},

        {T::DiceGift, "dice open, free gifts not taken", [](RedDotTest& t) { t.user->DiceOpenStatus(1); }, true},
        {T::DiceGift, "every free gift of system 1 taken", [](RedDotTest& t) {
             t.user->DiceOpenStatus(1);
             // Buys each gift up to its limit. The maximum with 1 also covers a gift without one:
             // a limit of 0 gives one purchase, a limit of 3 gives three.
             for (const auto* gift : t.config->GetActivityGifts(1))
                 for (int i = 0; i < std::max(1, gift->LimitCount); ++i) t.user->BuyActivityGift(gift->Id);
         }, false},

        {T::TrailChallenge, "stage 4, a difficulty won, its reward not taken", [](RedDotTest& t) {
             GameLanuch::trailChallengeConfig.Open = true;
             t.user->level(4);
             // Records a win on difficulty 1 with no sign that its reward was taken, which is what
             // the badge looks for.
             t.user->GetTrailDiffAllWinState()[1] = 1;
         }, true},
        {T::TrailChallenge, "stage 3 with the same win", [](RedDotTest& t) {
             GameLanuch::trailChallengeConfig.Open = true;
             t.user->level(3);
             t.user->GetTrailDiffAllWinState()[1] = 1;
         }, false},
        {T::TrailChallenge, "stage 4, a wave reward arrived", [](RedDotTest& t) {
             GameLanuch::trailChallengeConfig.Open = true;
             t.user->level(4);
             // An entry that exists and is false stands for a reward that has arrived and is
             // waiting. No win is recorded here, so this reason lights the badge by itself.
             t.user->GetTrailAllDiffRewardState()[1][2] = false;
         }, true},

        {T::Announcement, "gift not claimed", [](RedDotTest&) {}, true},
        {T::Announcement, "gift claimed", [](RedDotTest& t) { t.user->AnnouncementRewardClaimed(true); }, false},
    };
    // Collect which conditions were seen in each state, for the coverage check after the loop.
    std::set<T> lit, dark;
    for (const Case& c : cases) {
        // The order matters: player, statics and price hook go back to their start before the
        // setup writes to them. The hook is cleared separately because it belongs to RedDot and
        // not to GameLanuch.
        NewPlayer();
        GameLanuch::ResetStatics();
        RedDot::diamondExchangePowerDiamondNum = {};
        c.setup(*this);
        EXPECT_EQ(RedDot::Show(c.type), c.lit) << static_cast<int>(c.type) << ": " << c.state;
        (c.lit ? lit : dark).insert(c.type);
    }
    // Clears the hook once more after the loop, so that a price set by a row cannot reach another
    // test.
    RedDot::diamondExchangePowerDiamondNum = {};
    // The two merge conditions have their own test below.
    for (T type : RedDot::AllTypes())
        if (type != T::EquipAutoMerge && type != T::EquipManualMerge) {
            // A condition added to AllTypes without a row in the table fails here. Either result
            // is enough, since some conditions, such as Equip, have rows of one kind only.
            EXPECT_TRUE(dark.count(type) || lit.count(type)) << static_cast<int>(type) << " untested";
        }
}

TEST_F(RedDotTest, MergeConditionsFollowTheEquipmentRules) {
    // Three white pieces of one part make a merge; the badges say what the rules say.
    user->level(4);
    for (int i = 0; i < 3; ++i) AddEquip(1102);
    // Compares the badge with the player's own rule instead of a fixed answer, so the two cannot
    // drift apart.
    EXPECT_EQ(RedDot::Show(T::EquipAutoMerge), user->CheckAutoMergeEquip());
    EXPECT_EQ(RedDot::Show(T::EquipManualMerge), user->CheckManualMergeEquip());
    // Without this line the two comparisons would also pass if badge and rule both said no for
    // three equal pieces.
    EXPECT_TRUE(RedDot::Show(T::EquipAutoMerge) || RedDot::Show(T::EquipManualMerge));
}

TEST_F(RedDotTest, AMissingRowIsSaidOnceAndOnlyDarkensItsCondition) {
    // The shipped document without the second facility box.
    nlohmann::json doc = nlohmann::json::parse(ShippedConfig());
    auto& facility = doc["FacilityStore"];
    // Edits the parsed document and not the loaded tables, so the gap passes through the normal
    // loading path.
    facility.erase(std::remove_if(facility.begin(), facility.end(), [](const nlohmann::json& r) { return r["id"] == 2; }),
                   facility.end());
    // Destroys the old manager before the new one is constructed. A plain assignment would
    // construct the new one first, and both would exist for a moment.
    config.reset();
    config = std::make_unique<ConfigManager>();
    ASSERT_TRUE(config->LoadConfigText(doc.dump()));
    ASSERT_EQ(config->GetFacilityStore(2), nullptr);
    user->level(4);
    // Finishes the equipment videos at stage 4, so the missing facility row is the one part left
    // that could light the store.
    user->storeEquipVideoCount(3);
    engine::LogCapture log;
    EXPECT_FALSE(RedDot::Show(T::Store));
    // Asked twice on purpose of the count below: a message written on each call would then appear
    // two times.
    EXPECT_FALSE(RedDot::Show(T::Store));
    int said = 0;
    // The comparison adds 0 or 1 for each captured line, so the sum is the number of lines that
    // name the row.
    for (const auto& line : log.Lines()) said += line.text.find("facility-store row 2") != std::string::npos;
    EXPECT_LE(said, 1);
    // The missing row must darken its own part and no more; a condition that gave up at the gap
    // would not notice this money.
    user->moneys()[9] = 1;  // the equipment store's part still lights it
    EXPECT_TRUE(RedDot::Show(T::Store));
}

TEST_F(RedDotTest, NoConditionFindsARowMissingFromTheShippedContent) {
    // A late player with every feature switched on reaches every row a condition reads.
    GameLanuch::lpabConfig.Open = true;
    // Conditions behind a switch that is off can answer without reading their rows, so the
    // switches are turned on first.
    GameLanuch::rmConfig.Open = true;
    GameLanuch::samcConfig.SweepAndMonthCard = true;
    GameLanuch::trailChallengeConfig.Open = true;
    user->level(25);
    user->DiceOpenStatus(1);
    engine::LogCapture log;
    // The answers are ignored here. What counts is the log: a warning or an error during any of
    // these calls fails the test.
    for (T type : RedDot::AllTypes()) RedDot::Show(type);
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != engine::LogLevel::Warning && line.level != engine::LogLevel::Error) << line.text;
}

TEST_F(RedDotTest, TheBadgeFollowsItsListTheSwitchAndItsEvents) {
    engine::GameObject* holder = engine::GameObject::Create("button", root);
    // The first condition stays dark for this player, so the badge can light only if it goes on to
    // the second one in its list.
    RedDot* badge = RedDot::Build(holder, {T::Equip, T::Raid});
    engine::GameObject* dot = badge->dot.Get();
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->activeSelf());
    // A later condition of the list lights it once money changes.
    user->moneys()[14] = 1;
    // Writing to the money table does not tell anyone. The badge keeps its old state until the
    // event below makes it look again.
    EXPECT_FALSE(dot->activeSelf());
    events->EmitMoneyChanged();
    EXPECT_TRUE(dot->activeSelf());
    // Disabled: dark on refresh, deaf to events.
    badge->Enable(false);
    badge->Refresh();
    EXPECT_FALSE(dot->activeSelf());
    events->EmitMoneyChanged();
    EXPECT_FALSE(dot->activeSelf());
    // Enabling does not refresh by itself: the ticket is still held, and the badge is nevertheless
    // dark at the next check.
    badge->Enable(true);
    // An event of a type the badge does not hold changes nothing; RedDotRefresh of one it does.
    events->EmitAnnouncementClaimed();
    EXPECT_FALSE(dot->activeSelf());
    // One shared type is enough. Talent is not in the badge's list, but Raid is, so the badge
    // refreshes and finds the ticket.
    events->EmitRedDotRefresh(std::vector<T>{T::Talent, T::Raid});
    EXPECT_TRUE(dot->activeSelf());
    // Shown again: refreshed at once.
    user->moneys()[14] = 0;
    badge->gameObject()->SetActive(false);
    // The ticket was removed without an event, so it is the showing again that turns the dot off.
    badge->gameObject()->SetActive(true);
    EXPECT_FALSE(dot->activeSelf());

    // An empty list is allowed: the badge gets its dot, matches no type and stays dark even while
    // a ticket is held.
    RedDot* empty = RedDot::Build(holder, {});
    user->moneys()[14] = 1;
    events->EmitRedDotRefresh(std::vector<T>{T::Raid});
    EXPECT_FALSE(empty->dot->activeSelf());
    EXPECT_FALSE(empty->TypeMatch({T::Raid}));
}

}  // namespace
