// The command path: the commands' words both ways, and what Apply refuses on a small board (no
// battle, the wrong phase, a prop or cell that is not there, a cell the board does not take), with
// a refused command changing nothing and the observers seeing only what was taken.
#include <gtest/gtest.h>

#include "battle/BattleCommand.h"
#include "tests/battle/board/BoardScene.h"

namespace {

using battle::BattleCommand;
using battle::CommandKind;
using battle::Refusal;

TEST(BattleCommand, EveryKindReadsBackFromItsWords) {
    for (int k = 0; k <= static_cast<int>(CommandKind::SummonKing); ++k) {
        const BattleCommand c =
            k == 0 ? BattleCommand::Put(100009, 2, 14) : BattleCommand::Of(static_cast<CommandKind>(k), 3);
        const auto back = BattleCommand::Parse(c.Words());
        ASSERT_TRUE(back) << c.Words();
        EXPECT_EQ(back->Words(), c.Words());
        EXPECT_EQ(back->kind, c.kind);
    }
    EXPECT_EQ(BattleCommand::Put(12, 3, 17).Words(), "put 12 3 17");
    EXPECT_EQ(BattleCommand::Of(CommandKind::PickCard, 1).Words(), "card 1");
    EXPECT_EQ(BattleCommand::Of(CommandKind::StartWave).Words(), "start");
    EXPECT_EQ(*BattleCommand::Parse("  trail-pick\t2 "), BattleCommand::Of(CommandKind::PickTrailCard, 2));
}

TEST(BattleCommand, WordsThatNameNoCommandSayWhy) {
    const struct {
        const char* words;
        const char* why;
    } cases[] = {
        {"", "no command"},
        {"jump", "no command is called \"jump\""},
        {"put 1 2", "put takes 3 numbers"},
        {"start now", "start takes 0 numbers"},
        {"card x", "card: \"x\" is not a whole number"},
        {"card 99999999999", "card: \"99999999999\" is not a whole number"},
        {"boss 1.5", "boss: \"1.5\" is not a whole number"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(BattleCommand::Parse(c.words, &why)) << c.words;
        EXPECT_EQ(why, c.why) << c.words;
    }
}

class BattleCommandBoard : public boardtest::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Build();
        battle::Observers().taken = [this](const BattleCommand& c) { taken.push_back(c.Words()); };
    }
    void TearDown() override {
        battle::ReleaseCommands(this);
        battle::Observers() = {};
        BoardScene::TearDown();
    }
    // The edit phase as its screen holds it: a start that is taken, a reroll that costs 5.
    void OpenEditPhase() {
        battle::HoldCommand(CommandKind::StartWave, this, {nullptr, [this](const BattleCommand&) { ++started; }});
        battle::HoldCommand(CommandKind::Reroll, this,
                            {[this](const BattleCommand&) {
                                 return game->Gold() < 5 ? Refusal::NoGold : Refusal::None;
                             },
                             [this](const BattleCommand&) { game->AddGold(-5, "test"); }});
    }
    std::vector<std::string> taken;
    int started = 0;
};

TEST_F(BattleCommandBoard, RefusedCommandsSayWhyAndChangeNothing) {
    PropObject* shelf = Shelf(201);
    const int32_t id = shelf->propData->id;
    struct Case {
        const char* what;
        bool editPhase;
        BattleCommand command;
        Refusal why;
    };
    const Case cases[] = {
        {"a drop outside the edit phase", false, BattleCommand::Put(id, 3, 14), Refusal::WrongPhase},
        {"a start outside the edit phase", false, BattleCommand::Of(CommandKind::StartWave), Refusal::WrongPhase},
        {"a card with no offer open", true, BattleCommand::Of(CommandKind::PickCard, 0), Refusal::WrongPhase},
        {"a revive with no offer open", true, BattleCommand::Of(CommandKind::Revive), Refusal::WrongPhase},
        {"a prop that is not there", true, BattleCommand::Put(id + 1000, 3, 14), Refusal::NoSuchThing},
        {"a cell off the board", true, BattleCommand::Put(id, 8, 14), Refusal::OffTheBoard},
        {"a cell below the grid", true, BattleCommand::Put(id, 3, -1), Refusal::OffTheBoard},
        {"a locked cell", true, BattleCommand::Put(id, 0, 14), Refusal::NoRoom},
        {"a reroll without the gold", true, BattleCommand::Of(CommandKind::Reroll), Refusal::NoGold},
    };
    for (const Case& c : cases) {
        if (c.editPhase) OpenEditPhase();
        EXPECT_EQ(battle::Apply(c.command).why, c.why) << c.what;
        battle::ReleaseCommands(this);
        EXPECT_TRUE(shelf->propData->IsFree()) << c.what;
        EXPECT_EQ(game->Gold(), 0) << c.what;
    }
    EXPECT_EQ(EditPropController::Items().size(), 1u);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(started, 0);

    // No battle at all.
    BattleRoot::Install(nullptr);
    EXPECT_EQ(battle::Apply(BattleCommand::Put(id, 3, 14)).why, Refusal::NoBattle);
    EXPECT_EQ(battle::Apply(BattleCommand::Of(CommandKind::StartWave)).why, Refusal::NoBattle);
}

TEST_F(BattleCommandBoard, TakenCommandsActOnceAndAreSeen) {
    PropObject* shelf = Shelf(201);
    OpenEditPhase();
    game->AddGold(7, "test");
    EXPECT_TRUE(battle::Apply(BattleCommand::Put(shelf->propData->id, 3, 14)));
    EXPECT_EQ(PropAt(3, 14), shelf->propData->id);
    EXPECT_TRUE(battle::Apply(BattleCommand::Of(CommandKind::Reroll)));
    EXPECT_EQ(game->Gold(), 2);
    EXPECT_EQ(battle::Apply(BattleCommand::Of(CommandKind::Reroll)).why, Refusal::NoGold);
    EXPECT_TRUE(battle::Apply(BattleCommand::Of(CommandKind::StartWave)));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(taken,
              (std::vector<std::string>{"put " + std::to_string(shelf->propData->id) + " 3 14", "reroll", "start"}));
    // A trail battle takes drops while it runs.
    battle::ReleaseCommands(this);
    PropObject* other = Shelf(201);
    root.BattleType = EBattleType::Trail;
    EXPECT_TRUE(battle::Apply(BattleCommand::Put(other->propData->id, 4, 14)));
    // Another screen's release leaves this one's takers.
    OpenEditPhase();
    int otherOwner = 0;
    battle::ReleaseCommands(&otherOwner);
    EXPECT_TRUE(battle::IsHeld(CommandKind::StartWave));
}

}  // namespace
