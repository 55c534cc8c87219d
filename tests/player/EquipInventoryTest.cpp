// The equipment inventory: free ids, removal, wearing with the level exchange and the weapon
// skin, the lists, the merge filters, the badge checks and the sort orders.
#include "player/EquipMergeIndex.h"
#include "tests/player/EquipFixture.h"

namespace playertest {
namespace {

using Inventory = EquipFixture;

TEST_F(Inventory, NewItemsTakeTheSmallestFreeId) {
    Own(1, 11, 1);
    Own(2, 11, 1);
    Own(4, 11, 1);
    EquipData fresh;
    fresh.id = -1;
    fresh.equipId = 21;
    user->AddNewEquip(fresh);
    EXPECT_EQ(user->GetEquipData(3)->equipId, 21);
    EXPECT_EQ(user->GetNextAvailableId(), 5);
    user->RemoveEquip(2);
    EXPECT_EQ(user->GetNextAvailableId(), 2);
    user->RemoveEquip(99);  // nothing to remove, still saved
    EXPECT_TRUE(Queued("ServerEquipData"));

    // Ids far above the count (a damaged or edited save) leave the low ids to new pieces, and
    // pieces put into the record behind the facade are seen at the next add.
    user->equipDatas().clear();
    Own(2147483647, 11, 1);
    Own(1, 11, 1);
    EXPECT_EQ(user->GetNextAvailableId(), 2);
    for (int i = 0; i < 3; ++i) user->AddNewEquip(fresh);
    EXPECT_EQ(user->GetNextAvailableId(), 5);
    Own(5, 11, 1);
    Own(6, 11, 1);
    user->AddNewEquip(fresh);
    EXPECT_NE(user->GetEquipData(7), nullptr);
    EXPECT_EQ(user->equipDatas().size(), 8u);
}

TEST_F(Inventory, WearingKeepsTheHigherLevelOnThePartAndDressesTheWeaponSkin) {
    Own(1, 11, 3, 0, 30, 3);
    Own(2, 12, 1, 0, 10, 2);
    Own(3, 11, 1, 0, 10, 1);
    user->DressedEquip(1);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Weapon), 403);  // SkinId at quality - 1
    user->DressedEquip(2);
    EXPECT_EQ(user->GetEquipData(2)->level, 30);
    EXPECT_EQ(user->GetEquipData(2)->tier, 3);
    EXPECT_EQ(user->GetEquipData(1)->level, 10);
    EXPECT_EQ(user->GetEquipData(1)->tier, 2);
    EXPECT_TRUE(user->CheckEquipDressed(2));
    EXPECT_FALSE(user->CheckEquipDressed(1));
    // Over an item of equal level nothing is exchanged, even with other tiers.
    user->GetEquipData(3)->level = 30;
    user->DressedEquip(3);
    EXPECT_EQ(user->GetEquipData(3)->tier, 1);
    EXPECT_EQ(user->GetEquipData(2)->tier, 3);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Weapon), 401);
    user->DressedEquip(2);
    user->UndressedEquip(2);
    EXPECT_EQ(user->dressedEquips()[EquipPart::Weapon], 0);
    EXPECT_EQ(user->GetEquipDataByDressedPart(EquipPart::Weapon), nullptr);
    EXPECT_TRUE(user->GetDressedEquipDatas().empty());
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Weapon), 301);
    EXPECT_EQ(user->GetUndressedEquipDatas().size(), 3u);

    // Taking off another part leaves the skins alone.
    Own(4, 41, 2);
    user->DressedSkin(900, true);
    user->DressedEquip(4);
    user->UndressedEquip(4);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Head), 900);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Weapon), 301);
}

TEST_F(Inventory, ListsByPartAndBestUnwornQuality) {
    Own(1, 11, 3);
    Own(2, 12, 5);
    Own(3, 41, 2);
    user->DressedEquip(2);
    EXPECT_EQ(Ids(user->GetEquipDatasByPart(EquipPart::Weapon)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->GetUndressedEquipMaxQuality(EquipPart::Weapon), EquipQuality::Blue);
    EXPECT_EQ(user->GetUndressedEquipMaxQuality(EquipPart::Ring), EquipQuality::White);
    EXPECT_EQ(Ids(user->GetDressedEquipDatas()), (std::vector<int32_t>{2}));
}

TEST_F(Inventory, FiltersOfferMatchingItemsAndLowerSelectedMaterials) {
    Own(1, 11, 1);
    Own(2, 12, 1);   // same part and step: any type may be consumed at White
    Own(3, 21, 1);   // other part
    Own(4, 11, 2);   // other quality
    Own(5, 11, 3);   // Blue: only the same type
    Own(6, 12, 3);
    Own(7, 11, 3);
    Own(41, 11, 1);  // id equal to a material currency id
    user->moneys()[41] = 3;
    user->moneys()[42] = 0;
    const auto all = user->GetEquipDatas();
    EXPECT_EQ(Ids(user->FilterEquips(all, 1, {})), (std::vector<int32_t>{2, 41}));
    EXPECT_EQ(Ids(user->FilterEquips(all, 1, {MergeMaterial::Equip(2)})), (std::vector<int32_t>{41}));
    // A selected currency unit never hides the item of the same number.
    EXPECT_EQ(Ids(user->FilterEquips(all, 1, {MergeMaterial::Money(41)})), (std::vector<int32_t>{2, 41}));
    EXPECT_EQ(Ids(user->FilterEquips(all, 5, {})), (std::vector<int32_t>{7}));

    auto materials = user->GetEquipMaterialDatas();
    EXPECT_EQ(materials, (std::vector<RewardData>{{41, 3}, {42, 0}}));
    auto offered = user->FilterMaterials(materials, 1, {MergeMaterial::Money(41), MergeMaterial::Money(41),
                                                        MergeMaterial::Equip(41)});
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], &materials[0]);
    EXPECT_EQ(materials[0].num, 1);
    materials = user->GetEquipMaterialDatas();
    EXPECT_TRUE(user->FilterMaterials(materials, 1, std::vector<MergeMaterial>(3, MergeMaterial::Money(41))).empty());
    EXPECT_EQ(materials[0].num, 0);
    materials = user->GetEquipMaterialDatas();
    EXPECT_TRUE(user->FilterMaterials(materials, 5, {MergeMaterial::Money(41)}).empty());
    EXPECT_EQ(materials[0].num, 3);  // same-type steps leave the amounts untouched
}

TEST_F(Inventory, MergeBadges) {
    // Three White weapons can merge automatically; once one is worn they cannot.
    Own(1, 11, 1);
    Own(2, 12, 1);
    Own(3, 12, 1);
    EXPECT_TRUE(user->CheckAutoMergeEquip());
    user->DressedEquip(1);
    EXPECT_FALSE(user->CheckAutoMergeEquip());
    EXPECT_TRUE(user->CheckManualMergeEquip());  // worn items count for the manual merge

    // Purple and better never merge automatically; a held material counts once.
    for (int32_t id : {1, 2, 3}) user->RemoveEquip(id);
    Own(1, 11, 4, 1);
    Own(2, 12, 4, 1);
    EXPECT_FALSE(user->CheckAutoMergeEquip());
    EXPECT_TRUE(user->CheckManualMergeEquip());  // Purple+1 needs 1 item of the part
    user->RemoveEquip(2);
    EXPECT_FALSE(user->CheckManualMergeEquip());
    user->moneys()[41] = 5;
    EXPECT_TRUE(user->CheckManualMergeEquip());
    EXPECT_TRUE(user->GetEquipData(1)->CheckUpQuality());

    // White needs two: one other item plus a material.
    user->RemoveEquip(1);
    Own(1, 11, 1);
    EXPECT_FALSE(user->CheckAutoMergeEquip());
    EXPECT_FALSE(user->CheckManualMergeEquip());
    Own(2, 12, 1);
    EXPECT_TRUE(user->CheckManualMergeEquip());
}

// The check a merge makes again when its effect ends: the choice must still make the raise.
TEST_F(Inventory, ChosenMergeMaterialsAreCheckedAgainstWhatIsOwnedNow) {
    Own(1, 11, 1);
    Own(2, 12, 1);
    Own(3, 21, 1);  // another part
    Own(5, 11, 3);  // Blue: the same type only, no material
    Own(6, 11, 3);
    Own(7, 12, 3);
    Own(41, 11, 1);  // an item numbered like the part's material currency
    user->moneys()[41] = 1;
    using M = MergeMaterial;
    struct Case {
        int32_t target;
        std::vector<MergeMaterial> chosen;
        bool valid;
    };
    const Case cases[] = {
        {1, {M::Equip(2), M::Money(41)}, true},
        {1, {M::Equip(2), M::Equip(41)}, true},
        {1, {M::Equip(2)}, false},                 // fewer than the rule's count
        {1, {M::Equip(2), M::Equip(2)}, false},    // one piece twice
        {1, {M::Equip(2), M::Equip(3)}, false},    // another part
        {1, {M::Equip(2), M::Equip(1)}, false},    // the target itself
        {1, {M::Money(41), M::Money(41)}, false},  // one unit held
        {1, {M::Equip(2), M::Money(42)}, false},   // not the part's material
        {1, {M::Equip(2), M::Equip(9)}, false},    // a piece no longer owned
        {5, {M::Equip(6), M::Money(41)}, false},   // same-type rule: no material
        {5, {M::Equip(7), M::Equip(6)}, false},    // another type
        {9, {M::Equip(2), M::Money(41)}, false},   // no target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target * 100 + static_cast<int>(&c - cases));
        EXPECT_EQ(user->CheckMergeMaterials(c.target, c.chosen), c.valid);
    }
    Own(4, 11, 6, 4);  // at the top of the ladder
    EXPECT_FALSE(user->CheckMergeMaterials(4, {}));
}

// The merge tips of a list read one index; each answer is the item's own check.
TEST_F(Inventory, MergeIndexAnswersAsEachItemsOwnCheck) {
    const int32_t types[] = {11, 12, 21, 41, 51};
    const int32_t steps[][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {6, 4}};
    for (int32_t id = 1; id <= 60; ++id) Own(id, types[id % 5], steps[id % 6][0], steps[id % 6][1]);
    for (int32_t materials : {0, 4}) {
        user->moneys()[41] = materials;
        user->moneys()[44] = materials;
        const auto all = user->GetEquipDatas();
        EquipMergeIndex index(config.get(), all, user->GetEquipMaterialDatas());
        for (const EquipData* e : all) EXPECT_EQ(index.CanMerge(*e), e->CheckUpQuality()) << e->id << " " << materials;
    }
}

TEST_F(Inventory, SortOrdersAreStableAndKeyed) {
    Own(1, 21, 2, 0, 5);
    Own(2, 11, 4, 1, 3);
    Own(3, 41, 4, 1, 3);
    Own(4, 11, 2, 0, 9);
    Own(5, 12, 2, 0, 5);
    user->DressedEquip(5);
    const auto all = user->GetEquipDatas();
    EXPECT_EQ(Ids(user->SortEquips(all, SortType::Quality, true)), (std::vector<int32_t>{5, 2, 3, 4, 1}));
    EXPECT_EQ(Ids(user->SortEquips(all, SortType::Quality, false)), (std::vector<int32_t>{2, 3, 4, 5, 1}));
    EXPECT_EQ(Ids(user->SortEquips(all, SortType::Level, false)), (std::vector<int32_t>{4, 5, 1, 2, 3}));
    EXPECT_EQ(Ids(user->SortEquips(all, SortType::Part, false)), (std::vector<int32_t>{2, 4, 5, 1, 3}));
    EXPECT_EQ(Ids(user->SortEquips(all, static_cast<SortType>(7), false)), Ids(all));

    const std::vector<RewardData> materials{{41, 1}, {42, 1}, {43, 1}, {44, 1}};
    auto ids = [](const std::vector<RewardData>& list) {
        std::vector<int32_t> out;
        for (const auto& r : list) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(user->SortMaterial(materials, SortType::Quality)), (std::vector<int32_t>{43, 42, 44, 41}));
    EXPECT_EQ(ids(user->SortMaterial(materials, SortType::Level)), (std::vector<int32_t>{44, 43, 42, 41}));
    EXPECT_EQ(ids(user->SortMaterial(materials, SortType::Part)), (std::vector<int32_t>{43, 41, 42, 44}));
    EXPECT_EQ(ids(user->SortMaterial(materials, static_cast<SortType>(3))), ids(materials));
}

}  // namespace
}  // namespace playertest
