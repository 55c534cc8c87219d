// Stages and what hangs on them: stage rows, cell-piece pools, relic layouts, stage-pass milestones.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the twenty stage sheets: normal mode (one per difficulty variant), challenge and trail.
#define KEEPLINE_COLUMNS_StageProperty(C)                    \
    C(int32_t, Stage, "stage")                               \
    C(Text, MapName, "mapName")                              \
    C(Text, Map, "map")                                      \
    C(Text, Preview, "preview")                              \
    C(int32_t, StageMain, "stageMain")                       \
    C(Text, BgEffect, "bgEffect")                            \
    C(Text, FgEffect, "fgEffect")                            \
    C(Text, Template, "template")                            \
    C(float, HpF, "hpF")                                     \
    C(float, AtkF, "atkF")                                   \
    C(int32_t, SpecialSkillLevel, "specialSkillLevel")       \
    C(float, RewardsF, "rewardsF")                           \
    C(float, RewardsF1, "rewardsF1")                         \
    C(Text, Bgm, "bgm")                                      \
    C(List<int32_t>, PropIds, "propIds")                     \
    C(int32_t, SummonPoint, "summonPoint")                   \
    C(List<int32_t>, FreeCellTemplates, "freeCellTemplates") \
    C(List<int32_t>, AdCellTemplates, "adCellTemplates")     \
    C(List<int32_t>, BlockDataTemplate, "blockDataTemplate") \
    C(List<int32_t>, RelicsTemplates, "relicsTemplates")
KEEPLINE_CONFIG_RECORD(StageProperty)

// Rows of the sheet CellTemplate.
#define KEEPLINE_COLUMNS_CellTemplate(C)       \
    C(int32_t, Id, "id")                       \
    C(List<int32_t>, CellCounts, "cellCounts")
KEEPLINE_CONFIG_RECORD(CellTemplate)

// Rows of the sheet RelicsTemplate.
#define KEEPLINE_COLUMNS_RelicsTemplate(C)     \
    C(int32_t, Id, "id")                       \
    C(List<int32_t>, GroupIds1, "groupIds1")   \
    C(List<int32_t>, RelicsIds1, "relicsIds1") \
    C(List<int32_t>, Num1, "num1")             \
    C(List<int32_t>, GroupIds2, "groupIds2")   \
    C(List<int32_t>, RelicsIds2, "relicsIds2") \
    C(List<int32_t>, Num2, "num2")             \
    C(List<int32_t>, GroupIds3, "groupIds3")   \
    C(List<int32_t>, RelicsIds3, "relicsIds3") \
    C(List<int32_t>, Num3, "num3")             \
    C(List<int32_t>, GroupIds4, "groupIds4")   \
    C(List<int32_t>, RelicsIds4, "relicsIds4") \
    C(List<int32_t>, Num4, "num4")             \
    C(List<int32_t>, GroupIds5, "groupIds5")   \
    C(List<int32_t>, RelicsIds5, "relicsIds5") \
    C(List<int32_t>, Num5, "num5")
KEEPLINE_CONFIG_RECORD(RelicsTemplate)

// Rows of the seven stage-pass sheets.
#define KEEPLINE_COLUMNS_StagePassReward(C) \
    C(int32_t, Id, "id")                    \
    C(int32_t, Stage, "stage")              \
    C(int32_t, Wave, "wave")                \
    C(List<int32_t>, Ids, "ids")            \
    C(List<int32_t>, Nums, "nums")
KEEPLINE_CONFIG_RECORD(StagePassReward)

}  // namespace QuickType
