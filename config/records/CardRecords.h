// Battle cards, relics on the grid and the card bag that decides what relics give.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Choose.
struct Choose {
    int32_t Id = 0;
    Text Name;
    Text Icon;
    Text Desc;
    int32_t PropId = 0;
    int32_t NeedSkinId = 0;
    int32_t NeedSkinLv = 0;
    int32_t BanInTrail = 0;
    int32_t StudyNum = 0;
    Text Func;
    Text FuncValue;
    List<int32_t> SkillId;
    List<int32_t> SkillLevel;
    int32_t Quality = 0;
    int32_t VideoGet = 0;
    int32_t Weight = 0;
    List<int32_t> SkinLv;
    List<int32_t> SkinDes;
    int32_t Type = 0;
    Text EffectPrefab;
    int32_t TypeLevel = 0;
    int32_t PreId = 0;
    int32_t CardType = 0;
    int32_t PropLvType = 0;
    int32_t PropLv = 0;

    // The description key to show: the one of the card named for the skin level of the selected
    // skin of prop kind Type, when SkinLv names that level; otherwise Desc.
    const Text& GetDesc() const;
};

// Rows of the sheet Relics.
struct Relics {
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t ChildType = 0;
    float CleanTime = 0.0f;
    Text Name;
    Text Desc;
    int32_t Width = 0;
    int32_t Height = 0;
    List<int32_t> Model;
    float Scale = 0.0f;
    Text Prefab;
    int32_t Pos = 0;
    float DeltaY = 0.0f;
    Text Icon;
};

// Rows of the sheet RelicsTalent.
struct RelicsTalent {
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t Lv = 0;
    int32_t Col = 0;
    Text Name;
    int32_t ChooseId = 0;
    Text Icon;
    Text Desc;
    Text Args;
    int32_t MoneyNum = 0;
    List<int32_t> MoneyIds;
    List<int32_t> MoneyWeights;
    List<int32_t> BuffMoneyIds;
    List<int32_t> BuffMoneyTemplateIds;
    int32_t SilverNum = 0;
    int32_t Rage = 0;
};

// Rows of the sheet RelicsTalentClass.
struct RelicsTalentClass {
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t Col = 0;
    Text Name;
    Text Icon;
    Text Desc;
    int32_t MoneyId = 0;
};

}  // namespace QuickType
