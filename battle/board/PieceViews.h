// Read-only looks at the board's pieces for the screens: the record of a prop by its id, and
// whether any prop or cell piece stands on the board rather than on the shelf.
#pragma once

#include <cstdint>

class PropData;

class PieceViews {
public:
    // The record of the board's prop of the id, or none.
    static const PropData* Prop(int32_t id);
    // A prop or a cell piece has been put on the board.
    static bool AnyPiecePlaced();
};
