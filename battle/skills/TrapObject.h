// A trap on the ground: armed by a skill with its trap record, it strikes the units of the
// other camp inside its range at once and then every interval until its time is up, and goes
// back to its pool. The skill controller lists the live ones and releases what is still listed
// when the battle is left.
#pragma once

#include <memory>
#include <string>

#include "battle/BattleContext.h"
#include "battle/units/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Vector.h"

class BaseSkill;
class SkillData;

class TrapObject : public engine::Component {
public:
    // Arms the skill's trap here: scaled by the record's Range, listed with the skill controller,
    // striking units whose camp is not `camp` within half its Range (at most RoundAtkMax a
    // strike) with the base attack, for Duriation seconds. A skill without a trap record
    // releases the object at once.
    void Show(BaseSkill* skill, float baseAtk, const std::string& key, CampType camp);
    // One of the skill's trap assets, picked uniformly, taken from its pool onto the ground layer
    // at the local position and shown; null when the skill has no trap or the asset no pool.
    static TrapObject* Place(BaseSkill& skill, engine::Vector3 localPosition, float baseAtk, CampType camp);
    // Ends the trap and returns its object to its pool.
    virtual void Release();
    bool Armed() const { return armed_; }

protected:
    void Update() override;

private:
    void Strike();
    std::shared_ptr<SkillData> data_;
    BattleContext battle_;
    std::string key_;
    int32_t originId_ = 0;
    UnitType unitType_ = UnitType::None;
    MinionType minionType_ = MinionType::None;
    CampType camp_ = CampType::None;
    float baseAtk_ = 0;
    float left_ = 0, untilStrike_ = 0;
    bool armed_ = false;
};
