#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/FlyCoin.h"
#include "ui/UtilsReward.h"

namespace {

TEST(RewardMerge, AddsByIdAndKeepsTheListsApart) {
    std::vector<RewardData> first{{2, 10}, {6, 1}};
    std::vector<RewardData> second{{6, 4}, {11, 3}, {11, 2}};
    auto& result = Utils::MergeRewardDatas(first, second);
    EXPECT_EQ(&result, &first);
    EXPECT_EQ(first, (std::vector<RewardData>{{2, 10}, {6, 5}, {11, 5}}));
    // The second list is untouched and shares nothing with the first.
    first[2].num = 99;
    EXPECT_EQ(second, (std::vector<RewardData>{{6, 4}, {11, 3}, {11, 2}}));
    // Merging a list into itself doubles every amount.
    std::vector<RewardData> self{{2, 1}, {3, 2}};
    Utils::MergeRewardDatas(self, self);
    EXPECT_EQ(self, (std::vector<RewardData>{{2, 2}, {3, 4}}));
}

TEST(FlyCoinTest, WaitsThenFliesAndLandsOnceEvenInOneLongFrame) {
    auto* go = engine::GameObject::Create("coin");
    auto* coin = go->AddComponent<FlyCoin>();
    int arrived = 0;
    coin->Fly({0, 0}, {10, 0}, {10, 10}, {0, 10}, 1.0f, 0.3f, [&] { ++arrived; });
    coin->Step(0.2f);
    EXPECT_FALSE(coin->start);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0);
    coin->Step(0.2f);  // the wait ends and the flight begins in the same frame
    EXPECT_TRUE(coin->start);
    EXPECT_GT(go->transform()->localPosition().x, 0);
    coin->Step(5.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 10);
    coin->Step(1.0f);
    EXPECT_EQ(arrived, 1);
    // Reused: a fresh wait before the new flight.
    coin->Fly({0, 0}, {0, 0}, {0, 0}, {5, 5}, 0.5f, 0.4f, [&] { ++arrived; });
    coin->Step(0.39f);
    EXPECT_FALSE(coin->start);
    coin->Step(0.02f);
    EXPECT_TRUE(coin->start);
    engine::Object::Destroy(go);
}

}  // namespace
