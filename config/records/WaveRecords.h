// Who fights and how battle levels rise: wave-timeline rows, unit types, battle levels.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheets Lm1, Lm2, Lm3, Lm4, Lm5, Lm6, Lm7, Lm8, Lm9, Lm10, Lm11, Lm12, Lm13, Lm14,
// Lm15, Lm16, Lm17, Lm18, Lm19, Lm20, Lm101, Lm102, Lm200, Lm201, Lm202, Lm203, Lm204, Lm205,
// Sheet1.
struct Lm1 {
    int32_t Id = 0;
    float Time = 0.0f;
    int32_t Wave = 0;
    float XLeft = 0.0f;
    float XRight = 0.0f;
    float YDown = 0.0f;
    float YUp = 0.0f;
    int32_t Count = 0;
    Text Monster;
    float HpF = 0.0f;
    float AtkF = 0.0f;
    List<int32_t> Rewards;
    List<int32_t> RewardsNum;
    List<int32_t> Rewards1;
    List<int32_t> RewardsNum1;
    List<int32_t> Rewards2;
    List<int32_t> RewardsNum2;
};

// Rows of the sheet Monster.
struct Monster {
    Text Id;
    Text Name;
    int32_t ShowOrder = 0;
    Text MId;
    int32_t MinionType = 0;
    int32_t SkillId = 0;
    int32_t SpecialSkillId = 0;
    int32_t SpecialSkillId2 = 0;
    List<int32_t> PassiveSkillId;
    List<int32_t> PassiveSkillId2;
    float Scale = 0.0f;
    int32_t Camp = 0;
    int32_t TElite = 0;
    float HpHeight = 0.0f;
    int32_t Hp = 0;
    float HurtReduce = 0.0f;
    int32_t Atk = 0;
    float Speed = 0.0f;
    int32_t MoveConcealed = 0;
    int32_t Interception = 0;
    int32_t AllowFocus = 0;
    int32_t Exp = 0;
    int32_t Gold = 0;
    float RepelDelta = 0.0f;
    float SlowDelta = 0.0f;
    float SlowCdDelta = 0.0f;
    float ReboundDelta = 0.0f;
    float CritKillDelta = 0.0f;
    int32_t DizzMaxTime = 0;
    int32_t IceMaxTime = 0;
    int32_t NumbMaxTime = 0;
    Text Ice;
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
};

// Rows of the sheet FightLevelup.
struct FightLevelup {
    int32_t Level = 0;
    int32_t Exp = 0;
};

}  // namespace QuickType
