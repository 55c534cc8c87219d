// The reason of one change of the player's money, named in the analytics report of the change.
#pragma once

#include <cstdint>
#include <string_view>

enum class ItemTransactionPlacement : int32_t {
    everyday = 0,
    upgrade_tree = 1,
    collect = 2,
    gm = 3,
    level_reward = 4,
    gear_level_up = 5,
    gear_tier_up = 6,
    quality_up = 7,
    recharge = 8,
    play_level = 9,
    level_sweep = 10,
    facility_upgrade = 11,
    facility_store = 12,
    quality_down = 13,
    level_down = 14,
    equip_store = 15,
    lucky_spin = 16,
    vip_daily_reward = 17,
    pass_reward = 18,
    video_power_exchange = 19,
    diamond_power_exchange = 20,
    talent_reward = 21,
    manor_reward = 22,
    everyday_store = 23,
    chapter_pack = 24,
    level_pass = 25,
    relics_talent = 26,
    relics_cardbag = 27,
    money_pack = 28,
    gift_3d = 29,
    takeall = 30,
    reborn = 31,
    every_week_store = 32,
    every_month_store = 33,
    exchange_store = 34,
    dice_activity = 35,
    task = 36,
    activity_gift = 37,
    activityGift = 38,
    facility_skin = 39,
    trail_challenge_play_reward = 40,
    trail_challenge_buy_play = 41,
    trail_challenge_reward = 42,
    announcement_reward = 43,
};

// The member name (the placement text of the report); a value without a member gives its number.
std::string_view ItemTransactionPlacementName(ItemTransactionPlacement placement);
