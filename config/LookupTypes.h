// Values the lookups build for their callers: card-slot weights, store-box candidates, the
// side-by-side pass view, equipment quality properties and the player's equipment item.
// Every lookup makes new ones at each call; the caller owns them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/OrderedMap.h"
#include "config/records/EquipRecords.h"
#include "config/records/ProgressRecords.h"

namespace Structure {

struct ChooseCardWeight {
    int32_t Placed = 0;
    int32_t Unput = 0;
    int32_t Other = 0;
    friend bool operator==(const ChooseCardWeight&, const ChooseCardWeight&) = default;
};

struct ChooseCardData {
    int32_t unputBarracks = 0;
    int32_t unputBuilding = 0;
    int32_t unputOther = 0;
    std::vector<ChooseCardWeight> chooseWeights;
};

enum class RanodmType : int32_t { Item = 0, Equip = 1 };

// One weighted candidate of a store-box roll; `ratio` is filled only where odds are shown.
class RandomData {
public:
    int32_t id = 0;
    int32_t weight = 0;
    RanodmType type = RanodmType::Item;
    int32_t num = 0;
    float ratio = 0.0f;
};

// One level of a combined pass track: per pass id, that pass's point of this level.
class LevelPass {
public:
    const QuickType::Pass* pass = nullptr;
    OrderedMap<int32_t, const QuickType::PassPoint*> passPoints;
};

}  // namespace Structure

// One effect an equipment type offers: `type` 0 for the S effect, else the quality from which
// it applies (3 to 6).
class EquipQualityProperty {
public:
    int32_t type = 0;
    int32_t Func = 0;  // EquipProperty id
    std::string Desc;  // language key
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
};
