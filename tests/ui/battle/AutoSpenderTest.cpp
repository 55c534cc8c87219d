// The automatic player's spending between stages over the shipped configuration: it leaves a
// save without money alone, spends gems on boxes and gold on upgrades until none is within
// reach, and wears the best piece of each part.
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "player/UserData.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/battle/AutoSpender.h"

namespace {

constexpr int32_t kGold = static_cast<int32_t>(MoneyType::Gold);
constexpr int32_t kGems = static_cast<int32_t>(MoneyType::Gem);

class AutoSpenderTest : public ShopTest {
protected:
    void Zero(int32_t money) {
        user->AddMoney(money, -user->GetMoneyNum(money), ItemTransactionPlacement::level_reward, false);
    }
    // Nothing left that the gold buys.
    bool NothingWithinReach() {
        for (TalentType type : {TalentType::WallHp, TalentType::Atk, TalentType::Hp})
            if (user->TalentCanUpgrade(type)) return false;
        for (const QuickType::Prop& prop : *config->GetProps())
            if (prop.Weight > 0 && user->FacilityCanUpgrade(prop.Id, &prop)) return false;
        for (EquipData* e : user->GetDressedEquipDatas())
            if (e->CheckLevelUpByTier()) return false;
        return true;
    }
};

TEST_F(AutoSpenderTest, NoMoneyBuysNothing) {
    Zero(kGold);
    Zero(kGems);
    const auto pieces = user->GetEquipDatas().size();
    const AutoSpender::Spent spent = AutoSpender::Spend(*user, *config);
    EXPECT_EQ(spent.gold, 0);
    EXPECT_EQ(spent.gems, 0);
    EXPECT_EQ(spent.equipBoxes + spent.facilityBoxes + spent.talents + spent.facilities + spent.equipLevels, 0)
        << spent.Text();
    EXPECT_EQ(user->GetEquipDatas().size(), pieces);
}

TEST_F(AutoSpenderTest, SpendsGemsOnBoxesAndGoldOnTheCheapestUpgradesUntilNoneIsWithinReach) {
    Zero(kGold);
    Zero(kGems);
    const QuickType::EquipStore* equipBox = config->GetEquipStore(1);
    const QuickType::FacilityStore* supplyBox = config->GetFacilityStore(1);
    ASSERT_TRUE(equipBox && supplyBox);
    // One equipment draw and two supply boxes' worth, and a little over.
    const int32_t gems = equipBox->OnePrice + 2 * supplyBox->OnePrice + supplyBox->OnePrice / 2;
    user->AddMoney(kGems, gems, ItemTransactionPlacement::level_reward, false);
    user->AddMoney(kGold, 20000, ItemTransactionPlacement::level_reward, false);
    const auto pieces = user->GetEquipDatas().size();
    const AutoSpender::Spent spent = AutoSpender::Spend(*user, *config);
    EXPECT_EQ(spent.equipBoxes, 1) << spent.Text();
    EXPECT_GE(spent.facilityBoxes, 2) << spent.Text();  // and more with what upgrades paid back
    // Upgrades can pay gems back (a facility's unlock reward), so more can be paid than was held.
    EXPECT_GE(spent.gems, gems - user->GetMoneyNum(kGems));
    EXPECT_LT(user->GetMoneyNum(kGems), supplyBox->OnePrice);
    EXPECT_GE(user->GetEquipDatas().size() + static_cast<std::size_t>(spent.merges), pieces + 1);
    EXPECT_EQ(spent.gold, 20000 - user->GetMoneyNum(kGold));
    EXPECT_GT(spent.talents + spent.facilities + spent.equipLevels, 0) << spent.Text();
    EXPECT_TRUE(NothingWithinReach()) << spent.Text();
    // A second pass finds nothing more to buy.
    const AutoSpender::Spent again = AutoSpender::Spend(*user, *config);
    EXPECT_EQ(again.gold + again.gems, 0) << again.Text();
}

TEST_F(AutoSpenderTest, WearsTheBestPieceOfEachPart) {
    Zero(kGold);
    Zero(kGems);
    const auto white = config->GetEquipByTemplateId(1101);  // a white bow
    const auto blue = config->GetEquipByTemplateId(11013);  // a blue bow
    ASSERT_TRUE(white && blue);
    user->AddNewEquip(*white);
    user->AddNewEquip(*blue);
    AutoSpender::Spend(*user, *config);
    const EquipData* weapon = user->GetEquipDataByDressedPart(EquipPart::Weapon);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->equipId, 1101);
    EXPECT_EQ(weapon->quality, 3);
}

}  // namespace
