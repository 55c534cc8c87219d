// The battle from the command line: --stage N starts stage N of the normal mode once the game
// has reached its home screens (as the stage button would), and --script FILE runs a scenario
// script (engine/ScenarioScript.h) with the board's points, waits and dumps:
//   points      cell X Y (centre of grid cell X, Y), shelf N (thing N of the shelf row, from 0),
//               stack (the stack cell), relic N (relic N of the board, in registry order)
//   wait-for    home (the home screens are open), edit (a battle waits in its edit phase),
//               unlock (cell-unlock mode is on)
//   commands    dump [LABEL] (prints the board as text, see battle/board/BoardDump.h),
//               stage N (starts stage N, as --stage does), reenter-home (the hub opened anew),
//               expect NAME OP N (a battle value, struck enemies and props' strikes among them),
//               move, units, screens and debug aids such as level N and card ID; the README's
//               "Scenario scripts" lists them all
// The game exits once the script has run through (exit code 1 when a step failed).
// --auto plays the started stage by itself (ui/battle/AutoPlayer.h); --mode picks the battle
// mode of --stage and --save strong raises the player's upgrades before it starts.
#pragma once

#include <string>

namespace engine {
class OptionParser;
struct LaunchOptions;
}

class BattleLaunch {
public:
    static void AddOptions(engine::OptionParser& parser);
    // With --replay: the seed, frame time, clock and device id the record was made with become
    // the run's; one given otherwise on the command line is an error (its text; empty: fine).
    static std::string TakeReplaySettings(engine::LaunchOptions& options, std::string& deviceId);
    // After the game's scenes are registered; false (with the reason) for a script that cannot
    // be read.
    static bool Start(const engine::LaunchOptions& options, const std::string& deviceId, std::string& error);
    static int stage;
    static int battleType;  // EBattleType of --mode
    static std::string script;
    static bool autoPlay;
    static std::string record, replay;  // --record / --replay files (battle/BattleRecord.h)
};
