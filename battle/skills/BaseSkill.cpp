/*
 * Drives a skill through its firing cycle. Init binds the row `data` that the later calls read;
 * FixedUpdate runs the clock, IsReady gates a firing, StartFire opens round 1, and RoundFinished
 * counts rounds until EndFire restarts the cooldown and calls the listeners. Strikes pass through
 * Attack, which caps them per round before handing them to the battle's units.
 */
#include "battle/skills/BaseSkill.h"

#include <algorithm>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/MeleeArea.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "engine/Log.h"
#include "engine/Time.h"

SkillRef::SkillRef(const BaseSkill* skill) {
    // Shares the skill's own cell, which its destructor nulls, so all references to it go empty
    // together.
    if (skill) self_ = skill->self_;
}

void SkillEndEvent::Invoke() {
    // A listener may add listeners for the next firing; only those present now run.
    std::vector<std::function<void()>> now;
    now.swap(listeners_);
    for (auto& listener : now)
        if (listener) listener();
}

void BaseSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                     const QuickType::Lm1* cfg) {
    if (!battle.Bound()) battle = BattleContext::Installed();
    Cfg = cfg;
    Melee = true;
    unitType = unitType_;
    minionType = minionType_;
    originId = id;
    skillId = skillId_;
    campType = camp;
    const SkillController* controller = BattleRoot::Current().skillController;
    data = controller ? controller->GetSkillData(skillId_) : nullptr;
    if (!data) {
        engine::Log::Error("skill " + std::to_string(skillId_) + " has no registered data");
        // An id without a row gets a default one, so `data` is not null after Init.
        data = std::make_shared<SkillData>();
    }
    if (!data->Anim.empty()) anim = data->Anim.str();
    OnSkillEnd.Clear();
}

void BaseSkill::StartFire() {
    isFiring = true;
    round = 1;
    roundLimit = data ? data->Round : 0;
    // Stopped before audioSource is overwritten, or a loop still playing would lose this handle
    // and play on.
    StopLoopSound();
    if (loopAudio && data && !data->AtkSound.empty())
        if (AudioManager* audio = AudioManager::Instance())
            audioSource = engine::Handle<engine::AudioSource>(audio->Play(data->AtkSound.str(), true, true));
    loopHeld_.Set(static_cast<bool>(audioSource));
}

void BaseSkill::Update() {
    engine::AudioSource* playing = audioSource.Get();
    if (!isFiring || !playing) return;
    playing->SetVolume(engine::Time::timeScale() <= 0 || mute ? 0.0f : 1.0f);
}

void BaseSkill::StopLoopSound() {
    if (engine::AudioSource* playing = audioSource.Get()) playing->Stop();
    audioSource.Reset();
    loopHeld_.Set(false);
}

void BaseSkill::FixedUpdate(float cdDelta_) {
    cdDelta = cdDelta_;
    // The clock stands still while firing and EndFire zeroes it, so the cooldown counts from the
    // end of a firing.
    if (!isFiring) CdTime += engine::Time::deltaTime();
}

float BaseSkill::Cd() const {
    const float cdAtk = data ? data->CdAtk * data->CdAtk2 : 0.0f;
    // CdAtk 2, CdAtk2 1.5 and cdDelta -0.5 give 3 × 0.5 = 1.5; a cdDelta of -1 gives 0, raised to
    // 0.2.
    return std::max(cdAtk * (cdDelta + 1), 0.2f);
}

bool BaseSkill::IsReady() {
    if (TargetCheckDraws()) {
        // Asked even while firing or cooling down, so those states don't change how many draws are
        // made.
        const bool target = IsTargetReady();
        if (isFiring) return false;
        if (!target || !CdFinish()) return false;
        return !(data && data->Rage == 1) || rageNum > 99;
    }
    // The target search costs a pass over the units: asked last, once the cheap checks pass.
    if (isFiring || !CdFinish()) return false;
    if (data && data->Rage == 1 && rageNum <= 99) return false;
    return IsTargetReady();
}

bool BaseSkill::OwnTargetReady() {
    ZombieObject* unit = melee_area::LivingUnit(battle, originId);
    ZombieController* units = battle.Units();
    checkedTarget = unit && units ? units->FindTargetInAtkRange(*unit, *this, nullptr) : nullptr;
    checkedBy = unit;
    return checkedTarget != nullptr;
}

void BaseSkill::OnKillUnit() {
    if (data && battle.Random().Value() < data->KillComboRatio) killCombo = true;
}

void BaseSkill::RoundFinished() {
    roundAtkNum = 0;
    // With roundLimit 3 the first two calls raise round to 2 and 3, and the third ends the firing;
    // a limit of 0 or 1 ends it at the first call. A TimeSkill firing never ends here.
    if (round < roundLimit || TimeSkill) {
        ++round;
        return;
    }
    EndFire();
}

void BaseSkill::EndFire() {
    // Set before the listeners run, so they see an idle skill with its clock at 0.
    isFiring = false;
    CdTime = 0;
    OnSkillEnd.Invoke();
    OnSkillEnd.Clear();
    StopLoopSound();
}

void BaseSkill::OnTrigger() {
    if (data && data->Rage == 1) {
        rageNum = 0;
        if (GameData* game = BattleRoot::Current().gameData) game->KingRagePoint = 0;
        if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
    }
    MustRun = false;
}

void BaseSkill::OnTriggerEnd() {
    // The trigger after a won roll only drops the flag, without rolling, and keeps comboNum. Two
    // wins in a row thus go: comboNum 1, a pass, comboNum 2, a pass; the next lost roll returns it
    // to 0.
    if (!combo) {
        if (data && battle.Random().Value() < data->ComboRatio) {
            combo = true;
            ++comboNum;
            return;
        }
        comboNum = 0;
        combo = false;
        return;
    }
    combo = false;
}

void BaseSkill::OnKillTarget(ZombieObject& owner) {
    if (!data) return;
    for (const auto& [id, buff] : data->killBuffs)
        if (battle.Random().Value() < buff.ratio) owner.AddBuff(buff);
}

void BaseSkill::Attack(int32_t originId_, UnitType originUnitType, MinionType minionType_, ZombieObject* target,
                       BaseSkill* skill, int32_t comboNum_, int32_t aoe, float baseAtk, engine::Vector2 atkDir,
                       SkillPropertyType propertyType) {
    // Counts strikes, not distinct targets: a RoundAtkMax of 3 admits three calls and refuses the
    // fourth until FireRound or RoundFinished zeroes the count.
    if (data && roundAtkNum >= data->RoundAtkMax) {
        engine::Log::Info("skill " + std::to_string(skillId) + ": round target limit reached");
        return;
    }
    ZombieController* units = battle.Units();
    if (!units) return;
    units->Attack(originId_, originUnitType, minionType_, target, skill, comboNum_, aoe, baseAtk, atkDir, propertyType);
    ++roundAtkNum;
}

void BaseSkill::BulletAttackMinion(const BulletData& bulletData, ZombieObject* target, BaseSkill* skill,
                                   int32_t comboNum_, int32_t aoe) {
    Attack(bulletData.originId, bulletData.unitType, bulletData.minionType, target, skill, comboNum_, aoe,
           bulletData.atkF, bulletData.movedir, bulletData.propertyType);
}
