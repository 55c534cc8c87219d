/*
 * Forwards the between-wave screens' requests to the board and the shelf, and holds the few rules
 * that span both. The board is looked up on each call and may be null; queries then give a fixed
 * answer and changes to the board do nothing. Unlock mode is a pair of calls, since ExitUnlockMode
 * gives back the prop colliders that EnterUnlockMode turns off.
 */
#include "battle/BoardRules.h"

#include "battle/BattleGold.h"
#include "battle/BattleRoot.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/MainCells.h"
#include "battle/board/PropObject.h"
#include "battle/rules/BuffData.h"
#include "core/RandomSource.h"

namespace {

GameController* Board() { return BattleRoot::Current().boardController; }

// Dimming here means switching the props' colliders off, so that touches reach the cells' area
// instead.
void DimProps(bool dim) {
    if (GameController* board = Board())
        for (const auto& [id, prop] : board->props)
            if (PropObject* p = prop.Get()) p->EnableColliders(!dim);
}

}  // namespace

void BoardRules::ShowShelf(bool anim) { EditPropController::ShowThings(anim); }

void BoardRules::SetStartProps(const std::vector<int32_t>& propIds) {
    if (GameController* board = Board()) board->SetInitProps(propIds);
}

std::vector<std::pair<int32_t, int32_t>> BoardRules::RollProps(int32_t count, const QuickType::Reward& row) {
    return EditPropController::RandomReward(count, row);
}

void BoardRules::AddProp(int32_t propId, int32_t level) {
    if (GameController* board = Board()) board->AddProp(propId, level);
}

bool BoardRules::NothingPlaced() {
    GameController* board = Board();
    // Without a board this answers true, while PropOnShelf answers false.
    return !board || board->AllPropsFree();
}

bool BoardRules::PropOnShelf() {
    GameController* board = Board();
    if (!board) return false;
    for (const auto& [id, prop] : board->props)
        if (PropObject* p = prop.Get(); p && p->propData && p->propData->IsFree()) return true;
    return false;
}

std::string BoardRules::PropLevelTrack() {
    GameController* board = Board();
    return board ? board->GetPropLevelTrackJson() : std::string();
}

void BoardRules::EnterUnlockMode() {
    if (MainCells* area = BattleRoot::Current().mainCells.Get()) area->EnableColliders(true);
    DimProps(true);
}

void BoardRules::ExitUnlockMode() {
    if (GameController* board = Board()) {
        // The cells are opened first, so the Refresh below lays the area out with them already
        // unlocked.
        board->UnlockCells();
        DimProps(false);
    }
    if (MainCells* area = BattleRoot::Current().mainCells.Get()) area->Refresh();
}

void BoardRules::GiveWaveBuff(float chance) {
    // The wave's own roll: with chance 0.3, a roll of 0.5 ends here and a roll of 0.2 goes on.
    if (chance < BattleRoot::Current().Random().Value()) return;
    GameController* board = Board();
    IUnitQueries* units = BattleRoot::Current().zombieController;
    if (!board) return;
    // Each prop gets its own copy: a buff changes its record as it runs.
    const BuffData buff(15, 1, 30, 0.3f, 0);
    int given = 0;
    for (const auto& [id, handle] : board->props) {
        if (given >= 3) break;
        PropObject* p = handle.Get();
        const PropData* data = p ? p->propData.get() : nullptr;
        if (!data || data->IsFree() || p->camp != CampType::Player || !data->prop || data->prop->Type != 2) continue;
        // Counts props that were rolled for, not props that got the buff. With five fitting props
        // the first three in registry order are tried, and the last two get no roll even if all
        // three miss.
        ++given;
        if (BattleRoot::Current().Random().Value() < buff.ratio && units) units->AddPropBuff(*p, buff.Clone());
    }
}

// Coins come first and removal second: FlyItemCoin runs while the shelf still has its items, and a
// stack prop's sale value and position are read before it is removed. The result is true if the
// shelf sent coins or at least one stack prop was sold.
bool BoardRules::ClearShelf() {
    GameController* board = Board();
    if (!board) return false;
    bool flew = EditPropController::FlyItemCoin();
    for (const auto& [id, prop] : board->stackProps)
        if (PropObject* p = prop.Get(); p && p->propData && p->propData->IsFree()) {
            BattleGold::Earn(p->propData->Sell(), p->transform()->position(), "prop recycle");
            board->RemoveStackProp(p);
            flew = true;
        }
    board->stackProps.clear();
    EditPropController::RemoveItems();
    board->RefreshProps();
    return flew;
}
