// One buff instance or template (the buff maps of a skill hold templates; the appliers put
// clones on units) and the launch parameters of one bullet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/UnitEnums.h"
#include "engine/Vector.h"

namespace QuickType {
struct Lm1;
}

class BuffData {
public:
    int32_t id = 0;                     // the buff's id in the Buff sheet
    float ratio = 0;                    // chance that it is applied
    float time = 0;                     // duration
    float effect = 0;                   // strength
    float interval = 0;                 // tick interval of a repeating effect
    int32_t stackCount = 0;             // times stacked; 0 for a fresh buff
    float atk = 0;                      // the source's attack, for damage over time
    std::shared_ptr<BuffData> endBuff;  // applied when this one ends

    BuffData() = default;
    BuffData(int32_t id_, float ratio_, float time_, float effect_, float interval_)
        : id(id_), ratio(ratio_), time(time_), effect(effect_), interval(interval_) {}

    // A fresh copy (stack count 0); its follow-up is a fresh copy without attack or follow-up.
    BuffData Clone() const;
    // Stacks this new buff onto the buff of the same id that it replaces on a unit.
    void TryStack(const BuffData* originBuff);
    std::string ToString() const;
};

class BulletData {
public:
    int32_t originId = 0;
    int32_t targetId = 0;
    engine::Vector2 startPos, targetPos;
    engine::Vector2 movedir{0, 1};
    bool forceWindow = true;  // removed when it leaves the visible area
    int32_t comboNum = 0;
    bool canRebound = false;
    bool canSplit = false;
    std::vector<int32_t> hited;  // ids of the units already hit
    SkillPropertyType propertyType = SkillPropertyType::None;
    float atkF = 0;
    UnitType unitType = UnitType::Minion;
    MinionType minionType = MinionType::DunBing;
    bool bomb = false;
    bool isSplit = false;
    bool onlyTarget = false;
    float time = 0, interval = 0;
    std::string zid;  // configuration id of a unit the bullet summons
    const QuickType::Lm1* Cfg = nullptr;
};
