// The King's staff rage: chained magic beams at enemies in range that no staff beam has struck
// yet in this life of the King. The struck ids are one list for every staff skill.
#pragma once

#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/MagicLaserBullet.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class EquipWeaponStaffRageSkill : public BaseSkill {
public:
    const char* KindName() const override { return "EquipWeaponStaffRageSkill"; }

    // The last beam fired (its object), none before the first.
    engine::Handle<engine::GameObject> bullet;
    // Units already struck by a staff beam: the beams add to it and never strike its members.
    static inline std::vector<int32_t>& HitList = StaffHits::HitList;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void OnDead(engine::Vector3 pos) override;
    // One beam from startPos at the unit.
    void Fire(engine::Vector3 startPos, int32_t targetId, float atkF);
};
