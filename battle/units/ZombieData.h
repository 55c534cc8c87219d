// The run-time stats of one battle unit of either camp (an enemy, the King, a minion), made
// afresh each time a unit object is initialised. It computes the starting hit points from the
// unit's rows, the stage, the player's equipment, skins, talents, facility upgrades and the
// battle's attribute store, and derives attack, speed, damage modifier and hit-point rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/UnitEnums.h"
#include "config/EquipData.h"
#include "config/EquipPropertyData.h"
#include "config/StructureTypes.h"
#include "config/records/WaveRecords.h"
#include "engine/Vector.h"

class ZombieData {
public:
    int32_t id = 0;
    bool Derived = false;       // spawned by a skill rather than by the wave table
    bool Resurrection = false;  // the unit has used its equipment resurrection
    int32_t propId = 0;         // the prop that generated this minion
    bool OnceHpRecovery = false;
    int32_t targetId = 0;
    float hurtAmplify = 0;
    float hurtAmplifyDelta = 1;
    float hurtReduce = 0;
    float hurtReduceDelta = 1;
    engine::Vector3 destination;
    const QuickType::Monster* zombie = nullptr;
    float cd = 0;
    CampType campType = CampType::None;
    ZombieStatus _status = ZombieStatus::None;
    ZombieStatus lastStatus = ZombieStatus::None;
    MinionType minionType = MinionType::None;
    bool Dodge = false;
    bool concealed = false;
    float repelTime = 0;
    float repelSpeed = 0;
    engine::Vector3 repelDir{0, 1, 0};
    int32_t mHp = 0;
    int32_t mBaseHpMax = 0;
    int32_t mHpMax = 0;
    int32_t moveStop = 0;
    int32_t animStop = 0;
    float speedDelta = 0;
    float cdDelta = 0;
    float atkAddition = 0;
    float damageExtra = 0;
    float dizzDt = 0, iceDt = 0, numbDt = 0;
    const QuickType::Lm1* lm1 = nullptr;
    bool elite = false;
    float hpMaxDelta = 0;
    int32_t shield = 0;
    // The equipment and skin records, read when the unit is set up: after the stats every step
    // reads, so that those share a few cache lines (a full field of units passes the caches).
    std::vector<EquipData> equips;
    Structure::EquipPropertyData equipData;
    Structure::SkinProperty skinProperty;

    // ---- computed --------------------------------------------------------------------------
    std::string Name() const;
    int32_t Atk() const;
    float hurtDelta() const;
    float Speed() const;
    float HpRate() const { return static_cast<float>(mHp) / static_cast<float>(mHpMax); }
    bool IsDead() const { return mHp <= 0; }
    int32_t Type() const;
    int32_t Hp() const { return mHp; }
    void Hp(int32_t value) { mHp = value; }
    int32_t HpMax() const { return mHpMax; }
    void HpMax(int32_t value) { mHpMax = value; }
    ZombieStatus status() const { return _status; }
    // Stores the state; a unit concealed while moving is concealed exactly in Move.
    void status(ZombieStatus value);
    bool IsKing() const;

    // ---- operations -----------------------------------------------------------------------
    // The identity and starting hit points; `rage` is passed along by the unit and unused here.
    void Init(int32_t id, const QuickType::Monster* zombie, const QuickType::Lm1* lm1, int32_t hp, int32_t rage,
              bool derived, bool resurrection, bool isElite);
    // Applies one attribute of the battle's attribute store to this unit; nothing for a dead one.
    void Apply(AttributeType at, float value);
    // A signed change of hit points (negative = damage).
    void AddHp(int32_t hp);
    // Returns shield + amount (negative when damage went through); the shield floors at 0.
    int32_t AddShield(int32_t amount);
    void ParseEquipDatas(const std::vector<EquipData>& pieces);
    void ParseSkinDatas(const std::vector<const QuickType::Skin*>& skins);
    void SetPropAndElite(int32_t propId_, bool elite_) {
        propId = propId_;
        elite = elite_;
    }
    ZombieData Clone() const { return *this; }
};
