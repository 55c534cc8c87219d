// The enumerations of battle units, the attribute store and bullets. Their values are the
// configuration's and the battle snapshot's numbers.
#pragma once

#include <cstdint>

enum class CampType : int32_t { None = -1, Enemy = 0, Player = 1 };

// Kind of attacker: a unit object or flying agent (Minion), or a prop object.
enum class UnitType : int { None = -1, Minion = 0, Prop = 1 };

enum class AtkType : int32_t { Melee = 0, Remote = 1 };

// How a skill picks its target.
enum class TargetType : int32_t { None = -1, Near = 0, Far = 1, Random = 2, HpMin = 3, HpMax = 4 };

enum class ZombieStatus : int32_t { None = 0, Born = 1, Move = 2, CD = 3, Attack = 4, Target = 5 };

// The kind of a unit or prop; the player's army keys its attribute bonuses by it.
enum class MinionType : int {
    None = -1,
    DunBing = 0,
    JianBing = 1,
    GongJianBing = 2,
    FaShi = 3,
    FeiXing = 4,
    King = 10,
    Ballista = 201,
    Trebuchet = 202,
    Lightning = 203,
    BirdNest = 204,
    Seesaw = 205,
    Mirror = 206,
};

// What a value of the attribute store changes.
enum class AttributeType : int {
    Hp = 0,
    Atk = 1,
    CdAtk = 2,
    AtkRange = 3,
    BombAtk = 4,
    BombRange = 5,
    PassRatio = 6,
    PassNum = 7,
    CritRatio = 8,
    Crit = 9,
    RepelRatio = 10,
    RepelSpeed = 11,
    BuffRatio1 = 12,
    BuffTime1 = 13,
    BuffEffect1 = 14,
    BuffInterval1 = 15,
    AtkDelta = 16,
    MoveSpeed = 17,
    MoveSpeedDelta = 18,
    HpDelta = 19,
    PopulationLimit = 20,
    AtkReboundDelta = 21,
    AtkReboundRatio = 22,
    SummonDelta = 23,
    DodgeRatio = 24,
    DodgedAtkDelta = 25,
    CritKillRatio = 26,
    SummonEliteRatio = 27,
    ReleaseGeneralAtkRatio = 28,
    PassiveSkillRatio = 29,
    AllCritDelta = 30,
    AllAtkDelta = 31,
    AllCdDelta = 32,
    EffectDelta = 33,
    CdDelta = 34,
    DoubleShield = 35,
    MainFacilityNumAddBullet = 36,
    HurtAmplify = 37,
    HurtReduce = 38,
};

// The prop ids of the non-combat facilities; the facility store is keyed by prop id.
enum class PropOtherType : int32_t {
    CookingPot = 1,
    Effigy = 2,
    Scarecrow = 3,
    Target = 4,
    Bush = 5,
    Fountain = 6,
    Smithy = 7,
    DivineTower = 8,
    Well = 9,
    Torch = 10,
    Cropland = 11,
};

// Icon kind of the floating gain effect.
enum class AddEffectType : int32_t {
    None = -1,
    Coin = 0,
    Hp = 1,
    Shield = 2,
    Gold = 3,
    DogFish = 4,
    SeaBass = 5,
    IronOreOre = 6,
    TungstenOre = 7,
    Piranha = 8,
};

// A special property a bullet may carry.
enum class SkillPropertyType : int32_t { None = 0, Fire = 1, Ice = 2 };
