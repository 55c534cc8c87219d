#include "battle/skills/MeleeArea.h"

#include "battle/cards/SkillData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/SkillField.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

namespace melee_area {

std::vector<ZombieObject*> Struck(ZombieObject& unit, float range, CampType camp) {
    std::vector<ZombieObject*> out;
    engine::Collider2D* shape = unit.MeleeAoeCollider.Get();
    if (!shape) return out;
    engine::GameObject* area = shape->gameObject();
    area->transform()->SetLocalScale({range, range, 1});
    area->SetActive(true);
    const std::vector<engine::Collider2D*> hits = shape->OverlapAll();
    area->SetActive(false);
    for (engine::Collider2D* hit : hits) {
        ZombieObject* target = hit ? hit->gameObject()->GetComponent<ZombieObject>() : nullptr;
        if (target && !target->IsDead() && target->campType() != camp) out.push_back(target);
    }
    return out;
}

ZombieObject* LivingUnit(const BattleContext& battle, int32_t id) {
    ZombieController* units = id > 0 ? battle.Units() : nullptr;
    ZombieObject* unit = units ? units->FindMinion(id) : nullptr;
    return unit && !unit->IsDead() ? unit : nullptr;
}

engine::Vector2 DirTo(ZombieObject& from, ZombieObject& to) {
    const engine::Vector3 a = from.GetPos(), b = to.GetPos();
    return {b.x - a.x, b.y - a.y};
}

void HitWall(ZombieObject& unit, const SkillData& data, CampType camp) {
    ZombieController* units = unit.battle.Units();
    if (!units || camp != CampType::Enemy) return;
    units->AttackPlayer(data, unit.GetAtk(), &unit, AtkType::Melee, unit.GetPos(), unit.Data() ? unit.Data()->lm1 : nullptr);
}

}  // namespace melee_area
