// What each quality raise could use, counted once over a list of pieces and the held
// materials: the merge tips of a list of n pieces then cost O(n) rather than a filter over the
// whole list per piece, and the merge badges read the same counts.
//
// Design note: pieces are counted by (part, quality, quality level) for the rules that take any
// piece of the part and by (equipment, quality, quality level) for the rules that take the same
// equipment (Equality 1); a target is left out of its own group when it is in the list. The
// part of each equipment and the rule of each (quality, quality level) are looked up once. A
// held material counts once whatever the amount, as EquipData::CheckUpQuality counts it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"

class ConfigManager;
namespace QuickType {
struct QualityUpgrade;
}

class EquipMergeIndex {
public:
    EquipMergeIndex(const ConfigManager* config, const std::vector<EquipData*>& pieces,
                    const std::vector<RewardData>& materials = {});

    int32_t Part(int32_t equipId);
    const QuickType::QualityUpgrade* Rule(int32_t quality, int32_t qualityLv);
    // Pieces of the list a raise of target could consume; target itself is not counted when
    // `targetListed` says it is one of them.
    int32_t Consumable(const EquipData& target, bool targetListed);
    // The answer of EquipData::CheckUpQuality for a piece of the list, when the list is every
    // owned piece and the materials are the held ones.
    bool CanMerge(const EquipData& piece);

private:
    using Key = std::tuple<int32_t, int32_t, int32_t>;
    const ConfigManager* config_;
    std::unordered_map<int32_t, int32_t> parts_;
    std::map<std::pair<int32_t, int32_t>, const QuickType::QualityUpgrade*> rules_;
    std::map<Key, int32_t> byPart_, byType_;
    std::set<int32_t> heldMaterials_;
};
