// The combined effects of everything the king wears: the EquipProperty rows of every worn
// effect added into one value, with their buff lists kept as id lists and turned into ready
// buffs on request.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/OrderedMap.h"
#include "config/records/EquipRecords.h"

namespace Structure {

// The five values a battle buff starts from (kind, chance, duration, strength, tick interval).
struct BuffSeed {
    int32_t id = 0;
    float ratio = 0;
    float time = 0;
    float effect = 0;
    float interval = 0;
    friend bool operator==(const BuffSeed&, const BuffSeed&) = default;
};

// The inherited list fields, Id, Name and Desc stay unset; readers use the id lists below.
class EquipPropertyData : public QuickType::EquipProperty {
public:
    std::vector<int32_t> AtkDeltaBuffIds;
    std::vector<int32_t> ChooseIds;
    std::vector<int32_t> RebornBuffIds;
    std::vector<int32_t> RageMeleeBuffIds;
    std::vector<int32_t> RageRemoteBuffIds;
    std::vector<int32_t> RagePropAtkBuffIds;
    std::vector<int32_t> RagePropCdBuffIds;
    std::vector<int32_t> KillBuffIds;
    std::vector<int32_t> MissBuffIds;
    // Skill id -> the levels at which rows name it, in the order rows were added.
    engine::OrderedMap<int32_t, std::vector<int32_t>> RageTriggerSkills;

    // Adds one row into the aggregate.
    void Overlay(const QuickType::EquipProperty& row);
    // A copy that shares nothing with this aggregate.
    EquipPropertyData Clone() const { return *this; }

    // Each turns one id list into new buffs: templates of one buff kind add up into one buff,
    // kinds in order of first appearance. Template ids without a BuffTemplate row are skipped.
    std::vector<BuffSeed> GetRebornBuffDatas() const { return MergeBuffs(RebornBuffIds); }
    std::vector<BuffSeed> GetRageMeleeBuffDatas() const { return MergeBuffs(RageMeleeBuffIds); }
    std::vector<BuffSeed> GetRageRemoteBuffDatas() const { return MergeBuffs(RageRemoteBuffIds); }
    std::vector<BuffSeed> GetRagePropAtkBuffDatas() const { return MergeBuffs(RagePropAtkBuffIds); }
    std::vector<BuffSeed> GetRagePropCdBuffDatas() const { return MergeBuffs(RagePropCdBuffIds); }
    std::vector<BuffSeed> GetKillBuffDatas() const { return MergeBuffs(KillBuffIds); }
    std::vector<BuffSeed> GetMissBuffDatas() const { return MergeBuffs(MissBuffIds); }

    static std::vector<BuffSeed> MergeBuffs(const std::vector<int32_t>& templateIds);
};

}  // namespace Structure
