/*
 * Answers board queries by scanning the prop records and the grid of prop ids directly, with no
 * cache, so results follow whatever Place or other code last wrote there.
 */
#include "battle/board/RecordBoard.h"

#include <algorithm>

int32_t RecordBoard::GetPropNum(int32_t typeId) {
    int32_t count = 0;
    // A prop weighs 2^(level-1), so level 3 counts as 4; the clamp keeps the shift valid.
    for (const auto& prop : game_.mProps)
        if (!prop->IsFree() && prop->typeId == typeId) count += 1 << std::clamp(prop->level - 1, 0, 30);
    return count;
}

// The pointers are borrowed from the game's records.
void RecordBoard::GetPropsByTypeId(int32_t typeId, std::vector<PropData*>& out) {
    out.clear();
    for (const auto& prop : game_.mProps)
        if (!prop->IsFree() && prop->typeId == typeId) out.push_back(prop.get());
}

int32_t RecordBoard::CheckPropAdjoin(const GameData& game, const PropData& p1, const PropData& p2) {
    if (p1.IsFree() || p2.IsFree() || p1.id == p2.id) return 0;
    // Clamping folds an outside neighbour back onto the edge, which adds no false match because
    // sides are tested first.
    auto holds = [&game, &p2](int32_t x, int32_t y) {
        x = std::clamp(x, 0, Constants::CELL_NUM_X - 1);
        y = std::clamp(y, 0, Constants::CELL_NUM_Y - 1);
        return game.mMap[x][y].propId == p2.id;
    };
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y)
            if (game.mMap[x][y].propId == p1.id && (holds(x - 1, y) || holds(x + 1, y))) return 2;
    // Reached only without a side contact: touching above, below or diagonally scores 1.
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
            if (game.mMap[x][y].propId != p1.id) continue;
            for (int32_t dy : {1, -1})
                for (int32_t dx : {0, -1, 1})
                    if (holds(x + dx, y + dy)) return 1;
        }
    return 0;
}

void RecordBoard::Place(GameData& game, PropData& prop, int32_t x, int32_t y) {
    prop.x = x;
    prop.y = y;
    for (int32_t col = 0; col < prop.width; ++col)
        for (int32_t row = 0; row < prop.height; ++row) {
            // The shape is stored column by column: with height 3, column 1 row 0 is index 3.
            const std::size_t k = static_cast<std::size_t>(col * prop.height + row);
            if (k < prop.shapeData.size() && prop.shapeData[k] == 1) game.SetPropPos(x + col, y + row, prop.id);
        }
    prop.pos.startX = x;
    prop.pos.startY = y;
    // End cells are inclusive: x 2 with width 3 ends at 4.
    prop.pos.endX = x + prop.width - 1;
    prop.pos.endY = y + prop.height - 1;
}
