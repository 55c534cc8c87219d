// Reward-list helpers. Entries are values: merging adds amounts into the first entry of the
// same id or appends a copy, so lists never share entries and a dialog's list stays its own.
// Also: the summed effects of equipment pieces, and the JSON forms of reward entries (so
// Utils::DeepCopy copies reward lists).
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "config/EquipData.h"
#include "config/EquipPropertyData.h"
#include "config/RewardData.h"

namespace Utils {

// Adds every entry of `rewards1` into `rewards` (one entry per id, in order of first
// appearance) and returns `rewards`.
std::vector<RewardData>& MergeRewardDatas(std::vector<RewardData>& rewards, const std::vector<RewardData>& rewards1);
std::vector<RewardData>& AddRewardToRewards(std::vector<RewardData>& rewardDatas, const RewardData& reward);

// A new aggregate of the pieces' effects: the S effect (Func1) of a piece with its S flag,
// then the quality effects Func2 (Blue) to Func5 (Red) up to the piece's quality, in list
// order; ids without an EquipProperty row are skipped.
Structure::EquipPropertyData ParseEquipDatas(const std::vector<EquipData>& datas);

}  // namespace Utils

// JSON forms {"id": …, "num": …}.
void to_json(nlohmann::json& j, const RewardData& r);
void from_json(const nlohmann::json& j, RewardData& r);
void to_json(nlohmann::json& j, const ItemData& r);
void from_json(const nlohmann::json& j, ItemData& r);
