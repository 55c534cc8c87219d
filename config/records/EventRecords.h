// Activity gifts, the dice board, trail mode, card-slot weights, avatar heads and frames.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet ActivityGift.
#define KEEPLINE_COLUMNS_ActivityGift(C) \
    C(int32_t, Id, "id")                 \
    C(Text, Name, "name")                \
    C(Text, Serial, "serial")            \
    C(int32_t, System, "sys")            \
    C(int32_t, Channel, "channel")       \
    C(int32_t, Limit, "limit")           \
    C(int32_t, LimitCount, "limitCount") \
    C(int32_t, Excid, "excId")           \
    C(int32_t, Excnum, "excNum")         \
    C(Text, ProductId, "productId")      \
    C(List<int32_t>, Ids, "ids")         \
    C(List<int32_t>, Nums, "nums")
KEEPLINE_CONFIG_RECORD(ActivityGift)

// Rows of the sheet DiceBoard.
#define KEEPLINE_COLUMNS_DiceBoard(C) \
    C(int32_t, Id, "id")              \
    C(int32_t, Type, "type")          \
    C(int32_t, MoneyId, "moneyId")    \
    C(int32_t, MoneyNum, "moneyNum")  \
    C(float, GoldNum, "goldNum")      \
    C(Text, BG, "bg")
KEEPLINE_CONFIG_RECORD(DiceBoard)

// Rows of the sheet TrailChallenge.
#define KEEPLINE_COLUMNS_TrailChallenge(C)     \
    C(int32_t, Theme, "theme")                 \
    C(int32_t, Diff, "diff")                   \
    C(int32_t, Stage, "stage")                 \
    C(List<int32_t>, Rewards, "rewards")       \
    C(List<int32_t>, RewardsNum, "rewardsNum") \
    C(int32_t, WinReward, "winReward")         \
    C(int32_t, WinRewardNum, "winRewardNum")
KEEPLINE_CONFIG_RECORD(TrailChallenge)

// Rows of the sheet TrailBuyPlay.
#define KEEPLINE_COLUMNS_TrailBuyPlay(C) \
    C(int32_t, MoneyId, "moneyId")       \
    C(int32_t, MoneyNum, "moneyNum")
KEEPLINE_CONFIG_RECORD(TrailBuyPlay)

// Rows of the sheet ChooseWeight.
#define KEEPLINE_COLUMNS_ChooseWeight(C)       \
    C(int32_t, Level, "level")                 \
    C(int32_t, Placed1, "placed1")             \
    C(int32_t, Unput1, "unput1")               \
    C(int32_t, Other1, "other1")               \
    C(int32_t, Placed2, "placed2")             \
    C(int32_t, Unput2, "unput2")               \
    C(int32_t, Other2, "other2")               \
    C(int32_t, Placed3, "placed3")             \
    C(int32_t, Unput3, "unput3")               \
    C(int32_t, Other3, "other3")               \
    C(int32_t, Placed4, "placed4")             \
    C(int32_t, Unput4, "unput4")               \
    C(int32_t, Other4, "other4")               \
    C(int32_t, Placed5, "placed5")             \
    C(int32_t, Unput5, "unput5")               \
    C(int32_t, Other5, "other5")               \
    C(int32_t, Placed6, "placed6")             \
    C(int32_t, Unput6, "unput6")               \
    C(int32_t, Other6, "other6")               \
    C(int32_t, UnputBarracks, "unputBarracks") \
    C(int32_t, UnputBuilding, "unputBuilding") \
    C(int32_t, UnputOther, "unputOther")
KEEPLINE_CONFIG_RECORD(ChooseWeight)

// Rows of the sheet AvatarHead.
#define KEEPLINE_COLUMNS_AvatarHead(C)       \
    C(int32_t, Id, "id")                     \
    C(Text, Name, "name")                    \
    C(Text, BG, "bg")                        \
    C(Text, Desc, "desc")                    \
    C(List<int32_t>, Condition, "condition") \
    C(Text, Param, "param")
KEEPLINE_CONFIG_RECORD(AvatarHead)

// Rows of the sheet AvatarFrame.
#define KEEPLINE_COLUMNS_AvatarFrame(C)      \
    C(int32_t, Id, "id")                     \
    C(Text, Name, "name")                    \
    C(Text, Desc, "desc")                    \
    C(List<int32_t>, Condition, "condition") \
    C(Text, Param, "param")
KEEPLINE_CONFIG_RECORD(AvatarFrame)

}  // namespace QuickType
