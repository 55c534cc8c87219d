/*
 * Pins lookup results and table entries of Constants, so that a changed key, path or count shows
 * up here. The cases favour entries that cannot be guessed from a pattern, and keys that have no
 * entry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Constants.h"

namespace {

TEST(ConstantsTest, SummonEliteRatioNeedsBothKeys) {
    EXPECT_FLOAT_EQ(Constants::GetSummonEliteMinionRatio(1, 1), 0.8f);
    // The first key alone is not enough: (1, 1) has an entry, (1, 2) has none and gives zero.
    EXPECT_EQ(Constants::GetSummonEliteMinionRatio(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(Constants::GetSummonEliteMinionRatio(4, 6), 0.3f);
    for (int count = 0; count < 8; ++count) EXPECT_EQ(Constants::GetSummonEliteMinionRatio(5, count), 0.0f);
}

TEST(ConstantsTest, SupportedLanguagesLeaveOutSimplifiedChinese) {
    EXPECT_EQ(Constants::SupportLanguageTypes.size(), 11u);
    EXPECT_EQ(std::count(Constants::SupportLanguageTypes.begin(), Constants::SupportLanguageTypes.end(),
                         LanguageType::ChineseSimplified),
              0);
}

TEST(ConstantsTest, PowerPriceClampsToTheLastEntry) {
    EXPECT_EQ(Constants::GetDiamondExchangePowerPrice(0), 80);
    EXPECT_EQ(Constants::GetDiamondExchangePowerPrice(3), 140);
    // Index 9 lies past the end of the prices and yields the same 140 as index 3.
    EXPECT_EQ(Constants::GetDiamondExchangePowerPrice(9), 140);
}

TEST(ConstantsTest, TablesThatCarryHistoricalNames) {
    EXPECT_EQ(Constants::RewardVideoTypeDic.at(RewardVideoType::BattleAdvancedFacility), "BattleAdvancedFaiclity");
    EXPECT_EQ(Constants::RewardVideoTypeDic.size(), 19u);
    // Helmet takes the D icon and Armor the E icon.
    EXPECT_EQ(Constants::EquipType.at(static_cast<EquipPart>(5)), "Assets/Texture/Icon/Equip/equipD.png");
    EXPECT_EQ(Constants::EquipType.at(static_cast<EquipPart>(4)), "Assets/Texture/Icon/Equip/equipE.png");
    EXPECT_EQ(Constants::EquipQualityDetail2.at(static_cast<EquipQuality>(0)),
              "Assets/Texture/Equip/Detail/ui_zbxq_title2a.png");
    // The suffix does not follow from the key: 0 ends in a, but 6 ends in f where counting letters
    // would give g.
    EXPECT_EQ(Constants::EquipQualityDetail2.at(static_cast<EquipQuality>(6)),
              "Assets/Texture/Equip/Detail/ui_zbxq_title2f.png");
    EXPECT_EQ(Constants::MoneyQuality.at(1), "Assets/Texture/Box/ui_itemBox3a.png");
    auto start = Constants::BagCardRewardTypeStartList;
    // Has to stop the test on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(start.size(), 4u);
    EXPECT_EQ(static_cast<int>(start.front()), 2);  // X first
}

}  // namespace
