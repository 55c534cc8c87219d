// Stage sheet in force by battle type and A/B items, wave sheets by name, stage and challenge
// rewards, and stage-pass rewards.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "engine/Log.h"
#include "engine/Rounding.h"

using namespace QuickType;
using config_detail::IntAt;

namespace {

// A sheet of rows of type T by its property name, from the one list of sheets.
template <class T>
const List<T>* FindSheet(const ConfigObject* root, std::string_view name) {
    // Null covers three cases: no root, no sheet of that name, or a sheet whose rows are not of
    // type T.
    return root ? root->SheetByName<T>(name) : nullptr;
}

// Walks the items from the broadest switch to the narrowest, and each level is read only when the
// one before it allows. With moduleDifficulty on, newDifficulty 4, desertMapOpen on, difficultyV3
// 5, difficultyV4 9 and difficultyV5 11, the answer is NewDifficultyStageProperty11.
const char* DifficultySheet(const ConfigABItems& ab) {
    if (!ab.moduleDifficulty) return "NewStageProperty";
    if (ab.newDifficulty == 3) return "NewDifficultyStageProperty3";
    // Values other than 3 and 4 share this sheet, and the V3 to V5 items play no part for them.
    if (ab.newDifficulty != 4) return "NewDifficultyStageProperty";
    if (ab.desertMapOpen) {
        if (ab.difficultyV3 == 6) return "NewDifficultyStageProperty6";
        if (ab.difficultyV3 != 5) return nullptr;  // the two callers fall back differently
        switch (ab.difficultyV4) {
            case 7: return "NewDifficultyStageProperty7";
            case 8: return "NewDifficultyStageProperty8";
            case 9: return ab.difficultyV5 == 11 ? "NewDifficultyStageProperty11" : "NewDifficultyStageProperty9";
            case 10: return "NewDifficultyStageProperty10";
            default: return "NewDifficultyStageProperty5";
        }
    }
    // With the desert map closed, difficultyV4 and difficultyV5 are not read.
    if (ab.difficultyV3 == 6) return "New2DiffStageP6";
    if (ab.difficultyV3 == 5) return "New2DiffStageP5";
    return nullptr;
}

}  // namespace

const char* ConfigManager::StagePropertySheetName(EBattleType type, const ConfigABItems& items) {
    // Trail and Challenge have fixed sheets, so they must be settled before the A/B items are
    // looked at.
    if (type == EBattleType::Trail) return "StagePropertyTrail";
    if (type == EBattleType::Challenge) return "StageProperty2";
    if (const char* name = DifficultySheet(items)) return name;
    // Reached with newDifficulty 4 and a difficultyV3 other than 5 or 6; any such value gets a
    // sheet ending in 4.
    return items.desertMapOpen ? "NewDifficultyStageProperty4" : "New2DiffStageP4";
}

// Here only difficultyV3 4 leads to a sheet ending in 4. With newDifficulty 4 and difficultyV3 0,
// this returns NewDifficultyStageProperty, while the function above returns one of the two sheets
// ending in 4.
const char* ConfigManager::StagePropertysSheetName(const ConfigABItems& items) {
    if (const char* name = DifficultySheet(items)) return name;
    if (items.difficultyV3 == 4) return items.desertMapOpen ? "NewDifficultyStageProperty4" : "New2DiffStageP4";
    return "NewDifficultyStageProperty";
}

const List<StageProperty>* ConfigManager::GetStageSheet(std::string_view propertyName) const {
    return FindSheet<StageProperty>(rootData.get(), propertyName);
}

const StageProperty* ConfigManager::GetStageProperty(int level, EBattleType type) const {
    if (!inited) return nullptr;
    const ConfigABItems items = GameState().ABItems();
    const char* name = StagePropertySheetName(type, items);
    // Only these other battle types depend on the A/B items, so only they log the mode.
    if (type != EBattleType::Trail && type != EBattleType::Challenge) {
        engine::Log::Info(items.moduleDifficulty
                              ? "stage sheet: difficulty mode " + std::to_string(items.newDifficulty)
                              : std::string("stage sheet: normal mode"));
    }
    // Levels count from 1 and rows from 0, so level 1 asks for row 0. Widening before the
    // subtraction keeps the lowest int from overflowing. The level is used as a position and is
    // not compared with the Stage column.
    const StageProperty* row = config_detail::RowAt(GetStageSheet(name), int64_t{level} - 1, "GetStageProperty");
    return row;
}

// Takes no battle type, so the Trail and Challenge sheets cannot come from here.
const List<StageProperty>* ConfigManager::GetStagePropertys() const {
    if (!inited) return nullptr;
    return GetStageSheet(StagePropertysSheetName(GameState().ABItems()));
}

const List<Lm1>* ConfigManager::GetZombiesTemplate(std::string_view name) const {
    if (!inited) return nullptr;
    return FindSheet<Lm1>(rootData.get(), name);
}

const List<Reward>* ConfigManager::GetRefreshRewardTemplate(std::string_view name) const {
    if (!inited) return nullptr;
    return FindSheet<Reward>(rootData.get(), name);
}

namespace {

// The wave sheet of a stage row, or none with one error line.
const List<Lm1>* WavesOf(const ConfigManager& config, const StageProperty* stage, const char* lookup) {
    // A null stage passes through without a log line, so callers can hand over the result of
    // GetStageProperty unchecked.
    if (!stage) return nullptr;
    const List<Lm1>* waves = config.GetZombiesTemplate(stage->Template.str());
    if (!waves) engine::Log::Error(std::string(lookup) + ": stage " + std::to_string(stage->Stage) +
                                   " names no wave sheet \"" + stage->Template.str() + "\"");
    return waves;
}

}  // namespace

// Takes the largest Wave value rather than the last row's, so rows may come in any order and share
// a wave. Waves 1, 3, 2, 2 give 3; without a wave sheet the result is 0.
int ConfigManager::GetStageMaxWave(int level, EBattleType type) const {
    const List<Lm1>* waves = WavesOf(*this, GetStageProperty(level, type), "GetStageMaxWave");
    int max = 0;
    if (waves)
        for (const Lm1& row : *waves) max = std::max(max, row.Wave);
    return max;
}

// Gives one entry per reward, not per wave: a row of wave 3 with Rewards2 {5, 7} yields two maps,
// both keyed by 3, in sheet order.
std::vector<engine::OrderedMap<int, MoneyMap>> ConfigManager::GetChallengeLevelRewards(int level) const {
    std::vector<engine::OrderedMap<int, MoneyMap>> out;
    const List<Lm1>* waves =
        WavesOf(*this, GetStageProperty(level, EBattleType::Challenge), "GetChallengeLevelRewards");
    if (!waves) return out;
    for (const Lm1& row : *waves) {
        for (std::size_t i = 0; i < row.Rewards2.size(); ++i) {
            engine::OrderedMap<int, MoneyMap> entry;
            entry[row.Wave].insert_or_assign(row.Rewards2[i], IntAt(row.RewardsNum2, i));
            out.push_back(std::move(entry));
        }
    }
    return out;
}

std::vector<RewardData> ConfigManager::GetStageRewards(int level, int mul) const {
    std::vector<RewardData> out;
    const StageProperty* stage = GetStageProperty(level, EBattleType::Normal);
    const List<Lm1>* waves = WavesOf(*this, stage, "GetStageRewards");
    // Waves can only be found through a stage, so stage is not null beyond this point.
    if (!waves) return out;
    IConfigGameState& game = GameState();
    MoneyMap exchange;
    MoneyMap reward;
    auto addAll = [&](const List<int32_t>& ids, const List<int32_t>& nums, int32_t count, float factor) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The product in 64 bits: a large amount times a large count must not wrap.
            const int64_t product = int64_t{IntAt(nums, i)} * count;
            // Each reward is rounded before it is added. Two rows of 3 × 4 at factor 1.2 give 14 +
            // 14 = 28, where rounding the sum of 28.8 would give 29.
            const int amount = engine::RoundToInt(static_cast<float>(product) * factor);
            MoneyMap& target = game.IsExchangeMoney(ids[i]) ? exchange : reward;
            target[ids[i]] += amount;
        }
    };
    for (const Lm1& row : *waves) {
        addAll(row.Rewards, row.RewardsNum, row.Count, stage->RewardsF);
        // The second list has its own factor; Rewards2 is left to GetChallengeLevelRewards.
        addAll(row.Rewards1, row.RewardsNum1, row.Count, stage->RewardsF1);
    }
    // The exchange map is not read again, so its amounts can reach the result only through this
    // call, which has to come before CalcRewards reads reward.
    game.ExchangeMoney(exchange, reward);
    const MoneyMap paid = game.CalcRewards(reward);
    // The multiplier comes last, on the calculated amounts, so it does not affect the rounding
    // above.
    for (const auto& [id, amount] : paid) out.emplace_back(id, static_cast<int32_t>(int64_t{mul} * amount));
    return out;
}

// Runs the whole stage calculation to find one id; 0 means no Gold entry or no wave sheet.
int ConfigManager::GetStageRewardCoinNum(int level, int mul) const {
    for (const RewardData& r : GetStageRewards(level, mul))
        if (r.id == static_cast<int32_t>(MoneyType::Gold)) return r.num;
    return 0;
}

const PassRewardData* ConfigManager::GetPassRewardData(int id) const { return stagePassRewards.TryGet(id); }

// Asks the same map as GetPassRewardData, so true means that lookup finds an entry.
bool ConfigManager::CheckPassReward(int id) const { return stagePassRewards.contains(id); }
