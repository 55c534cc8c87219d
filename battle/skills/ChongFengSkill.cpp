/*
 * Moves the owner in a dash towards its target and strikes once on arrival. OnTrigger starts the
 * firing and aims; FixedUpdate then steers each step, taking over from the navigation agent, and
 * calls EndFire when the unit is close enough. The damage is dealt in EndFire. Units are kept as
 * ids and looked up again on each use, since either side can die during the dash.
 */
#include "battle/skills/ChongFengSkill.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/ZombieController.h"
#include "battle/skills/MeleeArea.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// Depth is left out, so units at different z values still count as close when they meet in the
// plane.
float Planar(engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void ChongFengSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                          const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill";
    TimeSkill = true;
}

void ChongFengSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    if (auto* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), true, false);
    StartFire();
    FireRound();
}

void ChongFengSkill::StartFire() {
    BaseSkill::StartFire();
    time = 0;
}

// Restarts the straight run from the given point, which is why time returns to zero together with
// the new duration.
void ChongFengSkill::Leg(engine::Vector3 from, engine::Vector3 to) {
    startPos = from;
    targetPos = to;
    time = 0;
    TotalTime = Planar(from, to) / speed;
}

void ChongFengSkill::FireRound() {
    roundAtkNum = 0;
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    if (unit) startPos = unit->GetPos();
    ZombieObject* target = unit ? melee_area::LivingUnit(battle, unit->TargetId()) : nullptr;
    if (!target) {
        // EndFire clears up the firing that OnTrigger has just started, so the skill does not stay
        // busy without an aim.
        EndFire();  // targetId keeps the previous dash's
        return;
    }
    targetId = target->id();
    targetPos = target->GetPos();
    TotalTime = Planar(startPos, targetPos) / speed;
}

void ChongFengSkill::FixedUpdate(float cdDelta_) {
    cdDelta = cdDelta_;
    const float dt = engine::Time::deltaTime();
    if (!isFiring) {
        // The cooldown advances only between dashes; a running dash adds nothing to it.
        CdTime += dt;
        return;
    }
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    if (!unit) return;
    // While the target lives the dash homes in on it; after its death the leg to the last aim ends it.
    // A living target is reached when the bodies touch: dashing into its middle would push it
    // off the field, out of every unit's reach, and its wave would never end.
    float reach = endDistance;
    if (ZombieObject* target = melee_area::LivingUnit(battle, targetId)) {
        Leg(unit->GetPos(), target->GetPos());
        // With an endDistance of 0.5 and radii of 0.4 and 0.6, the dash ends once the centres are
        // less than 1.5 apart.
        reach += unit->RealRadius + target->RealRadius;
    }
    NavigationAgent* nav = unit->agent.Get();
    if (Planar(unit->GetPos(), targetPos) < reach) {
        unit->RefreshTarget();
        if (nav) {
            // The steps below set the agent's speed to zero, so the unit's own speed has to be
            // restored before it can walk on.
            nav->SetSpeed(unit->Data()->Speed());
            nav->Resume();
        }
        EndFire();
        return;
    }
    if (nav) {
        // The agent is held still because the position is written directly below; otherwise both
        // would move the unit.
        nav->Stop();
        nav->SetSpeed(0);
    }
    time += dt;
    // While the target lives, Leg has just reset time, so each step covers speed × dt: at distance
    // 4, speed 8 and dt 0.02, t is 0.04 and the unit moves 0.16. After the target's death time
    // adds up along the last leg instead. A leg of no length goes straight to its end.
    const float t = TotalTime > 0 ? std::clamp(time / TotalTime, 0.0f, 1.0f) : 1.0f;
    unit->transform()->SetPosition({startPos.x + (targetPos.x - startPos.x) * t,
                                    startPos.y + (targetPos.y - startPos.y) * t, 0});
}

void ChongFengSkill::EndFire() {
    BaseSkill::EndFire();
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    ZombieObject* target = melee_area::LivingUnit(battle, targetId);
    ZombieController* units = battle.Units();
    // A target that died on the way is not struck, and a dead owner deals no damage.
    if (!unit || !target || !units) return;
    units->Attack(unit->id(), UnitType::Minion, unit->minionType(), target, this, comboNum, -1, unit->GetAtk(),
                  melee_area::DirTo(*unit, *target), SkillPropertyType::None);
}

bool ChongFengSkill::IsTargetReady() { return OwnTargetReady(); }
