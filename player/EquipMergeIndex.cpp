/*
 * Decides which pieces can be raised in quality from counts grouped in the constructor. The counts
 * are a snapshot, so a new index is needed once pieces or materials change. Queries fill the part
 * and rule caches as they go, and the configuration is held by plain pointer, so it must outlive
 * the index.
 */
#include "player/EquipMergeIndex.h"

#include "config/ConfigManager.h"

EquipMergeIndex::EquipMergeIndex(const ConfigManager* config, const std::vector<EquipData*>& pieces,
                                 const std::vector<RewardData>& materials)
    : config_(config) {
    for (const EquipData* e : pieces) {
        ++byPart_[{Part(e->equipId), e->quality, e->qualityLv}];
        ++byType_[{e->equipId, e->quality, e->qualityLv}];
    }
    for (const RewardData& m : materials)
        if (m.num > 0) heldMaterials_.insert(m.id);
}

int32_t EquipMergeIndex::Part(int32_t equipId) {
    auto [it, added] = parts_.try_emplace(equipId, 0);
    // Only a first request searches; an unknown equipment is remembered as part 0.
    if (added && config_)
        if (const auto* row = config_->GetEquip(equipId)) it->second = row->Part;
    return it->second;
}

const QuickType::QualityUpgrade* EquipMergeIndex::Rule(int32_t quality, int32_t qualityLv) {
    auto [it, added] = rules_.try_emplace({quality, qualityLv}, nullptr);
    if (added && config_) it->second = config_->GetQualityUpgrade(quality, qualityLv);
    return it->second;
}

int32_t EquipMergeIndex::Consumable(const EquipData& target, bool targetListed) {
    const auto* rule = Rule(target.quality, target.qualityLv);
    const bool same = rule && rule->Equality == 1;
    const auto& groups = same ? byType_ : byPart_;
    const Key key{same ? target.equipId : Part(target.equipId), target.quality, target.qualityLv};
    const auto it = groups.find(key);
    const int32_t n = it == groups.end() ? 0 : it->second;
    // With three matching pieces, a listed target leaves two to consume; the result never drops
    // below zero.
    return targetListed && n > 0 ? n - 1 : n;
}

bool EquipMergeIndex::CanMerge(const EquipData& piece) {
    const auto* rule = Rule(piece.quality, piece.qualityLv);
    if (!rule || rule->NextQuality <= 0) return false;  // nothing to raise at the top
    int32_t usable = Consumable(piece, true);
    // Materials can stand in only where the rule does not demand the same equipment, and add at
    // most one.
    if (rule->Equality != 1) {
        const int32_t index = Part(piece.equipId) - 1;
        if (index >= 0 && index < static_cast<int32_t>(rule->SplitMaterials.size()) &&
            heldMaterials_.contains(rule->SplitMaterials[static_cast<size_t>(index)]))
            ++usable;
    }
    return usable >= rule->Num;
}
