// The base of every projectile and travelling effect a skill puts on the field: a pooled scene
// object (this component and a 2D collider on the root, the picture on the child "sprite", an
// optional shadow on the child "shadow") that flies straight, toward a point or on a thrown
// arc, tests its overlaps every frame, hands each hit to its kind and returns to its pool.
//
// Design note: a kind derives from BaseBullet, lists itself in BulletKinds.h (so that a template
// row's "bullet" names it) and overrides only what differs; its Show sets its movement flags and
// moveDir (isBezier before calling the base) and calls BaseBullet::Show. A skill fires a bullet
// with Fire (pool, layer 1, position, Show). Damage is the kind's: the base counts pierces and
// rebounds (BulletHits, whose fields hitNum, hitMaxNum, reboundNum, reboundMaxNum and hited are
// the bullet's own), strikes walls and runs the generic area blast Bomb. The skill is held
// weakly: a shot outlives its owner's death, but not its skill (a pooled unit set up anew makes
// new skills), and a shot whose skill is gone is removed on its next frame. While active a
// bullet listens to the battle's exit and then returns to its pool; Remove is idempotent.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/rules/BuffData.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/BulletHits.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

class BombObject;
class ZombieObject;

class BaseBullet : public engine::Component, public BulletHits {
public:
    // The scene layers bullets are parented under (the root object's layers by index).
    static constexpr std::size_t kHitLayer = 0, kFlyLayer = 1, kBlastLayer = 3, kGroundLayer = 4;

    // ---- set on the pooled object (BulletTemplates) ---------------------------------------------
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::SpriteRenderer> shadowRenderer;
    engine::Handle<engine::Collider2D> collide;
    bool loopAudio = false;

    // ---- the shot ---------------------------------------------------------------------------------
    engine::Vector3 shadowPos;
    bool shadowFollow = true;
    engine::Color shadowColor;
    SkillRef skill;
    // The battle of the skill that fired the shot.
    BattleContext battle;
    BulletData bulletData;
    bool removed = false;
    bool inited = false;
    bool updateHit = false;
    engine::Vector2 moveDir{0, 1};
    bool lineMove = false;
    bool targetMove = false;
    bool isBezier = false;
    float bezierTime = 0;
    float bezierDt = 0;
    engine::Vector2 bezierStart, bezierEnd, bezierControl1, bezierControl2;
    bool updateAngle = false;
    std::string prefab;
    engine::AudioSource* audioSource() const { return audioSource_.Get(); }
    bool mute = false;

    // ---- virtual operations -------------------------------------------------------------------
    // A kind's own settings from its template row (after the base's), e.g. its picture list.
    virtual void ReadTemplate(const nlohmann::json&) {}
    // Prepares a shot: memory and counters cleared, the pierce and rebound rolls, the shadow and
    // the spin of a curved flight, the loop sound. The base does not use dir.
    virtual void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key);
    // A targetMove flight has covered the distance to bulletData.targetPos (the flight goes on).
    virtual void OnMoveEnd() {}
    // An obstacle (tag "Wall" on the layer "OB") overlapped.
    virtual void OnHitOB(engine::GameObject* obstacle);
    // Back to the pool of `prefab`; a second call only stops the sound.
    virtual void Remove();
    virtual void OnExitGame() { Remove(); }
    // The end of a curve: a rebound onto a new target on a smaller arc, or Remove.
    virtual void OnBezierEnd();
    // The pierce and rebound bookkeeping of a unit hit (no damage): fly on, turn to the next
    // target, or Remove.
    virtual void OnHit(float atkF, ZombieObject* target, BaseSkill* skill);
    // Before OnHit, when the hit left exactly one unit in `hited`.
    virtual void OnFirstHit(BaseSkill*) {}
    // A counted hit without a target (beams): BombSound, hitNum + 1, Remove at the allowance.
    virtual void OnHit();
    // The wall of the bullet's target camp: an enemy shot damages it; every shot is removed.
    virtual void HitWall(BaseSkill* skill);

    // ---- non-virtual --------------------------------------------------------------------------
    // One frame's hit test against units and walls; true on a hit.
    bool CheckHit();
    // One frame's test against obstacles; true when one was passed to OnHitOB.
    bool CheckHitOB();
    // The same over what this frame's CheckHit found touching, when nothing has changed since.
    bool CheckHitOB(const std::vector<engine::Collider2D*>& touching);
    // Every collider the last CheckHit found touching this bullet's, in creation order.
    static std::vector<engine::Collider2D*>& Touching();
    // Aims a curve from the bullet's local position at bulletData.targetId / targetPos.
    void CalcBezierCurve();
    // The area blast of the skill's bomb at the world position: every enemy inside is struck
    // on the blast's "atk" event through the skill (counted against its round).
    void Bomb(engine::Vector3 position, BaseSkill* skill);
    // The row's Speed, or the split row's for split shots.
    float Speed() const;

    // ---- for skills ---------------------------------------------------------------------------
    // An object from the pool of `key` under scene layer `layer` at the local position, scale 1,
    // or null when no pool serves the key (logged once per key).
    static engine::GameObject* Take(const std::string& key, std::size_t layer, engine::Vector3 localPosition);
    // A blast of `key` taken as Take does; null (the object back in its pool) when no pool serves
    // the key or its template carries no blast.
    static BombObject* TakeBlast(const std::string& key, std::size_t layer, engine::Vector3 localPosition = {});
    // The firing protocol: a bullet of `key` under layer 1 at the local position (z 0), shown
    // with the record and direction; null when no pool serves the key or its template carries no
    // bullet of type T.
    template <class T = BaseBullet>
    static T* Fire(BaseSkill* skill, const std::string& key, engine::Vector2 localPosition, const BulletData& data,
                   engine::Vector2 dir) {
        engine::GameObject* go = Take(key, kFlyLayer, {localPosition.x, localPosition.y, 0});
        T* bullet = go ? go->GetComponent<T>() : nullptr;
        if (!bullet) {
            Release(key, go);
            return nullptr;
        }
        bullet->Show(skill, data, dir, key);
        return bullet;
    }
    // The record of a new shot of the skill at the target: its owner, kinds, wave row and combo.
    static BulletData ShotOf(const BaseSkill& skill, int32_t targetId, engine::Vector2 targetPos, float atkF);
    // Back to the pool of the key.
    static void Release(const std::string& key, engine::GameObject* go);
    // The shots and blasts active in the scene now (tools and tests: nothing after ExitGame).
    static int ActiveCount();

    // Counts the shots this object has flown: a handler that outlives the shot (a blast event)
    // compares it to know whether the object still flies the same shot.
    uint32_t Shot() const { return shot_; }
    // Where the bullet is, or was when it was removed.
    engine::Vector3 WorldPosition() const;

    // Turns the bullet (its z rotation) to face dir.
    void FaceTo(engine::Vector2 dir);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The base Show for a thrown shot: on a curve, turned to dir, without hit tests or turning in
    // flight; the kind sets its curve after.
    void ShowOnArc(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key);
    void Update() override;
    // The per-frame step: the movement, the hit tests and the off-screen removal. Kinds that
    // override Update call this.
    void Step();
    void PlayBombSound() const;

private:
    void CaptureShadow();
    void StartSpin();
    void StepCurve(float dt);
    // Hands the first obstacle tagged "Wall" among these to OnHitOB.
    bool PassObstacle(std::span<engine::Collider2D* const> obstacles);
    BusSubscriptions events_;
    engine::Handle<engine::AudioSource> audioSource_;
    float spinSpeed_ = 0;  // degrees per second of a curved flight's spin
    uint32_t shot_ = 0;
    engine::Vector3 lastPosition_;
};

// A shot as a later handler (a blast's event) sees it: the bullet's live record and position
// while its object still flies that shot, else the record as it was and where it was last seen
// (the object went back to its pool, maybe to fly another shot since).
class ShotView {
public:
    explicit ShotView(BaseBullet* bullet);
    // The bullet, while it still flies the same shot.
    BaseBullet* Same() const;
    BulletData& Data();
    engine::Vector3 Position();

private:
    engine::Handle<BaseBullet> bullet_;
    uint32_t shot_ = 0;
    BulletData data_;
    engine::Vector3 position_;
};
