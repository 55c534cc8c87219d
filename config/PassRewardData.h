// One stage-pass milestone in the form the game uses, built at load from the stage-pass sheet
// in force and indexed by id.
#pragma once

#include <cstdint>
#include <vector>

#include "config/RewardData.h"

namespace QuickType {

struct PassRewardData {
    int32_t id = 0;
    int32_t stage = 0;
    int32_t wave = 0;
    std::vector<RewardData> rewards;
};

}  // namespace QuickType
