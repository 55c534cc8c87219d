#include "ui/shop/StoreBoxes.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/ConfigValidator.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace StoreBoxes {

namespace {

bool LogProblems(const std::vector<ConfigProblem>& problems) {
    for (const ConfigProblem& p : problems) engine::Log::Error("configuration error: " + p.ToString());
    return problems.empty();
}

}  // namespace

bool NextIsGuaranteed(int32_t counter, int32_t mustNum) { return mustNum > 0 && counter + 1 >= mustNum; }

int32_t DrawsToGuarantee(int32_t counter, int32_t mustNum) { return std::max(1, mustNum - std::max(0, counter)); }

bool EquipPoolsUsable(const QuickType::EquipStore& store, bool counted) {
    std::vector<ConfigProblem> problems = ConfigValidator::EmptyBoxPools(store);
    // Without the counter the guaranteed pool is never drawn from.
    if (!counted) std::erase_if(problems, [](const ConfigProblem& p) { return p.key == "mustWeights"; });
    return LogProblems(problems);
}

bool FacilityPoolsUsable(const ConfigManager& config, const QuickType::FacilityStore& store) {
    if (!LogProblems(ConfigValidator::EmptyBoxPools(store))) return false;
    const ConfigManager::FacilityItem unlocked = config.GetFacilityUnluckItem(store);
    auto weight = [](const std::vector<int>& weights) {
        int64_t total = 0;
        for (int w : weights) total += w > 0 ? w : 0;
        return total;
    };
    const bool draws1 = store.Nums1.size() == 2 && store.Nums1[1] > 0 && weight(unlocked.Weights1) > 0;
    const bool draws2 = store.Nums2.size() == 2 && store.Nums2[1] > 0 && weight(unlocked.Weights2) > 0;
    if (draws1 || draws2) return true;
    engine::Log::Warning("FacilityStore box " + std::to_string(store.Id) +
                         ": no facility of its pools is unlocked yet, it would give nothing");
    return false;
}

void AddRoll(const ConfigManager& config, const std::vector<Structure::RandomData>& roll, EquipDraws& into) {
    for (const Structure::RandomData& d : roll) {
        if (d.type == Structure::RanodmType::Item) {
            into.moneys.emplace_back(d.id, d.num);
        } else if (auto equip = config.GetEquipByTemplateId(d.id)) {
            into.equips.push_back(*equip);
        } else {
            engine::Log::Error("EquipStore: the drawn equipment template " + std::to_string(d.id) + " has no row");
        }
    }
}

EquipDraws CountedDraws(UserData& user, const ConfigManager& config, const QuickType::EquipStore& store, int times) {
    EquipDraws out;
    for (int n = 0; n < times; ++n) {
        const bool must = NextIsGuaranteed(user.storeEquipMainCount(), store.MustNum);
        if (must) {
            user.ResetEquipMustCount();
            ++out.guaranteed;
        } else {
            user.AddEquipMustCount();
        }
        AddRoll(config, config.GetEquipStoreReward(store, must), out);
    }
    return out;
}

EquipDraws PlainDraws(const ConfigManager& config, const QuickType::EquipStore& store, int times) {
    EquipDraws out;
    for (int n = 0; n < times; ++n) AddRoll(config, config.GetEquipStoreReward(store, false), out);
    return out;
}

void Grant(UserData& user, const EquipDraws& draws, ItemTransactionPlacement placement) {
    for (const EquipData& equip : draws.equips) user.AddNewEquip(equip);
    Grant(user, draws.moneys, placement);
}

void Grant(UserData& user, const std::vector<RewardData>& moneys, ItemTransactionPlacement placement) {
    for (const RewardData& r : moneys) user.AddMoney(r.id, r.num, placement, true);
}

std::vector<RewardData> OpenFacility(const ConfigManager& config, const QuickType::FacilityStore& store, int times) {
    std::vector<RewardData> out;
    for (int n = 0; n < times; ++n) Utils::MergeRewardDatas(out, config.GetFacilityStoreReward(store));
    return out;
}

}  // namespace StoreBoxes
