// The rules of the store's boxes: the counted draws of the main equipment box with its
// guaranteed draw, the plain draws of the second equipment box, the opens of the facility boxes,
// the check that a box's pools can draw anything at all, and the granting of what was drawn.
// The purchases charge, draw, grant and count the store task; the store's sections call them and
// show the result, and the automatic player buys through them too.
//
// Design note: the pity counter counts the main box's draws since its last guaranteed one. A
// draw is guaranteed once the counter + 1 reaches the period (MustNum), so a counter left at or
// above a period that was lowered in the configuration gives the guaranteed draw at once instead
// of never again. A period of 0 or less means the box has no guaranteed draw.
#pragma once

#include <cstdint>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "config/StructureTypes.h"
#include "player/ItemTransactionPlacement.h"

class ConfigManager;
class UserData;
namespace QuickType {
struct EquipStore;
struct FacilityStore;
}  // namespace QuickType

namespace StoreBoxes {

// What some equipment draws gave, in draw order (currencies not merged).
struct EquipDraws {
    std::vector<EquipData> equips;
    std::vector<RewardData> moneys;
    int guaranteed = 0;  // how many of them came from the guaranteed pool
};

bool NextIsGuaranteed(int32_t counter, int32_t mustNum);
// The number the pity text shows: the draws up to and with the guaranteed one (at least 1).
int32_t DrawsToGuarantee(int32_t counter, int32_t mustNum);

// False, with a logged configuration error, when a pool the box draws from has weights summing
// to 0 or less (it could draw nothing): the normal pool, and with `counted` and a guarantee
// period the guaranteed pool too.
bool EquipPoolsUsable(const QuickType::EquipStore& store, bool counted);
// False, logged, when a pool with a count above 0 has configured weights summing to 0 or less,
// or when no facility the pools name is unlocked at the player level (the box would give
// nothing).
bool FacilityPoolsUsable(const ConfigManager& config, const QuickType::FacilityStore& store);

// `times` counted draws of the main box: each reads the counter afresh, then resets it (a
// guaranteed draw) or adds 1 to it.
EquipDraws CountedDraws(UserData& user, const ConfigManager& config, const QuickType::EquipStore& store, int times);
// `times` draws of the normal pool; the counter is not touched.
EquipDraws PlainDraws(const ConfigManager& config, const QuickType::EquipStore& store, int times);
// The entries of one roll as goods.
void AddRoll(const ConfigManager& config, const std::vector<Structure::RandomData>& roll, EquipDraws& into);

// Adds the equipment in draw order, then each currency entry (recorded for analytics).
void Grant(UserData& user, const EquipDraws& draws, ItemTransactionPlacement placement);
void Grant(UserData& user, const std::vector<RewardData>& moneys, ItemTransactionPlacement placement);

// `times` opens of a facility box, merged by id.
std::vector<RewardData> OpenFacility(const ConfigManager& config, const QuickType::FacilityStore& store, int times);

// Why a purchase took nothing: too little of its money, or a box that could draw nothing.
enum class Refusal { None, Money, Box };

struct EquipPurchase {
    Refusal refused = Refusal::None;
    EquipDraws draws;
};
// Pays `price` of `moneyId` (at least one held) and draws `times`: counted draws of the main box
// (with its guaranteed draw; the store task counts them) or plain draws, whose currencies are
// merged by id. Grants what was drawn.
EquipPurchase BuyEquip(UserData& user, const ConfigManager& config, const QuickType::EquipStore& store, int32_t moneyId,
                       int32_t price, int times, bool counted);

struct FacilityPurchase {
    Refusal refused = Refusal::None;
    std::vector<RewardData> pieces;
};
// Pays `price` of `moneyId` (at least one held), opens the box `times` times and grants the
// pieces; `task` opens count for the store task.
FacilityPurchase BuyFacility(UserData& user, const ConfigManager& config, const QuickType::FacilityStore& store,
                             int32_t moneyId, int32_t price, int times, int task);

}  // namespace StoreBoxes
