/*
 * Turns a placement value into its report text by using the number as an index into a fixed table,
 * with the decimal number as fallback.
 */
#include "player/ItemTransactionPlacement.h"

#include <array>
#include <string>

namespace {
// Position is the enum value, so a new member needs its text at the same index and a larger array
// size. Entries 37 and 38 differ only in spelling and are separate placements.
constexpr std::array<std::string_view, 44> kNames{
    "everyday",
    "upgrade_tree",
    "collect",
    "gm",
    "level_reward",
    "gear_level_up",
    "gear_tier_up",
    "quality_up",
    "recharge",
    "play_level",
    "level_sweep",
    "facility_upgrade",
    "facility_store",
    "quality_down",
    "level_down",
    "equip_store",
    "lucky_spin",
    "vip_daily_reward",
    "pass_reward",
    "video_power_exchange",
    "diamond_power_exchange",
    "talent_reward",
    "manor_reward",
    "everyday_store",
    "chapter_pack",
    "level_pass",
    "relics_talent",
    "relics_cardbag",
    "money_pack",
    "gift_3d",
    "takeall",
    "reborn",
    "every_week_store",
    "every_month_store",
    "exchange_store",
    "dice_activity",
    "task",
    "activity_gift",
    "activityGift",
    "facility_skin",
    "trail_challenge_play_reward",
    "trail_challenge_buy_play",
    "trail_challenge_reward",
    "announcement_reward",
};
}  // namespace

std::string_view ItemTransactionPlacementName(ItemTransactionPlacement placement) {
    const auto index = static_cast<int32_t>(placement);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return kNames[static_cast<size_t>(index)];
    // The view needs storage that outlives the call. The next unknown value on the same thread
    // overwrites it, so copy the text to keep it: 44 gives "44".
    thread_local std::string number;
    number = std::to_string(index);
    return number;
}
