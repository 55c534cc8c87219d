// Values the equipment lookups build for their callers: equipment quality properties and the
// player's equipment item (the other value types are in StructureTypes.h). Every lookup makes
// new ones at each call; the caller owns them.
#pragma once

#include <cstdint>
#include <string>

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
