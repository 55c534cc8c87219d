// Equipment: item types, effects, stats by level and tier, prices, quality merges, templates.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Equip.
struct Equip {
    int32_t Id = 0;
    Text Name;
    Text Icon;
    List<int32_t> SkinId;
    int32_t Part = 0;
    int32_t Type = 0;
    int32_t SkillId = 0;
    int32_t SpecialSkillId = 0;
    int32_t Func1 = 0;
    int32_t Func2 = 0;
    int32_t Func3 = 0;
    int32_t Func4 = 0;
    int32_t Func5 = 0;
    Text Desc1;
    Text Desc2;
    Text Desc3;
    Text Desc4;
    Text Desc5;
};

// Rows of the sheet EquipProperty.
struct EquipProperty {
    int32_t Id = 0;
    Text Name;
    int32_t Choose = 0;
    int32_t InitRage = 0;
    float WaveHp = 0.0f;
    float OnceHpThreshold = 0.0f;
    float OnceHpRate = 0.0f;
    float RageHpRate = 0.0f;
    float CritOverlap = 0.0f;
    float CritOverlapMax = 0.0f;
    List<int32_t> AtkDeltaBuff;
    float AtkDeltaBuffNum = 0.0f;
    float AtkDeltaHp = 0.0f;
    float AtkDeltaHpNum = 0.0f;
    float Crit = 0.0f;
    float Dodge = 0.0f;
    float RageSkillComboRate = 0.0f;
    float RageAtkDelta = 0.0f;
    float RageHpAtkDelta = 0.0f;
    float KillRate = 0.0f;
    float ResurrectionHpRate = 0.0f;
    List<int32_t> RebornBuff;
    int32_t RageMeleeNum = 0;
    List<int32_t> RageMeleeBuff;
    int32_t RageRemoteNum = 0;
    List<int32_t> RageRemoteBuff;
    int32_t RagePropAtkNum = 0;
    List<int32_t> RagePropAtkBuff;
    int32_t RagePropCdNum = 0;
    List<int32_t> RagePropCdBuff;
    int32_t SkillId = 0;
    int32_t SkillLv = 0;
    List<int32_t> KillBuff;
    List<int32_t> MissBuff;
    Text Desc;
};

// Rows of the sheets TierKingWeaponAtk, TierKingOtherAtk, TierKingArmorHp, TierKingOtherHp,
// TierMinionAtk, TierMinionOtherAtk, TierMinionHp, TierMinionOtherHp, LevelKingWeaponAtk,
// LevelKingOtherAtk, LevelKingArmorHp, LevelKingOtherHp, LevelMinionAtk, LevelMinionOtherAtk,
// LevelMinionHp, LevelMinionOtherHp.
struct LevelQualityProperty {
    int32_t Level = 0;
    float Q10 = 0.0f;
    float Q20 = 0.0f;
    float Q30 = 0.0f;
    float Q40 = 0.0f;
    float Q41 = 0.0f;
    float Q42 = 0.0f;
    float Q50 = 0.0f;
    float Q51 = 0.0f;
    float Q52 = 0.0f;
    float Q53 = 0.0f;
    float Q60 = 0.0f;
    float Q61 = 0.0f;
    float Q62 = 0.0f;
    float Q63 = 0.0f;
    float Q64 = 0.0f;
};

// Rows of the sheet EquipUpgrade.
struct EquipUpgrade {
    int32_t Level = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
};

// Rows of the sheet EquipStage.
struct EquipStage {
    int32_t Id = 0;
    int32_t MaxLevel = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
};

// Rows of the sheet QualityUpgrade.
struct QualityUpgrade {
    int32_t Quality = 0;
    int32_t Level = 0;
    int32_t NextQuality = 0;
    int32_t NextLevel = 0;
    int32_t MergeQuality = 0;
    int32_t MergeLevel = 0;
    int32_t Num = 0;
    int32_t Split = 0;
    int32_t SplitNum = 0;
    List<int32_t> SplitMaterials;
    int32_t Equality = 0;
};

// Rows of the sheet EquipTemplate.
struct EquipTemplate {
    int32_t Id = 0;
    int32_t EquipId = 0;
    int32_t Quality = 0;
    int32_t QualityLv = 0;
    int32_t Level = 0;
    int32_t Tier = 0;
    int32_t S = 0;
};

// Rows of the sheet BuffTemplate.
struct BuffTemplate {
    int32_t Id = 0;
    float BuffRatio = 0.0f;
    int32_t BuffId = 0;
    float BuffTime = 0.0f;
    float BuffEffect = 0.0f;
    float BuffInteval = 0.0f;
};

}  // namespace QuickType
