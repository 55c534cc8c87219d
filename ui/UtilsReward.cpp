/*
 * Folds reward lists together by id, gathers the property rows that equipment pieces switch on,
 * and converts reward entries to and from JSON. Merging works in place on the caller's vector and
 * hands back a reference to it, so calls can be chained. The JSON overloads share two templates,
 * so both entry types keep one form.
 */
#include "ui/UtilsReward.h"

#include <algorithm>
#include <utility>

#include "config/ConfigEnums.h"
#include "config/ConfigManager.h"

namespace Utils {

// The search is linear and stops at the first match: if the list already holds an id twice, only
// the first entry grows and the later one stays.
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
    // Merging {5 x2} with {5 x3, 7 x1, 7 x4} gives {5 x5, 7 x5}: the first 7 is appended and the
    // second finds it.
    for (const RewardData& r : incoming) AddRewardToRewards(rewards, r);
    return rewards;
}

Structure::EquipPropertyData ParseEquipDatas(const std::vector<EquipData>& datas) {
    Structure::EquipPropertyData data;
    const ConfigManager* config = ConfigManager::Instance();
    if (!config) return data;
    auto at = [](EquipQuality q) { return static_cast<int32_t>(q); };
    for (const EquipData& piece : datas) {
        const auto* row = piece.Config();
        if (!row) continue;
        // Func1 hangs on the S flag alone, whatever the quality. The quality tests are cumulative,
        // so an Orange piece brings Func2, Func3 and Func4.
        const std::pair<bool, int32_t> effects[] = {
            {piece.S, row->Func1},
            {piece.quality >= at(EquipQuality::Blue), row->Func2},
            {piece.quality >= at(EquipQuality::Purple), row->Func3},
            {piece.quality >= at(EquipQuality::Orange), row->Func4},
            {piece.quality >= at(EquipQuality::Red), row->Func5},
        };
        for (const auto& [applies, func] : effects)
            if (applies)
                if (const auto* property = config->GetEquipProperty(func)) data.Overlay(*property);
    }
    return data;
}

}  // namespace Utils

namespace {
template <class Entry>
void Write(nlohmann::json& j, const Entry& e) {
    j = nlohmann::json{{"id", e.id}, {"num", e.num}};
}
template <class Entry>
void Read(const nlohmann::json& j, Entry& e) {
    // A missing key reads as 0, but a value of the wrong type, or a j that is no object, throws.
    e.id = j.value("id", 0);
    e.num = j.value("num", 0);
}
}  // namespace

void to_json(nlohmann::json& j, const RewardData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, RewardData& r) { Read(j, r); }
void to_json(nlohmann::json& j, const ItemData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, ItemData& r) { Read(j, r); }
