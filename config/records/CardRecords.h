// Battle cards, relics on the grid and the card bag that decides what relics give.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Choose.
#define KEEPLINE_COLUMNS_Choose(C)             \
    C(int32_t, Id, "id")                       \
    C(Text, Name, "name")                      \
    C(Text, Icon, "icon")                      \
    C(Text, Desc, "desc")                      \
    C(int32_t, PropId, "propId")               \
    C(int32_t, NeedSkinId, "needSkinId")       \
    C(int32_t, NeedSkinLv, "needSkinLv")       \
    C(int32_t, BanInTrail, "banInTrail")       \
    C(int32_t, StudyNum, "studyNum")           \
    C(Text, Func, "func")                      \
    C(Text, FuncValue, "funcValue")            \
    C(List<int32_t>, SkillId, "skillId")       \
    C(List<int32_t>, SkillLevel, "skillLevel") \
    C(int32_t, Quality, "quality")             \
    C(int32_t, VideoGet, "videoGet")           \
    C(int32_t, Weight, "weight")               \
    C(List<int32_t>, SkinLv, "skinLv")         \
    C(List<int32_t>, SkinDes, "skinDes")       \
    C(int32_t, Type, "type")                   \
    C(Text, EffectPrefab, "effectPrefab")      \
    C(int32_t, TypeLevel, "typeLevel")         \
    C(int32_t, PreId, "preId")                 \
    C(int32_t, CardType, "cardType")           \
    C(int32_t, PropLvType, "propLvType")       \
    C(int32_t, PropLv, "propLv")
struct Choose {
    KEEPLINE_CONFIG_COLUMNS(Choose)

    // The description key to show: the one of the card named for the skin level of the selected
    // skin of prop kind Type, when SkinLv names that level; otherwise Desc.
    const Text& GetDesc() const;
};
KEEPLINE_CONFIG_FIELDS(Choose)

// Rows of the sheet Relics.
#define KEEPLINE_COLUMNS_Relics(C)     \
    C(int32_t, Id, "id")               \
    C(int32_t, Type, "type")           \
    C(int32_t, ChildType, "childType") \
    C(float, CleanTime, "cleanTime")   \
    C(Text, Name, "name")              \
    C(Text, Desc, "desc")              \
    C(int32_t, Width, "width")         \
    C(int32_t, Height, "height")       \
    C(List<int32_t>, Model, "model")   \
    C(float, Scale, "scale")           \
    C(Text, Prefab, "prefab")          \
    C(int32_t, Pos, "pos")             \
    C(float, DeltaY, "deltaY")         \
    C(Text, Icon, "icon")
KEEPLINE_CONFIG_RECORD(Relics)

// Rows of the sheet RelicsTalent.
#define KEEPLINE_COLUMNS_RelicsTalent(C)                           \
    C(int32_t, Id, "id")                                           \
    C(int32_t, Type, "type")                                       \
    C(int32_t, Lv, "lv")                                           \
    C(int32_t, Col, "col")                                         \
    C(Text, Name, "name")                                          \
    C(int32_t, ChooseId, "chooseId")                               \
    C(Text, Icon, "icon")                                          \
    C(Text, Desc, "desc")                                          \
    C(Text, Args, "args")                                          \
    C(int32_t, MoneyNum, "moneyNum")                               \
    C(List<int32_t>, MoneyIds, "moneyIds")                         \
    C(List<int32_t>, MoneyWeights, "moneyWeights")                 \
    C(List<int32_t>, BuffMoneyIds, "buffMoneyIds")                 \
    C(List<int32_t>, BuffMoneyTemplateIds, "buffMoneyTemplateIds") \
    C(int32_t, SilverNum, "silverNum")                             \
    C(int32_t, Rage, "rage")
KEEPLINE_CONFIG_RECORD(RelicsTalent)

// Rows of the sheet RelicsTalentClass.
#define KEEPLINE_COLUMNS_RelicsTalentClass(C) \
    C(int32_t, Id, "id")                      \
    C(int32_t, Type, "type")                  \
    C(int32_t, Col, "col")                    \
    C(Text, Name, "name")                     \
    C(Text, Icon, "icon")                     \
    C(Text, Desc, "desc")                     \
    C(int32_t, MoneyId, "moneyId")
KEEPLINE_CONFIG_RECORD(RelicsTalentClass)

}  // namespace QuickType
