// The edit phase and the economy: cell pieces, cell purchases, shelf rolls, currencies.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet CellUnlock.
struct CellUnlock {
    int32_t Id = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Count = 0;
    List<int32_t> Model;
    Text Bubble;
    Text Icon;
};

// Rows of the sheets BuyCell, BuyVideoCell.
struct BuyCell {
    int32_t Id = 0;
    int32_t Group = 0;
    int32_t Type = 0;
    int32_t Gold = 0;
    List<int32_t> Cells;
};

// Rows of the sheets RefreshReward, TrailRefreshReward, WaveReward.
struct Reward {
    int32_t Id = 0;
    float FoodProb = 0.0f;
    int32_t Type0Prob = 0;
    int32_t Type1Prob = 0;
    int32_t Type2Prob = 0;
    int32_t CellProb = 0;
    int32_t AdCellProb = 0;
    List<int32_t> FoodLevel;
    List<int32_t> ItemLevel;
    List<int32_t> CellId;
    List<int32_t> AdCellId;
    int32_t Gold = 0;
};

// Rows of the sheet MoneyConfig.
struct MoneyConfig {
    int32_t Id = 0;
    Text Name;
    Text Desc;
    Text Icon;
    int32_t Type = 0;
    int32_t Quality = 0;
    Text Max;
    int32_t EquipMaterial = 0;
    int32_t Part = 0;
    int32_t PropId = 0;
};

}  // namespace QuickType
