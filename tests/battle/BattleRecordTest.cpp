// The battle record's text: a record as the game wrote it before the commands had a type still
// reads (its moves become commands) and writes back the same, drops keep their exact points, and
// a text that is not a record says which line is at fault.
#include <gtest/gtest.h>

#include "battle/BattleRecord.h"

namespace {

using battle::BattleCommand;
using battle::CommandKind;

// Written by the automatic player's recorder when its moves were plain words.
constexpr const char* kOldRecord =
    "# keepline battle record: build/keepline --headless --replay FILE plays it back\n"
    "seed 5\n"
    "frame-time 0.016666700000000001\n"
    "clock 1767268800\n"
    "device-id auto-device\n"
    "stage 2\n"
    "mode normal\n"
    "save fresh\n"
    "61 put 100007 1 17\n"
    "61 put 100008 2 17\n"
    "62 start\n"
    "1840 card 2\n"
    "2210 boss 0\n"
    "2260 confirm\n"
    "3012 trail-pick 1\n"
    "3013 trail-confirm\n"
    "4400 listen\n"
    "4401 summon\n"
    "5000 decline\n"
    "end 5120 00c0ffee12345678\n";

TEST(BattleRecord, AnOldRecordReadsAsCommandsAndWritesBackTheSame) {
    BattleRecord record;
    std::string error;
    ASSERT_TRUE(BattleRecord::Parse(kOldRecord, record, error)) << error;
    EXPECT_EQ(record.settings.at("stage"), "2");
    EXPECT_EQ(record.settings.at("device-id"), "auto-device");
    // The seven settings lines, the # line and the end line make no step, so the eleven lines from
    // "61 put" to "5000 decline" are what is counted.
    ASSERT_EQ(record.steps.size(), 11u);
    // Two steps may share a frame, as both puts at 61 do; they keep the order of their lines.
    EXPECT_EQ(record.steps[0], (BattleRecord::Step{61, BattleCommand::Put(100007, 1, 17)}));
    EXPECT_EQ(record.steps[2], (BattleRecord::Step{62, BattleCommand::Of(CommandKind::StartWave)}));
    EXPECT_EQ(record.steps[3], (BattleRecord::Step{1840, BattleCommand::Of(CommandKind::PickCard, 2)}));
    EXPECT_EQ(record.steps[4].command, BattleCommand::Of(CommandKind::TurnBossCard, 0));
    EXPECT_EQ(record.steps[5].command.kind, CommandKind::ConfirmBossCards);
    EXPECT_EQ(record.steps[6].command, BattleCommand::Of(CommandKind::PickTrailCard, 1));
    EXPECT_EQ(record.steps[8].command.kind, CommandKind::ReadSpeech);
    EXPECT_EQ(record.steps[9].command.kind, CommandKind::SummonKing);
    EXPECT_EQ(record.steps[10].command.kind, CommandKind::DeclineRevive);
    EXPECT_EQ(record.endFrame, 5120);
    // The hash is read as hexadecimal. Its two leading zeros vanish in the number, so Write has to
    // pad it back to 16 digits for the comparison below to hold.
    EXPECT_EQ(record.endHash, 0x00c0ffee12345678u);
    // Comparing the whole text also covers what the checks above leave out: the trail-confirm
    // step, the # line, the digits of the frame time and the order of the settings, which is not
    // alphabetical.
    EXPECT_EQ(record.Write(), kOldRecord);
}

TEST(BattleRecord, DropsReadBackAtTheSamePoints) {
    // Points no short decimal holds exactly, and the ends of a float's range of digits.
    BattleRecord record;
    // Parse refuses a text without a stage, so this one setting is needed for the read back to
    // succeed.
    record.settings["stage"] = "3";
    // The frames must not go back and the end must not come before the last command. Here they run
    // 40, 40, 41, 90 with the end at 120, otherwise Parse would refuse the text Write made.
    record.steps = {{40, BattleCommand::Drop(100007, -3.745f, 8.705f)},
                    {40, BattleCommand::DropCell(2, 0.1f, -11.0f)},
                    {41, BattleCommand::Drop(100008, 1.0e-7f, -1234.5677f)},
                    {90, BattleCommand::Put(100009, 2, 14)}};
    record.endFrame = 120;
    const std::string text = record.Write();
    // Points are written in few digits that still give the same float: 0.1f comes out as 0.1,
    // where nine fixed digits would give 0.100000001, and -11.0f loses its fraction altogether.
    EXPECT_NE(text.find("\n40 drop 100007 -3.745 8.705\n40 drop-cell 2 0.1 -11\n"), std::string::npos) << text;
    BattleRecord back;
    std::string error;
    ASSERT_TRUE(BattleRecord::Parse(text, back, error)) << error;
    EXPECT_EQ(back.steps, record.steps);
    EXPECT_EQ(back.Write(), text);
}

TEST(BattleRecord, ATextThatIsNotARecordNamesTheLineAtFault) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"seed 5\n", "no stage"},
        {"stage 1\n12 start\n10 start\n", "line 3: frames go back"},
        {"stage 1\n12 jump\n", "line 2: no command is called \"jump\""},
        {"stage 1\n12 card one\n", "line 2: card: \"one\" is not a whole number"},
        {"stage 1\n12 put 1 2\n", "line 2: put takes 3 numbers"},
        {"stage 1\n12 drop 7 1.5\n", "line 2: drop takes 3 numbers"},
        {"stage 1\n12 drop 7 1,5 2\n", "line 2: drop: \"1,5\" is not a number"},
        {"stage 1\n12 drop-cell 7 nan 2\n", "line 2: drop-cell: \"nan\" is not a number"},
        {"stage 1\n12 drop 7 0 -inf\n", "line 2: drop: \"-inf\" is not a number"},
        {"stage 1\n12 drop 7 0 1e39\n", "line 2: drop: \"1e39\" is not a number"},
        {"stage 1\n12 drop 1.5 0 0\n", "line 2: drop: \"1.5\" is not a whole number"},
        {"stage 1\nend 20 00ff\n30 start\n", "line 3: a command after the end"},
        {"stage 1\n30 start\nend 20 00ff\n", "the end comes before the last command"},
        {"stage 1\nend 12 nothex\n", "line 2: expected end FRAME HASH (a frame up to 10000000)"},
        {"stage 1\n10000001 start\n", "line 2: not a setting, a command or the end: 10000001 start"},
        {"stage 0\n", "line 1: stage expects a stage number from 1 to 1000"},
        {"stage 1\nwhat is this\n", "line 2: not a setting, a command or the end: what is this"},
    };
    for (const auto& c : cases) {
        // Both are made anew for each case, so no message or setting from the case before can make
        // this one pass.
        BattleRecord record;
        std::string error;
        EXPECT_FALSE(BattleRecord::Parse(c.text, record, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
