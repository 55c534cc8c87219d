// The unit object of both camps (an enemy, a boss, a minion, the King) on one pooled scene object:
// its stats record, skills, buffs, navigation agent, hit-point bar and attack-target marker; its
// set-up for each use, its per-frame work, its hit points, its death and its release; and its
// behaviour in the fixed steps (repel, the choice of skill, the status machine, attacks with the
// King's rage cast, targeting and walking, commanded moves).
//
// Design note. Each use runs Init … OnRelease and everything of a use lives in the record, the
// skill objects and the lists Init makes anew. Buff objects are held by handle in `buffObjects`
// and every walk over them goes over a copy, because ending a buff calls back into the list.
// The unit subscribes to attribute changes on every enable and drops the subscription on every
// disable, so a unit taken again from its pool still hears later card bonuses. The unit
// controller owns the registry and hands each unit it makes the battle's context (`battle`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/BusSubscriptions.h"
#include "battle/units/HitNum.h"
#include "battle/units/NavigationAgent.h"
#include "battle/units/Unit.h"
#include "battle/units/ZombieData.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Routine.h"

class BaseSkill;
class BaseBullet;
class BuffObject;
class ZombieController;

// The player's attack mark on a unit, read and set as a flag. The marks standing on all units are
// counted: with none, a search over the whole field may walk nearest first, as no unit's mark can
// make it stop early.
class AttackMark {
public:
    AttackMark() = default;
    AttackMark(const AttackMark&) = delete;
    AttackMark& operator=(const AttackMark&) = delete;
    ~AttackMark() { *this = false; }
    AttackMark& operator=(bool on) {
        if (on != on_) standing_ += on ? 1 : -1;
        on_ = on;
        return *this;
    }
    operator bool() const { return on_; }  // NOLINT: a flag
    static int Standing() { return standing_; }

private:
    bool on_ = false;
    static inline int standing_ = 0;
};

namespace QuickType {
struct Lm1;
}

// On a cache line of its own, with what every pass over the units reads each step right after the
// bases: a field of units passes the caches, and each line a pass reads is a miss a unit.
class alignas(64) ZombieObject : public engine::Component, public Unit {
public:
    static constexpr float TARGET_INTERVAL = 0.5f;
    static constexpr const char* kHpBarKey = "Assets/Prefab/Game/Effect/HpBar.prefab";
    static constexpr const char* kAttackTargetKey = "Assets/Prefab/Game/Effect/AttackTarget.prefab";

    // ---- read by every step (the fixed step, the update, the late update) ----------------------
    std::unique_ptr<ZombieData> mData;

private:
    mutable engine::Handle<engine::Transform> body_;  // Body() as last found
    int8_t hpBarShown_ = -1;                          // as ShowHpBar last set it; -1: not known

public:
    float SurvivalTime = 0;
    BaseSkill* currectSkill = nullptr;
    std::unique_ptr<BaseSkill> defauleSkill;
    std::unique_ptr<BaseSkill> specialSkill;
    std::unique_ptr<BaseSkill> specialSkill2;
    engine::Handle<NavigationAgent> agent;

    // The battle this unit fights in, from the controller that made it; its skills get it too.
    BattleContext battle;

    // ---- template ------------------------------------------------------------------------------
    float Radius = 0.5f;
    float RealRadius = 0.5f;
    bool hasBorn = false;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> mainSprite;
    std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
    engine::Handle<engine::SpriteRenderer> shadow;
    engine::Handle<engine::Transform> bulletStart;
    engine::Handle<engine::Collider2D> collider;
    engine::Handle<engine::Collider2D> MeleeAoeCollider;
    engine::Handle<HpBar> hpBar;

    // ---- a use -------------------------------------------------------------------------------
    engine::Handle<engine::GameObject> attackTarget;
    engine::RoutineHandle hitFlash;
    engine::RoutineHandle atkCoroutine;
    std::unique_ptr<BaseSkill> initialSkill;  // the kind's own default skill when the King's weapon replaces it
    std::vector<std::unique_ptr<BaseSkill>> passiveSkill;
    std::vector<std::unique_ptr<BaseSkill>> passiveSkill2;
    std::vector<std::unique_ptr<BaseSkill>> rageTriggerSkills;
    std::vector<engine::Handle<BuffObject>> buffObjects;
    std::vector<engine::MaterialPtr> rendererMatList;
    float WallY = 0;
    float deskY = -1000;
    AttackMark IsAttackTarget;
    engine::Vector3 lastMovePos{9999, 9999, 9999};

    ZombieObject();
    ~ZombieObject() override;

    int32_t id() const { return mData ? mData->id : 0; }
    CampType campType() const { return mData ? mData->campType : CampType::None; }
    MinionType minionType() const { return mData ? mData->minionType : MinionType::None; }
    bool Concealed() const { return mData && mData->concealed; }
    void Concealed(bool value) {
        if (mData) mData->concealed = value;
    }
    bool IsDead() const { return !mData || mData->IsDead(); }
    ZombieData* Data() const { return mData.get(); }
    int32_t TargetId() const { return mData ? mData->targetId : 0; }
    // The King keeps the player's marked target whatever it is told.
    void TargetId(int32_t value);

    // ---- set-up and release ---------------------------------------------------------------------
    void Init(int32_t id, const QuickType::Monster* monster, const QuickType::Lm1* row, int32_t hp, int32_t rage,
              bool derived, bool resurrection, float x, float y, bool isElite);
    void SetPropAndElite(int32_t propId, bool isElite, int32_t rage);
    void OnReady();
    void OnRelease();
    void AddRageNum(int32_t n);

    // ---- hit points and death ----------------------------------------------------------------
    void AddHp(int32_t amount);
    void Heal(int32_t amount);
    // Notices of each heal (tools print them); empty: nothing.
    static inline std::function<void(const ZombieObject& unit, int32_t amount)> onHeal;
    bool OnHit(bool selfKill);
    void OnDead(bool selfKill);
    void OnBuffHit(int32_t damage);
    void Repel(engine::Vector3 dir, float speed);
    int32_t GetDebuffCount();
    void PauseMove();
    void ResumeMove();
    void PauseAnim();
    void ResumeAnim();

    // ---- behaviour -------------------------------------------------------------------------------
    void ChangeStatus(ZombieStatus status);
    void MoveTo(engine::Vector3 pos);
    void RefreshTarget();
    void RefreshTargetInSeekRange();
    void CDSearchTarget();
    void RefreshDirection();
    void BecomeAttackTarget();
    void UnBecomeAttackTarget();
    void OnKillTarget();
    void TriggerSkill(BaseSkill& skill);
    void TriggerSkillFirstHit(BaseSkill* skill, BaseBullet* bullet);
    void ShowEffect(const std::string& key);
    void AnimEvent(const std::string& name);
    void OnMagicShieldRemove();
    bool TargetValid();
    bool CanAttackTargetMinion();
    bool CanAttackWall();
    void UpdateSpeed();
    void RemoveFollowerEntity();
    void SetMaterial(bool white);
    // The struck look: lit for a moment, then unlit a while before it may light again, so a unit
    // under a hail of shots blinks instead of staying washed out.
    void FlashHit();
    // Applies one attribute change of the store to this unit (EventManager.AttributeChange).
    void AttributesChange(UnitType ut, MinionType mt, AttributeType at, float value);

    // ---- Unit ------------------------------------------------------------------------------------
    int32_t GetId() override { return id(); }
    std::string GetName() override { return mData ? mData->Name() : std::string(); }
    engine::Vector3 GetPos() override;
    engine::Vector3 GetCenterPos() override;
    engine::Vector3 GetBulletStartPos() override;
    int32_t GetTargetId(const std::vector<int32_t>& excluded) override;
    engine::Vector3 GetTargetPos() override;
    const QuickType::Monster* GetMonster() override { return mData ? mData->zombie : nullptr; }
    CampType GetCampType() override { return campType(); }
    UnitType GetUnitType() override { return UnitType::Minion; }
    float GetHpRate() override { return mData ? mData->HpRate() : 0; }
    MinionType GetMinionType() override { return minionType(); }
    bool CanRebound() override { return false; }
    bool DeadState() override { return IsDead(); }
    float GetSeekRange() override;
    float GetAtkRange() override;
    float GetMinAtkRange() override;
    float GetAtk() override { return mData ? static_cast<float>(mData->Atk()) : 0; }
    float GetAtkAngle() override;
    int32_t GetCurSkillId() override;
    void OnKillUnit(ZombieData* killed) override;
    void AddBuff(const BuffData& buff) override;
    std::shared_ptr<BuffData> RemoveBuff(int32_t id) override;
    void RemoveBuff(BuffObject* buff) override;
    void RemoveAllBuff() override;
    bool IsImmune(const BuffData& buff) override;
    bool ContainsBuff(int32_t id) override;
    void OnBuffStartEffect(const std::string& effect, const BuffData& buff) override;
    void OnBuffEndEffect(const std::string& effect, const BuffData& buff) override;
    void OnBuffIntervalEffect(const std::string& effect, const BuffData& buff) override;

    // The fixed-step work (the engine calls it; tests step it directly).
    void FixedUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::unique_ptr<BaseSkill> MakeSkill(int32_t skillId, const QuickType::Lm1* row) const;
    void MakeSpecialAndPassive(const QuickType::Lm1* row);
    void SetUpHpBar();
    void BindAnimEvents();
    void RefreshHpBar();
    // Shows or hides the hit-point bar and remembers it, so that a step asking for the state it
    // set last touches nothing (the bar's object is a cache miss with a full field of units).
    void ShowHpBar(bool shown);
    void NavigationSetUp();
    void EnterAttack();
    void OnSkillEnd(BaseSkill* skill);
    void StatusStep();
    void SetAgentDestination();
    void StopAgent();
    void StopAttackRoutine();
    void PlayIdle();
    void Play(const std::string& state, float normalizedTime = -1);
    template <class Fn>
    void ForEachSkill(Fn&& fn);
    ZombieController* Units() const;
    // The body object (the template's first child "body"; the unit itself without one).
    engine::Transform* Body() const;

    BusSubscriptions events_;
    engine::Handle<engine::Animator> boundAnimator_;
    const QuickType::Lm1* row_ = nullptr;
};
