// Long-running progressions: talents, the manor, passes and tasks.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Talent.
#define KEEPLINE_COLUMNS_Talent(C) \
    C(int32_t, Level, "level")     \
    C(int32_t, Gem, "gem")         \
    C(int32_t, Hp, "hp")           \
    C(float, Atk, "atk")           \
    C(float, MinionHp, "minionHp")
KEEPLINE_CONFIG_RECORD(Talent)

// Rows of the sheet TalentLevel.
#define KEEPLINE_COLUMNS_TalentLevel(C) \
    C(int32_t, Stage, "stage")          \
    C(int32_t, Level, "level")          \
    C(int32_t, Cost, "cost")            \
    C(float, WallHp, "wallHp")          \
    C(float, Atk, "atk")                \
    C(float, Hp, "hp")
KEEPLINE_CONFIG_RECORD(TalentLevel)

// Rows of the sheet TalentReward.
#define KEEPLINE_COLUMNS_TalentReward(C) \
    C(int32_t, ExpMin, "expMin")         \
    C(int32_t, ExpMax, "expMax")         \
    C(int32_t, ShowMin, "showMin")       \
    C(int32_t, ShowMax, "showMax")       \
    C(int32_t, MoneyId, "moneyId")       \
    C(int32_t, MoneyNum, "moneyNum")     \
    C(Text, Choose, "choose")            \
    C(float, Value, "value")             \
    C(int32_t, ManorLevel, "manorLevel") \
    C(Text, Name, "name")                \
    C(Text, Icon, "icon")                \
    C(Text, Desc, "desc")                \
    C(int32_t, Format, "format")
struct TalentReward {
    KEEPLINE_CONFIG_COLUMNS(TalentReward)

    // The localised description, filled with the property value or the manor income by Format.
    std::string GetDesc() const;
};
KEEPLINE_CONFIG_FIELDS(TalentReward)

// Rows of the sheet ManorLevel.
#define KEEPLINE_COLUMNS_ManorLevel(C) \
    C(int32_t, Level, "level")         \
    C(List<int32_t>, Node, "node")     \
    C(Text, Res, "res")                \
    C(int32_t, Coin, "coin")           \
    C(int32_t, Gem, "gem")
KEEPLINE_CONFIG_RECORD(ManorLevel)

// Rows of the sheet ManorNode.
#define KEEPLINE_COLUMNS_ManorNode(C) \
    C(int32_t, Id, "id")              \
    C(Text, Node, "node")             \
    C(Text, Default, "default")
KEEPLINE_CONFIG_RECORD(ManorNode)

// Rows of the sheet Pass.
#define KEEPLINE_COLUMNS_Pass(C)    \
    C(int32_t, Id, "id")            \
    C(Text, Name, "name")           \
    C(Text, ProductId, "productId") \
    C(Text, BuyBg, "buyBg")
KEEPLINE_CONFIG_RECORD(Pass)

// Rows of the sheet PassPoint.
#define KEEPLINE_COLUMNS_PassPoint(C) \
    C(int32_t, Id, "id")              \
    C(int32_t, Sort, "sort")          \
    C(int32_t, Point, "point")        \
    C(int32_t, Type, "type")          \
    C(List<int32_t>, Ids, "ids")      \
    C(List<int32_t>, Nums, "nums")    \
    C(int32_t, SkinId, "skinId")
KEEPLINE_CONFIG_RECORD(PassPoint)

// Rows of the sheet Task.
#define KEEPLINE_COLUMNS_Task(C)   \
    C(int32_t, Id, "id")           \
    C(Text, Name, "Name")          \
    C(int32_t, sys, "sys")         \
    C(int32_t, Type, "type")       \
    C(int32_t, Stage, "stage")     \
    C(int32_t, Args, "args")       \
    C(List<int32_t>, Ids, "ids")   \
    C(List<int32_t>, Nums, "nums")
KEEPLINE_CONFIG_RECORD(Task)

}  // namespace QuickType
