// One equipment item: stats rounded half to even, level and tier prices and checks, refunds,
// splits, quality raises with tagged materials, and the requirement text.
#include "tests/player/EquipFixture.h"

namespace playertest {
namespace {

class EquipItem : public EquipFixture {
protected:
    int Changes() const { return changes; }
    void SetUp() override {
        EquipFixture::SetUp();
        bus->OnEquipDataChange += EventHandler<EquipData*>::Lambda(this, "changes", [this](EquipData*) { ++changes; });
    }
    int changes = 0;
};

TEST_F(EquipItem, KingStatsRoundHalvesToEvenAndMinionStatsKeepFractions) {
    struct Case {
        int32_t equipId, quality, level, tier;
        int32_t king;
        float minion;
    };
    const Case cases[] = {
        {11, 1, 1, 1, 2, 0.75f},   // 1.25 + 1.25 = 2.5 → 2
        {11, 3, 1, 1, 4, 0.75f},   // 1.25 + 2.25 = 3.5 → 4
        {11, 1, 2, 2, 3, 0.0f},    // tier 2 has no row
        {41, 1, 1, 1, 100, 10.5f}, // armor reads the hit-point sheets
        {11, 1, 9, 9, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipId * 100 + c.quality);
        const EquipData& e = Own(1, c.equipId, c.quality, 0, c.level, c.tier);
        EXPECT_EQ(e.GetProperty(), c.king);
        EXPECT_FLOAT_EQ(e.GetMinionProperty(), c.minion);
    }
}

TEST_F(EquipItem, LevelAndTierUpPayCountSaveAndAnnounce) {
    user->moneys()[2] = 25;
    user->moneys()[3] = 5;
    user->moneys()[4] = 7;
    Tick();
    EquipData& e = Own(1, 11, 1);
    EXPECT_TRUE(e.CheckLevelUpByTier());
    e.LevelUp();
    e.LevelUp();
    EXPECT_EQ(e.level, 3);
    EXPECT_EQ(user->GetMoneyNum(2), 0);  // 25 - 10 - 20 floors at 0
    EXPECT_EQ(user->tasks, (std::vector<std::pair<TaskType, int32_t>>{{TaskType::UpgradeEquip, 1}, {TaskType::UpgradeEquip, 1}}));
    EXPECT_TRUE(Queued("ServerEquipData"));
    EXPECT_EQ(Changes(), 2);

    EXPECT_TRUE(e.CheckMaxLv());
    EXPECT_FALSE(e.CheckLevelUpByTier());
    EXPECT_TRUE(e.CheckTier());
    e.TierUp();
    EXPECT_EQ(e.tier, 2);
    EXPECT_EQ(e.level, 3);
    EXPECT_EQ(user->GetMoneyNum(4), 0);
    EXPECT_EQ(user->tasks.size(), 2u);  // a tier-up counts no task
    EXPECT_EQ(Changes(), 3);
    EXPECT_FALSE(e.CheckMaxLv());

    // Only a level exactly at the cap allows a tier-up.
    user->moneys()[4] = 100;
    e.tier = 1;
    e.level = 4;
    EXPECT_TRUE(e.CheckMaxLv());
    EXPECT_FALSE(e.CheckTier());
    e.tier = 3;
    EXPECT_TRUE(e.CheckMaxTier());
    EXPECT_FALSE(e.CheckTier());
}

TEST_F(EquipItem, RefundsListLevelsThenTiersByFirstAppearance) {
    EquipData& fresh = Own(1, 11, 1);
    EXPECT_TRUE(fresh.GetLevelDownMaterial().empty());
    EXPECT_FALSE(fresh.CheckLowerLevel());
    EquipData& tiered = Own(2, 11, 1, 0, 1, 2);
    EXPECT_TRUE(tiered.CheckLowerLevel());
    EXPECT_EQ(tiered.GetLevelDownMaterial(), (std::vector<RewardData>{{4, 7}}));
    EquipData& grown = Own(3, 11, 1, 0, 4, 3);
    EXPECT_EQ(grown.GetLevelDownMaterial(), (std::vector<RewardData>{{2, 30}, {3, 5}, {4, 16}}));
    grown.LowerLevel();
    EXPECT_EQ(grown.level, 1);
    EXPECT_EQ(grown.tier, 1);
    EXPECT_EQ(Changes(), 1);
}

TEST_F(EquipItem, SplitReturnsThePartMaterialAndLowersTheStep) {
    EquipData& e = Own(1, 41, 4, 1);
    EXPECT_TRUE(e.CheckLowerQuality());
    EXPECT_EQ(e.GetSplitMaterials(), (std::vector<ItemData>{{44, 3}}));
    e.LowerQuality();
    EXPECT_EQ(e.qualityLv, 0);
    EXPECT_EQ(e.quality, 4);
    EXPECT_FALSE(e.CheckLowerQuality());
    EXPECT_TRUE(e.GetSplitMaterials().empty());
    e.LowerQuality();  // at step 0: nothing changes, still saved and announced
    EXPECT_EQ(Changes(), 2);
    // A row that allows a split offers no lowering at quality level 0: nothing to take back.
    EquipData& green = Own(2, 11, 2, 0);
    EXPECT_FALSE(green.CheckLowerQuality());
    green.qualityLv = 1;  // a level the ladder has no row for: no split either
    EXPECT_FALSE(green.CheckLowerQuality());
}

TEST_F(EquipItem, RaiseConsumesTaggedMaterialsAndSumsRefunds) {
    user->moneys()[41] = 2;
    Own(1, 11, 1);
    Own(2, 12, 1, 0, 2, 1);  // refunds 10 of money 2
    Own(3, 11, 1, 0, 2, 2);  // refunds 10 of money 2 and 7 of money 4
    Own(41, 12, 1);          // an item whose id is also a material currency id
    user->dressedEquips()[EquipPart::Weapon] = 3;
    Tick();
    EquipData* target = user->GetEquipData(1);
    const auto result = target->ImproveQuality({MergeMaterial::Equip(2), MergeMaterial::Equip(3), MergeMaterial::Money(41),
                                                MergeMaterial::Equip(1)});
    EXPECT_EQ(result, (std::vector<RewardData>{{2, 20}, {4, 7}}));
    EXPECT_EQ(user->GetMoneyNum(2), 20);
    EXPECT_EQ(user->GetMoneyNum(4), 7);
    EXPECT_EQ(user->GetMoneyNum(41), 1);
    // The currency unit left item 41 alone, and the target never consumes itself.
    EXPECT_NE(user->GetEquipData(41), nullptr);
    ASSERT_NE(user->GetEquipData(1), nullptr);
    EXPECT_EQ(user->GetEquipData(2), nullptr);
    EXPECT_EQ(user->GetEquipData(3), nullptr);
    EXPECT_EQ(user->dressedEquips()[EquipPart::Weapon], 0);  // the worn one was taken off first
    EXPECT_EQ(target->quality, 2);
    EXPECT_EQ(user->tasks, (std::vector<std::pair<TaskType, int32_t>>{{TaskType::MergeEquip, 1}}));
    EXPECT_TRUE(Queued("ServerEquipData"));

    // No materials: still raised, counted and announced; at the top nothing happens.
    const int before = Changes();
    EXPECT_TRUE(target->ImproveQuality({}).empty());
    EXPECT_EQ(target->quality, 3);
    EXPECT_EQ(Changes(), before + 1);
    target->quality = 6;
    target->qualityLv = 4;
    EXPECT_TRUE(target->ImproveQuality({MergeMaterial::Equip(41)}).empty());
    EXPECT_EQ(target->quality, 6);
    EXPECT_NE(user->GetEquipData(41), nullptr);
    EXPECT_EQ(user->tasks.size(), 2u);
    EXPECT_FALSE(target->CheckUpQuality());
}

TEST_F(EquipItem, ConditionPropertiesAndRequirementText) {
    EquipData& white = Own(1, 11, 1);
    const ImproveQualityCondition c = white.GetImproveQualityCondition();
    EXPECT_EQ(c.part, 1);
    EXPECT_EQ(c.nextQuality, 2);
    EXPECT_EQ(c.count, 2);
    EXPECT_EQ(c.materialId, 41);
    EXPECT_EQ(white.GetMergeContentInfo(), "2x<color=#cdbfbf>Common</color>EquipType1");
    EXPECT_EQ(Own(2, 11, 4, 1).GetMergeContentInfo(), "1x<color=#EF8EEE>Epic+1</color>EquipType1");
    EXPECT_EQ(Own(3, 11, 3).GetMergeContentInfo(), "2x<color=#3BBFED>Rare</color>Sword11");
    EXPECT_EQ(Own(4, 11, 3).GetImproveQualityCondition().materialId, -1);

    EXPECT_EQ(Own(5, 11, 1).Propertys().size(), 4u);
    const auto withS = Own(6, 11, 1, 0, 1, 1, true).Propertys();
    ASSERT_EQ(withS.size(), 5u);
    EXPECT_EQ(withS[0].type, 0);
    EXPECT_EQ(withS[0].Func, 101);
    EXPECT_EQ(Own(7, 11, 1).WeaponType(), 0);
    const EquipData copy = user->GetEquipData(6)->Clone();
    EXPECT_TRUE(copy.S);
    EXPECT_EQ(copy.id, 6);
}

}  // namespace
}  // namespace playertest
