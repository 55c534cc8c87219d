// What units and props do when they act: skill levels, trap levels, buff kinds.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the sheet Skill.
#define KEEPLINE_COLUMNS_Skill(C)                      \
    C(int32_t, Id, "id")                               \
    C(int32_t, Level, "level")                         \
    C(Text, Prefab, "prefab")                          \
    C(Text, Anim, "anim")                              \
    C(int32_t, Rage, "rage")                           \
    C(float, MinAtkRange1, "minAtkRange1")             \
    C(float, AtkRange1, "atkRange1")                   \
    C(float, AtkRange2, "atkRange2")                   \
    C(float, AtkRange, "atkRange")                     \
    C(float, AtkAngle, "atkAngle")                     \
    C(int32_t, AtkType, "atkType")                     \
    C(float, CdAtk, "cdAtk")                           \
    C(float, CdAtk2, "cdAtk2")                         \
    C(float, Atk, "atk")                               \
    C(float, Atk2, "atk2")                             \
    C(float, Atk3, "atk3")                             \
    C(int32_t, Aoe, "aoe")                             \
    C(float, BombRatio, "bombRatio")                   \
    C(float, BombAtk, "bombAtk")                       \
    C(float, BombRange, "bombRange")                   \
    C(int32_t, RoundAtkMax, "roundAtkMax")             \
    C(Text, BombPrefab, "bombPrefab")                  \
    C(float, Time, "time")                             \
    C(float, Interval, "interval")                     \
    C(Text, AtkSound, "atkSound")                      \
    C(Text, BombSound, "bombSound")                    \
    C(float, Speed, "speed")                           \
    C(float, PassRatio, "passRatio")                   \
    C(int32_t, PassNum, "passNum")                     \
    C(int32_t, Num, "num")                             \
    C(float, PassAttenuation, "passAttenuation")       \
    C(float, ReboundRatio, "reboundRatio")             \
    C(float, ReboundNum, "reboundNum")                 \
    C(float, ReboundAttenuation, "reboundAttenuation") \
    C(float, reboundAtkRange, "reboundAtkRange")       \
    C(int32_t, DirDelta, "dirDelta")                   \
    C(float, FireInterval, "fireInterval")             \
    C(int32_t, Round, "round")                         \
    C(float, RoundInterval, "roundInterval")           \
    C(float, CritRatio, "critRatio")                   \
    C(float, Crit, "crit")                             \
    C(int32_t, Counter, "counter")                     \
    C(int32_t, Jump, "jump")                           \
    C(float, JumpAtk, "jumpAtk")                       \
    C(int32_t, Split, "split")                         \
    C(List<int32_t>, SplitSkill, "splitSkill")         \
    C(float, TrapRatio, "trapRatio")                   \
    C(int32_t, TrapLv, "trapLv")                       \
    C(float, Param1, "param1")                         \
    C(float, Param2, "param2")                         \
    C(float, Param3, "param3")                         \
    C(float, Param4, "param4")                         \
    C(int32_t, PropertyType, "propertyType")           \
    C(float, PropertyRatio, "propertyRatio")           \
    C(Text, PropertyBullet, "propertyBullet")          \
    C(int32_t, BuffId1OverlayNum, "buffId1OverlayNum") \
    C(float, BuffRatio1, "buffRatio1")                 \
    C(int32_t, BuffId1, "buffId1")                     \
    C(float, BuffTime1, "buffTime1")                   \
    C(float, BuffEffect1, "buffEffect1")               \
    C(float, BuffInteval1, "buffInteval1")             \
    C(float, BuffRatio2, "buffRatio2")                 \
    C(int32_t, BuffId2, "buffId2")                     \
    C(float, BuffTime2, "buffTime2")                   \
    C(float, BuffEffect2, "buffEffect2")               \
    C(float, BuffInteval2, "buffInteval2")             \
    C(float, BuffRatio3, "buffRatio3")                 \
    C(int32_t, BuffId3, "buffId3")                     \
    C(float, BuffTime3, "buffTime3")                   \
    C(float, BuffEffect3, "buffEffect3")               \
    C(float, BuffInteval3, "buffInteval3")             \
    C(float, BuffRatio4, "buffRatio4")                 \
    C(int32_t, BuffId4, "buffId4")                     \
    C(float, BuffTime4, "buffTime4")                   \
    C(float, BuffEffect4, "buffEffect4")               \
    C(float, BuffInteval4, "buffInteval4")             \
    C(float, BuffRatio5, "buffRatio5")                 \
    C(int32_t, BuffId5, "buffId5")                     \
    C(float, BuffTime5, "buffTime5")                   \
    C(float, BuffEffect5, "buffEffect5")               \
    C(float, BuffInteval5, "buffInteval5")             \
    C(float, RepelRatio, "repelRatio")                 \
    C(float, RepelSpeed, "repelSpeed")                 \
    C(float, KillComboRatio, "killComboRatio")         \
    C(float, ComboRatio, "comboRatio")                 \
    C(float, ComboAttenuation, "comboAttenuation")     \
    C(int32_t, ComboBulletNum, "comboBulletNum")       \
    C(int32_t, ComboBulletPass, "comboBulletPass")     \
    C(float, ExtraAtkRatio, "extraAtkRatio")           \
    C(float, ExtraAtkDelta, "extraAtkDelta")           \
    C(float, RunRatio, "runRatio")                     \
    C(Text, Desc, "desc")
KEEPLINE_CONFIG_RECORD(Skill)

// Rows of the sheet Trap.
#define KEEPLINE_COLUMNS_Trap(C)           \
    C(int32_t, Id, "id")                   \
    C(Text, Desc, "desc")                  \
    C(int32_t, Level, "level")             \
    C(List<std::string>, Prefab, "prefab") \
    C(float, Range, "range")               \
    C(float, Duriation, "duriation")       \
    C(float, Interval, "interval")         \
    C(float, Atk, "atk")                   \
    C(int32_t, RoundAtkMax, "roundAtkMax") \
    C(float, BuffRatio1, "buffRatio1")     \
    C(int32_t, BuffId1, "buffId1")         \
    C(float, BuffTime1, "buffTime1")       \
    C(float, BuffEffect1, "buffEffect1")   \
    C(float, BuffInteval1, "buffInteval1")
KEEPLINE_CONFIG_RECORD(Trap)

// Rows of the sheet Buff.
#define KEEPLINE_COLUMNS_Buff(C)                   \
    C(int32_t, Id, "id")                           \
    C(Text, Prefab, "prefab")                      \
    C(int32_t, Pos, "pos")                         \
    C(float, OffsetY, "offsetY")                   \
    C(List<std::string>, Effect, "effect")         \
    C(List<std::string>, TickEffect, "tickEffect") \
    C(int32_t, Debuff, "debuff")                   \
    C(int32_t, StackCount, "stackCount")
KEEPLINE_CONFIG_RECORD(Buff)

}  // namespace QuickType
