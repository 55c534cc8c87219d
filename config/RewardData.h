// Reward entries handed between the configuration lookups, the rules and the screens: a money
// or item id and an amount. Lookups make new entries at every call; the caller owns them.
#pragma once

#include <cstdint>
#include <vector>

struct RewardData {
    int32_t id = 0;
    int32_t num = 0;
    RewardData() = default;
    RewardData(int32_t id_, int32_t num_) : id(id_), num(num_) {}
    friend bool operator==(const RewardData&, const RewardData&) = default;
};

struct ItemData {
    int32_t id = 0;
    int32_t num = 0;
    ItemData() = default;
    ItemData(int32_t id_, int32_t num_) : id(id_), num(num_) {}
    friend bool operator==(const ItemData&, const ItemData&) = default;
};

namespace Utils {

// Adds every entry of `rewards1` into `rewards` (one entry per id, in order of first
// appearance) and returns `rewards`. Entries are values: an entry of a new id is appended as a
// copy, so lists never share entries.
std::vector<RewardData>& MergeRewardDatas(std::vector<RewardData>& rewards, const std::vector<RewardData>& rewards1);
std::vector<RewardData>& AddRewardToRewards(std::vector<RewardData>& rewardDatas, const RewardData& reward);

}  // namespace Utils
