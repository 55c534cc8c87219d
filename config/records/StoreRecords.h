// What the shop sells and on what terms, and the lucky-spin wheel and track.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet EverydayStore.
struct EverydayStore {
    int32_t Id = 0;
    Text Name;
    Text ProductId;
    List<int32_t> Ids;
    List<int32_t> Nums;
    int32_t Sort = 0;
};

// Rows of the sheet EveryWeekStore.
struct EveryWeekStore {
    int32_t Id = 0;
    Text Name;
    Text ProductId;
    List<int32_t> Ids;
    List<int32_t> Nums;
    int32_t Sort = 0;
};

// Rows of the sheet EveryMonthStore.
struct EveryMonthStore {
    int32_t Id = 0;
    Text Name;
    Text ProductId;
    List<int32_t> Ids;
    List<int32_t> Nums;
    int32_t Sort = 0;
};

// Rows of the sheet FacilityStore.
struct FacilityStore {
    int32_t Id = 0;
    int32_t OnePrice = 0;
    int32_t TenPrice = 0;
    int32_t MoneyID = 0;
    List<int32_t> Ids1;
    List<int32_t> Weights1;
    List<int32_t> Nums1;
    List<int32_t> Ids2;
    List<int32_t> Weights2;
    List<int32_t> Nums2;
    int32_t ExchangeId = 0;
    int32_t AdCount = 0;
};

// Rows of the sheet EquipStore.
struct EquipStore {
    int32_t Id = 0;
    int32_t OnePrice = 0;
    int32_t TenPrice = 0;
    int32_t MoneyID = 0;
    List<int32_t> EquipTemplateIds;
    List<int32_t> Weights;
    int32_t MustNum = 0;
    List<int32_t> MustEquipTemplateIds;
    List<int32_t> MustWeights;
    List<int32_t> OtherMoneyID;
    List<int32_t> OtherMoneyNum;
    List<int32_t> OtherMoneyWeights;
    int32_t ExchangeId = 0;
    int32_t AdCount = 0;
};

// Rows of the sheet Recharge.
struct Recharge {
    int32_t Id = 0;
    Text Price;
    Text ProductId;
    int32_t MoneyID = 0;
    int32_t MoneyNum = 0;
    int32_t Bonus = 0;
    Text Icon;
    Text Desc;
};

// Rows of the sheet MoneyPack.
struct MoneyPack {
    int32_t Id = 0;
    int32_t MoneyId = 0;
    Text Name;
    Text Args;
    int32_t Repeate = 0;
    List<int32_t> MoneyIds;
    List<int32_t> MoneyNums;
    Text ProductId;
    int32_t Sort = 0;
    int32_t Online = 0;
};

// Rows of the sheet ChapterPack.
struct ChapterPack {
    int32_t Id = 0;
    Text Name;
    int32_t ChapterId = 0;
    List<int32_t> MoneyIds;
    List<int32_t> MoneyNums;
    Text Value;
    Text ProductId;
    Text Bg;
};

// Rows of the sheet Gift3D.
struct Gift3D {
    int32_t Id = 0;
    Text Name;
    Text Args;
    int32_t Level = 0;
    int32_t Template = 0;
    List<int32_t> EquipIds1;
    List<int32_t> MoneyIDs1;
    List<int32_t> MoneyNums1;
    List<int32_t> EquipIds2;
    List<int32_t> MoneyIDs2;
    List<int32_t> MoneyNums2;
    List<int32_t> EquipIds3;
    List<int32_t> MoneyIDs3;
    List<int32_t> MoneyNums3;
    Text ProductId;
};

// Rows of the sheet ExchangeStore.
struct ExchangeStore {
    int32_t Id = 0;
    int32_t Sort = 0;
    int32_t Type = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
    int32_t ExchangeMoneyId = 0;
    int32_t ExchangeMoneyNum = 0;
    int32_t EquipTemplateId = 0;
    int32_t SkinId = 0;
    int32_t Limit = 0;
};

// Rows of the sheet VipCard.
struct VipCard {
    int32_t Id = 0;
    Text Name;
    Text ProductId;
    int32_t Limit = 0;
    Text Value;
    List<int32_t> Money1List;
    List<int32_t> Money1ListNum;
    List<int32_t> Money2List;
    List<int32_t> Money2ListNum;
    List<int32_t> Skins;
};

// Rows of the sheet GachaInfoData.
struct GachaInfoData {
    int32_t Id = 0;
    int32_t Type = 0;
    Text Icon;
    Text Name;
    Text Ratio;
};

// Rows of the sheet LuckyReward.
struct LuckyReward {
    int32_t Id = 0;
    int32_t PointsMult = 0;
    int32_t Weight = 0;
    int32_t ExtraNum = 0;
    int32_t Quality = 0;
};

// Rows of the sheets LuckyStage, SweepLuckStage.
struct LuckyStage {
    int32_t Stage = 0;
    int32_t Points = 0;
    int32_t Pixel = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
    float GoldNum = 0.0f;
    Text Bg;
};

}  // namespace QuickType
