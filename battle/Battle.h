// The battle's front door: what the rest of the game (the screens, the app, the tools) includes to
// start a battle, step it, send it the player's commands, end it and read its state. Below it the
// battle's own folders (board/, units/, skills/) stay the battle's business; the screens read them
// only through the read-only views the include test lists (tests/layers/check_includes.py).
//
// Design note: one battle, top to bottom.
//  - Start: BattleFlow::LoadGame (or LoadRecoveryGame for a snapshot) records the stage and mode
//    in the BattleState and opens the loading screen; when it is done, StartGame (RecoveryGame)
//    builds the battle's GameData and map, and the map's onBuilt runs InitGame (InitGameTrail): the
//    card controller (SkillController), the board (GameController) and the wave controller
//    (ZombieController, made by `makeUnits`) are set up and installed in the flow's BattleRoot,
//    which is how every battle object finds them.
//  - Step: each frame the root object calls BattleFlow::Step with the frame's time: the battle
//    clock moves, the wave controller spawns what the timeline holds, and GameData runs the
//    player's battle skill. The units, props, shots and blasts then run their own scene steps
//    (skills cool down and fire; hits go to the damage rules in ZombieController_Damage.cpp).
//  - In: every player input (a tap or drop on the battle screens, the automatic player, a
//    scenario's move, a replay) is a BattleCommand applied by battle::Apply (BattleCommand.h),
//    which answers whether it was taken and why not.
//  - Out: GameData raises bus events (HpChange, GoldChanged, ExpChange …) that the HUD and the
//    other battle screens redraw from; the battle asks the screens for the rest through
//    IBattleScreens (BattleRoot.h).
//  - End: the wave controller calls the flow's GameWin or GameFail (IBattleFlow), which settles
//    the rewards and opens the result; ExitGame clears the battle and keeps its BattleState.
#pragma once

#include "battle/BattleCommand.h"
#include "battle/BattleFlow.h"
#include "battle/BattleState.h"
