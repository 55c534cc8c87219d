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

TEST(Dictionary, EmptiedSlotsAreStillReusedAndClearStartsOver) {
    Dictionary<int, int> d{{1, 1}, {2, 2}, {3, 3}};
    d.erase(1);
    d.erase(2);
    d.erase(3);
    EXPECT_TRUE(d.empty());
    d[10] = 0;
    d[11] = 0;
    d[12] = 0;
    d[13] = 0;
    EXPECT_EQ(KeysOf(d), (std::vector<int>{12, 11, 10, 13}));
    d.clear();
    d[5] = 0;
    d[6] = 0;
    EXPECT_EQ(KeysOf(d), (std::vector<int>{5, 6}));
    EXPECT_EQ(d.erase(99), 0u);
    EXPECT_THROW(d.at(99), std::out_of_range);
    EXPECT_EQ(d.TryGet(99), nullptr);
}

TEST(OrderedMap, EraseWhileIteratingAndCompaction) {
    OrderedMap<int, std::string> m;
    for (int k = 0; k < 100; ++k) m[k] = std::to_string(k);
    // Erase the odd keys through the iterator erase returns.
    for (auto it = m.begin(); it != m.end();) it = it->first % 2 ? m.erase(it) : std::next(it);
    // Erasing other keys while walking is safe too.
    for (const auto& [k, v] : m)
        if (k % 4 == 0) m.erase(k + 2);
    // Enough holes to compact on the next insertions; the order must survive it.
    for (int k = 100; k < 110; ++k) m.insert_or_assign(k, std::to_string(k));
    std::vector<int> expected;
    for (int k = 0; k < 100; k += 4) expected.push_back(k);
    for (int k = 100; k < 110; ++k) expected.push_back(k);
    EXPECT_EQ(KeysOf(m), expected);
    for (const auto& [k, v] : m) EXPECT_EQ(v, std::to_string(k));
    EXPECT_EQ(m.find(8)->second, "8");
    EXPECT_EQ(m.find(6), m.end());

    // Copies are independent and compare equal by order and content.
    OrderedMap<int, std::string> copy = m;
    EXPECT_TRUE(copy == m);
    copy.erase(0);
    copy[0] = "0";  // same content, other order
    EXPECT_FALSE(copy == m);
    copy = m;
    EXPECT_TRUE(copy == m);
    EXPECT_TRUE(m.try_emplace(0, "other").second == false);
}
