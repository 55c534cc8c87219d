// What the shop sells and on what terms, and the lucky-spin wheel and track.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet EverydayStore.
#define KEEPLINE_COLUMNS_EverydayStore(C) \
    C(int32_t, Id, "id")                  \
    C(Text, Name, "name")                 \
    C(Text, ProductId, "productId")       \
    C(List<int32_t>, Ids, "ids")          \
    C(List<int32_t>, Nums, "nums")        \
    C(int32_t, Sort, "sort")
// Builds the record types from list macros, each of which hands its argument C one triple per
// column: the C++ type, the member name and the key. The key is a string of its own, so it has to
// follow the document's spelling: moneyID in FacilityStore, but moneyId in MoneyPack. Nothing here
// ties the length of one list column to that of another, so code that walks Ids and Nums by one
// index must check both sizes. LuckyStage describes two sheets, so a column changed there changes
// both. Its GoldNum is a float, whereas the MoneyNum beside it is an integer.
KEEPLINE_CONFIG_RECORD(EverydayStore)

// Rows of the sheet EveryWeekStore.
#define KEEPLINE_COLUMNS_EveryWeekStore(C) \
    C(int32_t, Id, "id")                   \
    C(Text, Name, "name")                  \
    C(Text, ProductId, "productId")        \
    C(List<int32_t>, Ids, "ids")           \
    C(List<int32_t>, Nums, "nums")         \
    C(int32_t, Sort, "sort")
KEEPLINE_CONFIG_RECORD(EveryWeekStore)

// Rows of the sheet EveryMonthStore.
#define KEEPLINE_COLUMNS_EveryMonthStore(C) \
    C(int32_t, Id, "id")                    \
    C(Text, Name, "name")                   \
    C(Text, ProductId, "productId")         \
    C(List<int32_t>, Ids, "ids")            \
    C(List<int32_t>, Nums, "nums")          \
    C(int32_t, Sort, "sort")
KEEPLINE_CONFIG_RECORD(EveryMonthStore)

// Rows of the sheet FacilityStore.
#define KEEPLINE_COLUMNS_FacilityStore(C)  \
    C(int32_t, Id, "id")                   \
    C(int32_t, OnePrice, "onePrice")       \
    C(int32_t, TenPrice, "tenPrice")       \
    C(int32_t, MoneyID, "moneyID")         \
    C(List<int32_t>, Ids1, "ids1")         \
    C(List<int32_t>, Weights1, "weights1") \
    C(List<int32_t>, Nums1, "nums1")       \
    C(List<int32_t>, Ids2, "ids2")         \
    C(List<int32_t>, Weights2, "weights2") \
    C(List<int32_t>, Nums2, "nums2")       \
    C(int32_t, ExchangeId, "exchangeId")   \
    C(int32_t, AdCount, "adCount")
KEEPLINE_CONFIG_RECORD(FacilityStore)

// Rows of the sheet EquipStore.
#define KEEPLINE_COLUMNS_EquipStore(C)                             \
    C(int32_t, Id, "id")                                           \
    C(int32_t, OnePrice, "onePrice")                               \
    C(int32_t, TenPrice, "tenPrice")                               \
    C(int32_t, MoneyID, "moneyID")                                 \
    C(List<int32_t>, EquipTemplateIds, "equipTemplateIds")         \
    C(List<int32_t>, Weights, "weights")                           \
    C(int32_t, MustNum, "mustNum")                                 \
    C(List<int32_t>, MustEquipTemplateIds, "mustEquipTemplateIds") \
    C(List<int32_t>, MustWeights, "mustWeights")                   \
    C(List<int32_t>, OtherMoneyID, "otherMoneyID")                 \
    C(List<int32_t>, OtherMoneyNum, "otherMoneyNum")               \
    C(List<int32_t>, OtherMoneyWeights, "otherMoneyWeights")       \
    C(int32_t, ExchangeId, "exchangeId")                           \
    C(int32_t, AdCount, "adCount")
KEEPLINE_CONFIG_RECORD(EquipStore)

// Rows of the sheet Recharge.
#define KEEPLINE_COLUMNS_Recharge(C) \
    C(int32_t, Id, "id")             \
    C(Text, Price, "price")          \
    C(Text, ProductId, "productId")  \
    C(int32_t, MoneyID, "moneyID")   \
    C(int32_t, MoneyNum, "moneyNum") \
    C(int32_t, Bonus, "bonus")       \
    C(Text, Icon, "icon")            \
    C(Text, Desc, "desc")
KEEPLINE_CONFIG_RECORD(Recharge)

// Rows of the sheet MoneyPack.
#define KEEPLINE_COLUMNS_MoneyPack(C)        \
    C(int32_t, Id, "id")                     \
    C(int32_t, MoneyId, "moneyId")           \
    C(Text, Name, "name")                    \
    C(Text, Args, "args")                    \
    C(int32_t, Repeate, "repeate")           \
    C(List<int32_t>, MoneyIds, "moneyIds")   \
    C(List<int32_t>, MoneyNums, "moneyNums") \
    C(Text, ProductId, "productId")          \
    C(int32_t, Sort, "sort")                 \
    C(int32_t, Online, "online")
KEEPLINE_CONFIG_RECORD(MoneyPack)

// Rows of the sheet ChapterPack.
#define KEEPLINE_COLUMNS_ChapterPack(C)      \
    C(int32_t, Id, "id")                     \
    C(Text, Name, "name")                    \
    C(int32_t, ChapterId, "chapterId")       \
    C(List<int32_t>, MoneyIds, "moneyIds")   \
    C(List<int32_t>, MoneyNums, "moneyNums") \
    C(Text, Value, "value")                  \
    C(Text, ProductId, "productId")          \
    C(Text, Bg, "bg")
KEEPLINE_CONFIG_RECORD(ChapterPack)

// Rows of the sheet Gift3D.
#define KEEPLINE_COLUMNS_Gift3D(C)             \
    C(int32_t, Id, "id")                       \
    C(Text, Name, "name")                      \
    C(Text, Args, "args")                      \
    C(int32_t, Level, "level")                 \
    C(int32_t, Template, "template")           \
    C(List<int32_t>, EquipIds1, "equipIds1")   \
    C(List<int32_t>, MoneyIDs1, "moneyIDs1")   \
    C(List<int32_t>, MoneyNums1, "moneyNums1") \
    C(List<int32_t>, EquipIds2, "equipIds2")   \
    C(List<int32_t>, MoneyIDs2, "moneyIDs2")   \
    C(List<int32_t>, MoneyNums2, "moneyNums2") \
    C(List<int32_t>, EquipIds3, "equipIds3")   \
    C(List<int32_t>, MoneyIDs3, "moneyIDs3")   \
    C(List<int32_t>, MoneyNums3, "moneyNums3") \
    C(Text, ProductId, "productId")
KEEPLINE_CONFIG_RECORD(Gift3D)

// Rows of the sheet ExchangeStore.
#define KEEPLINE_COLUMNS_ExchangeStore(C)            \
    C(int32_t, Id, "id")                             \
    C(int32_t, Sort, "sort")                         \
    C(int32_t, Type, "type")                         \
    C(int32_t, MoneyId, "moneyId")                   \
    C(int32_t, MoneyNum, "moneyNum")                 \
    C(int32_t, ExchangeMoneyId, "exchangeMoneyId")   \
    C(int32_t, ExchangeMoneyNum, "exchangeMoneyNum") \
    C(int32_t, EquipTemplateId, "equipTemplateId")   \
    C(int32_t, SkinId, "skinId")                     \
    C(int32_t, Limit, "limit")
KEEPLINE_CONFIG_RECORD(ExchangeStore)

// Rows of the sheet VipCard.
#define KEEPLINE_COLUMNS_VipCard(C)                  \
    C(int32_t, Id, "id")                             \
    C(Text, Name, "name")                            \
    C(Text, ProductId, "productId")                  \
    C(int32_t, Limit, "limit")                       \
    C(Text, Value, "value")                          \
    C(List<int32_t>, Money1List, "money1List")       \
    C(List<int32_t>, Money1ListNum, "money1ListNum") \
    C(List<int32_t>, Money2List, "money2List")       \
    C(List<int32_t>, Money2ListNum, "money2ListNum") \
    C(List<int32_t>, Skins, "skins")
KEEPLINE_CONFIG_RECORD(VipCard)

// Rows of the sheet GachaInfoData.
#define KEEPLINE_COLUMNS_GachaInfoData(C) \
    C(int32_t, Id, "id")                  \
    C(int32_t, Type, "type")              \
    C(Text, Icon, "icon")                 \
    C(Text, Name, "name")                 \
    C(Text, Ratio, "ratio")
KEEPLINE_CONFIG_RECORD(GachaInfoData)

// Rows of the sheet LuckyReward.
#define KEEPLINE_COLUMNS_LuckyReward(C)  \
    C(int32_t, Id, "id")                 \
    C(int32_t, PointsMult, "pointsMult") \
    C(int32_t, Weight, "weight")         \
    C(int32_t, ExtraNum, "extraNum")     \
    C(int32_t, Quality, "quality")
KEEPLINE_CONFIG_RECORD(LuckyReward)

// Rows of the sheets LuckyStage, SweepLuckStage.
#define KEEPLINE_COLUMNS_LuckyStage(C) \
    C(int32_t, Stage, "stage")         \
    C(int32_t, Points, "points")       \
    C(int32_t, Pixel, "pixel")         \
    C(int32_t, MoneyId, "moneyId")     \
    C(int32_t, MoneyNum, "moneyNum")   \
    C(float, GoldNum, "goldNum")       \
    C(Text, Bg, "bg")
KEEPLINE_CONFIG_RECORD(LuckyStage)

}  // namespace QuickType
