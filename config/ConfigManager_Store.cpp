// Store boxes and lucky rolls (draws and the odds shown), money rows and the shop catalogue.
#include <algorithm>
#include <cstdint>
#include <string>

#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "config/WeightedDraw.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace QuickType;
using Structure::RandomData;
using Structure::RanodmType;
using config_detail::All;
using config_detail::AllWhere;
using config_detail::FirstWhere;
using config_detail::IntAt;

namespace {

// Ids and weights at equal positions; a weight missing from a shorter list counts 0.
std::optional<int> DrawId(const std::vector<int>& ids, const std::vector<int>& weights) {
    // Reading a short weight list as 0 keeps the pick inside both lists without needing them to be
    // equally long.
    auto pick = config_detail::WeightedPick(ids.size(), [&](std::size_t i) { return i < weights.size() ? weights[i] : 0; });
    if (!pick) return std::nullopt;
    // The pick is a position, which still has to be turned into the id stored there.
    return ids[*pick];
}

// Both ends of a count range; a range that is not two values draws no count.
int DrawCount(const List<int32_t>& range, const char* pool) {
    if (range.size() < 2) {
        engine::Log::Error(std::string("GetFacilityStoreReward: ") + pool + " does not hold two values");
        return 0;
    }
    // The 1 is added so that the upper value itself can be drawn: {2, 4} calls Range(2, 5). At
    // INT32_MAX it is left off, because the addition would overflow.
    return engine::Random::Range(range[0], range[1] < INT32_MAX ? range[1] + 1 : range[1]);
}

// The sort is stable, so rows with equal Sort values stay in sheet order. The list comes in by
// value, so only this copy of the pointers is reordered and the sheet keeps its order.
template <class T>
std::vector<const T*> SortedBySort(std::vector<const T*> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const T* a, const T* b) { return a->Sort < b->Sort; });
    return rows;
}

// Builds the one candidate list used both for drawing and for showing odds, so the two cannot
// disagree about what is in the box. With must set, only the Must lists count; otherwise equipment
// comes first and the other items follow.
std::vector<RandomData> EquipCandidates(const EquipStore& store, bool must) {
    std::vector<RandomData> out;
    // Leaves ratio alone; GetEquipStoreAllReward fills it once the total weight is known.
    auto add = [&](int id, int weight, RanodmType type, int num) {
        RandomData d;
        d.id = id;
        d.weight = weight;
        d.type = type;
        d.num = num;
        out.push_back(d);
    };
    if (must) {
        // The weight list sets the number of candidates here, and the template id is looked up at
        // the same position.
        for (std::size_t i = 0; i < store.MustWeights.size(); ++i)
            add(IntAt(store.MustEquipTemplateIds, i), store.MustWeights[i], RanodmType::Equip, 1);
    } else {
        for (std::size_t i = 0; i < store.Weights.size(); ++i)
            add(IntAt(store.EquipTemplateIds, i), store.Weights[i], RanodmType::Equip, 1);
        // For these items the id list sets the number of candidates instead, with weight and count
        // read at the same position. The count comes from the sheet, while equipment counts as 1.
        for (std::size_t i = 0; i < store.OtherMoneyID.size(); ++i)
            add(store.OtherMoneyID[i], IntAt(store.OtherMoneyWeights, i), RanodmType::Item, IntAt(store.OtherMoneyNum, i));
    }
    return out;
}

}  // namespace

const FacilityStore* ConfigManager::GetFacilityStore(int id) const {
    return FirstWhere(rootData ? &rootData->FacilityStore : nullptr, [id](const FacilityStore& r) { return r.Id == id; });
}

const EquipStore* ConfigManager::GetEquipStore(int id) const {
    return FirstWhere(rootData ? &rootData->EquipStore : nullptr, [id](const EquipStore& r) { return r.Id == id; });
}

// Narrows both piece pools of a store to what the player's level allows. At player level 5, pieces
// 101 and 102 with facility levels 3 and 8 and weights 30 and 70 leave only 101 with weight 30.
// The weights are not rescaled, so the remaining pieces share the chance of those removed.
ConfigManager::FacilityItem ConfigManager::GetFacilityUnluckItem(const FacilityStore& store) const {
    FacilityItem item;
    const int playerLevel = GameState().PlayerLevel();
    auto filter = [&](const List<int32_t>& ids, const List<int32_t>& weights, std::vector<int>& outIds,
                      std::vector<int>& outWeights) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const MoneyConfig* money = GetMoneyConfig(ids[i]);
            // The path runs from the piece's money row to its PropId and then to the facility in
            // propDict; a break at either step leaves prop null.
            const Prop* const* prop = money ? propDict.TryGet(money->PropId) : nullptr;
            if (!prop) {
                // A piece that names no facility is never drawn.
                engine::Log::Error("GetFacilityUnluckItem: store " + std::to_string(store.Id) + " piece " +
                                   std::to_string(ids[i]) + " names no facility");
                continue;
            }
            // A facility whose level equals the player's is already allowed.
            if (playerLevel < (*prop)->Level) continue;
            outIds.push_back(ids[i]);
            // The weight is read at the original position i, but stored next to its id, so the
            // filtered lists stay aligned after pieces are skipped.
            outWeights.push_back(IntAt(weights, i));
        }
    };
    filter(store.Ids1, store.Weights1, item.Ids1, item.Weights1);
    filter(store.Ids2, store.Weights2, item.Ids2, item.Weights2);
    return item;
}

// Opens a box: each pool draws a count from its range, then makes that many picks, and both pools
// add to the same result. Picks do not remove a piece, so the same one can come up several times.
std::vector<RewardData> ConfigManager::GetFacilityStoreReward(const FacilityStore& store) const {
    std::vector<RewardData> out;
    const FacilityItem pools = GetFacilityUnluckItem(store);
    auto open = [&](const List<int32_t>& range, const std::vector<int>& ids, const std::vector<int>& weights,
                    const char* name) {
        // The count is drawn before the weights are checked, so a range without two values is
        // logged even when the pool has nothing to give.
        const int count = DrawCount(range, name);
        int64_t total = 0;
        // Sums in 64 bits so that many large weights do not overflow. Negative weights count as 0
        // and cannot cancel out positive ones.
        for (std::size_t i = 0; i < ids.size() && i < weights.size(); ++i) total += weights[i] > 0 ? weights[i] : 0;
        if (total <= 0) return;  // nothing can be drawn, however many picks
        for (int n = 0; n < count; ++n)
            if (auto id = DrawId(ids, weights)) Utils::AddRewardToRewards(out, RewardData(*id, 1));
    };
    open(store.Nums1, pools.Ids1, pools.Weights1, "Nums1");
    open(store.Nums2, pools.Ids2, pools.Weights2, "Nums2");
    return out;
}

// Lists the first pool only, after the same level filter as the draw, so the odds shown fit the
// player. Weights 30 and 10 give ratios 0.75 and 0.25, which are chances for one pick, not for the
// whole box.
std::vector<RandomData> ConfigManager::GetFacilityStoreAllReward(const FacilityStore& store) const {
    std::vector<RandomData> out;
    const FacilityItem pools = GetFacilityUnluckItem(store);
    float sum = 0.0f;
    for (int w : pools.Weights1) sum += static_cast<float>(w);
    for (std::size_t i = 0; i < pools.Ids1.size(); ++i) {
        RandomData d;
        d.id = pools.Ids1[i];
        // Shows the lower end of the count range, or 0 when the range is empty.
        d.num = store.Nums1.empty() ? 0 : store.Nums1[0];
        d.type = RanodmType::Item;
        // Weights summing to 0 show no chance rather than a division by 0.
        d.ratio = sum > 0.0f ? static_cast<float>(pools.Weights1[i]) / sum : 0.0f;
        out.push_back(d);
    }
    return out;
}

// Makes one draw, so the result holds one entry at most and is empty when nothing can be picked.
// The entry's ratio is not filled in here.
std::vector<RandomData> ConfigManager::GetEquipStoreReward(const EquipStore& store, bool must) const {
    std::vector<RandomData> candidates = EquipCandidates(store, must);
    std::vector<RandomData> out;
    if (auto pick = config_detail::WeightedPick(candidates.size(), [&](std::size_t i) { return candidates[i].weight; }))
        out.push_back(candidates[*pick]);
    return out;
}

// Returns every candidate instead of drawing one, with its share of the total: weights 1 and 3
// give 0.25 and 0.75. A total of 0 gives ratios of 0 and avoids the division.
std::vector<RandomData> ConfigManager::GetEquipStoreAllReward(const EquipStore& store, bool must) const {
    std::vector<RandomData> out = EquipCandidates(store, must);
    int64_t total = 0;
    for (const RandomData& d : out) total += d.weight;
    for (RandomData& d : out)
        d.ratio = total != 0 ? static_cast<float>(d.weight) / static_cast<float>(total) : 0.0f;
    return out;
}

std::vector<const GachaInfoData*> ConfigManager::GetGachaInfoData(int type) const {
    return AllWhere(rootData ? &rootData->GachaInfoData : nullptr, [type](const GachaInfoData& r) { return r.Type == type; });
}

const LuckyReward* ConfigManager::GetLuckyReward(int id) const {
    return FirstWhere(rootData ? &rootData->LuckyReward : nullptr, [id](const LuckyReward& r) { return r.Id == id; });
}

const LuckyReward* ConfigManager::GetLuckyRewardByWeight() const {
    // The sheet is dereferenced directly below, so this check cannot be left to a lookup helper.
    if (!rootData) return nullptr;
    const List<LuckyReward>& rows = rootData->LuckyReward;
    auto pick = config_detail::WeightedPick(rows.size(), [&](std::size_t i) { return rows[i].Weight; });
    // The result points into the sheet in rootData, so it must not be used after that data is
    // gone.
    return pick ? &rows[*pick] : nullptr;
}

namespace {

// Decides in one place which of the two sheets is in force, so the row lookup, the last row and
// the count all follow the same choice.
const List<LuckyStage>* LuckyStages(const ConfigObject* root, const ConfigABItems& items) {
    if (!root) return nullptr;
    return items.sweepAndMonthCard ? &root->SweepLuckStage : &root->LuckyStage;
}

}  // namespace

const LuckyStage* ConfigManager::GetLuckyStage(int stage) const {
    return FirstWhere(LuckyStages(rootData.get(), GameState().ABItems()),
                      [stage](const LuckyStage& r) { return r.Stage == stage; });
}

// Takes the last row without comparing Stage values, so it gives the highest stage only while the
// sheet is sorted by rising Stage.
const LuckyStage* ConfigManager::GetMaxLuckyStage() const {
    const List<LuckyStage>* rows = LuckyStages(rootData.get(), GameState().ABItems());
    if (!rows || rows->empty()) {
        engine::Log::Error("GetMaxLuckyStage: the lucky-stage sheet in force is empty");
        return nullptr;
    }
    return &rows->back();
}

// Counts the rows of the sheet in force, so the number can change with sweepAndMonthCard. It is 0
// without rootData.
int ConfigManager::GetLuckyStageCount() const {
    const List<LuckyStage>* rows = LuckyStages(rootData.get(), GameState().ABItems());
    return rows ? static_cast<int>(rows->size()) : 0;
}

// ---- money and the shop catalogue ------------------------------------------------------------

const MoneyConfig* ConfigManager::GetMoneyConfig(int id) const {
    return FirstWhere(rootData ? &rootData->MoneyConfig : nullptr, [id](const MoneyConfig& r) { return r.Id == id; });
}

std::string ConfigManager::GetMoneyName(int id) const {
    const MoneyConfig* row = GetMoneyConfig(id);
    if (!row) {
        engine::Log::Error("GetMoneyName: no money " + std::to_string(id));
        return {};
    }
    // Name is passed on as a language key, so the text returned depends on the game state and not
    // on the sheet alone.
    return GameState().GetLanguage(row->Name.str());
}

std::vector<const VipCard*> ConfigManager::GetVipCards() const { return All(rootData ? &rootData->VipCard : nullptr); }

// The type is compared with the Id column; no separate type column is read.
const VipCard* ConfigManager::GetVipCard(int type) const {
    return FirstWhere(rootData ? &rootData->VipCard : nullptr, [type](const VipCard& r) { return r.Id == type; });
}

namespace {

// The two member pointers choose which pair of lists to read, so the opening and daily rewards
// share one loop. Ids {5, 7} with counts {10, 2} become the items (5, 10) and (7, 2). Without a
// card the list is empty and the type goes into the error line.
std::vector<ItemData> Items(const VipCard* card, const List<int32_t> VipCard::*ids, const List<int32_t> VipCard::*nums,
                            int type, const char* lookup) {
    std::vector<ItemData> out;
    if (!card) {
        engine::Log::Error(std::string(lookup) + ": no privilege card " + std::to_string(type));
        return out;
    }
    for (std::size_t i = 0; i < (card->*ids).size(); ++i) out.emplace_back((card->*ids)[i], IntAt(card->*nums, i));
    return out;
}

}  // namespace

std::vector<ItemData> ConfigManager::GetVipCardOpenReward(int type) const {
    return Items(GetVipCard(type), &VipCard::Money1List, &VipCard::Money1ListNum, type, "GetVipCardOpenReward");
}

std::vector<ItemData> ConfigManager::GetVipCardEveryDayReward(int type) const {
    std::vector<ItemData> out =
        Items(GetVipCard(type), &VipCard::Money2List, &VipCard::Money2ListNum, type, "GetVipCardEveryDayReward");
    // Each call sends this event, even when the card was not found and the list is empty. Code
    // that only wants to display the reward also wakes the listeners.
    GameState().EmitOnVipCardChanged();
    return out;
}

const Recharge* ConfigManager::GetRecharge(int id) const {
    return FirstWhere(rootData ? &rootData->Recharge : nullptr, [id](const Recharge& r) { return r.Id == id; });
}

std::vector<const Recharge*> ConfigManager::GetRechargeList() const {
    return All(rootData ? &rootData->Recharge : nullptr);
}

// The row with Id 2 is offered only while sweepAndMonthCard is on; the others are kept. Filtering
// comes first, then the sort by Sort.
std::vector<const EverydayStore*> ConfigManager::GetEverydayStore() const {
    const bool sweep = GameState().ABItems().sweepAndMonthCard;
    return SortedBySort(
        AllWhere(rootData ? &rootData->EverydayStore : nullptr, [sweep](const EverydayStore& r) { return r.Id != 2 || sweep; }));
}

std::vector<const EveryWeekStore*> ConfigManager::GetEveryWeekStore() const {
    return SortedBySort(All(rootData ? &rootData->EveryWeekStore : nullptr));
}

std::vector<const EveryMonthStore*> ConfigManager::GetEveryMonthStore() const {
    return SortedBySort(All(rootData ? &rootData->EveryMonthStore : nullptr));
}

// Unlike the daily, weekly and monthly stores, these packs are not sorted here.
std::vector<const ChapterPack*> ConfigManager::GetChapterPack() const {
    return All(rootData ? &rootData->ChapterPack : nullptr);
}

std::vector<const MoneyPack*> ConfigManager::GetMoneyPackList(int moneyId) const {
    return AllWhere(rootData ? &rootData->MoneyPack : nullptr, [moneyId](const MoneyPack& r) { return r.MoneyId == moneyId; });
}

std::vector<const MoneyPack*> ConfigManager::GetMoneyPackList() const {
    return All(rootData ? &rootData->MoneyPack : nullptr);
}

const Gift3D* ConfigManager::GetGift3D(int id) const {
    return FirstWhere(rootData ? &rootData->Gift3D : nullptr, [id](const Gift3D& r) { return r.Id == id; });
}

std::vector<const Gift3D*> ConfigManager::GetGift3DList() const { return All(rootData ? &rootData->Gift3D : nullptr); }

const ExchangeStore* ConfigManager::GetExchangeStore(int id) const {
    // Static, so the pointer handed out for an unknown id stays valid after the call returns.
    static const ExchangeStore kEmpty{};
    const ExchangeStore* row =
        FirstWhere(rootData ? &rootData->ExchangeStore : nullptr, [id](const ExchangeStore& r) { return r.Id == id; });
    // The result is never null, so callers may read fields at once, but they cannot detect an
    // unknown id with a null check. Unknown ids share this one default row.
    return row ? row : &kEmpty;
}

std::vector<const ExchangeStore*> ConfigManager::GetExchangeStoreList(int type) const {
    return AllWhere(rootData ? &rootData->ExchangeStore : nullptr, [type](const ExchangeStore& r) { return r.Type == type; });
}

std::vector<const ActivityGift*> ConfigManager::GetActivityGifts(int system) const {
    return AllWhere(rootData ? &rootData->ActivityGift : nullptr, [system](const ActivityGift& r) { return r.System == system; });
}

std::vector<const ActivityGift*> ConfigManager::GetActivityGifts() const {
    return All(rootData ? &rootData->ActivityGift : nullptr);
}

const ActivityGift* ConfigManager::GetActivityGift(int id) const {
    return FirstWhere(rootData ? &rootData->ActivityGift : nullptr, [id](const ActivityGift& r) { return r.Id == id; });
}

// Limit 1 is what marks a gift for the daily reset; the id list below is built from this one, so
// the rule stands in one place.
std::vector<const ActivityGift*> ConfigManager::GetEverydayResetActivityGifts() const {
    return AllWhere(rootData ? &rootData->ActivityGift : nullptr, [](const ActivityGift& r) { return r.Limit == 1; });
}

std::vector<int> ConfigManager::GetEverydayResetActivityGiftIds() const {
    std::vector<int> ids;
    for (const ActivityGift* g : GetEverydayResetActivityGifts()) ids.push_back(g->Id);
    return ids;
}
