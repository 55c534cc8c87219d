/*
 * Runs the attack from animation events: OnTrigger plays the sound and starts firing, while the
 * damage waits for "atk", which AnimEvent hands to FireRound. The owner is looked up afresh at
 * each step instead of being stored, so a step that finds no owner does nothing to the field.
 * "hide" and "atk" belong together, because the concealment set by the first is lifted in
 * FireRound.
 */
#include "battle/skills/Boss1CaiTa.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/SkillField.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

void Boss1CaiTa::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                      const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill1a";
}

void Boss1CaiTa::OnTrigger() {
    BaseSkill::OnTrigger();
    skill_field::PlaySound(data->AtkSound.str(), true);
    StartFire();
}

void Boss1CaiTa::AnimEvent(const std::string& name) {
    ZombieObject* owner = skill_field::OwnerUnit(*this);
    if (name == "hide") {
        if (owner) owner->Concealed(true);
    } else if (name == "move") {
        engine::Log::Info("Boss1CaiTa: move");
        if (!owner) return;
        // With no target in range the boss stays where it is, and the stomp lands there.
        if (ZombieObject* t = battle.Units()->FindTargetInAtkRange(*owner, *this, nullptr))
            owner->transform()->SetPosition(t->transform()->position());
    } else if (name == "atk") {
        FireRound();
    }
}

void Boss1CaiTa::FireRound() {
    roundAtkNum = 0;
    ZombieObject* owner = skill_field::OwnerUnit(*this);
    engine::Log::Info("Boss1CaiTa: stomp");
    if (!owner) return;
    // This comes before the early returns below, so the boss becomes visible again even when it
    // has no stomp collider.
    owner->Concealed(false);
    engine::Collider2D* area = owner->MeleeAoeCollider.Get();
    if (!area) return;
    if (owner->TargetId() > 0) {
        engine::GameObject* go = area->gameObject();
        // The collider is sized from the skill row and is active just for the query, so it stays
        // switched off between stomps.
        go->transform()->SetLocalScale({data->BombRange, data->BombRange, data->BombRange});
        go->SetActive(true);
        const std::vector<ZombieObject*> hit = skill_field::EnemiesIn(*area, campType);
        go->SetActive(false);
        const engine::Vector3 from = owner->GetPos();
        for (ZombieObject* u : hit) {
            const engine::Vector3 p = u->GetPos();
            Attack(owner->id(), UnitType::Minion, minionType, u, this, comboNum, -1,
                   static_cast<float>(owner->Data()->Atk()), {p.x - from.x, p.y - from.y}, SkillPropertyType::None);
        }
        // Having a target id rules out the wall attack, even when the area caught nobody.
        return;
    }
    if (campType == CampType::Enemy)
        battle.Units()->AttackPlayer(*data, static_cast<float>(owner->Data()->Atk()), owner, AtkType::Melee,
                                     owner->GetPos(), owner->Data()->lm1);
}
