// What the computed members of configuration records and the shared value types read from the
// layers above the configuration (player data, localisation, the battle's skill controller).
// The start-up code wires them; each one unset reads as stated beside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TalentPropertyType.h"

namespace Structure {
struct AttributeValue;
}

struct ConfigHooks {
    // PropUpgradeABConfig.Open, read at every call of PropUpgrades::Money1Num. Unset: false.
    static inline std::function<bool()> propUpgradeOpen;
    // UserData.GetFacilitySelectSkinLevel: level of the selected skin of a prop kind. Unset: 0.
    static inline std::function<int(int propId)> facilitySelectSkinLevel;
    // UserData.GetTalentProperty at an experience (0 or less: the player's current one), one
    // property of it; none when the properties hold no value for it. Unset: none.
    static inline std::function<std::optional<float>(int exp, TalentPropertyType type)> talentProperty;
    // UserData.ManorLv. Unset: 0.
    static inline std::function<int()> manorLevel;
    // Utils.GetLanguage and Utils.FormatLanguage. Unset: the key itself, "{n}" filled in.
    static inline std::function<std::string(const std::string& key)> getLanguage;
    static inline std::function<std::string(const std::string& key, const std::vector<std::string>& args)>
        formatLanguage;
    // SkillController.GetAttribute of the running battle: the values under a name in the order
    // they were added, or none. Unset: none.
    static inline std::function<const std::vector<Structure::AttributeValue>*(std::string_view name)> skillAttributes;
    // A uniform draw from [0, 1], both ends included. Unset: a generator of the configuration's own.
    static inline std::function<float()> unitRandom;

    // The wired hooks or their fallbacks.
    static std::string GetLanguage(const std::string& key);
    static std::string FormatLanguage(const std::string& key, const std::vector<std::string>& args);
    static float UnitRandom();
};

// A number as a format argument: up to seven significant digits, no trailing zeros ("15", "2.5").
std::string FormatArgument(double value);
