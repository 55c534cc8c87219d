// Facilities on the battle grid: prop kinds, their in-battle levels and permanent upgrades.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Prop.
struct Prop {
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t Level = 0;
    int32_t Weight = 0;
    Text Name;
    Text SkinTitle;
    Text Desc;
    int32_t Width = 0;
    int32_t Height = 0;
    List<int32_t> Model;
    int32_t BanInTrail = 0;
    int32_t Max = 0;
    Text Func;
    float Scale = 0.0f;
    Text Bubble;
};

// Rows of the sheet PropLevel.
struct PropLevel {
    int32_t Id = 0;
    int32_t Level = 0;
    float Cd = 0.0f;
    float Effect = 0.0f;
    int32_t Num = 0;
    int32_t NumMax = 0;
    Text Minion;
    int32_t Pos = 0;
    float DeltaY = 0.0f;
    Text Prefab;
    Text Icon;
    int32_t Sell = 0;
    int32_t UnlockReward = 0;
    int32_t Sort = 0;
    int32_t ChooseId = 0;
};

// Rows of the sheet PropUpgrades.
struct PropUpgrades {
    int32_t Id = 0;
    int32_t Level = 0;
    Text Desc;
    int32_t Hp = 0;
    int32_t Atk = 0;
    float AtkPer = 0.0f;
    float HpPer = 0.0f;
    int32_t WallHp = 0;
    float WallHpPer = 0.0f;
    List<int32_t> UnlockChoose;
    List<int32_t> UnlockChoose2;
    List<int32_t> UnlockChoose3;
    int32_t ChooseId = 0;
    int32_t Money1 = 0;
    int32_t Money1NumA = 0;
    int32_t Money1NumB = 0;
    int32_t Money2 = 0;
    int32_t Money2Num = 0;
    List<std::string> Property;

    // The first cost every user reads: the B column while the facility-upgrade A/B item is open.
    int32_t Money1Num() const;
};

}  // namespace QuickType
