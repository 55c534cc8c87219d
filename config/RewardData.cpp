#include "config/RewardData.h"

#include <algorithm>

namespace Utils {

std::vector<RewardData>& AddRewardToRewards(std::vector<RewardData>& rewardDatas, const RewardData& reward) {
    auto same = std::find_if(rewardDatas.begin(), rewardDatas.end(), [&](const RewardData& r) { return r.id == reward.id; });
    if (same != rewardDatas.end()) {
        same->num += reward.num;
    } else {
        rewardDatas.push_back(reward);
    }
    return rewardDatas;
}

std::vector<RewardData>& MergeRewardDatas(std::vector<RewardData>& rewards, const std::vector<RewardData>& rewards1) {
    // A copy first, so merging a list into itself doubles it instead of reading what it writes.
    const std::vector<RewardData> incoming = rewards1;
    for (const RewardData& r : incoming) AddRewardToRewards(rewards, r);
    return rewards;
}

}  // namespace Utils
