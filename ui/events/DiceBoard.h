// The dice board's rules, apart from its screen: the ring of 28 tiles and the shortcut across
// it laid out from the board rows, where a roll lands, and the roll itself. A roll pays its dice,
// saves where the token will stand and credits what the landing pays, all when it starts: the
// walk and the ship's ride on screen only show it, so a roll cut short loses nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/RewardData.h"
#include "engine/Vector.h"

class ConfigManager;
class UserData;
namespace QuickType {
struct DiceBoard;
}

namespace DiceBoard {

constexpr float ItemPadding = 104;
constexpr int BoardWidthCount = 7;
constexpr int BoardHeightCount = 9;
constexpr int OutCount = 28;
constexpr int32_t DiceMoney = 28;
constexpr int32_t ShellMoney = 29;
constexpr int32_t PearlMoney = 30;
constexpr int32_t GoldMoney = 2;

struct Tile {
    const QuickType::DiceBoard* row = nullptr;  // none for the start square
    int dir = 0;                                // ring side 0 to 3 (inner tiles: the entrance's)
    engine::Vector2 pos;                        // anchored position in pixels
    int32_t moneyNum = 0;                       // what it pays before the multiplier
    bool entrance = false;
};

struct Layout {
    // Slot 0 is the start square; slots 1 to 28 are the ring positions.
    std::vector<Tile> ring;
    // The entrance, the inner tiles, then the exit (a ring tile); empty without an entrance.
    std::vector<Tile> shortcut;
    // Ring positions of the entrance and the exit, 0 when there is no shortcut.
    int entrance = 0;
    int exit = 0;
};

// The Gold scale of the board: the stage clear's Gold for the level before the player's, times
// that stage row's reward factor.
float BaseGold(const ConfigManager& config, int32_t level);
// A tile's pay before the multiplier: MoneyNum, or for Gold GoldNum × baseGold toward zero.
int32_t TileMoneyNum(const QuickType::DiceBoard& row, float baseGold);
// The first 28 rows make the ring; rows after them are the shortcut's inner tiles when a ring
// tile of type 1 (the first one) is its entrance. Fewer than 28 rows make no board.
Layout Build(const std::vector<const QuickType::DiceBoard*>& rows, float baseGold);
// The ring position a roll ends its walk on: past 28 it goes on from 1 (the start square is
// never entered again).
int Target(int position, int roll);
// The walk's next tile.
int NextStep(int position);

struct Roll {
    int ratio = 1;
    int roll = 0;
    int from = 0;
    int landing = 0;  // the ring position the walk stops on
    int end = 0;      // where the token stands afterwards (the exit after a crossing)
    bool crossing = false;
    // What the reward screen lists (shells fly instead; a crossing lists them summed by money).
    std::vector<RewardData> shown;
    int32_t shells = 0;
};

// A roll from `position` at the multiplier `ratio` with the die's `roll` (1 to 6): spends
// `ratio` dice, saves the end position and credits the landing tile, or every tile of the
// crossing after a landing on the entrance. None, and nothing changed, when the dice held are
// fewer than `ratio` or the board has no ring.
std::optional<Roll> Play(UserData& user, const Layout& board, int position, int ratio, int roll);

}  // namespace DiceBoard
