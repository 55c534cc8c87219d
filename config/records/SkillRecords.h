// What units and props do when they act: skill levels, trap levels, buff kinds.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet Skill.
struct Skill {
    int32_t Id = 0;
    int32_t Level = 0;
    Text Prefab;
    Text Anim;
    int32_t Rage = 0;
    float MinAtkRange1 = 0.0f;
    float AtkRange1 = 0.0f;
    float AtkRange2 = 0.0f;
    float AtkRange = 0.0f;
    float AtkAngle = 0.0f;
    int32_t AtkType = 0;
    float CdAtk = 0.0f;
    float CdAtk2 = 0.0f;
    float Atk = 0.0f;
    float Atk2 = 0.0f;
    float Atk3 = 0.0f;
    int32_t Aoe = 0;
    float BombRatio = 0.0f;
    float BombAtk = 0.0f;
    float BombRange = 0.0f;
    int32_t RoundAtkMax = 0;
    Text BombPrefab;
    float Time = 0.0f;
    float Interval = 0.0f;
    Text AtkSound;
    Text BombSound;
    float Speed = 0.0f;
    float PassRatio = 0.0f;
    int32_t PassNum = 0;
    int32_t Num = 0;
    float PassAttenuation = 0.0f;
    float ReboundRatio = 0.0f;
    float ReboundNum = 0.0f;
    float ReboundAttenuation = 0.0f;
    float reboundAtkRange = 0.0f;
    int32_t DirDelta = 0;
    float FireInterval = 0.0f;
    int32_t Round = 0;
    float RoundInterval = 0.0f;
    float CritRatio = 0.0f;
    float Crit = 0.0f;
    int32_t Counter = 0;
    int32_t Jump = 0;
    float JumpAtk = 0.0f;
    int32_t Split = 0;
    List<int32_t> SplitSkill;
    float TrapRatio = 0.0f;
    int32_t TrapLv = 0;
    float Param1 = 0.0f;
    float Param2 = 0.0f;
    float Param3 = 0.0f;
    float Param4 = 0.0f;
    int32_t PropertyType = 0;
    float PropertyRatio = 0.0f;
    Text PropertyBullet;
    int32_t BuffId1OverlayNum = 0;
    float BuffRatio1 = 0.0f;
    int32_t BuffId1 = 0;
    float BuffTime1 = 0.0f;
    float BuffEffect1 = 0.0f;
    float BuffInteval1 = 0.0f;
    float BuffRatio2 = 0.0f;
    int32_t BuffId2 = 0;
    float BuffTime2 = 0.0f;
    float BuffEffect2 = 0.0f;
    float BuffInteval2 = 0.0f;
    float BuffRatio3 = 0.0f;
    int32_t BuffId3 = 0;
    float BuffTime3 = 0.0f;
    float BuffEffect3 = 0.0f;
    float BuffInteval3 = 0.0f;
    float BuffRatio4 = 0.0f;
    int32_t BuffId4 = 0;
    float BuffTime4 = 0.0f;
    float BuffEffect4 = 0.0f;
    float BuffInteval4 = 0.0f;
    float BuffRatio5 = 0.0f;
    int32_t BuffId5 = 0;
    float BuffTime5 = 0.0f;
    float BuffEffect5 = 0.0f;
    float BuffInteval5 = 0.0f;
    float RepelRatio = 0.0f;
    float RepelSpeed = 0.0f;
    float KillComboRatio = 0.0f;
    float ComboRatio = 0.0f;
    float ComboAttenuation = 0.0f;
    int32_t ComboBulletNum = 0;
    int32_t ComboBulletPass = 0;
    float ExtraAtkRatio = 0.0f;
    float ExtraAtkDelta = 0.0f;
    float RunRatio = 0.0f;
    Text Desc;
};

// Rows of the sheet Trap.
struct Trap {
    int32_t Id = 0;
    Text Desc;
    int32_t Level = 0;
    List<std::string> Prefab;
    float Range = 0.0f;
    float Duriation = 0.0f;
    float Interval = 0.0f;
    float Atk = 0.0f;
    int32_t RoundAtkMax = 0;
    float BuffRatio1 = 0.0f;
    int32_t BuffId1 = 0;
    float BuffTime1 = 0.0f;
    float BuffEffect1 = 0.0f;
    float BuffInteval1 = 0.0f;
};

// Rows of the sheet Buff.
struct Buff {
    int32_t Id = 0;
    Text Prefab;
    int32_t Pos = 0;
    float OffsetY = 0.0f;
    List<std::string> Effect;
    List<std::string> TickEffect;
    int32_t Debuff = 0;
    int32_t StackCount = 0;
};

}  // namespace QuickType
