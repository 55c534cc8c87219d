/*
 * Lays the dice board out from its config rows and settles a roll against the player's data. Build
 * produces a Layout whose tiles carry their pay already scaled, and Play then reads that layout to
 * find the landing tile, spend the dice, save the end position and credit the money. Tiles point
 * at the config rows instead of copying them, so those rows must outlive the layout.
 */
#include "ui/events/DiceBoard.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "player/UserData.h"

namespace DiceBoard {

namespace {

// The step after each ring side: up the left, right along the top, down the right, back left.
engine::Vector2 TurnStep(int side) {
    switch (side) {
        case 0: return {0, ItemPadding};
        case 1: return {ItemPadding, 0};
        case 2: return {0, -ItemPadding};
        default: return {-ItemPadding, 0};
    }
}

void Credit(UserData& user, const Tile& tile, int ratio) {
    if (tile.row && tile.row->MoneyId != 0)
        user.AddMoney(tile.row->MoneyId, tile.moneyNum * ratio, ItemTransactionPlacement::dice_activity);
}

}  // namespace

// The row index is clamped, so level 1 and anything lower use the first row and a level past the
// table uses the last. The subtraction is done in 64 bits so that the lowest level cannot overflow
// there. Without stage rows the factor stays 0 and so does the result.
float BaseGold(const ConfigManager& config, int32_t level) {
    float rewardsF = 0;
    if (const auto* stages = config.GetStagePropertys(); stages && !stages->empty()) {
        const auto at = std::clamp<int64_t>(int64_t{level} - 1, 0, static_cast<int64_t>(stages->size()) - 1);
        rewardsF = (*stages)[static_cast<std::size_t>(at)].RewardsF;
    }
    return static_cast<float>(config.GetStageRewardCoinNum(level - 1, 1)) * rewardsF;
}

int32_t TileMoneyNum(const QuickType::DiceBoard& row, float baseGold) {
    if (row.MoneyId == GoldMoney) return static_cast<int32_t>(row.GoldNum * baseGold);
    return row.MoneyNum;
}

// Walks the ring from the bottom right corner: positions 1 to 7 run left along the bottom, 8 to 15
// up, 16 to 21 right and 22 to 28 down. A corner keeps the `dir` of the side it closes, so 7 has
// dir 0, 15 has dir 1 and 21 has dir 2.
Layout Build(const std::vector<const QuickType::DiceBoard*>& rows, float baseGold) {
    Layout board;
    if (rows.size() < static_cast<std::size_t>(OutCount)) return board;
    board.ring.push_back({nullptr, 0, {312 + 82, -416}, 0, false});
    engine::Vector2 pos{312, -416}, step{-ItemPadding, 0};
    int side = 0, counter = 0;
    for (int i = 0; i < OutCount; ++i) {
        const QuickType::DiceBoard* row = rows[static_cast<std::size_t>(i)];
        Tile tile{row, side, pos, TileMoneyNum(*row, baseGold), false};
        if (row->Type == 1 && board.entrance == 0) {
            tile.entrance = true;
            board.entrance = i + 1;
            board.shortcut.push_back(tile);
        }
        board.ring.push_back(tile);
        ++counter;
        const bool across = side == 0 || side == 2;
        if (counter == (across ? BoardWidthCount : BoardHeightCount)) {
            step = TurnStep(side);
            side += 1;
            counter = 1;  // the corner is the first tile of the next side
        }
        // The step is turned before this move, so the tile after a corner already lies along the
        // new side.
        pos = {pos.x + step.x, pos.y + step.y};
    }
    if (board.entrance == 0) return board;
    const Tile entrance = board.shortcut.front();
    // One pitch inward from the entrance's side: up from the bottom, right from the left side,
    // down from the top, left from the right side.
    static const engine::Vector2 kInward[4] = {{0, ItemPadding},
                                               {ItemPadding, 0},
                                               {0, -ItemPadding},
                                               {-ItemPadding, 0}};
    const engine::Vector2 in = kInward[entrance.dir % 4];
    const bool across = entrance.dir == 0 || entrance.dir == 2;
    const std::size_t length = across ? BoardHeightCount : BoardWidthCount;
    engine::Vector2 at = entrance.pos;
    // Stops one short of the full span, because the exit is appended last. From the bottom or top
    // the span is 9: the entrance, 7 inner tiles and the exit.
    for (std::size_t i = OutCount; i < rows.size() && board.shortcut.size() + 1 < length; ++i) {
        at = {at.x + in.x, at.y + in.y};
        board.shortcut.push_back({rows[i], entrance.dir, at, TileMoneyNum(*rows[i], baseGold), false});
    }
    if (board.shortcut.size() + 1 < length) {
        // Too few inner rows to reach across: no shortcut.
        board.ring[static_cast<std::size_t>(board.entrance)].entrance = false;
        board.shortcut.clear();
        board.entrance = 0;
        return board;
    }
    // Opposite ring positions add up to 22 between bottom and top and to 36 between left and
    // right. An entrance at 4 (x = 0) exits at 18, and one at 11 (y = 0) exits at 25.
    board.exit = across ? 22 - board.entrance : 36 - board.entrance;
    if (board.exit < 1 || board.exit > OutCount) {
        board.ring[static_cast<std::size_t>(board.entrance)].entrance = false;
        board.shortcut.clear();
        board.entrance = 0;
        board.exit = 0;
        return board;
    }
    board.shortcut.push_back(board.ring[static_cast<std::size_t>(board.exit)]);
    return board;
}

// From 26 a roll of 5 gives 31, which wraps to 3.
int Target(int position, int roll) {
    int p = position + roll;
    while (p > OutCount) p -= OutCount;
    return p;
}

int NextStep(int position) { return position + 1 > OutCount ? 1 : position + 1; }

std::optional<Roll> Play(UserData& user, const Layout& board, int position, int ratio, int roll) {
    // The checks come before any change to the player. A ratio below 1 is refused too, since
    // spending a negative amount would add dice.
    if (board.ring.size() != static_cast<std::size_t>(OutCount) + 1 || ratio < 1 || user.GetMoneyNum(DiceMoney) < ratio)
        return std::nullopt;
    Roll r;
    r.ratio = ratio;
    r.roll = std::clamp(roll, 1, 6);
    r.from = std::clamp(position, 0, OutCount);
    r.landing = Target(r.from, r.roll);
    user.AddMoney(DiceMoney, -ratio, ItemTransactionPlacement::dice_activity);
    const Tile& landing = board.ring[static_cast<std::size_t>(r.landing)];
    // Build clears the entrance flag when it drops a shortcut, so a flagged tile goes with a
    // filled `shortcut`.
    r.crossing = landing.entrance && board.exit != 0;
    r.end = r.crossing ? board.exit : r.landing;
    user.DiceBoardIndex(r.end);
    if (!r.crossing) {
        Credit(user, landing, ratio);
        if (landing.row && landing.row->MoneyId == ShellMoney) {
            r.shells = landing.moneyNum * ratio;
        } else if (landing.row && landing.row->MoneyId != 0) {
            r.shown.emplace_back(landing.row->MoneyId, landing.moneyNum * ratio);
        }
        return r;
    }
    // Every tile after the entrance pays, the exit included; the entrance itself pays nothing.
    for (std::size_t k = 1; k < board.shortcut.size(); ++k) {
        const Tile& tile = board.shortcut[k];
        Credit(user, tile, ratio);
        if (!tile.row || tile.row->MoneyId == 0) continue;
        if (tile.row->MoneyId == ShellMoney)
            r.shells += tile.moneyNum * ratio;
        else
            Utils::AddRewardToRewards(r.shown, RewardData(tile.row->MoneyId, tile.moneyNum * ratio));
    }
    return r;
}

}  // namespace DiceBoard
