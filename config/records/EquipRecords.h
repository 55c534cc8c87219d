// Equipment: item types, effects, stats by level and tier, prices, quality merges, templates.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Equip.
#define KEEPLINE_COLUMNS_Equip(C)                \
    C(int32_t, Id, "id")                         \
    C(Text, Name, "name")                        \
    C(Text, Icon, "icon")                        \
    C(List<int32_t>, SkinId, "skinId")           \
    C(int32_t, Part, "part")                     \
    C(int32_t, Type, "type")                     \
    C(int32_t, SkillId, "skillId")               \
    C(int32_t, SpecialSkillId, "specialSkillId") \
    C(int32_t, Func1, "func1")                   \
    C(int32_t, Func2, "func2")                   \
    C(int32_t, Func3, "func3")                   \
    C(int32_t, Func4, "func4")                   \
    C(int32_t, Func5, "func5")                   \
    C(Text, Desc1, "desc1")                      \
    C(Text, Desc2, "desc2")                      \
    C(Text, Desc3, "desc3")                      \
    C(Text, Desc4, "desc4")                      \
    C(Text, Desc5, "desc5")
// Declares the row types of the equipment sheets from column lists, so a member and its quoted
// column name stand side by side and change together. A list is a macro that applies its parameter
// C to a type, a member and a column name, and its suffix matches the name given to
// KEEPLINE_CONFIG_RECORD. When adding a column, keep the backslash on every list line but the
// last, since a missing one ends the macro early. A type with a comma between angle brackets would
// split into two macro arguments; List<int32_t> has none.
KEEPLINE_CONFIG_RECORD(Equip)

// Rows of the sheet EquipProperty.
#define KEEPLINE_COLUMNS_EquipProperty(C)                \
    C(int32_t, Id, "id")                                 \
    C(Text, Name, "name")                                \
    C(int32_t, Choose, "choose")                         \
    C(int32_t, InitRage, "initRage")                     \
    C(float, WaveHp, "waveHp")                           \
    C(float, OnceHpThreshold, "onceHpThreshold")         \
    C(float, OnceHpRate, "onceHpRate")                   \
    C(float, RageHpRate, "rageHpRate")                   \
    C(float, CritOverlap, "critOverlap")                 \
    C(float, CritOverlapMax, "critOverlapMax")           \
    C(List<int32_t>, AtkDeltaBuff, "atkDeltaBuff")       \
    C(float, AtkDeltaBuffNum, "atkDeltaBuffNum")         \
    C(float, AtkDeltaHp, "atkDeltaHp")                   \
    C(float, AtkDeltaHpNum, "atkDeltaHpNum")             \
    C(float, Crit, "crit")                               \
    C(float, Dodge, "dodge")                             \
    C(float, RageSkillComboRate, "rageSkillComboRate")   \
    C(float, RageAtkDelta, "rageAtkDelta")               \
    C(float, RageHpAtkDelta, "rageHpAtkDelta")           \
    C(float, KillRate, "killRate")                       \
    C(float, ResurrectionHpRate, "resurrectionHpRate")   \
    C(List<int32_t>, RebornBuff, "rebornBuff")           \
    C(int32_t, RageMeleeNum, "rageMeleeNum")             \
    C(List<int32_t>, RageMeleeBuff, "rageMeleeBuff")     \
    C(int32_t, RageRemoteNum, "rageRemoteNum")           \
    C(List<int32_t>, RageRemoteBuff, "rageRemoteBuff")   \
    C(int32_t, RagePropAtkNum, "ragePropAtkNum")         \
    C(List<int32_t>, RagePropAtkBuff, "ragePropAtkBuff") \
    C(int32_t, RagePropCdNum, "ragePropCdNum")           \
    C(List<int32_t>, RagePropCdBuff, "ragePropCdBuff")   \
    C(int32_t, SkillId, "skillId")                       \
    C(int32_t, SkillLv, "skillLv")                       \
    C(List<int32_t>, KillBuff, "killBuff")               \
    C(List<int32_t>, MissBuff, "missBuff")               \
    C(Text, Desc, "desc")
KEEPLINE_CONFIG_RECORD(EquipProperty)

// Rows of the sixteen equipment stat sheets by tier and by level (TierKingWeaponAtk …).
#define KEEPLINE_COLUMNS_LevelQualityProperty(C) \
    C(int32_t, Level, "level")                   \
    C(float, Q10, "q10")                         \
    C(float, Q20, "q20")                         \
    C(float, Q30, "q30")                         \
    C(float, Q40, "q40")                         \
    C(float, Q41, "q41")                         \
    C(float, Q42, "q42")                         \
    C(float, Q50, "q50")                         \
    C(float, Q51, "q51")                         \
    C(float, Q52, "q52")                         \
    C(float, Q53, "q53")                         \
    C(float, Q60, "q60")                         \
    C(float, Q61, "q61")                         \
    C(float, Q62, "q62")                         \
    C(float, Q63, "q63")                         \
    C(float, Q64, "q64")
KEEPLINE_CONFIG_RECORD(LevelQualityProperty)

// Rows of the sheet EquipUpgrade.
#define KEEPLINE_COLUMNS_EquipUpgrade(C) \
    C(int32_t, Level, "level")           \
    C(int32_t, MoneyId, "moneyId")       \
    C(int32_t, MoneyNum, "moneyNum")
KEEPLINE_CONFIG_RECORD(EquipUpgrade)

// Rows of the sheet EquipStage.
#define KEEPLINE_COLUMNS_EquipStage(C) \
    C(int32_t, Id, "id")               \
    C(int32_t, MaxLevel, "maxLevel")   \
    C(int32_t, MoneyId, "moneyId")     \
    C(int32_t, MoneyNum, "moneyNum")
KEEPLINE_CONFIG_RECORD(EquipStage)

// Rows of the sheet QualityUpgrade.
#define KEEPLINE_COLUMNS_QualityUpgrade(C)             \
    C(int32_t, Quality, "quality")                     \
    C(int32_t, Level, "level")                         \
    C(int32_t, NextQuality, "nextQuality")             \
    C(int32_t, NextLevel, "nextLevel")                 \
    C(int32_t, MergeQuality, "mergeQuality")           \
    C(int32_t, MergeLevel, "mergeLevel")               \
    C(int32_t, Num, "num")                             \
    C(int32_t, Split, "split")                         \
    C(int32_t, SplitNum, "splitNum")                   \
    C(List<int32_t>, SplitMaterials, "splitMaterials") \
    C(int32_t, Equality, "equality")
KEEPLINE_CONFIG_RECORD(QualityUpgrade)

// Rows of the sheet EquipTemplate.
#define KEEPLINE_COLUMNS_EquipTemplate(C) \
    C(int32_t, Id, "id")                  \
    C(int32_t, EquipId, "equipId")        \
    C(int32_t, Quality, "quality")        \
    C(int32_t, QualityLv, "qualityLv")    \
    C(int32_t, Level, "level")            \
    C(int32_t, Tier, "tier")              \
    C(int32_t, S, "s")
KEEPLINE_CONFIG_RECORD(EquipTemplate)

// Rows of the sheet BuffTemplate.
#define KEEPLINE_COLUMNS_BuffTemplate(C) \
    C(int32_t, Id, "id")                 \
    C(float, BuffRatio, "buffRatio")     \
    C(int32_t, BuffId, "buffId")         \
    C(float, BuffTime, "buffTime")       \
    C(float, BuffEffect, "buffEffect")   \
    C(float, BuffInteval, "buffInteval")
KEEPLINE_CONFIG_RECORD(BuffTemplate)

}  // namespace QuickType
