// The edit phase and the economy: cell pieces, cell purchases, shelf rolls, currencies.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet CellUnlock.
#define KEEPLINE_COLUMNS_CellUnlock(C) \
    C(int32_t, Id, "id")               \
    C(int32_t, Width, "width")         \
    C(int32_t, Height, "height")       \
    C(int32_t, Count, "count")         \
    C(List<int32_t>, Model, "model")   \
    C(Text, Bubble, "bubble")          \
    C(Text, Icon, "icon")
KEEPLINE_CONFIG_RECORD(CellUnlock)

// Rows of the sheets BuyCell, BuyVideoCell.
#define KEEPLINE_COLUMNS_BuyCell(C)  \
    C(int32_t, Id, "id")             \
    C(int32_t, Group, "group")       \
    C(int32_t, Type, "type")         \
    C(int32_t, Gold, "gold")         \
    C(List<int32_t>, Cells, "cells")
KEEPLINE_CONFIG_RECORD(BuyCell)

// Rows of the sheets RefreshReward, TrailRefreshReward, WaveReward.
#define KEEPLINE_COLUMNS_Reward(C)           \
    C(int32_t, Id, "id")                     \
    C(float, FoodProb, "foodProb")           \
    C(int32_t, Type0Prob, "type0Prob")       \
    C(int32_t, Type1Prob, "type1Prob")       \
    C(int32_t, Type2Prob, "type2Prob")       \
    C(int32_t, CellProb, "cellProb")         \
    C(int32_t, AdCellProb, "adCellProb")     \
    C(List<int32_t>, FoodLevel, "foodLevel") \
    C(List<int32_t>, ItemLevel, "itemLevel") \
    C(List<int32_t>, CellId, "cellId")       \
    C(List<int32_t>, AdCellId, "adCellId")   \
    C(int32_t, Gold, "gold")
KEEPLINE_CONFIG_RECORD(Reward)

// Rows of the sheet MoneyConfig.
#define KEEPLINE_COLUMNS_MoneyConfig(C)        \
    C(int32_t, Id, "id")                       \
    C(Text, Name, "name")                      \
    C(Text, Desc, "desc")                      \
    C(Text, Icon, "icon")                      \
    C(int32_t, Type, "type")                   \
    C(int32_t, Quality, "quality")             \
    C(Text, Max, "max")                        \
    C(int32_t, EquipMaterial, "equipMaterial") \
    C(int32_t, Part, "part")                   \
    C(int32_t, PropId, "propId")
KEEPLINE_CONFIG_RECORD(MoneyConfig)

}  // namespace QuickType
