// The command path: the commands' words both ways, and what Apply refuses on a small board (no
// battle, the wrong phase, a prop or cell that is not there, a cell the board does not take), with
// a refused command changing nothing and the observers seeing only what was taken; the drops at a
// world point with what the board makes of them, and a drag through the pointer sending one.
#include <gtest/gtest.h>

#include "battle/BattleCommand.h"

#include <cmath>
#include <functional>
#include <limits>
#include "tests/battle/board/BoardScene.h"

namespace {

using battle::BattleCommand;
using battle::CommandKind;
using battle::Refusal;

// Checks battle commands first as plain text, then as actions on a small board. The fixture
// registers an observer that records the words of each taken command, and plays the edit phase's
// screen by holding the start and reroll commands. Tests send commands through Apply, or through
// the pointer in the last one, then compare the refusal, the board, the gold and the recorded
// words. Holders and observers live outside the fixture, so they have to be released before it
// goes.
TEST(BattleCommand, EveryKindReadsBackFromItsWords) {
    // SummonKing has to stay the last kind for this loop to reach them all. Kind 0 is built by Put
    // with three different numbers, so a field read back in the wrong place changes the words.
    for (int k = 0; k <= static_cast<int>(CommandKind::SummonKing); ++k) {
        const BattleCommand c =
            k == 0 ? BattleCommand::Put(100009, 2, 14) : BattleCommand::Of(static_cast<CommandKind>(k), 3);
        const auto back = BattleCommand::Parse(c.Words());
        ASSERT_TRUE(back) << c.Words();
        // The words are compared, not the whole commands: "start" prints no number, so the 3
        // handed to Of does not survive the trip through text.
        EXPECT_EQ(back->Words(), c.Words());
        EXPECT_EQ(back->kind, c.kind);
    }
    EXPECT_EQ(BattleCommand::Put(12, 3, 17).Words(), "put 12 3 17");
    EXPECT_EQ(BattleCommand::Of(CommandKind::PickCard, 1).Words(), "card 1");
    EXPECT_EQ(BattleCommand::Of(CommandKind::StartWave).Words(), "start");
    // Parse skips blanks before and after the words and takes a tab as a separator.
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
        // A fresh string for each case, so a reason left from the case before cannot satisfy the
        // check. The number 99999999999 is made of digits only, but it does not fit 32 bits and
        // gets the same reason as "x".
        std::string why;
        EXPECT_FALSE(BattleCommand::Parse(c.words, &why)) << c.words;
        EXPECT_EQ(why, c.why) << c.words;
    }
}

// A board scene with a recorder on the taken commands. Nothing is held after SetUp, so a test
// begins outside the edit phase until it calls OpenEditPhase.
class BattleCommandBoard : public boardtest::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Build();
        // The callback captures the fixture, which is why TearDown has to clear the observers: a
        // later command would otherwise call into a destroyed object.
        battle::Observers().taken = [this](const BattleCommand& c) { taken.push_back(c.Words()); };
    }
    void TearDown() override {
        // The held callbacks use the fixture and its game, so they go first, while the scene
        // behind them still stands.
        battle::ReleaseCommands(this);
        battle::Observers() = {};
        BoardScene::TearDown();
    }
    // The edit phase as its screen holds it: a start that is taken, a reroll that costs 5.
    void OpenEditPhase() {
        // The pair is a check and an action. The check answers with a refusal or None, and the
        // action runs only on None; a null check lets the command through.
        battle::HoldCommand(CommandKind::StartWave, this, {nullptr, [this](const BattleCommand&) { ++started; }});
        // With 7 gold the first reroll passes and leaves 2; the second finds 2 < 5 and is refused
        // with NoGold before its action can take anything.
        battle::HoldCommand(CommandKind::Reroll, this,
                            {[this](const BattleCommand&) {
                                 return game->Gold() < 5 ? Refusal::NoGold : Refusal::None;
                             },
                             [this](const BattleCommand&) { game->AddGold(-5, "test"); }});
    }
    // The words of the commands that were taken, in order; a refused command leaves no entry.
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
    // Column 8 is outside the grid and gives OffTheBoard, while column 0 is on it but locked and
    // gives NoRoom. The reroll fails because this test never adds gold, so the balance stays at 0.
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
        // Released after each case, so that a case outside the edit phase does not inherit the
        // holders of an earlier one. Releasing when nothing is held does no harm.
        battle::ReleaseCommands(this);
        EXPECT_TRUE(shelf->propData->IsFree()) << c.what;
        EXPECT_EQ(game->Gold(), 0) << c.what;
    }
    EXPECT_EQ(EditPropController::Items().size(), 1u);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(started, 0);

    // No battle at all.
    BattleRoot::Install(nullptr);
    // Nothing is held by now either, yet the answer is NoBattle and not WrongPhase: the missing
    // battle outranks the phase.
    EXPECT_EQ(battle::Apply(BattleCommand::Put(id, 3, 14)).why, Refusal::NoBattle);
    EXPECT_EQ(battle::Apply(BattleCommand::Of(CommandKind::StartWave)).why, Refusal::NoBattle);
}

TEST_F(BattleCommandBoard, TakenCommandsActOnceAndAreSeen) {
    PropObject* shelf = Shelf(201);
    OpenEditPhase();
    game->AddGold(7, "test");
    // The result of Apply converts to true when the command was taken; its why names the refusal
    // otherwise.
    EXPECT_TRUE(battle::Apply(BattleCommand::Put(shelf->propData->id, 3, 14)));
    EXPECT_EQ(PropAt(3, 14), shelf->propData->id);
    EXPECT_TRUE(battle::Apply(BattleCommand::Of(CommandKind::Reroll)));
    EXPECT_EQ(game->Gold(), 2);
    EXPECT_EQ(battle::Apply(BattleCommand::Of(CommandKind::Reroll)).why, Refusal::NoGold);
    EXPECT_TRUE(battle::Apply(BattleCommand::Of(CommandKind::StartWave)));
    EXPECT_EQ(started, 1);
    // Four commands were sent but three are listed, as the second reroll was refused.
    EXPECT_EQ(taken,
              (std::vector<std::string>{"put " + std::to_string(shelf->propData->id) + " 3 14", "reroll", "start"}));
    // A trail battle takes drops while it runs.
    battle::ReleaseCommands(this);
    PropObject* other = Shelf(201);
    // The edit phase was just released, so the battle type alone lets this drop through.
    root.BattleType = EBattleType::Trail;
    EXPECT_TRUE(battle::Apply(BattleCommand::Put(other->propData->id, 4, 14)));
    // Another screen's release leaves this one's takers.
    OpenEditPhase();
    // Only the address of this variable matters: it serves as the key of a different owner.
    int otherOwner = 0;
    battle::ReleaseCommands(&otherOwner);
    EXPECT_TRUE(battle::IsHeld(CommandKind::StartWave));
}

// Runs a table of drops on one board that is not reset between cases. Each case makes its own prop
// or piece, drops it and then looks at the result, so the order of the cases and the cells they
// use belong together.
TEST_F(BattleCommandBoard, ADropLandsAsTheBoardsDropRulesTakeIt) {
    skills->SelectChoose(1046);
    Frames(2);  // the stack cell comes with the card
    ASSERT_TRUE(map->stackCell);
    OpenEditPhase();
    struct Case {
        const char* what;
        // Makes what the case drops and returns the drop; `check` then sees the board.
        std::function<BattleCommand()> drop;
        Refusal why;
        std::function<void()> check;
    };
    // Shared by the lambdas through references: a case's drop fills them in, and its check reads
    // them afterwards. They have to outlive the table.
    int32_t id = 0, other = 0;
    std::shared_ptr<CellUnlockData> piece;
    // Puts a new prop on the shelf for each call and remembers its id, then aims the drop at a
    // world point, not at a cell.
    auto shelfDrop = [&](int typeId, engine::Vector2 at) {
        id = Shelf(typeId)->propData->id;
        return BattleCommand::Drop(id, at.x, at.y);
    };
    // The piece is made in the game's data first, then handed to the board, and only then is the
    // shelf laid out to show it.
    auto pieceDrop = [&](engine::Vector2 at) {
        piece = game->AddCellUnlock(1, false);
        board->AddCellUnlock(piece);
        EditPropController::ShowThings(false);
        return BattleCommand::DropCell(piece->id, at.x, at.y);
    };
    auto on = [&](int x, int y) { return PropAt(x, y) == id; };
    // A refused prop has to be free in its data and also present in the shelf's row. A failing
    // ASSERT leaves only this lambda, so the remaining cases still run.
    auto backOnShelf = [&] {
        PropObject* prop = board->GetProp(id);
        ASSERT_TRUE(prop);
        EXPECT_TRUE(prop->propData->IsFree());
        const auto row = EditPropController::Items();
        EXPECT_NE(std::find(row.begin(), row.end(), prop), row.end());
    };
    // Merging removes both props and makes a new one, which is read as the last entry of mProps.
    // Two equal props give one of level 2, placed when the target was on the board and free when
    // it was on the shelf.
    auto mergedAt = [&](bool onBoard) {
        EXPECT_FALSE(board->GetProp(id));
        EXPECT_FALSE(board->GetProp(other));
        PropObject* merged = board->GetProp(game->mProps.back()->id);
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->propData->level, 2);
        EXPECT_EQ(merged->propData->IsFree(), !onBoard);
    };
    const engine::Vector3 stack = map->stackCell->transform()->position();
    // The cases that fill cells use different ones, such as (3, 14), (4, 15), (6, 12) and (2, 13),
    // because what an earlier case placed is still there. A new case needs a cell that none before
    // it has filled.
    const Case cases[] = {
        {"on a cell's centre", [&] { return shelfDrop(201, CellPoint(3, 14)); }, Refusal::None,
         [&] { EXPECT_TRUE(on(3, 14)); }},
        {"off the centre, inside the cell", [&] { return shelfDrop(201, CellPoint(4, 15, 0.3f, -0.3f)); },
         Refusal::None, [&] { EXPECT_TRUE(on(4, 15)); }},
        {"a placed prop moved",
         [&] {
             id = Place(201, 5, 12)->propData->id;
             return BattleCommand::Drop(id, CellPoint(6, 12).x, CellPoint(6, 12).y);
         },
         Refusal::None,
         [&] {
             EXPECT_TRUE(on(6, 12));
             // The old cell must read 0, or the prop would stand in two places after the move.
             EXPECT_EQ(PropAt(5, 12), 0);
         }},
        {"onto an equal prop on the board",
         [&] {
             // The target is placed before shelfDrop makes the second prop, so id names the one
             // that is dropped and other the one it lands on.
             other = Place(201, 2, 13)->propData->id;
             return shelfDrop(201, CellPoint(2, 13));
         },
         Refusal::None,
         [&] {
             mergedAt(true);
             EXPECT_EQ(PropAt(2, 13), game->mProps.back()->id);
         }},
        {"onto its twin on the shelf",
         [&] {
             other = Shelf(202)->propData->id;
             id = Shelf(202)->propData->id;  // the shelf is laid out again: the twin's place is read after
             const engine::Vector3 at = board->GetProp(other)->transform()->position();
             return BattleCommand::Drop(id, at.x, at.y);
         },
         Refusal::None, [&] { mergedAt(false); }},
        {"on the stack cell",
         [&] {
             return shelfDrop(201, {stack.x, stack.y});
         },
         Refusal::None, [&] { EXPECT_TRUE(board->stackProps.contains(id)); }},
        {"on a locked cell", [&] { return shelfDrop(201, CellPoint(0, 14)); }, Refusal::NoRoom, backOnShelf},
        {"below the board, away from the shelf",
         [&] {
             // The point is far below the board but still an acceptable coordinate, so the refusal
             // is NoRoom and the prop returns to the shelf.
             return shelfDrop(201, {0, -40});
         },
         Refusal::NoRoom, backOnShelf},
        {"a cell piece on locked cells", [&] { return pieceDrop(CellPoint(0, 10)); }, Refusal::None,
         [&] { EXPECT_EQ(game->mMap[0][10].unlockId, piece->id); }},
        {"a cell piece on open cells", [&] { return pieceDrop(CellPoint(3, 16)); }, Refusal::NoRoom,
         [&] { EXPECT_TRUE(piece->IsFree()); }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas shared by several cases, so a failure there would not tell
        // which case it belongs to without this trace.
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count below is 1 for a taken drop and 0 for a refused one.
        taken.clear();
        const BattleCommand drop = c.drop();
        EXPECT_EQ(battle::Apply(drop).why, c.why);
        c.check();
        EXPECT_EQ(taken.size(), c.why == Refusal::None ? 1u : 0u);
        // After a merge the dropped prop no longer exists, so it is looked up before its lifted
        // flag is read.
        EXPECT_FALSE(board->GetProp(id) && board->GetProp(id)->lifted) << "put down";
    }
}

// A drop sent straight to Apply must raise the same board events as one made by hand, since
// listeners depend on them in this order.
TEST_F(BattleCommandBoard, ADropWithNoDragRaisesTheDragsBoardEvents) {
    std::vector<std::string> seen;
    auto log = [&seen](std::string e) { seen.push_back(std::move(e)); };
    bus->PickUp += EventHandler<BaseObject*, BaseObjectData*>::Lambda(this, "a", [log](BaseObject*, BaseObjectData*) {
        log("PickUp");
    });
    bus->PropSelect += EventHandler<PropData*, bool>::Lambda(this, "b", [log](PropData*, bool on) {
        log(on ? "PropSelect true" : "PropSelect false");
    });
    bus->PutBack += EventHandler<BaseObject*>::Lambda(this, "c", [log](BaseObject*) { log("PutBack"); });
    bus->DragEnd += EventHandler<>::Lambda(this, "d", [log] { log("DragEnd"); });
    OpenEditPhase();
    PropObject* prop = Shelf(201);
    const engine::Vector2 locked = CellPoint(0, 14);
    EXPECT_EQ(battle::Apply(BattleCommand::Drop(prop->propData->id, locked.x, locked.y)).why, Refusal::NoRoom);
    // PutBack comes between the two selection events and marks the refusal; the taken drop below
    // has the same sequence without it. DragEnd closes both.
    EXPECT_EQ(seen, (std::vector<std::string>{"PickUp", "PropSelect true", "PutBack", "PropSelect false", "DragEnd"}));
    seen.clear();
    const engine::Vector2 open = CellPoint(3, 14);
    EXPECT_TRUE(battle::Apply(BattleCommand::Drop(prop->propData->id, open.x, open.y)));
    EXPECT_EQ(seen, (std::vector<std::string>{"PickUp", "PropSelect true", "PropSelect false", "DragEnd"}));
    EXPECT_TRUE(EditPropController::Items().empty()) << "it left the shelf";
}

TEST_F(BattleCommandBoard, DropsTheBattleDoesNotTakeChangeNothing) {
    PropObject* prop = Shelf(201);
    auto piece = game->AddCellUnlock(1, false);
    board->AddCellUnlock(piece);
    EditPropController::ShowThings(false);
    const int32_t id = prop->propData->id;
    const engine::Vector2 at = CellPoint(3, 14);
    // Comparisons with NaN come out false, so a plain range test written as "outside the limits"
    // would let it pass; the case expects OffTheBoard.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        bool editPhase;
        BattleCommand command;
        Refusal why;
    } cases[] = {
        {"a prop dropped while a wave runs", false, BattleCommand::Drop(id, at.x, at.y), Refusal::WrongPhase},
        {"a piece dropped while a wave runs", false, BattleCommand::DropCell(piece->id, at.x, at.y),
         Refusal::WrongPhase},
        {"a prop that is not there", true, BattleCommand::Drop(id + 1000, at.x, at.y), Refusal::NoSuchThing},
        {"a piece that is not there", true, BattleCommand::DropCell(piece->id + 1000, at.x, at.y),
         Refusal::NoSuchThing},
        {"a point that is no number", true, BattleCommand::Drop(id, nan, at.y), Refusal::OffTheBoard},
        {"a point past any screen", true, BattleCommand::DropCell(piece->id, at.x, -2e4f), Refusal::OffTheBoard},
    };
    for (const auto& c : cases) {
        // Without the edit phase the drop is refused for the phase although its id and point are
        // good; with it, the id or the point is what fails.
        if (c.editPhase) OpenEditPhase();
        EXPECT_EQ(battle::Apply(c.command).why, c.why) << c.what;
        battle::ReleaseCommands(this);
    }
    EXPECT_TRUE(prop->propData->IsFree());
    EXPECT_TRUE(piece->IsFree());
    // Both the prop and the cell piece count as entries of the shelf's row.
    EXPECT_EQ(EditPropController::Items().size(), 2u);
    EXPECT_TRUE(taken.empty());
    // Comes last, because after it every drop would be refused with NoBattle and the cases above
    // would no longer show their own reasons.
    BattleRoot::Install(nullptr);
    EXPECT_EQ(battle::Apply(BattleCommand::Drop(id, at.x, at.y)).why, Refusal::NoBattle);
}

TEST_F(BattleCommandBoard, ADragThroughThePointerSendsItsDropAsACommand) {
    // No edit phase is held: the drop that ends a running drag is taken all the same.
    PropObject* prop = Shelf(201);
    auto& pointer = engine::EventSystem::current();
    // Read after Shelf has laid out the row, so the press lands on the prop itself. Screen turns
    // world points into the pointer's coordinates.
    const engine::Vector3 from = prop->transform()->position();
    pointer.PointerDown(Screen({from.x, from.y}));
    // The drag passes over one cell before reaching another, so a command sent on each move would
    // show up in the check below.
    pointer.PointerMove(Screen(CellPoint(3, 15)));
    pointer.PointerMove(Screen(CellPoint(3, 14)));
    EXPECT_TRUE(taken.empty());
    pointer.PointerUp(Screen(CellPoint(3, 14)));
    ASSERT_EQ(taken.size(), 1u);
    // The recorder keeps only words, so the command is parsed back to reach its fields.
    const auto drop = BattleCommand::Parse(taken[0]);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->kind, CommandKind::Drop);
    EXPECT_EQ(drop->id, prop->propData->id);
    // The point went from world to screen and back and then through text, so it is compared with a
    // tolerance and not exactly.
    EXPECT_NEAR(drop->worldX, CellPoint(3, 14).x, 0.01f);
    EXPECT_NEAR(drop->worldY, CellPoint(3, 14).y, 0.01f);
    EXPECT_EQ(PropAt(3, 14), prop->propData->id);
}

}  // namespace
