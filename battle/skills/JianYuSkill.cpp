/*
 * The trigger only plays the sound and starts the firing; the trap waits for the animation's "atk"
 * event. That event makes at most one roll and then ends the firing, so a missing target or a
 * failed roll cannot leave it running.
 */
#include "battle/skills/JianYuSkill.h"

#include "battle/cards/SkillData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/TrapObject.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"

void JianYuSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                       const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    // Set after the base Init, so these values stand over what it set.
    anim = "skill";
    TimeSkill = true;
}

void JianYuSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    skill_field::PlaySound(data->AtkSound.str(), true);
    StartFire();
}

void JianYuSkill::AnimEvent(const std::string& name) {
    if (name == "atk") FireRound();
}

void JianYuSkill::FireRound() {
    BaseSkill::FireRound();
    ZombieObject* archer = skill_field::OwnerUnit(*this);
    ZombieController* units = battle.Units();
    ZombieObject* target = archer && units ? units->FindMinion(archer->TargetId()) : nullptr;
    // Without a target no random number is drawn. A TrapRatio of 0.4 lays the field on any roll up
    // to and including 0.4.
    if (target && battle.Random().Value() <= data->TrapRatio) {
        const engine::Vector3 p = target->GetPos();
        // The field strikes the enemies whoever the archer fights for.
        TrapObject::Place(*this, {p.x, p.y, p.y}, static_cast<float>(archer->Data()->Atk()), CampType::Player);
    }
    // One "atk" is the whole firing, timed skill or not.
    EndFire();
}
