// The base of every battle skill: a plain object owned by one unit, prop or the battle state,
// made by the skill factory and bound to its owner by Init. It keeps the cooldown clock,
// decides readiness, counts the rounds of one firing, rolls combos and keeps the rage of rage
// skills, and plays the looping attack sound of the kinds that set loopAudio. The kinds' own
// attacks (strikes, bullets, other sounds) come with their classes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/cards/SkillData.h"
#include "battle/units/UnitEnums.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace QuickType {
struct Lm1;
}
class BaseBullet;
class BulletData;
class ZombieObject;

// Listeners called once when the current firing ends; the firing's end clears them.
class SkillEndEvent {
public:
    void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Invoke();
    void Clear() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::function<void()>> listeners_;
};

class BaseSkill;

// Counts the skills that may have work in their Update (a kind whose Update does its own work,
// a loop sound held): with none, a unit's frame passes its skills without reading them, each of
// them a cache miss with a full field of units.
class SkillFrameWork {
public:
    SkillFrameWork() = default;
    SkillFrameWork(const SkillFrameWork&) = delete;
    SkillFrameWork& operator=(const SkillFrameWork&) = delete;
    ~SkillFrameWork() { Set(false); }
    void Set(bool on) {
        if (on != on_) live_ += on ? 1 : -1;
        on_ = on;
    }
    static bool Any() { return live_ > 0; }

private:
    bool on_ = false;
    static inline int live_ = 0;
};

// A weak reference to a skill for what outlives a call (bullets, blasts, delayed shots): empty
// once the skill is gone, which happens when its owner's pooled object is set up anew.
class SkillRef {
public:
    SkillRef() = default;
    SkillRef(const BaseSkill* skill);
    BaseSkill* Get() const { return self_ ? *self_ : nullptr; }
    BaseSkill* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<BaseSkill*> self_;
};

class BaseSkill {
public:
    BaseSkill() : self_(std::make_shared<BaseSkill*>(this)) {}
    BaseSkill(const BaseSkill&) = delete;
    BaseSkill& operator=(const BaseSkill&) = delete;
    virtual ~BaseSkill() { *self_ = nullptr; }
    // The class name the factory made (for logs, tools and tests).
    virtual const char* KindName() const { return "BaseSkill"; }

    // Read by every unit's every step: first, in the cache line of the table pointer, since a
    // field of units passes the caches.
    bool isFiring = false;
    bool mute = false;
    float CdTime = 2147483648.0f;  // a new skill is ready at once
    float cdDelta = 0;
    // The row's attack sound looping for the whole firing, when loopAudio is set.
    engine::Handle<engine::AudioSource> audioSource;

    // The battle the skill fights in: handed over by its owner before Init, else the installed
    // battle's at Init. Its shots and traps get it from the skill.
    BattleContext battle;
    std::shared_ptr<SkillData> data;
    bool combo = false;
    bool killCombo = false;
    int32_t comboNum = 0;
    SkillEndEvent OnSkillEnd;
    int32_t originId = 0;
    int32_t skillId = 0;
    CampType campType = CampType::None;
    UnitType unitType = UnitType::None;
    MinionType minionType = MinionType::None;
    std::string anim = "atk";
    bool TimeSkill = false;
    int32_t roundAtkNum = 0;
    bool MustRun = false;
    // Kept across a resume by the battle snapshot; no rule reads these three.
    float cdAttack = 0;
    int32_t round = 0;
    int32_t roundLimit = 0;
    float roundInterval = 0;
    int32_t counter = 0;
    int32_t rageNum = 0;
    const QuickType::Lm1* Cfg = nullptr;
    bool loopAudio = false;

    virtual bool IsTargetReady() { return true; }
    // The target the readiness check last found when that check is the unit's own search in the
    // skill's attack range (OwnTargetReady), null when it found none; `checkedBy` the unit that
    // searched, null when no such check ran since the unit cleared it. Only the unit's fixed step
    // reads them, right after it cleared them and asked, instead of searching again.
    const void* checkedBy = nullptr;
    ZombieObject* checkedTarget = nullptr;
    // True where IsTargetReady draws from the battle's random stream: its readiness then keeps
    // the order that asks for the target first, so that the draws stay where they were.
    virtual bool TargetCheckDraws() const { return false; }
    // Binds the skill to its owner; its data is the registry's shared entry of the skill id.
    virtual void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
                      const QuickType::Lm1* cfg);
    virtual void OnReady() {}
    virtual void OnMagicShieldRemove() {}
    virtual void RefreshHp(int32_t, int32_t) {}
    virtual void StartFire();
    // Advances the cooldown by the engine's delta time unless firing.
    virtual void FixedUpdate(float cdDelta);
    // Mutes the loop sound while the battle is paused, else as `mute` says.
    virtual void Update();
    virtual void FireRound() { roundAtkNum = 0; }
    virtual void OnKillUnit();
    virtual void OnDefaultSkillTrigger() {}
    virtual void OnDefaultSkillFirstHit(BaseSkill*, BaseBullet*) {}
    virtual void RoundFinished();
    virtual void EndFire();
    // The bullet objects of one shot of the firing; none by default.
    virtual std::vector<BaseBullet*> AddBullet() { return {}; }
    virtual void AnimEvent(const std::string&) {}
    virtual void OnTrigger();
    virtual void OnTriggerEnd();
    // Rolls each kill buff of the row and puts the winners on the killer.
    virtual void OnKillTarget(ZombieObject& owner);
    virtual void OnDead(engine::Vector3) { StopLoopSound(); }
    virtual void OnRemove() { StopLoopSound(); }
    void StopLoopSound();

    // A strike through the battle's damage rules, refused once this round has struck
    // RoundAtkMax targets; aoe < 0 means the row's own.
    void Attack(int32_t originId, UnitType originUnitType, MinionType minionType, ZombieObject* target,
                BaseSkill* skill, int32_t comboNum, int32_t aoe, float baseAtk, engine::Vector2 atkDir,
                SkillPropertyType propertyType);
    // Attack with the shot's owner, attack, direction and property.
    void BulletAttackMinion(const BulletData& bulletData, ZombieObject* target, BaseSkill* skill, int32_t comboNum,
                            int32_t aoe);

    bool Melee = true;
    bool IsFiring() const { return isFiring; }
    // max(CdAtk × CdAtk2 × (cdDelta + 1), 0.2) seconds.
    float Cd() const;
    bool CdFinish() const { return CdTime >= Cd(); }
    bool IsReady();
    void ForceCDFinish() { CdTime = Cd() + 1; }
    void ResetCd() { CdTime = 0; }
    void ResumeCd() { CdTime = Cd(); }

protected:
    // IsTargetReady as the unit's own nearest search in the skill's attack range, noting what it
    // found (checkedTarget).
    bool OwnTargetReady();

private:
    friend class SkillRef;
    std::shared_ptr<BaseSkill*> self_;
    SkillFrameWork loopHeld_;  // audioSource holds a sound that Update mutes and unmutes
};
