/*
 * Decides what a store box gives and carries out its purchase. BuyEquip and BuyFacility follow the
 * same path: check the money, check that the pools can draw, charge, draw, grant, and count the
 * store task where asked. A refusal returns before anything on the user has changed. The draw
 * functions return what was drawn without granting it, though CountedDraws already moves the pity
 * counter on the user.
 */
#include "ui/shop/StoreBoxes.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/ConfigValidator.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace StoreBoxes {

namespace {

// Logs each problem, not just the first, and gives true when there is none.
bool LogProblems(const std::vector<ConfigProblem>& problems) {
    for (const ConfigProblem& p : problems) engine::Log::Error("configuration error: " + p.ToString());
    return problems.empty();
}

}  // namespace

// With a period of 10, a counter of 8 gives a normal draw and 9 the guaranteed one, the tenth.
// Comparing with >= also catches a counter beyond the period.
bool NextIsGuaranteed(int32_t counter, int32_t mustNum) { return mustNum > 0 && counter + 1 >= mustNum; }

// With a period of 10, a counter of 0 gives 10, 9 gives 1, and 12 is held at 1. A negative counter
// counts as 0. A period of 0 also gives 1, so whether the box has a guarantee must be asked
// separately.
int32_t DrawsToGuarantee(int32_t counter, int32_t mustNum) { return std::max(1, mustNum - std::max(0, counter)); }

bool EquipPoolsUsable(const QuickType::EquipStore& store, bool counted) {
    std::vector<ConfigProblem> problems = ConfigValidator::EmptyBoxPools(store);
    // Without the counter the guaranteed pool is never drawn from.
    if (!counted) std::erase_if(problems, [](const ConfigProblem& p) { return p.key == "mustWeights"; });
    return LogProblems(problems);
}

bool FacilityPoolsUsable(const ConfigManager& config, const QuickType::FacilityStore& store) {
    // The configured weights are checked first; what follows looks at the part of them that is
    // unlocked.
    if (!LogProblems(ConfigValidator::EmptyBoxPools(store))) return false;
    const ConfigManager::FacilityItem unlocked = config.GetFacilityUnluckItem(store);
    auto weight = [](const std::vector<int>& weights) {
        int64_t total = 0;
        // A negative weight counts as 0, so it can't cancel out a positive one, and the 64-bit
        // total keeps large weights from overflowing.
        for (int w : weights) total += w > 0 ? w : 0;
        return total;
    };
    const bool draws1 = store.Nums1.size() == 2 && store.Nums1[1] > 0 && weight(unlocked.Weights1) > 0;
    const bool draws2 = store.Nums2.size() == 2 && store.Nums2[1] > 0 && weight(unlocked.Weights2) > 0;
    // One pool that can give something is enough; the other may be empty or still locked.
    if (draws1 || draws2) return true;
    engine::Log::Warning("FacilityStore box " + std::to_string(store.Id) +
                         ": no facility of its pools is unlocked yet, it would give nothing");
    return false;
}

// Whatever is not an item is looked up as an equipment template. An id without a row is logged and
// skipped, and the rest of the roll still goes in.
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
        // Read inside the loop because each draw moves the counter. With a period of 10 and a
        // counter of 7, ten draws make two normal ones, then the guaranteed third, then seven
        // normal ones counted from the reset.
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
    // Each entry is its own transaction, so unmerged currencies are added one by one.
    for (const RewardData& r : moneys) user.AddMoney(r.id, r.num, placement, true);
}

std::vector<RewardData> OpenFacility(const ConfigManager& config, const QuickType::FacilityStore& store, int times) {
    std::vector<RewardData> out;
    for (int n = 0; n < times; ++n) Utils::MergeRewardDatas(out, config.GetFacilityStoreReward(store));
    return out;
}

EquipPurchase BuyEquip(UserData& user, const ConfigManager& config, const QuickType::EquipStore& store, int32_t moneyId,
                       int32_t price, int times, bool counted) {
    EquipPurchase out;
    // A ticket is wanted when none is held, a price when less than it is held.
    if (user.GetMoneyNum(moneyId) < std::max(price, 1)) {
        out.refused = Refusal::Money;
        return out;
    }
    // Checked before the charge, so a box that can't draw costs nothing.
    if (!EquipPoolsUsable(store, counted)) {
        out.refused = Refusal::Box;
        return out;
    }
    // `price` covers the whole purchase and is not multiplied by `times`. A price of 0 takes
    // nothing, yet the check above still wants one held.
    user.AddMoney(moneyId, -price, ItemTransactionPlacement::equip_store, true);
    if (counted) {
        out.draws = CountedDraws(user, config, store, times);
    } else {
        out.draws = PlainDraws(config, store, times);
        // Merging is left to plain draws; counted draws keep their currencies in draw order.
        std::vector<RewardData> merged;
        Utils::MergeRewardDatas(merged, out.draws.moneys);
        out.draws.moneys = merged;
    }
    Grant(user, out.draws, ItemTransactionPlacement::equip_store);
    if (counted) user.DoneTaskType(TaskType::OpenEquipStore, times);
    return out;
}

FacilityPurchase BuyFacility(UserData& user, const ConfigManager& config, const QuickType::FacilityStore& store,
                             int32_t moneyId, int32_t price, int times, int task) {
    FacilityPurchase out;
    // The same threshold as in BuyEquip: a price of 0 still needs one held.
    if (user.GetMoneyNum(moneyId) < std::max(price, 1)) {
        out.refused = Refusal::Money;
        return out;
    }
    if (!FacilityPoolsUsable(config, store)) {
        out.refused = Refusal::Box;
        return out;
    }
    user.AddMoney(moneyId, -price, ItemTransactionPlacement::facility_store, true);
    out.pieces = OpenFacility(config, store, times);
    Grant(user, out.pieces, ItemTransactionPlacement::facility_store);
    // `task` is separate from `times`, so a caller can open the box without counting it by passing
    // 0.
    if (task > 0) user.DoneTaskType(TaskType::OpenFacilityStore, task);
    return out;
}

}  // namespace StoreBoxes
