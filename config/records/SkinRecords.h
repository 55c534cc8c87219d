// Looks: avatar skins with their nodes and bones, and facility skins with their levels.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Skin.
#define KEEPLINE_COLUMNS_Skin(C)                 \
    C(int32_t, Id, "id")                         \
    C(Text, Name, "name")                        \
    C(Text, Mid, "mid")                          \
    C(int32_t, MoneyId, "moneyId")               \
    C(Text, Icon, "icon")                        \
    C(int32_t, Quality, "quality")               \
    C(int32_t, Type, "type")                     \
    C(Text, Anim, "anim")                        \
    C(List<int32_t>, SkinNodeIds, "skinNodeIds") \
    C(Text, Channel, "channel")                  \
    C(int32_t, Order, "order")                   \
    C(int32_t, Hp, "hp")                         \
    C(int32_t, Atk, "atk")                       \
    C(float, Speed, "speed")                     \
    C(float, HurtReduce, "HurtReduce")           \
    C(float, CritRatio, "critRatio")             \
    C(float, Crit, "crit")
struct Skin {
    KEEPLINE_CONFIG_COLUMNS(Skin)

    // The localised line for the first stat of the bonus that is not 0; empty when all are 0.
    std::string GetDes() const;
};
KEEPLINE_CONFIG_FIELDS(Skin)

// Rows of the sheet SkinNode.
#define KEEPLINE_COLUMNS_SkinNode(C) \
    C(int32_t, Id, "id")             \
    C(Text, Bone, "bone")            \
    C(Text, Name, "name")
KEEPLINE_CONFIG_RECORD(SkinNode)

// Rows of the sheet Bone.
#define KEEPLINE_COLUMNS_Bone(C) \
    C(Text, Mid, "mid")          \
    C(Text, Name, "name")        \
    C(Text, Path, "path")
KEEPLINE_CONFIG_RECORD(Bone)

// Rows of the sheet PropSkin.
#define KEEPLINE_COLUMNS_PropSkin(C)     \
    C(int32_t, SkinId, "skinId")         \
    C(int32_t, PropId, "propId")         \
    C(int32_t, Default, "default")       \
    C(Text, Name, "name")                \
    C(int32_t, UnlockType, "unlockType") \
    C(Text, ProductId, "productId")      \
    C(int32_t, MoneyId, "moneyId")       \
    C(int32_t, MoneyNum, "moneyNum")     \
    C(int32_t, Quality, "quality")       \
    C(Text, Icon, "icon")                \
    C(Text, ViewPrefab, "viewPrefab")    \
    C(Text, Minion, "minion")            \
    C(Text, Desc, "desc")                \
    C(Text, ChooseIcon, "chooseIcon")
KEEPLINE_CONFIG_RECORD(PropSkin)

// Rows of the sheet PropSkinLevel.
#define KEEPLINE_COLUMNS_PropSkinLevel(C) \
    C(int32_t, SkinId, "skinId")          \
    C(int32_t, Level, "level")            \
    C(int32_t, MoneyId, "moneyId")        \
    C(int32_t, MoneyNum, "moneyNum")      \
    C(int32_t, ForProp, "forProp")        \
    C(int32_t, ChooseId, "chooseId")      \
    C(Text, Desc, "desc")
KEEPLINE_CONFIG_RECORD(PropSkinLevel)

}  // namespace QuickType
