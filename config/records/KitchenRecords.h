// The kitchen feature: foods and food levels (indexed at load) and three record types no sheet holds.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Food.
struct Food {
    int32_t Id = 0;
    Text Name;
    Text Desc;
    Text Icon;
    int32_t Degree = 0;
    int32_t FacilityId = 0;
    int32_t FoodId1 = 0;
    int32_t FoodId2 = 0;
    int32_t FoodId3 = 0;
    int32_t FoodId4 = 0;
    int32_t FoodId5 = 0;
    int32_t Skill = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    Text Cells;
    float MoveTime = 0.0f;
    List<int32_t> Materials;  // not in the document

    // Fills Materials from FoodId1..FoodId5, stopping at the first id of 0 or less.
    void Init();
};

// Rows of the sheet FoodLevel.
struct FoodLevel {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t Atk = 0;
    int32_t AtkRange1 = 0;
    int32_t AtkRange = 0;
    int32_t AtkType = 0;
    float CdAtk = 0.0f;
    int32_t CookNum = 0;
    float TimeF = 0.0f;
    Text Bg;
};

// Held by no sheet of the document.
struct Chef {
    int32_t Id = 0;
    Text Name;
    Text Desc;
    Text Prefab;
    Text Icon;
    float Scale = 0.0f;
    int32_t UnlockType = 0;
    int32_t UnlockParam = 0;
    int32_t Speed = 0;
};

// Held by no sheet of the document.
struct ChefLevel {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t Prop = 0;
    int32_t PropNum = 0;
    int32_t Gem = 0;
    Text Attr;
    float Value = 0.0f;
    Text Desc;
};

// Held by no sheet of the document.
struct Facility {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t Type = 0;
    int32_t FoodId = 0;
    int32_t Capacity = 0;
    int32_t Operator = 0;
    Text Name;
    Text Desc;
    Text Icon;
    Text Prefab;
    float Time = 0.0f;
};

}  // namespace QuickType
