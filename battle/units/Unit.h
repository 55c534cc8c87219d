// What every attacker of the battle answers (a unit object, a prop, the flying agent): skills
// and bullets reach their owner and their targets through it, and target selection reads the
// searching attacker's position, camp, ranges and cone through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/UnitEnums.h"
#include "engine/Vector.h"

namespace QuickType {
struct Monster;
}
class BuffData;
class BuffObject;
class ZombieData;

class Unit {
public:
    virtual ~Unit() = default;
    virtual int32_t GetId() = 0;
    virtual std::string GetName() = 0;
    virtual engine::Vector3 GetPos() = 0;
    virtual engine::Vector3 GetCenterPos() = 0;
    virtual engine::Vector3 GetBulletStartPos() = 0;
    // The unit it attacks now (0: the wall); a unit object searches again as a side effect.
    virtual int32_t GetTargetId(const std::vector<int32_t>& excluded) = 0;
    virtual engine::Vector3 GetTargetPos() = 0;
    virtual const QuickType::Monster* GetMonster() = 0;
    virtual CampType GetCampType() = 0;
    virtual UnitType GetUnitType() = 0;
    virtual float GetHpRate() = 0;
    virtual MinionType GetMinionType() = 0;
    virtual bool CanRebound() = 0;
    virtual bool DeadState() = 0;
    virtual float GetSeekRange() = 0;
    virtual float GetAtkRange() = 0;
    virtual float GetMinAtkRange() = 0;
    virtual float GetAtk() = 0;
    virtual float GetAtkAngle() = 0;
    virtual int32_t GetCurSkillId() = 0;
    virtual void OnKillUnit(ZombieData* killed) = 0;
    virtual void AddBuff(const BuffData& buff) = 0;
    virtual std::shared_ptr<BuffData> RemoveBuff(int32_t id) = 0;
    virtual void RemoveBuff(BuffObject* buff) = 0;
    virtual void RemoveAllBuff() = 0;
    virtual bool IsImmune(const BuffData& buff) = 0;
    virtual bool ContainsBuff(int32_t id) = 0;
    virtual void OnBuffStartEffect(const std::string& effect, const BuffData& buff) = 0;
    virtual void OnBuffEndEffect(const std::string& effect, const BuffData& buff) = 0;
    virtual void OnBuffIntervalEffect(const std::string& effect, const BuffData& buff) = 0;
};
