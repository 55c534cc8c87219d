#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Dictionary.h"
#include "engine/OrderedMap.h"

using engine::Dictionary;
using engine::OrderedMap;

template <class Map>
static std::vector<int> KeysOf(const Map& m) {
    std::vector<int> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

TEST(Dictionary, ReusesFreedSlotsMostRecentFirst) {
    Dictionary<int, std::string> d;
    for (int k : {1, 2, 3, 4}) d[k] = std::to_string(k);
    d.erase(2);
    d.erase(3);
    d[5] = "5";
    d[6] = "6";
    EXPECT_EQ(KeysOf(d), (std::vector<int>{1, 6, 5, 4}));
    // Once the free slots are used up, insertions go to the end again.
    d[7] = "7";
    EXPECT_EQ(KeysOf(d), (std::vector<int>{1, 6, 5, 4, 7}));
    EXPECT_EQ(d.size(), 5u);
    EXPECT_EQ(d.at(6), "6");
}

TEST(OrderedMap, KeepsInsertionOrderAcrossErasures) {
    OrderedMap<int, int> m;
    for (int k : {1, 2, 3, 4}) m[k] = k * 10;
    m.erase(2);
    m.erase(3);
    m[5] = 50;
    m[6] = 60;
    m[1] = 11;  // assignment keeps the place
    EXPECT_EQ(KeysOf(m), (std::vector<int>{1, 4, 5, 6}));
    EXPECT_EQ(m.at(1), 11);
}
