// Stages and what hangs on them: stage rows, cell-piece pools, relic layouts, stage-pass milestones.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheets StageProperty, DifficultyStageProperty, DifficultyStageProperty3,
// DifficultyStageProperty4, NewStageProperty, NewDifficultyStageProperty,
// NewDifficultyStageProperty3, NewDifficultyStageProperty4, NewDifficultyStageProperty5,
// NewDifficultyStageProperty6, NewDifficultyStageProperty7, NewDifficultyStageProperty8,
// NewDifficultyStageProperty9, NewDifficultyStageProperty10, NewDifficultyStageProperty11,
// New2DiffStageP4, New2DiffStageP5, New2DiffStageP6, StageProperty2, StagePropertyTrail.
struct StageProperty {
    int32_t Stage = 0;
    Text MapName;
    Text Map;
    Text Preview;
    int32_t StageMain = 0;
    Text BgEffect;
    Text FgEffect;
    Text Template;
    float HpF = 0.0f;
    float AtkF = 0.0f;
    int32_t SpecialSkillLevel = 0;
    float RewardsF = 0.0f;
    float RewardsF1 = 0.0f;
    Text Bgm;
    List<int32_t> PropIds;
    int32_t SummonPoint = 0;
    List<int32_t> FreeCellTemplates;
    List<int32_t> AdCellTemplates;
    List<int32_t> BlockDataTemplate;
    List<int32_t> RelicsTemplates;
};

// Rows of the sheet CellTemplate.
struct CellTemplate {
    int32_t Id = 0;
    List<int32_t> CellCounts;
};

// Rows of the sheet RelicsTemplate.
struct RelicsTemplate {
    int32_t Id = 0;
    List<int32_t> GroupIds1;
    List<int32_t> RelicsIds1;
    List<int32_t> Num1;
    List<int32_t> GroupIds2;
    List<int32_t> RelicsIds2;
    List<int32_t> Num2;
    List<int32_t> GroupIds3;
    List<int32_t> RelicsIds3;
    List<int32_t> Num3;
    List<int32_t> GroupIds4;
    List<int32_t> RelicsIds4;
    List<int32_t> Num4;
    List<int32_t> GroupIds5;
    List<int32_t> RelicsIds5;
    List<int32_t> Num5;
};

// Rows of the sheets StagePassReward, SweepStagePassReward, NewSweepStagePassReward,
// NewSweepStagePassReward2, NewStagePassReward, New2SweepStagePassReward, New2StagePassReward.
struct StagePassReward {
    int32_t Id = 0;
    int32_t Stage = 0;
    int32_t Wave = 0;
    List<int32_t> Ids;
    List<int32_t> Nums;
};

}  // namespace QuickType
