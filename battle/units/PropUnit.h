// A prop as a unit: the component on a prop's object through which skills, target searches and
// buffs reach the prop like any unit. It answers from its PropObject and holds the prop's buff
// objects (a prop carries one buff of each id: a new one replaces the old, nothing stacks).
//
// Design note: a prop's own target comes from the search that this face serves, so as a unit
// it names no target (id 0, its own position); asking the prop would search again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/Unit.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class PropObject;

class PropUnit : public engine::Component, public Unit {
public:
    // The prop's face, made on first use.
    static PropUnit* Of(PropObject& prop);

    std::vector<engine::Handle<BuffObject>> buffObjects;

    int32_t GetId() override;
    std::string GetName() override;
    engine::Vector3 GetPos() override;
    engine::Vector3 GetCenterPos() override;
    engine::Vector3 GetBulletStartPos() override;
    int32_t GetTargetId(const std::vector<int32_t>&) override { return 0; }
    engine::Vector3 GetTargetPos() override { return GetPos(); }
    const QuickType::Monster* GetMonster() override;
    CampType GetCampType() override { return CampType::Player; }
    UnitType GetUnitType() override { return UnitType::Prop; }
    float GetHpRate() override { return 1; }
    MinionType GetMinionType() override;
    bool CanRebound() override;
    bool DeadState() override { return false; }
    float GetSeekRange() override;
    float GetAtkRange() override;
    float GetMinAtkRange() override;
    float GetAtk() override;
    float GetAtkAngle() override;
    int32_t GetCurSkillId() override;
    void OnKillUnit(ZombieData* killed) override;
    void AddBuff(const BuffData& buff) override;
    std::shared_ptr<BuffData> RemoveBuff(int32_t id) override;
    void RemoveBuff(BuffObject* buff) override;
    void RemoveAllBuff() override;
    bool IsImmune(const BuffData&) override { return false; }
    bool ContainsBuff(int32_t id) override;
    void OnBuffStartEffect(const std::string& effect, const BuffData& buff) override;
    void OnBuffEndEffect(const std::string& effect, const BuffData& buff) override;
    void OnBuffIntervalEffect(const std::string&, const BuffData&) override {}

private:
    PropObject* Prop() const;
};
