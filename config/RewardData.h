// Reward entries handed between the configuration lookups, the rules and the screens: a money
// or item id and an amount. Lookups make new entries at every call; the caller owns them.
#pragma once

#include <cstdint>

struct RewardData {
    int32_t id = 0;
    int32_t num = 0;
    RewardData() = default;
    RewardData(int32_t id_, int32_t num_) : id(id_), num(num_) {}
    friend bool operator==(const RewardData&, const RewardData&) = default;
};

struct ItemData {
    int32_t id = 0;
    int32_t num = 0;
    ItemData() = default;
    ItemData(int32_t id_, int32_t num_) : id(id_), num(num_) {}
    friend bool operator==(const ItemData&, const ItemData&) = default;
};
