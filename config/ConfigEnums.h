// Enumerations whose values the configuration document carries as plain integers: money and
// item ids, equipment qualities and parts, battle types, dress positions and privilege cards.
// The layers above use them by name; the lookups take and compare them as integers.
#pragma once

#include <cstdint>

enum class MoneyType : int32_t {
    None = 0,
    Coin = 1,
    Gold = 2,
    ChallengeTicket = 3,
    Wood = 4,
    Power = 5,
    Gem = 6,
    GoldenKey = 7,
    SilverKey = 8,
    GoldenCrystal = 9,
    Crystal = 10,
    LuckyGrass = 11,
    PowerStone = 12,
    GradeStone = 13,
    SweepTicket = 14,
    UniversalShard = 16,
    IronOreOre = 17,
    TungstenOre = 18,
    Piranha = 19,
    DogFish = 20,
    SeaBass = 21,
    JuamZhou = 22,
    JuZi = 23,
    GaoTou = 24,
    TieChan = 25,
    YuGou = 26,
    ChuiZi = 27,
    Dice = 28,
    Shell = 29,
    Pearl = 30,
};

enum class EquipQuality : int32_t { S = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Orange = 5, Red = 6 };

enum class EquipPart : int32_t { Weapon = 1, Necklace = 2, Ring = 3, Armor = 4, Helmet = 5, Shoes = 6 };

enum class EBattleType : int32_t { Normal = 0, Challenge = 1, Trail = 2 };

enum class SkinPos : int32_t { Suit = 0, Head = 1, Back = 2, Weapon = 3, Face = 4 };

enum class PrivilegeCardType : int32_t {
    EveryDay = 0,
    AvoidAd = 1,
    Month = 2,
    LifeTime = 3,
    StarterPack = 4,
    AvoidAd1 = 5,
    AvoidAd2499 = 6,
    InterstitialSkip = 7,
};
