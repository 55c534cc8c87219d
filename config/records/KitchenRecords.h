// The kitchen feature: foods and food levels (indexed at load) and three record types no sheet holds.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Food.
#define KEEPLINE_COLUMNS_Food(C)         \
    C(int32_t, Id, "id")                 \
    C(Text, Name, "name")                \
    C(Text, Desc, "desc")                \
    C(Text, Icon, "icon")                \
    C(int32_t, Degree, "degree")         \
    C(int32_t, FacilityId, "facilityId") \
    C(int32_t, FoodId1, "foodId1")       \
    C(int32_t, FoodId2, "foodId2")       \
    C(int32_t, FoodId3, "foodId3")       \
    C(int32_t, FoodId4, "foodId4")       \
    C(int32_t, FoodId5, "foodId5")       \
    C(int32_t, Skill, "skill")           \
    C(int32_t, Width, "width")           \
    C(int32_t, Height, "height")         \
    C(Text, Cells, "cells")              \
    C(float, MoveTime, "moveTime")
struct Food {
    KEEPLINE_CONFIG_COLUMNS(Food)
    List<int32_t> Materials;  // not in the document

    // Fills Materials from FoodId1..FoodId5, stopping at the first id of 0 or less.
    void Init();
};
KEEPLINE_CONFIG_FIELDS(Food)

// Rows of the sheet FoodLevel.
#define KEEPLINE_COLUMNS_FoodLevel(C)  \
    C(int32_t, Id, "id")               \
    C(int32_t, Level, "level")         \
    C(int32_t, Atk, "atk")             \
    C(int32_t, AtkRange1, "atkRange1") \
    C(int32_t, AtkRange, "atkRange")   \
    C(int32_t, AtkType, "atkType")     \
    C(float, CdAtk, "cdAtk")           \
    C(int32_t, CookNum, "cookNum")     \
    C(float, TimeF, "timeF")           \
    C(Text, Bg, "bg")
KEEPLINE_CONFIG_RECORD(FoodLevel)

// Held by no sheet of the document.
#define KEEPLINE_COLUMNS_Chef(C)           \
    C(int32_t, Id, "id")                   \
    C(Text, Name, "name")                  \
    C(Text, Desc, "desc")                  \
    C(Text, Prefab, "prefab")              \
    C(Text, Icon, "icon")                  \
    C(float, Scale, "scale")               \
    C(int32_t, UnlockType, "unlockType")   \
    C(int32_t, UnlockParam, "unlockParam") \
    C(int32_t, Speed, "speed")
KEEPLINE_CONFIG_RECORD(Chef)

// Held by no sheet of the document.
#define KEEPLINE_COLUMNS_ChefLevel(C) \
    C(int32_t, Id, "id")              \
    C(int32_t, Level, "level")        \
    C(int32_t, Prop, "prop")          \
    C(int32_t, PropNum, "propNum")    \
    C(int32_t, Gem, "gem")            \
    C(Text, Attr, "attr")             \
    C(float, Value, "value")          \
    C(Text, Desc, "desc")
KEEPLINE_CONFIG_RECORD(ChefLevel)

// Held by no sheet of the document.
#define KEEPLINE_COLUMNS_Facility(C) \
    C(int32_t, Id, "id")             \
    C(int32_t, Level, "level")       \
    C(int32_t, Type, "type")         \
    C(int32_t, FoodId, "foodId")     \
    C(int32_t, Capacity, "capacity") \
    C(int32_t, Operator, "operator") \
    C(Text, Name, "name")            \
    C(Text, Desc, "desc")            \
    C(Text, Icon, "icon")            \
    C(Text, Prefab, "prefab")        \
    C(float, Time, "time")
KEEPLINE_CONFIG_RECORD(Facility)

}  // namespace QuickType
