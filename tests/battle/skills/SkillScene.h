// The battle scene of the skill kinds' tests: the bullet scene (frame loop, layers, pools, unit
// bodies) with a skill of any kind made through the real factory on a row the test shapes.
#pragma once

#include <memory>
#include <stdexcept>

#include "battle/skills/BaseSkill.h"
#include "tests/battle/skills/BulletScene.h"

namespace unittest {

// The unit tests' document with further monster, skill and buff rows (JSON objects, each list
// ending in a comma).
inline std::string UnitDocWith(const std::string& monsters, const std::string& skillRows,
                               const std::string& buffs = "") {
    std::string doc = UnitDoc();
    for (auto [sheet, rows] : {std::pair<std::string, std::string>{R"("monster": [)", monsters},
                               {R"("Skill": [)", skillRows},
                               {R"("Buff": [)", buffs}})
        doc.replace(doc.find(sheet), sheet.size(), sheet + rows);
    return doc;
}

class SkillTest : public bullettest::BulletScene {
protected:
    // Installs a battle on the document (UnitDocWith) instead of the plain unit document.
    void Reload(const std::string& doc) {
        Load(doc);
        skills->InitSkill();
        units = std::make_unique<ZombieController>();
        root.zombieController = units.get();
        BattleRoot::Install(&root);
        units->Init();
    }
    // The shared row of a registered skill id.
    SkillData& Row(int32_t id) { return *skills->GetSkillData(id); }
    // The factory's skill for the id, bound to the owner.
    std::unique_ptr<BaseSkill> SkillOf(int32_t id, ZombieObject& owner) {
        std::unique_ptr<BaseSkill> s = skills->CreateSkill(id);
        if (!s) throw std::runtime_error("skill " + std::to_string(id) + " is not registered");
        s->Init(owner.id(), UnitType::Minion, owner.minionType(), id, owner.campType(), nullptr);
        return s;
    }
    int32_t Hp(ZombieObject* u) const { return u->Data()->mHp; }
};

}  // namespace unittest
