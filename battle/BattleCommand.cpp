/*
 * Turns player commands into changes of the running battle, and into text and back. Apply first
 * asks Check; puts and drops are judged and carried out here against the board found through
 * BattleRoot, while other kinds go to the taker an open screen has registered. The takers and the
 * observers are process-wide state, so a screen has to release its takers before it goes away. The
 * actions repeat none of the checks and rely on Check having passed just before. One table of
 * words serves both the writing and the parsing, which keeps the two in step.
 */
#include "battle/BattleCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/DragItem.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/Map.h"
#include "battle/board/PropObject.h"
#include "core/EventManager.h"
#include "engine/Tween.h"

namespace battle {
namespace {

struct KindWord {
    CommandKind kind;
    const char* word;
    int numbers;     // how many whole numbers follow the word
    int points = 0;  // then how many decimal numbers
};

// A new CommandKind needs a row here and a larger array size. With the size raised but no row
// added, the last entry would have a null word, which Parse compares against. The words are also
// the text of battle records, so renaming one makes existing records unreadable.
constexpr std::array<KindWord, 20> kWords{{
    {CommandKind::Put, "put", 3},
    {CommandKind::StartWave, "start", 0},
    {CommandKind::Reroll, "reroll", 0},
    {CommandKind::BuyCell, "buy-cell", 0},
    {CommandKind::PickCard, "card", 1},
    {CommandKind::RerollCards, "card-reroll", 0},
    {CommandKind::TakeAllCards, "card-all", 0},
    {CommandKind::TakeAllCardsGems, "card-all-gems", 0},
    {CommandKind::TurnBossCard, "boss", 1},
    {CommandKind::ConfirmBossCards, "confirm", 0},
    {CommandKind::PickTrailCard, "trail-pick", 1},
    {CommandKind::ConfirmTrailCards, "trail-confirm", 0},
    {CommandKind::RerollTrailCards, "trail-reroll", 0},
    {CommandKind::Revive, "revive", 0},
    {CommandKind::ReviveGems, "revive-gems", 0},
    {CommandKind::DeclineRevive, "decline", 0},
    {CommandKind::ReadSpeech, "listen", 0},
    {CommandKind::SummonKing, "summon", 0},
    {CommandKind::Drop, "drop", 1, 2},
    {CommandKind::DropCell, "drop-cell", 1, 2},
}};

const KindWord& WordOf(CommandKind kind) {
    for (const KindWord& w : kWords)
        if (w.kind == kind) return w;
    // A kind without a row falls back to the "start" row, the same kind a default BattleCommand
    // has.
    return kWords[1];
}

// The owner is only compared as an address and not dereferenced, so any unique pointer will do.
struct Held {
    const void* owner = nullptr;
    CommandTaker taker;
};

std::map<CommandKind, Held>& Takers() {
    // Built on first use, so it exists however early a taker is registered. The map holds one
    // taker for each kind.
    static std::map<CommandKind, Held> takers;
    return takers;
}

// ---- the board's commands ---------------------------------------------------------------------

PropObject* FindProp(int32_t id) {
    // The edit items are searched before the board. They may hold things other than props, which
    // the cast filters out, and a prop without data has no id to match.
    for (BaseObject* item : EditPropController::Items())
        if (auto* prop = dynamic_cast<PropObject*>(item); prop && prop->propData && prop->propData->id == id)
            return prop;
    GameController* board = BattleRoot::Current().boardController;
    return board ? board->GetProp(id) : nullptr;
}

// The board takes drops in the edit phase, and all through a trail battle.
Refusal CheckPut(const BattleCommand& c) {
    // Put dereferences the board, the map, the prop and its data without testing them, so each
    // must be established here.
    const BattleRoot& battle = BattleRoot::Current();
    if (!battle.boardController || !battle.map || !battle.gameData) return Refusal::NoBattle;
    // A held StartWave stands for the edit phase: the screen that can start the wave is open.
    if (!IsHeld(CommandKind::StartWave) && battle.BattleType != EBattleType::Trail) return Refusal::WrongPhase;
    if (!FindProp(c.id)) return Refusal::NoSuchThing;
    if (!GameData::InGrid(c.x, c.y)) return Refusal::OffTheBoard;
    return Refusal::None;
}

// The prop dropped on the centre of the cell, as a drag from where it is would; false when the
// board does not take it there (the prop goes back).
bool Put(const BattleCommand& c) {
    GameController* board = BattleRoot::Current().boardController;
    Map* map = BattleRoot::Current().map.Get();
    PropObject* prop = FindProp(c.id);
    auto* bus = EventManager::Instance();
    // The bus gets the same sequence as from a finger's drag: pick-up, then put-back if refused,
    // then drag end on both paths. Listeners that react to the pick-up rely on the closing event.
    if (bus) bus->EmitPickUp(prop, prop->propData.get());
    // As a drag's start does: the shelf's slide of the prop must not carry it back off its cell.
    engine::Tweens::Kill(prop->transform());
    prop->transform()->SetLocalEulerZ(0);
    // The board takes a world point and not a cell, so the cell is turned into its position first.
    const engine::Vector3 at = map->GetCellPositon(c.x, c.y);
    const bool placed = board->PutProp(*prop->propData, {at.x, at.y}, false);
    // Refused, it goes back where it came from, and the shelf takes it back as after a drag.
    if (!placed) {
        prop->PutBack();
        if (bus) bus->EmitPutBack(prop);
    }
    if (bus) bus->EmitDragEnd();
    return placed;
}

// The prop of the id wherever it is: on the board, on the shelf or parked on the stack cell.
PropObject* FindDropped(int32_t id) {
    // A parked prop is looked up last. CheckPut uses FindProp alone, so a prop found only on the
    // stack cell can be dropped but not put.
    if (PropObject* prop = FindProp(id)) return prop;
    GameController* board = BattleRoot::Current().boardController;
    const auto* parked = board ? board->stackProps.TryGet(id) : nullptr;
    return parked ? parked->Get() : nullptr;
}

CellUnlockObject* FindPiece(int32_t id) {
    GameController* board = BattleRoot::Current().boardController;
    const auto* held = board ? board->cellUnlocks.TryGet(id) : nullptr;
    return held ? held->Get() : nullptr;
}

// Far past any screen: a point beyond it is no drop a finger made.
constexpr float kFarthestDrop = 10000;

// The board takes drops where it takes puts, and the drop that ends a running drag whenever it
// comes (the drag could only start where the board takes them).
Refusal CheckDrop(const BattleCommand& c) {
    const BattleRoot& battle = BattleRoot::Current();
    if (!battle.boardController || !battle.map || !battle.gameData) return Refusal::NoBattle;
    BaseObject* item = nullptr;
    if (c.kind == CommandKind::Drop) {
        PropObject* prop = FindDropped(c.id);
        if (prop && prop->propData) item = prop;
    } else if (CellUnlockObject* piece = FindPiece(c.id); piece && piece->unlockData) {
        item = piece;
    }
    if (!item) return Refusal::NoSuchThing;
    // A thing already lifted skips the phase test, so a drag that began in time can still end
    // after the edit phase has closed.
    if (!item->lifted && !IsHeld(CommandKind::StartWave) && battle.BattleType != EBattleType::Trail)
        return Refusal::WrongPhase;
    // The finite test is needed beside the range test: NaN compares false with everything, so it
    // would pass `> kFarthestDrop`. A coordinate of exactly 10000 is still accepted.
    if (!std::isfinite(c.worldX) || !std::isfinite(c.worldY) || std::fabs(c.worldX) > kFarthestDrop ||
        std::fabs(c.worldY) > kFarthestDrop)
        return Refusal::OffTheBoard;
    return Refusal::None;
}

// The thing let go at the point; with no drag holding it, it is picked up and carried there first,
// as a drag from where it is would. False when the board sends it back.
bool Drop(const BattleCommand& c) {
    PropObject* prop = c.kind == CommandKind::Drop ? FindDropped(c.id) : nullptr;
    CellUnlockObject* piece = c.kind == CommandKind::DropCell ? FindPiece(c.id) : nullptr;
    // CheckDrop has made sure that one of the two was found; the kind decides which, and the other
    // stays null along with its data.
    BaseObject* item = prop ? static_cast<BaseObject*>(prop) : piece;
    PropData* propData = prop ? prop->propData.get() : nullptr;
    CellUnlockData* pieceData = piece ? piece->unlockData.get() : nullptr;
    // In a running drag the thing is already lifted and under the finger, so only the landing is
    // left. Lifting it again would repeat the start of the drag.
    if (!item->lifted) {
        DragItem::Lift(item, propData, pieceData);
        DragItem::Carry(item->transform(), propData, {c.worldX, c.worldY, 0});
    }
    const engine::Vector2 at{c.worldX, c.worldY};
    return DragItem::Land(item, propData, pieceData, &at);
}

bool Number(std::string_view text, float& out) {
    if (text.empty() || text.size() > 24) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
    // which the finite test turns away.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool Number(std::string_view text, int32_t& out) {
    // Ten characters are enough for 2147483647. A text such as "9999999999" passes this test but
    // is out of range for the type, which from_chars reports in `ec`.
    if (text.empty() || text.size() > 10) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string BattleCommand::Words() const {
    const KindWord& w = WordOf(kind);
    std::string text = w.word;
    // The count decides which fields are written: 1 means the id alone, 3 means the id and the
    // cell. Parse fills the fields in this same order.
    if (w.numbers >= 1) text += " " + std::to_string(id);
    if (w.numbers >= 3) text += " " + std::to_string(x) + " " + std::to_string(y);
    for (float v : {worldX, worldY}) {
        if (w.points == 0) break;
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, v);
        text += " " + std::string(digits, written.ptr);
    }
    return text;
}

std::optional<BattleCommand> BattleCommand::Parse(std::string_view words, std::string* error) {
    std::vector<std::string_view> parts;
    // Splits on runs of blanks, so repeated spaces make no empty parts, and a carriage return left
    // from a line ending is dropped: "put  12 3 17\r" gives four parts. The parts are views into
    // `words` and own no text.
    for (std::size_t at = 0; at < words.size();) {
        if (words[at] == ' ' || words[at] == '\t' || words[at] == '\r') {
            ++at;
            continue;
        }
        const std::size_t end = words.find_first_of(" \t\r", at);
        parts.push_back(words.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? words.size() : end;
    }
    auto fail = [error](std::string why) -> std::optional<BattleCommand> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (parts.empty()) return fail("no command");
    for (const KindWord& w : kWords) {
        if (parts[0] != w.word) continue;
        const int count = w.numbers + w.points;
        // The count must match exactly, so missing and surplus numbers are both errors. "drop" has
        // 1 whole and 2 decimal numbers and so needs 4 parts with its word.
        if (static_cast<int>(parts.size()) != 1 + count)
            return fail(std::string(w.word) + " takes " + std::to_string(count) +
                        (count == 1 ? " number" : " numbers"));
        BattleCommand c = Of(w.kind);
        int32_t* fields[] = {&c.id, &c.x, &c.y};
        for (int i = 0; i < w.numbers; ++i)
            if (!Number(parts[static_cast<std::size_t>(i) + 1], *fields[i]))
                return fail(std::string(w.word) + ": \"" + std::string(parts[static_cast<std::size_t>(i) + 1]) +
                            "\" is not a whole number");
        // The decimals follow the whole numbers: for "drop 12 -1.25 3.5", part 1 is the id, and
        // parts 2 and 3 are worldX and worldY.
        float* point[] = {&c.worldX, &c.worldY};
        for (int i = 0; i < w.points; ++i)
            if (const std::string_view text = parts[static_cast<std::size_t>(w.numbers + i) + 1];
                !Number(text, *point[i]))
                return fail(std::string(w.word) + ": \"" + std::string(text) + "\" is not a number");
        return c;
    }
    return fail("no command is called \"" + std::string(parts[0]) + "\"");
}

std::string_view RefusalText(Refusal why) {
    switch (why) {
        case Refusal::None: return "taken";
        case Refusal::NoBattle: return "no battle runs";
        case Refusal::WrongPhase: return "nothing takes it now";
        case Refusal::NoSuchThing: return "no such prop or card";
        case Refusal::OffTheBoard: return "the cell is off the board";
        case Refusal::NoRoom: return "the board has no room for it there";
        case Refusal::NothingPlaced: return "no prop stands on the board";
        case Refusal::NoGold: return "not enough gold";
        case Refusal::NoGems: return "not enough gems";
        case Refusal::NotNow: return "not ready for it";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new reason lacks its text.
    return "refused";
}

void HoldCommand(CommandKind kind, const void* owner, CommandTaker taker) {
    // A later holder replaces the earlier one for the kind, whoever owned it. When the earlier
    // owner then releases, the owner test leaves the new taker in place.
    Takers()[kind] = {owner, std::move(taker)};
}

void ReleaseCommands(const void* owner) {
    auto& takers = Takers();
    // erase returns the following entry, so the loop must not advance again after it.
    for (auto it = takers.begin(); it != takers.end();)
        it = it->second.owner == owner ? takers.erase(it) : std::next(it);
}

bool IsHeld(CommandKind kind) { return Takers().contains(kind); }

CommandObservers& Observers() {
    static CommandObservers observers;
    return observers;
}

Refusal Check(const BattleCommand& command) {
    if (command.kind == CommandKind::Put) return CheckPut(command);
    if (command.kind == CommandKind::Drop || command.kind == CommandKind::DropCell) return CheckDrop(command);
    // A registered taker is not enough: without a battle's data its check is not even asked.
    if (!BattleRoot::Current().gameData) return Refusal::NoBattle;
    auto found = Takers().find(command.kind);
    if (found == Takers().end()) return Refusal::WrongPhase;
    // A taker without a check accepts whenever it is registered.
    return found->second.taker.check ? found->second.taker.check(command) : Refusal::None;
}

CommandResult Apply(const BattleCommand& command) {
    // The check runs again on every Apply, so callers need not call Check first, and an earlier
    // answer from it is not relied on.
    if (Refusal why = Check(command); why != Refusal::None) return {why};
    CommandObservers& seen = Observers();
    // Runs before the action, while the battle is still as the command found it. The board can
    // still answer NoRoom afterwards, so an observer may get `taking` without a `taken` to follow.
    if (seen.taking) seen.taking(command);
    if (command.kind == CommandKind::Put) {
        if (!Put(command)) return {Refusal::NoRoom};
    } else if (command.kind == CommandKind::Drop || command.kind == CommandKind::DropCell) {
        if (!Drop(command)) return {Refusal::NoRoom};
    } else {
        // A copy: the action may close the screen, which releases its takers.
        const CommandTaker taker = Takers().at(command.kind).taker;
        if (taker.take) taker.take(command);
    }
    if (seen.taken) seen.taken(command);
    return {};
}

}  // namespace battle
