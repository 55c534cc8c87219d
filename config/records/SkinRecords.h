// Looks: avatar skins with their nodes and bones, and facility skins with their levels.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Skin.
struct Skin {
    int32_t Id = 0;
    Text Name;
    Text Mid;
    int32_t MoneyId = 0;
    Text Icon;
    int32_t Quality = 0;
    int32_t Type = 0;
    Text Anim;
    List<int32_t> SkinNodeIds;
    Text Channel;
    int32_t Order = 0;
    int32_t Hp = 0;
    int32_t Atk = 0;
    float Speed = 0.0f;
    float HurtReduce = 0.0f;  // key "HurtReduce"
    float CritRatio = 0.0f;
    float Crit = 0.0f;

    // The localised line for the first stat of the bonus that is not 0; empty when all are 0.
    std::string GetDes() const;
};

// Rows of the sheet SkinNode.
struct SkinNode {
    int32_t Id = 0;
    Text Bone;
    Text Name;
};

// Rows of the sheet Bone.
struct Bone {
    Text Mid;
    Text Name;
    Text Path;
};

// Rows of the sheet PropSkin.
struct PropSkin {
    int32_t SkinId = 0;
    int32_t PropId = 0;
    int32_t Default = 0;
    Text Name;
    int32_t UnlockType = 0;
    Text ProductId;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
    int32_t Quality = 0;
    Text Icon;
    Text ViewPrefab;
    Text Minion;
    Text Desc;
    Text ChooseIcon;
};

// Rows of the sheet PropSkinLevel.
struct PropSkinLevel {
    int32_t SkinId = 0;
    int32_t Level = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
    int32_t ForProp = 0;
    int32_t ChooseId = 0;
    Text Desc;
};

}  // namespace QuickType
