// Long-running progressions: talents, the manor, passes and tasks.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Talent.
struct Talent {
    int32_t Level = 0;
    int32_t Gem = 0;
    int32_t Hp = 0;
    float Atk = 0.0f;
    float MinionHp = 0.0f;
};

// Rows of the sheet TalentLevel.
struct TalentLevel {
    int32_t Stage = 0;
    int32_t Level = 0;
    int32_t Cost = 0;
    float WallHp = 0.0f;
    float Atk = 0.0f;
    float Hp = 0.0f;
};

// Rows of the sheet TalentReward.
struct TalentReward {
    int32_t ExpMin = 0;
    int32_t ExpMax = 0;
    int32_t ShowMin = 0;
    int32_t ShowMax = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
    Text Choose;
    float Value = 0.0f;
    int32_t ManorLevel = 0;
    Text Name;
    Text Icon;
    Text Desc;
    int32_t Format = 0;

    // The localised description, filled with the property value or the manor income by Format.
    std::string GetDesc() const;
};

// Rows of the sheet ManorLevel.
struct ManorLevel {
    int32_t Level = 0;
    List<int32_t> Node;
    Text Res;
    int32_t Coin = 0;
    int32_t Gem = 0;
};

// Rows of the sheet ManorNode.
struct ManorNode {
    int32_t Id = 0;
    Text Node;
    Text Default;
};

// Rows of the sheet Pass.
struct Pass {
    int32_t Id = 0;
    Text Name;
    Text ProductId;
    Text BuyBg;
};

// Rows of the sheet PassPoint.
struct PassPoint {
    int32_t Id = 0;
    int32_t Sort = 0;
    int32_t Point = 0;
    int32_t Type = 0;
    List<int32_t> Ids;
    List<int32_t> Nums;
    int32_t SkinId = 0;
};

// Rows of the sheet Task.
struct Task {
    int32_t Id = 0;
    Text Name;  // key "Name"
    int32_t sys = 0;
    int32_t Type = 0;
    int32_t Stage = 0;
    int32_t Args = 0;
    List<int32_t> Ids;
    List<int32_t> Nums;
};

}  // namespace QuickType
