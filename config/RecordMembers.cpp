// The computed members of configuration records.
#include "config/ConfigHooks.h"
#include "config/records/KitchenRecords.h"
#include "config/records/PropRecords.h"

namespace QuickType {

void Food::Init() {
    Materials.SetEmpty();
    for (int32_t id : {FoodId1, FoodId2, FoodId3, FoodId4, FoodId5}) {
        if (id <= 0) break;  // an ingredient written after a gap is ignored
        Materials.Add(id);
    }
}

int32_t PropUpgrades::Money1Num() const {
    bool open = ConfigHooks::propUpgradeOpen && ConfigHooks::propUpgradeOpen();
    return open ? Money1NumB : Money1NumA;
}

}  // namespace QuickType
