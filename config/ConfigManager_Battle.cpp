// Battle tables (units, cards, battle levels, shelf rolls, cells, buffs, card-slot weights) and
// the per-level sheets of props, skills, traps, foods and facility upgrades.
#include <string>

#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "engine/Log.h"
#include "engine/Parse.h"

using namespace QuickType;
using config_detail::All;
using config_detail::AllWhere;
using config_detail::ClampedRow;
using config_detail::FirstWhere;

namespace {

// Position level - 1 of a per-level list, or none (quietly: an unlisted id or a missing level
// is an answer, not a fault, for these lookups).
template <class T>
const T* LevelOf(const engine::OrderedMap<int, std::vector<const T*>>& index, int id, int level) {
    // Levels count from 1, so level 3 reads index 2. The test for level < 1 has to come before the
    // subtraction: for level 0 the unsigned index would wrap to the largest value.
    const auto* levels = index.TryGet(id);
    if (!levels || level < 1 || static_cast<std::size_t>(level) > levels->size()) return nullptr;
    return (*levels)[static_cast<std::size_t>(level) - 1];
}

// The same for the lookups whose callers always pass a listed id and level: a miss is logged.
template <class T>
const T* CheckedLevelOf(const engine::OrderedMap<int, std::vector<const T*>>& index, int id, int level, const char* lookup) {
    const T* row = LevelOf(index, id, level);
    if (!row)
        engine::Log::Error(std::string(lookup) + ": no level " + std::to_string(level) + " of id " + std::to_string(id));
    return row;
}

}  // namespace

// The inited flag is what guards the dereference of rootData, here and in the other methods that
// test it, so it may be true only while rootData is set.
const List<Monster>* ConfigManager::GetMonsters() const { return inited ? &rootData->Monster : nullptr; }

const List<Choose>* ConfigManager::GetChooses() const { return inited ? &rootData->Choose : nullptr; }

// Finds the row by position and never compares a level stored in it, so the sheet must list battle
// levels in order from 1 without gaps. Level 1 is the first row, and GetMaxFightLevel gives the
// last level that has one.
const FightLevelup* ConfigManager::GetFightLevel(int level) const {
    if (!inited) return nullptr;
    if (level < 1) {
        engine::Log::Error("GetFightLevel: battle level " + std::to_string(level) + " is below 1");
        return nullptr;
    }
    // One above the last level is the normal end of the table, not a fault.
    if (static_cast<std::size_t>(level) > rootData->FightLevelup.size()) return nullptr;
    return &rootData->FightLevelup[static_cast<std::size_t>(level) - 1];
}

int ConfigManager::GetMaxFightLevel() const { return inited ? static_cast<int>(rootData->FightLevelup.size()) : 0; }

const Reward* ConfigManager::GetWaveReward(int wave) const {
    return inited ? ClampedRow(&rootData->WaveReward, wave, "GetWaveReward") : nullptr;
}

const Reward* ConfigManager::GetRefreshReward(int refreshCount) const {
    return inited ? ClampedRow(&rootData->RefreshReward, refreshCount, "GetRefreshReward") : nullptr;
}

// Takes a level that counts from 1 and passes a position that counts from 0, so level 1 asks for
// row 0. The subtraction runs in 64 bits because the smallest int minus 1 would overflow.
const Reward* ConfigManager::GetTrailLevelReward(int level) const {
    return inited ? ClampedRow(&rootData->TrailRefreshReward, int64_t{level} - 1, "GetTrailLevelReward") : nullptr;
}

const CellUnlock* ConfigManager::GetCellUnlock(int id) const {
    return FirstWhere(rootData ? &rootData->CellUnlock : nullptr, [id](const CellUnlock& r) { return r.Id == id; });
}

std::vector<const CellUnlock*> ConfigManager::GetCellUnlocks() const {
    return All(rootData ? &rootData->CellUnlock : nullptr);
}

// Picks one of two sheets by the buyCellOpen switch, which is read again on each call, so a change
// of game state shows at the next call. GameState falls back to a default state when none has been
// set, so the reference can be used without a check.
const List<BuyCell>* ConfigManager::GetBuyCells() const {
    if (!rootData) return nullptr;
    return GameState().ABItems().buyCellOpen ? &rootData->BuyVideoCell : &rootData->BuyCell;
}

const CellTemplate* ConfigManager::GetCellTemplate(int id) const {
    return FirstWhere(rootData ? &rootData->CellTemplate : nullptr, [id](const CellTemplate& r) { return r.Id == id; });
}

const List<Buff>* ConfigManager::GetBuffs() const { return rootData ? &rootData->Buff : nullptr; }

const Buff* ConfigManager::GetBuff(int id) const {
    return FirstWhere(rootData ? &rootData->Buff : nullptr, [id](const Buff& r) { return r.Id == id; });
}

const BuffTemplate* ConfigManager::GetBuffTemplate(int id) const {
    return FirstWhere(rootData ? &rootData->BuffTemplate : nullptr, [id](const BuffTemplate& r) { return r.Id == id; });
}

Structure::ChooseCardData ConfigManager::GetChooseWeight(int level) const {
    Structure::ChooseCardData data;
    const List<ChooseWeight>* sheet = rootData ? &rootData->ChooseWeight : nullptr;
    // A config that is not loaded and a sheet without rows end alike: an error is logged and the
    // caller gets a default ChooseCardData. Past this point the sheet has at least one row, which
    // the call to front() below relies on.
    if (!sheet || sheet->empty()) {
        engine::Log::Error("GetChooseWeight: the sheet ChooseWeight is empty");
        return data;
    }
    const ChooseWeight* row = FirstWhere(sheet, [level](const ChooseWeight& r) { return r.Level == level; });
    if (!row) {
        for (const ChooseWeight& r : *sheet)
            if (r.Level > level) row = &r;
    }
    if (!row) row = &sheet->front();
    data = Structure::ChooseCardData(*row);
    return data;
}

// Func and FuncValue are parallel comma lists: the key at position i takes the value at position
// i. With Func "a,b,a" and FuncValue "1,2,3", the key "a" adds 1 + 3 = 4. Null cards are skipped,
// a card listed twice counts twice, and a value that does not parse adds 0.
float ConfigManager::FilterAttributeByChooses(const std::vector<const Choose*>& chooses, std::string_view key) const {
    float sum = 0.0f;
    for (const Choose* card : chooses) {
        if (!card || card->Func.empty()) continue;
        const auto funcs = config_detail::Split(card->Func.str(), ',');
        const auto values = config_detail::Split(card->FuncValue.str(), ',');
        for (std::size_t i = 0; i < funcs.size(); ++i) {
            if (funcs[i] != key) continue;
            // A key without a value part adds nothing.
            if (i < values.size()) sum += engine::TryParseFloat(values[i]).value_or(0.0f);
        }
    }
    engine::Log::Info("FilterAttributeByChooses " + std::string(key) + " = " + std::to_string(sum));
    return sum;
}

// Adds up Atk3 over the skills that the cards grant, pairing SkillId and SkillLevel by position.
// Different levels of the same skill add together rather than the highest one replacing the
// others.
float ConfigManager::FilterSkillAttributeByChooses(const std::vector<const Choose*>& chooses, int skillId) const {
    float sum = 0.0f;
    for (const Choose* card : chooses) {
        if (!card) continue;
        for (std::size_t i = 0; i < card->SkillId.size(); ++i) {
            // The row is fetched before its id is compared, so a missing level is logged by
            // GetSkill even when it belongs to a skill other than the one asked for.
            const Skill* skill = GetSkill(card->SkillId[i], config_detail::IntAt(card->SkillLevel, i));
            if (skill && skill->Id == skillId) sum += skill->Atk3;
        }
    }
    engine::Log::Info("FilterSkillAttributeByChooses = " + std::to_string(sum));
    return sum;
}

// ---- props, skills, traps, foods, facility upgrades ------------------------------------------

const List<Food>* ConfigManager::GetFoods() const { return inited ? &rootData->Food : nullptr; }

const Food* ConfigManager::GetFood(int id) const {
    if (!inited) return nullptr;
    // The index stores row pointers and TryGet returns the address of the stored one, hence the
    // double pointer and the second dereference at the return.
    const Food* const* row = foodDict.TryGet(id);
    if (!row) engine::Log::Error("GetFood: no food " + std::to_string(id));
    return row ? *row : nullptr;
}

const FoodLevel* ConfigManager::GetFoodLevel(int id, int level) const { return LevelOf(foodLevels, id, level); }

// The number of rows serves as the highest level because GetFoodLevel addresses levels by
// position. An id without levels gives 0, which GetFoodLevel answers with null.
int ConfigManager::GetFoodMaxLevel(int id) const {
    const auto* levels = foodLevels.TryGet(id);
    return levels ? static_cast<int>(levels->size()) : 0;
}

const List<Prop>* ConfigManager::GetProps() const { return rootData ? &rootData->Prop : nullptr; }

const Prop* ConfigManager::GetProp(int id) const {
    const Prop* const* row = propDict.TryGet(id);
    if (!row) engine::Log::Error("GetProp: no prop " + std::to_string(id));
    return row ? *row : nullptr;
}

// The contains test splits two kinds of miss: an id without any levels returns null quietly, while
// a listed id with a level out of range is logged. GetSkill and GetTrap follow the same pattern.
const PropLevel* ConfigManager::GetPropLevel(int id, int level) const {
    return propLevels.contains(id) ? CheckedLevelOf(propLevels, id, level, "GetPropLevel") : nullptr;
}

// Sort only decides whether a row is included; the result is not ordered by it. Rows come out in
// the index's order of ids and, within an id, by level, so a caller that needs the Sort order has
// to sort them.
std::vector<const PropLevel*> ConfigManager::GetPropLevels() const {
    std::vector<const PropLevel*> out;
    for (const auto& [id, levels] : propLevels)
        for (const PropLevel* row : levels)
            if (row->Sort > 0) out.push_back(row);
    return out;
}

int ConfigManager::GetPropMaxLevel(int id) const {
    const auto* levels = propLevels.TryGet(id);
    return levels ? static_cast<int>(levels->size()) : 0;
}

const Skill* ConfigManager::GetSkill(int id, int level) const {
    return skillLevels.contains(id) ? CheckedLevelOf(skillLevels, id, level, "GetSkill") : nullptr;
}

// Hands out the stored list itself, null for an unlisted id. Level n sits at index n - 1, as
// GetSkill reads it.
const std::vector<const Skill*>* ConfigManager::GetSkillLevels(int id) const { return skillLevels.TryGet(id); }

const Trap* ConfigManager::GetTrap(int id, int level) const {
    return trapLevels.contains(id) ? CheckedLevelOf(trapLevels, id, level, "GetTrap") : nullptr;
}

const PropUpgrades* ConfigManager::GetPropUpgrades(int id, int level) const {
    return LevelOf(propUpgreads, id, level);
}

// Returns the live index, not a copy, so a caller must not keep the reference or the row pointers
// in it across a reload.
const engine::OrderedMap<int, std::vector<const PropUpgrades*>>& ConfigManager::GetPropUpgrades() const {
    return propUpgreads;
}

int ConfigManager::GetMaxPropUpgradeLevel(int id) const {
    const auto* levels = propUpgreads.TryGet(id);
    if (!levels) engine::Log::Error("GetMaxPropUpgradeLevel: no upgrades of prop " + std::to_string(id));
    return levels ? static_cast<int>(levels->size()) : 0;
}

// Rows without a Desc are left out, so a position in the result is not a level: if only levels 1
// and 3 have text, level 3 sits at index 1.
std::vector<const PropUpgrades*> ConfigManager::GetPropUpgradesPropertyList(int id) const {
    std::vector<const PropUpgrades*> out;
    if (const auto* levels = propUpgreads.TryGet(id))
        for (const PropUpgrades* row : *levels)
            if (!row->Desc.empty()) out.push_back(row);
    return out;
}

// Copies the list of pointers, not the rows, so a caller may reorder or trim the result without
// disturbing the index that GetPropUpgrades reads by position.
std::vector<const PropUpgrades*> ConfigManager::GetPropUpgradesList(int id) const {
    const auto* levels = propUpgreads.TryGet(id);
    return levels ? *levels : std::vector<const PropUpgrades*>{};
}
