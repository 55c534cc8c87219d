// The automatic player of `--auto`: plays a started battle by itself with a simple policy and
// prints what happened. Its moves are battle commands ("put 12 3 17", "start", "card 1", ...)
// applied by the battle's one command path, so a record of them plays the same battle back.
//
// Design note. The policy, each frame: at the level-up choice take the card of the highest
// quality that can be taken; at the boss-kill choice turn the best card, then confirm; in the
// edit phase merge a shelf prop onto its twin on the board, put the other shelf props on free
// facility cells (highest level first), merge twins standing on the board, reroll with the gold
// left while the shelf is used up and the board has room, then press start
// (a trail battle places while it runs, after its two-card picks); decline the revive offer, so
// that a result measures the battle without second chances.
// Read the King's first speech through and summon him once his summon points are full (through
// the summon step when it opens).
// It reads only what a player sees: the offered cards on their screens, the battle (shelf, board,
// units) through its view (battle/BattleView.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"

class AutoPlayer {
public:
    // Where the battle starts from: the save as a new player has it, or one with the upgrades
    // a player reaches late (equipment, talents, facility levels).
    enum class Save { Fresh, Strong };

    struct Hooks {
        // When set, the commands of each frame come from here (a replay) instead of the policy.
        std::function<std::vector<battle::BattleCommand>(int64_t frame)> source;
        // Every command taken, with its frame.
        std::function<void(int64_t frame, const battle::BattleCommand& command)> moved;
        // Once, when the result shows, after the result line is printed; the run then exits
        // with the code it returns.
        std::function<int(int64_t frame, uint64_t hash)> ended;
    };
    // Installs the frame hook that plays and prints.
    static void Install(Hooks hooks);
    // Applies one move (the words of a battle command) through the battle's command path;
    // refused when it names nothing applicable now.
    static battle::CommandResult Apply(const std::string& move);
    static battle::CommandResult Apply(const battle::BattleCommand& command);
    // Raises the player's data to the strong save (before the battle starts).
    static void Strengthen();
    // Spends the save's money through the progression and shop rules and prints what it bought.
    static void SpendBetweenStages();
    // The battle's final state as a number: board, battle values, every living unit.
    static uint64_t StateHash();
    static inline Save save = Save::Fresh;
    // Game seconds since the battle opened (its paused edit phase and choices count) after which
    // a battle that has not ended counts as stalled (it is then given up: the result line says
    // "stalled"); 0: no limit.
    static inline double battleLimit = 0;
    // The campaign's way (--campaign): spend like a thrifty player before the battle
    // (AutoSpender) and take the result screen's rewards once they show, then exit.
    static inline bool campaign = false;
};
