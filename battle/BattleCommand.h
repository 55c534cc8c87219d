// What a player can do in a battle, as one value. Every input — a tap or a drop on the battle
// screens, the automatic player, a scenario's `move`, a replay — becomes a BattleCommand and goes
// through battle::Apply, which answers whether it was taken and, when not, why.
//
// Design note. The board's commands are applied here, by the board controller. A choice a screen
// holds (the edit phase's buttons, the card offers, the revive offer, the King's summon) is taken
// by that screen's taker: while the screen is open it registers a check and an action for the
// kinds it holds, so a kind without a taker is the wrong phase. Apply runs the check, then the
// observers' `taking`, then the action, then `taken`: a refused command changes nothing. The
// words (`Words`, `Parse`) are the commands' text in a battle record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace battle {

enum class CommandKind {
    Put,                // a prop dropped on the centre of a cell: placed, moved, swapped, merged or parked
    StartWave,          // the edit phase ends, the next wave starts
    Reroll,             // a paid new shelf
    BuyCell,            // the next cell piece, for gold or a video
    PickCard,           // a card of the level-up offer
    RerollCards,        // a new level-up offer (free, then by video)
    TakeAllCards,       // every card of the offer, by video
    TakeAllCardsGems,   // every card of the offer, for gems
    TurnBossCard,       // a face-down card of the boss-kill offer turned
    ConfirmBossCards,   // the turned boss-kill cards taken
    PickTrailCard,      // a trail card picked or put back
    ConfirmTrailCards,  // the two trail picks taken
    RerollTrailCards,   // a new trail offer (free, then by video)
    Revive,             // the revive offer taken, by video
    ReviveGems,         // the revive offer taken, for gems
    DeclineRevive,      // the revive offer declined: the battle is lost
    ReadSpeech,         // the King's first speech read to its end
    SummonKing,         // the King summoned
    Drop,               // a prop let go at a world point: placed, moved, swapped, merged, parked or
                        // merged onto its twin on the shelf, else back to the shelf
    DropCell,           // a cell piece let go at a world point: laid on locked cells, else back
};

struct BattleCommand {
    CommandKind kind = CommandKind::StartWave;
    // Put, Drop: the prop; DropCell: the cell piece; PickCard, TurnBossCard, PickTrailCard: the
    // card's place
    int32_t id = 0;
    int32_t x = 0, y = 0;  // Put: the cell
    float worldX = 0, worldY = 0;  // Drop, DropCell: the world point the thing was let go at

    static BattleCommand Put(int32_t propId, int32_t x, int32_t y) { return {CommandKind::Put, propId, x, y}; }
    static BattleCommand Drop(int32_t propId, float x, float y) { return {CommandKind::Drop, propId, 0, 0, x, y}; }
    static BattleCommand DropCell(int32_t pieceId, float x, float y) {
        return {CommandKind::DropCell, pieceId, 0, 0, x, y};
    }
    static BattleCommand Of(CommandKind kind, int32_t index = 0) { return {kind, index, 0, 0}; }

    // "put 12 3 17", "start", "card 1", "drop 12 -1.25 3.5" (the shortest text that reads back as
    // the same float), ...
    std::string Words() const;
    // The command the words name; none (and why in `error`) for words that name none.
    static std::optional<BattleCommand> Parse(std::string_view words, std::string* error = nullptr);
    bool operator==(const BattleCommand&) const = default;
};

// Why a command was not taken.
enum class Refusal {
    None,
    NoBattle,       // no battle runs
    WrongPhase,     // nothing open takes it now (no edit phase, no offer, no revive offer)
    NoSuchThing,    // no prop of that id, no card at that place
    OffTheBoard,    // the cell lies outside the grid; the world point is past any screen
    NoRoom,         // the board does not take the prop there
    NothingPlaced,  // the wave cannot start with no prop on the board
    NoGold,         // the price is more than the gold
    NoGems,         // the price is more than the gems
    NotNow,         // the screen is not ready for it (cards still dealt, picks missing, nothing left)
};
std::string_view RefusalText(Refusal why);

struct CommandResult {
    Refusal why = Refusal::None;
    bool accepted() const { return why == Refusal::None; }
    explicit operator bool() const { return accepted(); }
};

// The check and the action of one screen for the kinds it holds. The check says why not (or
// None) and changes nothing.
struct CommandTaker {
    std::function<Refusal(const BattleCommand&)> check;
    std::function<void(const BattleCommand&)> take;
};

// Installs the taker of the kind for `owner` (the open screen); Release takes away every taker
// of that owner, and only that owner's.
void HoldCommand(CommandKind kind, const void* owner, CommandTaker taker);
void ReleaseCommands(const void* owner);
// Whether a screen holds the kind now.
bool IsHeld(CommandKind kind);

// Who watches the commands taken: once a command passed its check, `taking` runs before it acts
// and `taken` after (the automatic player's lines, the battle record).
struct CommandObservers {
    std::function<void(const BattleCommand&)> taking, taken;
};
CommandObservers& Observers();

// Applies the command to the running battle.
CommandResult Apply(const BattleCommand& command);
// Why Apply would refuse the command now (None: it would be taken; a drop's board may still
// refuse it); changes nothing.
Refusal Check(const BattleCommand& command);

}  // namespace battle
