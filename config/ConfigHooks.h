// What the computed members of records read from the layers above the configuration. The
// start-up code wires them; unset, each reads as the A/B item's start value.
#pragma once

#include <functional>

struct ConfigHooks {
    // PropUpgradeABConfig.Open, read at every call of PropUpgrades::Money1Num.
    static inline std::function<bool()> propUpgradeOpen;
};
