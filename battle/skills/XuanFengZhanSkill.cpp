/*
 * Drives a spin that runs on its own clock. OnTrigger starts the sound and resets the timers, then
 * FireRound cancels the spin at once if the unit or its target isn't alive. From there FixedUpdate
 * does the work: it ends the spin on time, keeps the unit moving, rolls for extra normal attacks
 * and calls Attack at each interval. EndFire, death and removal all stop the looping sound through
 * StopLoop.
 */
#include "battle/skills/XuanFengZhanSkill.h"

#include "battle/BattleRoot.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/MeleeArea.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "core/RandomSource.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"

void XuanFengZhanSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                             const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill";
    TimeSkill = true;
    loopAudio = true;
}

void XuanFengZhanSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
    FireRound();
}

void XuanFengZhanSkill::StartFire() {
    BaseSkill::StartFire();
    // Stops a loop left from an earlier start; overwriting its handle would leave it playing with
    // nothing to stop it.
    StopLoop();
    if (loopAudio)
        if (auto* audio = AudioManager::Instance())
            audioSource_ = engine::Handle<engine::AudioSource>(audio->Play(data->AtkSound.str(), true, true));
    // An intervalTime of 0 makes the first tick of the spin strike without waiting.
    time = defaultAtkTime = intervalTime = 0;
    defaultAtkCdTime = 0.25f;
    // The gap before an extra attack is the normal attack's cooldown plus 0.25: a CdAtk of 1.5 and
    // a CdAtk2 of 0.8 give 1.45 seconds.
    if (ZombieObject* unit = melee_area::LivingUnit(battle, originId))
        if (unit->defauleSkill && unit->defauleSkill->data)
            defaultAtkCdTime += unit->defauleSkill->data->CdAtk * unit->defauleSkill->data->CdAtk2;
}

void XuanFengZhanSkill::FireRound() {
    BaseSkill::FireRound();
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    if (!unit || !melee_area::LivingUnit(battle, unit->TargetId())) EndFire();
}

void XuanFengZhanSkill::FixedUpdate(float cdDelta_) {
    BaseSkill::FixedUpdate(cdDelta_);
    if (!isFiring) return;
    const float dt = engine::Time::deltaTime();
    time += dt;
    if (time > data->Time) {
        EndFire();
        return;
    }
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    if (unit && unit->agent) {
        // The unit keeps walking while it spins.
        unit->RefreshTarget();
        unit->agent->Resume();
        defaultAtkTime += dt;
        if (defaultAtkTime >= defaultAtkCdTime) {
            const SkillController* skills = BattleRoot::Current().skillController;
            const float p =
                skills ? skills->GetAttribute(UnitType::Minion, minionType, AttributeType::ReleaseGeneralAtkRatio) : 0;
            // A failed roll doesn't reset the timer, so the chance is rolled again on every
            // following tick until it succeeds. The cooldown is therefore the shortest gap, not
            // the usual one.
            if (battle.Random().Value() < p && unit->defauleSkill) {
                unit->defauleSkill->FireRound();
                defaultAtkTime = 0;
            }
        }
    }
    // Covers units without an agent, and a target killed by the extra attack just above.
    if (unit && !melee_area::LivingUnit(battle, unit->TargetId())) unit->RefreshTarget();
    if (intervalTime <= 0) {
        Attack();
        // Set rather than added, so overshoot is lost and strikes fall on whole ticks: an Interval
        // of 0.5 with ticks of 0.2 strikes every third tick, 0.6 seconds apart.
        intervalTime = data->Interval;
    }
    intervalTime -= dt;
}

void XuanFengZhanSkill::Attack() {
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    if (!unit || !unit->MeleeAoeCollider) return;
    if (unit->TargetId() <= 0) {
        melee_area::HitWall(*unit, *data, campType);
        return;
    }
    // Struck picks the units, so one strike can hit several. The call below names BaseSkill
    // because the Attack without parameters here hides the inherited one.
    for (ZombieObject* target : melee_area::Struck(*unit, data->BombRange, campType))
        BaseSkill::Attack(unit->id(), UnitType::Minion, unit->minionType(), target, this, comboNum, -1, unit->GetAtk(),
                          melee_area::DirTo(*unit, *target), SkillPropertyType::None);
}

void XuanFengZhanSkill::EndFire() {
    BaseSkill::EndFire();
    StopLoop();
}

bool XuanFengZhanSkill::IsTargetReady() { return OwnTargetReady(); }

// Death and removal stop the loop directly, without relying on EndFire being reached.
void XuanFengZhanSkill::OnDead(engine::Vector3) { StopLoop(); }
void XuanFengZhanSkill::OnRemove() { StopLoop(); }

void XuanFengZhanSkill::StopLoop() {
    if (engine::AudioSource* loop = audioSource_.Get()) loop->Stop();
    audioSource_.Reset();
}
