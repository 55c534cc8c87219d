// Reward-list helpers. Entries are values: merging adds amounts into the first entry of the
// same id or appends a copy, so lists never share entries and a dialog's list stays its own.
#pragma once

#include <vector>

#include "config/RewardData.h"

namespace Utils {

// Adds every entry of `rewards1` into `rewards` (one entry per id, in order of first
// appearance) and returns `rewards`.
std::vector<RewardData>& MergeRewardDatas(std::vector<RewardData>& rewards, const std::vector<RewardData>& rewards1);
std::vector<RewardData>& AddRewardToRewards(std::vector<RewardData>& rewardDatas, const RewardData& reward);

}  // namespace Utils
