// Who fights and how battle levels rise: wave-timeline rows, unit types, battle levels.
// Plain rows of the configuration document, each column declared once (RecordField.h).
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"
#include "config/RecordField.h"

namespace QuickType {

// Rows of the wave timelines Lm1 … Lm205 and Sheet1.
#define KEEPLINE_COLUMNS_Lm1(C)                  \
    C(int32_t, Id, "id")                         \
    C(float, Time, "time")                       \
    C(int32_t, Wave, "wave")                     \
    C(float, XLeft, "xLeft")                     \
    C(float, XRight, "xRight")                   \
    C(float, YDown, "yDown")                     \
    C(float, YUp, "yUp")                         \
    C(int32_t, Count, "count")                   \
    C(Text, Monster, "monster")                  \
    C(float, HpF, "hpF")                         \
    C(float, AtkF, "atkF")                       \
    C(List<int32_t>, Rewards, "rewards")         \
    C(List<int32_t>, RewardsNum, "rewardsNum")   \
    C(List<int32_t>, Rewards1, "rewards1")       \
    C(List<int32_t>, RewardsNum1, "rewardsNum1") \
    C(List<int32_t>, Rewards2, "rewards2")       \
    C(List<int32_t>, RewardsNum2, "rewardsNum2")
// Builds the battle record types from list macros that pass each column to C as a type, a member
// and a key. The single type Lm1 serves all the wave timelines, so a column added or retyped there
// applies to those sheets at once. A timeline row holds its Monster as Text, the same type as the
// Id of the Monster record, so the two compare without conversion. The row also carries three
// pairs of reward lists, and nothing here makes the lists of a pair equally long. HpF and AtkF are
// floats while Monster's Hp and Atk are integers, so arithmetic mixing them runs in float.
KEEPLINE_CONFIG_RECORD(Lm1)

// Rows of the sheet Monster.
#define KEEPLINE_COLUMNS_Monster(C)                      \
    C(Text, Id, "id")                                    \
    C(Text, Name, "name")                                \
    C(int32_t, ShowOrder, "showOrder")                   \
    C(Text, MId, "mId")                                  \
    C(int32_t, MinionType, "minionType")                 \
    C(int32_t, SkillId, "skillId")                       \
    C(int32_t, SpecialSkillId, "specialSkillId")         \
    C(int32_t, SpecialSkillId2, "specialSkillId2")       \
    C(List<int32_t>, PassiveSkillId, "passiveSkillId")   \
    C(List<int32_t>, PassiveSkillId2, "passiveSkillId2") \
    C(float, Scale, "scale")                             \
    C(int32_t, Camp, "camp")                             \
    C(int32_t, TElite, "tElite")                         \
    C(float, HpHeight, "hpHeight")                       \
    C(int32_t, Hp, "hp")                                 \
    C(float, HurtReduce, "hurtReduce")                   \
    C(int32_t, Atk, "atk")                               \
    C(float, Speed, "speed")                             \
    C(int32_t, MoveConcealed, "moveConcealed")           \
    C(int32_t, Interception, "interception")             \
    C(int32_t, AllowFocus, "allowFocus")                 \
    C(int32_t, Exp, "exp")                               \
    C(int32_t, Gold, "gold")                             \
    C(float, RepelDelta, "repelDelta")                   \
    C(float, SlowDelta, "slowDelta")                     \
    C(float, SlowCdDelta, "slowCdDelta")                 \
    C(float, ReboundDelta, "reboundDelta")               \
    C(float, CritKillDelta, "critKillDelta")             \
    C(int32_t, DizzMaxTime, "dizzMaxTime")               \
    C(int32_t, IceMaxTime, "iceMaxTime")                 \
    C(int32_t, NumbMaxTime, "numbMaxTime")               \
    C(Text, Ice, "ice")                                  \
    C(float, PositionX, "positionX")                     \
    C(float, PositionY, "positionY")                     \
    C(float, ScaleX, "scaleX")                           \
    C(float, ScaleY, "scaleY")
KEEPLINE_CONFIG_RECORD(Monster)

// Rows of the sheet FightLevelup.
#define KEEPLINE_COLUMNS_FightLevelup(C) \
    C(int32_t, Level, "level")           \
    C(int32_t, Exp, "exp")
KEEPLINE_CONFIG_RECORD(FightLevelup)

}  // namespace QuickType
