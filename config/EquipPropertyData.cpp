/*
 * Accumulates equipment effect rows into one aggregate and resolves its buff ids later. Overlay
 * sums amounts, keeps the maximum of one threshold and appends ids without reading the
 * configuration. MergeBuffs looks the templates up at each call, so its result follows the
 * configuration in force then and leaves the aggregate unchanged.
 */
#include "config/EquipPropertyData.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "engine/Log.h"

namespace Structure {
namespace {

// Keeps order and repeats: a template id named by two rows stands twice in the list, and
// MergeBuffs then counts it twice.
template <class List>
void AppendAll(std::vector<int32_t>& to, const List& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// Nothing records which rows were added, so overlaying the same row twice doubles its amounts.
void EquipPropertyData::Overlay(const QuickType::EquipProperty& row) {
    if (row.Choose > 0) ChooseIds.push_back(row.Choose);
    InitRage += row.InitRage;
    WaveHp += row.WaveHp;
    OnceHpRate += row.OnceHpRate;
    AppendAll(AtkDeltaBuffIds, row.AtkDeltaBuff);
    AtkDeltaBuffNum += row.AtkDeltaBuffNum;
    AtkDeltaHp += row.AtkDeltaHp;
    AtkDeltaHpNum += row.AtkDeltaHpNum;
    Crit += row.Crit;
    Dodge += row.Dodge;
    RageSkillComboRate += row.RageSkillComboRate;
    RageAtkDelta += row.RageAtkDelta;
    KillRate += row.KillRate;
    ResurrectionHpRate += row.ResurrectionHpRate;
    AppendAll(RebornBuffIds, row.RebornBuff);
    RageMeleeNum += row.RageMeleeNum;
    AppendAll(RageMeleeBuffIds, row.RageMeleeBuff);
    RageRemoteNum += row.RageRemoteNum;
    AppendAll(RageRemoteBuffIds, row.RageRemoteBuff);
    RagePropAtkNum += row.RagePropAtkNum;
    AppendAll(RagePropAtkBuffIds, row.RagePropAtkBuff);
    RagePropCdNum += row.RagePropCdNum;
    AppendAll(RagePropCdBuffIds, row.RagePropCdBuff);
    AppendAll(KillBuffIds, row.KillBuff);
    AppendAll(MissBuffIds, row.MissBuff);
    // Levels are collected, not summed: rows naming one skill at levels 1 and 2 leave {1, 2} under
    // its id.
    if (row.SkillId != 0) RageTriggerSkills[row.SkillId].push_back(row.SkillLv);
    // The one-time heal takes the highest threshold of the worn items; the rage heal and the
    // extra critical damage with its cap add up like the other amounts.
    OnceHpThreshold = std::max(OnceHpThreshold, row.OnceHpThreshold);
    RageHpRate += row.RageHpRate;
    CritOverlap += row.CritOverlap;
    CritOverlapMax += row.CritOverlapMax;
    RageHpAtkDelta += row.RageHpAtkDelta;
}

std::vector<BuffSeed> EquipPropertyData::MergeBuffs(const std::vector<int32_t>& templateIds) {
    engine::OrderedMap<int32_t, BuffSeed> byKind;
    for (int32_t templateId : templateIds) {
        const QuickType::BuffTemplate* t =
            ConfigManager::FirstRow(&QuickType::ConfigObject::BuffTemplate,
                                    [&](const QuickType::BuffTemplate& row) { return row.Id == templateId; });
        if (!t) {
            engine::Log::Warning("config: no BuffTemplate row with id " + std::to_string(templateId));
            continue;
        }
        // Grouping goes by BuffId, not template id: two templates of one kind with ratios 0.1 and
        // 0.2 and times 2 and 3 give one buff with ratio 0.3 and time 5. The interval adds up too,
        // and no sum is capped here.
        if (BuffSeed* present = byKind.TryGet(t->BuffId)) {
            present->ratio += t->BuffRatio;
            present->time += t->BuffTime;
            present->effect += t->BuffEffect;
            present->interval += t->BuffInteval;
        } else {
            byKind.try_emplace(t->BuffId, BuffSeed{t->BuffId, t->BuffRatio, t->BuffTime, t->BuffEffect, t->BuffInteval});
        }
    }
    std::vector<BuffSeed> out;
    out.reserve(byKind.size());
    for (const auto& [kind, buff] : byKind) out.push_back(buff);
    return out;
}

}  // namespace Structure
