// A prop on the board as an attacker of the configurable target searches, and as the owner
// that skills and their beams reach through the Unit answers. It has no buffs of its own and
// never dies; it names no target of its own here (a prop's skills ask the prop itself).
#pragma once

#include <memory>
#include <string>

#include "battle/board/PropObject.h"
#include "battle/units/Unit.h"

class PropAsUnit : public Unit {
public:
    explicit PropAsUnit(PropObject& p) : p_(p) {}
    int32_t GetId() override { return p_.GetId(); }
    std::string GetName() override { return p_.GetName(); }
    engine::Vector3 GetPos() override { return p_.GetPos(); }
    engine::Vector3 GetCenterPos() override { return p_.GetCenterPos(); }
    engine::Vector3 GetBulletStartPos() override { return p_.GetBulletStartPos(); }
    int32_t GetTargetId(const std::vector<int32_t>&) override { return 0; }
    engine::Vector3 GetTargetPos() override { return p_.GetPos(); }
    const QuickType::Monster* GetMonster() override { return p_.GetMonster(); }
    CampType GetCampType() override { return p_.GetCampType(); }
    UnitType GetUnitType() override { return UnitType::Prop; }
    float GetHpRate() override { return 1; }
    MinionType GetMinionType() override { return p_.GetMinionType(); }
    bool CanRebound() override { return p_.CanRebound(); }
    bool DeadState() override { return false; }
    float GetSeekRange() override { return p_.GetSeekRange(); }
    float GetAtkRange() override { return p_.GetAtkRange(); }
    float GetMinAtkRange() override { return p_.GetMinAtkRange(); }
    float GetAtk() override { return p_.GetAtk(); }
    float GetAtkAngle() override { return p_.GetAtkAngle(); }
    int32_t GetCurSkillId() override { return p_.GetCurSkillId(); }
    void OnKillUnit(ZombieData* killed) override { p_.OnKillUnit(killed); }
    void AddBuff(const BuffData&) override {}
    std::shared_ptr<BuffData> RemoveBuff(int32_t) override { return nullptr; }
    void RemoveBuff(BuffObject*) override {}
    void RemoveAllBuff() override {}
    bool IsImmune(const BuffData&) override { return false; }
    bool ContainsBuff(int32_t) override { return false; }
    void OnBuffStartEffect(const std::string& e, const BuffData& b) override { p_.OnBuffStartEffect(e, b); }
    void OnBuffEndEffect(const std::string& e, const BuffData& b) override { p_.OnBuffEndEffect(e, b); }
    void OnBuffIntervalEffect(const std::string&, const BuffData&) override {}

private:
    PropObject& p_;
};
