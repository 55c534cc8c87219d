// What the home screens ask of the battle: start a stage, and the stored snapshot of an
// interrupted battle. The start-up installs all four; without them (tools, some tests) a stage
// start is logged and goes nowhere, and no snapshot is ever stored.
#pragma once

#include <cstdint>
#include <functional>

#include "config/ConfigEnums.h"

class HomeBattle {
public:
    static inline std::function<void(int32_t level, EBattleType type)> loadGame;
    // A battle snapshot is stored (and the recovery switch is on).
    static inline std::function<bool()> checkRecord;
    // Loads the stored snapshot as a normal battle of its stage.
    static inline std::function<void()> loadRecoveryGame;
    static inline std::function<void()> deleteRecord;

    static void LoadGame(int32_t level, EBattleType type);
    static bool CheckRecord() { return checkRecord && checkRecord(); }
    static void LoadRecoveryGame();
    static void DeleteRecord() {
        if (deleteRecord) deleteRecord();
    }
};
