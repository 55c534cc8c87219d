/*
 * Answers the screens' questions through the running battle's board controller, giving null or
 * false when there is no board.
 */
#include "battle/board/PieceViews.h"

#include "battle/BattleRoot.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"

const PropData* PieceViews::Prop(int32_t id) {
    const GameController* board = BattleRoot::Current().boardController;
    const PropObject* prop = board ? board->GetProp(id) : nullptr;
    return prop ? prop->propData.get() : nullptr;
}

bool PieceViews::AnyPiecePlaced() {
    const GameController* board = BattleRoot::Current().boardController;
    if (!board) return false;
    // A handle whose object is gone, or a piece without a record, is passed over and does not
    // count as placed.
    for (const auto& [id, prop] : board->props)
        if (const PropObject* p = prop.Get(); p && p->propData && !p->propData->IsFree()) return true;
    for (const auto& [id, piece] : board->cellUnlocks)
        if (const CellUnlockObject* c = piece.Get(); c && c->unlockData && !c->unlockData->IsFree()) return true;
    return false;
}
