// Summaries of the worn equipment and the king's skins.
#include <nlohmann/json.hpp>

#include "tests/player/EquipFixture.h"

namespace playertest {
namespace {

using Summary = EquipFixture;

// Checks what the player's worn items and skins add up to: whole-number king stats, fractional
// minion stats, effect values by key, the idle animation and the analytics text. Items count only
// while worn, whereas skin bonuses follow ownership. The totals follow changes to a stored item at
// the next call, without dressing it again. Here an owned but unworn item and a part holding id 0,
// the value left by taking an item off, both count as nothing.
TEST_F(Summary, NothingWornSumsToZero) {
    Own(1, 11, 6);
    user->dressedEquips()[EquipPart::Armor] = 0;  // emptied
    const auto total = user->GetDressedEquipProperty();
    EXPECT_EQ(total.kingAtk, 0);
    EXPECT_EQ(total.kingHp, 0);
    EXPECT_FLOAT_EQ(total.minionAtk, 0);
    EXPECT_FLOAT_EQ(user->GetEquipPropertyByChooseKey("Atk"), 0);
    EXPECT_FLOAT_EQ(user->GetEquipPropertySkillByChooseKey(7), 0);
    EXPECT_EQ(user->GetCurrentEquipIdleAnim(), "idle1");
    EXPECT_EQ(user->GetTrackInfo(),
              R"({"nb_gears_equipped":0,"nb_heroes_unlocked":1,"key_a":null,"key_b":null,"key_c":null,)"
              R"("key_d":null,"key_e":null,"key_f":null,"key_g":null})");
}

TEST_F(Summary, WornItemsSumStatsEffectsAndTheAnalyticsRecord) {
    Own(1, 11, 1);                 // king 2 (2.5 rounded), minion 0.75
    Own(2, 21, 1);                 // necklace: 1.25 + 1.25 = 2.5, so 2
    Own(3, 41, 1, 0, 1, 1);        // armor: 100 and 10.5
    Own(4, 51, 3, 0, 7);           // helmet, no stat rows
    // The four items belong to different parts, so no levels are exchanged and the helmet still
    // reports level 7 below.
    for (int32_t id : {1, 2, 3, 4}) user->DressedEquip(id);
    const auto total = user->GetDressedEquipProperty();
    EXPECT_EQ(total.kingAtk, 4);   // whole-number stats add up: 2 + 2, not round(5.0)
    EXPECT_EQ(total.kingHp, 100);
    EXPECT_FLOAT_EQ(total.minionHp, 10.5f);
    EXPECT_EQ(user->GetCurrentEquipIdleAnim(), "idle2");

    // The exact text: every member in declaration order, the worn pieces by part.
    EXPECT_EQ(user->GetTrackInfo(),
              R"({"nb_gears_equipped":4,"nb_heroes_unlocked":1,"key_a":null,)"
              R"("key_b":{"key":"weapon","dim":"Sword11","metric":1,"rarity":"Common"},)"
              R"("key_c":{"key":"necklace","dim":"Neck21","metric":1,"rarity":"Common"},)"
              R"("key_d":null,)"
              R"("key_e":{"key":"helmet","dim":"Helm51","metric":7,"rarity":"Rare"},)"
              R"("key_f":{"key":"armor","dim":"Armor41","metric":1,"rarity":"Common"},)"
              R"("key_g":null})");

    // A White S item grants only its S effect; Blue adds the Blue one.
    EXPECT_FLOAT_EQ(user->GetEquipPropertyByChooseKey("Atk"), 0);
    // The S flag unlocks the first effect of item 11: property 101 leads to choice 501, which
    // gives Atk 5.
    user->GetEquipData(1)->S = true;
    EXPECT_FLOAT_EQ(user->GetEquipPropertyByChooseKey("Atk"), 5);
    EXPECT_FLOAT_EQ(user->GetEquipPropertyByChooseKey("Hp"), 0);
    // Quality 3 adds property 102, whose choice 502 holds two keys with paired values, Atk 2 and
    // Hp 7. Atk becomes 5 + 2 = 7 and Hp 7; choice 503 is still not granted.
    user->GetEquipData(1)->quality = 3;
    EXPECT_FLOAT_EQ(user->GetEquipPropertyByChooseKey("Atk"), 7);
    EXPECT_FLOAT_EQ(user->GetEquipPropertyByChooseKey("Hp"), 7);
    EXPECT_EQ(user->GetEquipPropertes().ChooseIds, (std::vector<int32_t>{501, 502}));

    // Taking off the armor lowers the count from 4 to 3 and removes its 100 hit points, the only
    // ones the king had from equipment.
    user->UndressedEquip(3);
    EXPECT_EQ(nlohmann::json::parse(user->GetTrackInfo())["nb_gears_equipped"], 3);
    EXPECT_EQ(user->GetDressedEquipProperty().kingHp, 0);
}

using Skins = EquipFixture;

// Owned skins and dressed skins are separate records: adding or removing changes the first,
// dressing changes the second.
TEST_F(Skins, OwningDressingAndBonuses) {
    Tick();
    user->AddSkin(900);
    EXPECT_TRUE(Queued("ServerSkinData"));
    Tick();
    // Adding a skin that is already owned neither stores it twice nor queues another save; the
    // Tick before it emptied the queue.
    user->AddSkin(900);
    EXPECT_FALSE(Queued("ServerSkinData"));
    EXPECT_EQ(std::count(user->skins().begin(), user->skins().end(), 900), 1);

    user->DressedSkin(901, false);  // not owned
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Back), 201);
    // Passing true skips the ownership check but does not make the skin owned, as the count of 0
    // below shows.
    user->DressedSkin(901, true);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Back), 901);
    EXPECT_EQ(std::count(user->skins().begin(), user->skins().end(), 901), 0);
    user->DressedSkin(900, false);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Head), 900);
    EXPECT_TRUE(user->CheckSkinDressed(*config->GetSkin(900)));
    EXPECT_FALSE(user->CheckSkinDressed(*config->GetSkin(101)));
    user->DressedSkin(555, true);  // no record: nothing

    // All owned skins count, dressed or not; ids without a record add nothing.
    const auto bonus = user->GetSkinProperty();
    // Skin 901 is dressed but not owned, so its 1 hit point is missing: the sum is 5 from skin
    // 900, not 6.
    EXPECT_EQ(bonus.Hp, 5);
    EXPECT_EQ(bonus.Atk, 2);
    EXPECT_FLOAT_EQ(bonus.Speed, 0.5f);
    user->RemoveSkin(900);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Head), 900);  // stays dressed
    // Id 555 has no row in the skin sheet, so it adds no bonus and GetSkins leaves it out.
    user->skins() = {555};
    EXPECT_EQ(user->GetSkinProperty().Hp, 0);
    EXPECT_TRUE(user->GetSkins().empty());

    // Undressing puts the part's default skin back, 301 for the weapon, rather than leaving the
    // part empty.
    user->UndressedSkin(SkinPos::Weapon);
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Weapon), 301);
    // With no entry at all for a part, the lookup gives 0 and not a default skin.
    user->dressedSkins().clear();
    EXPECT_EQ(user->GetDressedSkinByPos(SkinPos::Face), 0);
}

}  // namespace
}  // namespace playertest
