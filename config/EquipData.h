// Values the equipment lookups build for their callers: equipment quality properties and the
// player's equipment item (the other value types are in StructureTypes.h). Every lookup makes
// new ones at each call; the caller owns them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/EquipPropertyData.h"
#include "config/RewardData.h"
#include "config/StructureTypes.h"
#include "config/records/EquipRecords.h"

// One effect an equipment type offers: `type` 0 for the S effect, else the quality from which
// it applies (3 to 6).
class EquipQualityProperty {
public:
    int32_t type = 0;
    int32_t Func = 0;  // EquipProperty id
    std::string Desc;  // language key
};

// What the next quality raise of an item needs; `materialId` -1 when the step names no material.
struct ImproveQualityCondition {
    int32_t part = 0;  // EquipPart
    int32_t nextQuality = 0;
    int32_t nextQualityLv = 0;
    int32_t mergeQuality = 0;
    int32_t mergeQualityLv = 0;
    int32_t count = 0;
    int32_t materialId = -1;
};

// One unit chosen for a quality raise: an owned item by instance id, or one unit of a
// material currency. Tagged so that an item id and a currency id of the same number never
// stand for each other.
struct MergeMaterial {
    enum class Kind : int32_t { Equip = 0, Money = 1 };
    Kind kind = Kind::Equip;
    int32_t id = 0;
    static MergeMaterial Equip(int32_t instanceId) { return {Kind::Equip, instanceId}; }
    static MergeMaterial Money(int32_t moneyId) { return {Kind::Money, moneyId}; }
    friend bool operator==(const MergeMaterial&, const MergeMaterial&) = default;
};

// One equipment item of the player; `id` -1 for an item built from a template, not yet owned.
class EquipData {
public:
    int32_t id = 0;
    int32_t equipId = 0;
    int32_t level = 0;
    int32_t tier = 0;
    int32_t quality = 0;  // EquipQuality
    int32_t qualityLv = 0;
    bool S = false;

    // The Equip row of equipId, looked up in the current configuration at every call.
    const QuickType::Equip* Config() const;
    // The Part of that row; 0 when the row is missing.
    int32_t Part() const;

    // The rules below read the player's data, the configuration and the event bus through
    // their single instances (defined with the player's data).
    int32_t WeaponType() const;
    const QuickType::EquipStage* TierConfig() const;
    int32_t MaxLv() const;
    int32_t MaxTier() const;
    const QuickType::EquipUpgrade* UpgradeConfig() const;
    const QuickType::QualityUpgrade* QualityUpgradeConfig() const;
    // Overlays the piece's effects: Func1 with the S flag, Func2 to Func5 from Blue to Red up.
    void OverlayEffects(Structure::EquipPropertyData& data) const;
    bool Dressed() const;
    std::vector<EquipQualityProperty> Propertys() const;
    int32_t GetProperty() const;
    float GetMinionProperty() const;

    bool CheckMaxLv() const;
    bool CheckMaxTier() const;
    bool CheckLevelMaxAndTierMax() const;
    bool CheckLevelUpByCost() const;
    bool CheckTierUpByCost() const;
    bool CheckLevelUpByTier() const;
    bool CheckTier() const;
    bool CheckLowerLevel() const;
    // The quality level is above 0 and its raise rule allows a split.
    bool CheckLowerQuality() const;
    bool CheckUpQuality() const;
    void LevelUp();
    void TierUp();
    std::vector<RewardData> GetLevelDownMaterial() const;
    void LowerLevel();
    std::vector<ItemData> GetSplitMaterials() const;
    void LowerQuality();
    ImproveQualityCondition GetImproveQualityCondition() const;
    // Raises the quality and consumes the chosen units; this item itself is never consumed.
    // Returns the refunds of the consumed items, one entry per currency.
    std::vector<RewardData> ImproveQuality(const std::vector<MergeMaterial>& materials);
    std::string GetMergeContentInfo() const;
    EquipData Clone() const { return *this; }
};
