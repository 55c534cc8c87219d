// Facilities on the battle grid: prop kinds, their in-battle levels and permanent upgrades.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Prop.
#define KEEPLINE_COLUMNS_Prop(C)         \
    C(int32_t, Id, "id")                 \
    C(int32_t, Type, "type")             \
    C(int32_t, Level, "level")           \
    C(int32_t, Weight, "weight")         \
    C(Text, Name, "name")                \
    C(Text, SkinTitle, "skinTitle")      \
    C(Text, Desc, "desc")                \
    C(int32_t, Width, "width")           \
    C(int32_t, Height, "height")         \
    C(List<int32_t>, Model, "model")     \
    C(int32_t, BanInTrail, "banInTrail") \
    C(int32_t, Max, "max")               \
    C(Text, Func, "func")                \
    C(float, Scale, "scale")             \
    C(Text, Bubble, "bubble")
KEEPLINE_CONFIG_RECORD(Prop)

// Rows of the sheet PropLevel.
#define KEEPLINE_COLUMNS_PropLevel(C)        \
    C(int32_t, Id, "id")                     \
    C(int32_t, Level, "level")               \
    C(float, Cd, "cd")                       \
    C(float, Effect, "effect")               \
    C(int32_t, Num, "num")                   \
    C(int32_t, NumMax, "numMax")             \
    C(Text, Minion, "minion")                \
    C(int32_t, Pos, "pos")                   \
    C(float, DeltaY, "deltaY")               \
    C(Text, Prefab, "prefab")                \
    C(Text, Icon, "icon")                    \
    C(int32_t, Sell, "sell")                 \
    C(int32_t, UnlockReward, "unlockReward") \
    C(int32_t, Sort, "sort")                 \
    C(int32_t, ChooseId, "chooseId")
KEEPLINE_CONFIG_RECORD(PropLevel)

// Rows of the sheet PropUpgrades.
#define KEEPLINE_COLUMNS_PropUpgrades(C)             \
    C(int32_t, Id, "id")                             \
    C(int32_t, Level, "level")                       \
    C(Text, Desc, "desc")                            \
    C(int32_t, Hp, "hp")                             \
    C(int32_t, Atk, "atk")                           \
    C(float, AtkPer, "atkPer")                       \
    C(float, HpPer, "hpPer")                         \
    C(int32_t, WallHp, "wallHp")                     \
    C(float, WallHpPer, "wallHpPer")                 \
    C(List<int32_t>, UnlockChoose, "unlockChoose")   \
    C(List<int32_t>, UnlockChoose2, "unlockChoose2") \
    C(List<int32_t>, UnlockChoose3, "unlockChoose3") \
    C(int32_t, ChooseId, "chooseId")                 \
    C(int32_t, Money1, "money1")                     \
    C(int32_t, Money1NumA, "money1NumA")             \
    C(int32_t, Money1NumB, "money1NumB")             \
    C(int32_t, Money2, "money2")                     \
    C(int32_t, Money2Num, "money2Num")               \
    C(List<std::string>, Property, "property")
struct PropUpgrades {
    KEEPLINE_CONFIG_COLUMNS(PropUpgrades)

    // The first cost every user reads: the B column while the facility-upgrade A/B item is open.
    int32_t Money1Num() const;
};
KEEPLINE_CONFIG_FIELDS(PropUpgrades)

}  // namespace QuickType
