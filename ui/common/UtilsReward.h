// Reward helpers of the screens: the summed effects of equipment pieces, and the JSON forms of
// reward entries (so Utils::DeepCopy copies reward lists). The list merges (MergeRewardDatas,
// AddRewardToRewards) come with RewardData.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "config/EquipData.h"
#include "config/EquipPropertyData.h"
#include "config/RewardData.h"

namespace Utils {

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
