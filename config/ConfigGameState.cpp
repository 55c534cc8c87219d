#include "config/ConfigGameState.h"

#include "core/ABConfigs.h"

// Kept out of the header so that every user of the lookups does not read the item records.
ConfigABItems::ConfigABItems()
    : moduleDifficulty(ModuleConfig{}.Difficulty),
      newDifficulty(NewDifficultyConfig{}.Difficulty),
      desertMapOpen(DesertMapABConfig{}.Open),
      difficultyV3(DifficultyConfigureV3ABConfig{}.Difficulty),
      difficultyV4(DifficultyConfigureV4ABConfig{}.Difficulty),
      difficultyV5(DifficultyConfigureV5ABConfig{}.Difficulty),
      sweepAndMonthCard(SweepAndMonthCardConfig{}.SweepAndMonthCard),
      buyCellOpen(BuyCellABConfig{}.Open) {}
