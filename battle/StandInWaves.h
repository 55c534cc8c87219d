// A unit controller that spawns nothing, for the battle road until the wave controller exists:
// each wave lasts as long as its rows of the stage's wave table (plus a pause after the last),
// then the battle stands still, the props' summon counts clear, new things arrive on the shelf
// and the edit screen opens again; after the last wave the battle is won. The wave controller
// replaces it through BattleFlow::makeUnits.
#pragma once

#include "battle/BattleRoot.h"

class StandInWaves : public IUnitQueries {
public:
    static constexpr float kAfterLastRow = 8.0f;  // seconds of a wave after its last row
    static constexpr float kShortest = 10.0f;

    int32_t curWave() const override { return wave_; }
    int32_t MaxWave() const override { return maxWave_; }
    void Init() override;
    void Update() override;
    // The wave's length on battle time.
    float WaveLength(int32_t wave) const;
    void WaveFinished();

private:
    int32_t wave_ = 1;
    int32_t maxWave_ = 1;
    float elapsed_ = 0;
};
