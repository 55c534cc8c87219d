/*
 * Sets the prices of the edit phase and carries out its purchases: rerolling the shelf, buying a
 * cell piece and opening the wave's gift box. Prices come from config rows, scaled by the
 * refreshGold attribute, and cards can switch extra behaviour on through CardSwitch. Buying a cell
 * takes three calls in order: NextCell finds the row, PayCell takes the gold, GiveCell hands out
 * the piece. GiveCell does not check payment, so the caller must stop when PayCell returns false.
 */
#include "battle/EditPhaseRules.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "battle/BattleRoot.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"

namespace {

BattleRoot& Battle() { return BattleRoot::Current(); }

// Round half to even, never below 0.
int32_t Price(float factor, int32_t gold) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // number: 0.5 of 5 gold is 2.5 and costs 2, 0.5 of 7 is 3.5 and costs 4.
    const float p = std::nearbyint(factor * static_cast<float>(gold));
    return std::max(0, static_cast<int32_t>(p));
}

void Emit(void (EventManager::*emit)()) {
    if (auto* bus = EventManager::Instance()) (bus->*emit)();
}

}  // namespace

int32_t EditPhaseRules::RerollPrice() {
    GameData* game = Battle().gameData;
    const ConfigManager* config = Battle().Config();
    const QuickType::Reward* row = config && game ? config->GetRefreshReward(game->refreshNum) : nullptr;
    if (!row || !game) return 0;
    // refreshGold is a change relative to the full price: at -0.25 a row of 40 gold costs 0.75 *
    // 40 = 30. At -1 or below the reroll is free.
    return Price(game->propAttris.refreshGold + 1, row->Gold);
}

int32_t EditPhaseRules::CellPrice(const QuickType::BuyCell& row) {
    GameData* game = Battle().gameData;
    // The refresh discount reaches cells only while the card switch is on; otherwise the row's
    // price stands, floored at 0.
    if (!CardSwitch("DiscountApplyToBuyCell") || !game) return std::max(0, row.Gold);
    return Price(game->propAttris.refreshGold + 1, row.Gold);
}

const QuickType::BuyCell* EditPhaseRules::NextCell() {
    const GameData* game = Battle().gameData;
    const ConfigManager* config = Battle().Config();
    const auto* rows = config ? config->GetBuyCells() : nullptr;
    // buyCellNum counts the pieces given so far and is also the index of the next row. With 4
    // rows, a count of 4 means all are used up and the result is null.
    if (!game || !rows || game->buyCellNum < 0 || game->buyCellNum >= static_cast<int32_t>(rows->size()))
        return nullptr;
    return &(*rows)[static_cast<std::size_t>(game->buyCellNum)];
}

// True as soon as one value of the attribute is on. Values are tested one by one and not summed,
// so deltas of 0.2 and -0.2 still count as on.
bool EditPhaseRules::CardSwitch(std::string_view name) {
    SkillController* skills = Battle().skillController;
    if (!skills) return false;
    for (const auto& value : skills->GetAttribute(name)) {
        const bool on = std::visit(
            [](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Each kind of value has its own field that says "on". The last branch takes all
                // remaining kinds, so a new kind without a param1 needs a branch of its own to
                // compile.
                if constexpr (std::is_same_v<V, Structure::PropDestoryByRefreshArgs>)
                    return v.got;
                else if constexpr (std::is_same_v<V, Structure::OneIntOverlay>)
                    return v.count != 0;
                else if constexpr (std::is_same_v<V, Structure::OneFloatOverlay>)
                    return v.delta != 0;
                else
                    return v.param1 != 0;
            },
            value.value);
        if (on) return true;
    }
    return false;
}

bool EditPhaseRules::CanAfford(int32_t price) {
    const GameData* game = Battle().gameData;
    return game && game->Gold() >= price;
}

bool EditPhaseRules::Reroll() {
    GameData* game = Battle().gameData;
    const int32_t price = RerollPrice();
    // The price is fixed and checked before any coins fly from the old shelf, so those coins
    // cannot help to pay for this reroll.
    if (!game || game->Gold() < price) return false;
    if (CardSwitch("PropDestroyByRefresh")) EditPropController::FlyItemCoin();
    game->AddGold(-price, "refresh");
    // The old items go before the new ones are rolled, and the row is shown last, once its
    // contents are settled.
    EditPropController::RemoveItems();
    EditPropController::RefreshThings(Constants::GameManualRefreshRandomCount);
    EditPropController::ShowThings(true);
    return true;
}

bool EditPhaseRules::PayCell(const QuickType::BuyCell& row) {
    GameData* game = Battle().gameData;
    const int32_t price = CellPrice(row);
    if (!game || game->Gold() < price) return false;
    game->AddGold(-price, "buy cell");
    return true;
}

void EditPhaseRules::GiveCell(const QuickType::BuyCell& row) {
    GameData* game = Battle().gameData;
    GameController* board = Battle().boardController;
    if (!game || !board || row.Cells.empty()) return;
    // Moves NextCell on to the following row. A row without cells has already returned above and
    // does not advance it.
    game->buyCellNum += 1;
    // Picks one id from the row at random; the index relies on Range leaving out its upper bound.
    const int32_t id =
        row.Cells[static_cast<std::size_t>(Battle().Random().Range(0, static_cast<int>(row.Cells.size())))];
    // The piece is made in two steps: GameData creates the record, then the board registers an
    // object for it, which is found again by the record's id.
    auto record = game->AddCellUnlock(id, false);
    if (!record) return;
    board->AddCellUnlock(record);
    auto found = board->cellUnlocks.find(record->id);
    if (found == board->cellUnlocks.end()) return;
    if (CellUnlockObject* piece = found->second.Get()) {
        // The piece is set at the box's height before it is activated and put back, so it starts
        // from the box. Listeners hear of it last.
        piece->transform()->SetLocalPosition({0, Constants::BOX_Y, 0});
        piece->gameObject()->SetActive(true);
        piece->PutBack();
        if (auto* bus = EventManager::Instance()) bus->EmitPutBack(piece);
    }
}

// The order matters: the wave-gold event goes out before the snapshot is recorded, and the box is
// marked opened only after that. Both events are sent even without a board.
void EditPhaseRules::OpenWaveGiftBox() {
    BattleRoot& battle = Battle();
    GameController* board = battle.boardController;
    if (board) board->ShowGiftBox();
    Emit(&EventManager::EmitWaveAddGold);
    battle.Snapshot().RecordGame();
    // The box opens as soon as the phase is in: its gold is already paid.
    if (board) {
        board->giftboxOpened = true;
        if (engine::GameObject* gift = board->giftbox.Get()) gift->SetActive(false);
    }
    Emit(&EventManager::EmitGiftBoxOpened);
}
