// A skill at the levels it has learned in this battle (SkillData, built on the Skill row type
// so that it carries every column of the sheet), its trap (TrapData) and the special bullet
// properties it can roll (SpecialProperty). The skill factory builds one SkillData per skill
// id and upgrades it level by level; upgrade rows are deltas added to the sums.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BuffData.h"
#include "battle/units/UnitEnums.h"
#include "config/records/SkillRecords.h"
#include "engine/Dictionary.h"

class IRandomSource;

class TrapData : public QuickType::Trap {
public:
    std::vector<int32_t> gotLevels;

    void Init(const QuickType::Trap& trap);
    void UpgradeTrap(const QuickType::Trap& trap);
};

class SpecialProperty {
public:
    SkillPropertyType type = SkillPropertyType::None;
    std::string prefab;  // template of the bullet that carries the property
    float ratio = 0;     // its chance, also its weight among the skill's properties
    engine::Dictionary<int32_t, BuffData> propertyBuffs;
};

class SkillData : public QuickType::Skill {
public:
    engine::Dictionary<SkillPropertyType, SpecialProperty> specialProperties;
    std::vector<int32_t> gotLevels;
    std::shared_ptr<TrapData> trapData;
    engine::Dictionary<int32_t, BuffData> buffs;       // put on the target by a hit
    engine::Dictionary<int32_t, BuffData> selfBuffs;   // put on the skill's own unit
    engine::Dictionary<int32_t, BuffData> curseBuffs;  // go onto the killer of the unit
    engine::Dictionary<int32_t, BuffData> killBuffs;   // applied when the skill kills
    std::shared_ptr<QuickType::Skill> splitData;       // summed level-1 rows of the split skills

    // Takes in the level-1 row.
    void Init(const QuickType::Skill& skill);
    // Folds in the row of one further level.
    void UpgradeSkill(const QuickType::Skill& skill);
    // One property roll for a shot, drawn from the battle's stream.
    SkillPropertyType TriggerPropertyType(IRandomSource& random) const;
    std::string GetPropertyBulletPrefab(SkillPropertyType type) const;
    std::vector<BuffData> GetPropertyBuff(SkillPropertyType type) const;
    int32_t GetBulletNum(bool combo) const { return Num + (combo ? ComboBulletNum : 0); }
    int32_t GetBulletPass(bool combo) const { return PassNum + (combo ? ComboBulletPass : 0); }
    int32_t GetBulletRebound(bool) const;

private:
    void ParseAll(const QuickType::Skill& skill);
    void ParseProperty(const QuickType::Skill& skill);
    void ParseSplit();
};
