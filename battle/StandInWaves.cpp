/*
 * Runs the waves by a clock alone: Update adds up battle time and, once the current wave's length
 * is reached, WaveFinished either wins the battle or prepares the next wave. The lengths and the
 * number of waves are read from the stage's table, looked up anew at each use.
 */
#include "battle/StandInWaves.h"

#include <algorithm>

#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "config/ConfigManager.h"
#include "core/UIManager.h"
#include "engine/Time.h"

namespace {

// Null when the config or the stage is missing; callers then go on as if the table had no rows.
const QuickType::List<QuickType::Lm1>* Timeline() {
    const BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    const QuickType::StageProperty* stage = config ? config->GetStageProperty(root.level, root.BattleType) : nullptr;
    return stage ? config->GetZombiesTemplate(stage->Template.str()) : nullptr;
}

}  // namespace

void StandInWaves::Init() {
    wave_ = 1;
    elapsed_ = 0;
    // Stays 1 without rows, so the battle still has one wave to win.
    maxWave_ = 1;
    if (const auto* rows = Timeline())
        for (const auto& row : *rows) maxWave_ = std::max(maxWave_, row.Wave);
}

// Rows need not be sorted, as the latest time counts. Rows at 5 and 20 s give 20 + 8 = 28 s; a
// last row at 1 s gives 9, raised to 10, as does a wave with no rows.
float StandInWaves::WaveLength(int32_t wave) const {
    float last = 0;
    if (const auto* rows = Timeline())
        for (const auto& row : *rows)
            if (row.Wave == wave) last = std::max(last, row.Time);
    return std::max(kShortest, last + kAfterLastRow);
}

void StandInWaves::Update() {
    // While time is stopped the wave's clock must not move.
    if (engine::Time::timeScale() <= 0) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= WaveLength(wave_)) WaveFinished();
}

void StandInWaves::WaveFinished() {
    elapsed_ = 0;
    BattleRoot& root = BattleRoot::Current();
    root.Flow().PauseGame();
    // Returns before the count grows, so curWave never passes MaxWave here.
    if (wave_ >= maxWave_) {
        root.Flow().GameWin();
        return;
    }
    if (root.boardController) root.boardController->ClearStatus();
    EditPropController::RandomThings(Constants::GameWaveFinishRandomCount);
    // Raised after the new things are drawn but before the edit screen opens, so that screen reads
    // the coming wave's number.
    wave_ += 1;
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIEdit", {true});
}
