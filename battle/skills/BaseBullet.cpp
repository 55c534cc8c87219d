/*
 * Runs a pooled projectile from launch to its return to the pool. Show resets the state of the
 * last flight and rolls the pierce and rebound allowances, Step moves the shot and passes its
 * overlaps to virtual handlers, and Remove gives the object back. A handler may call Remove in the
 * middle of a step, so Step tests `removed` after these calls before it goes on. The skill is a
 * weak reference, fetched again at each use. Blast events arrive later and go through ShotView,
 * which tells by the shot number whether the object still flies the same shot.
 */
#include "battle/skills/BaseBullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "battle/BattleRoot.h"
#include "battle/board/Map.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/BulletArc.h"
#include "battle/skills/ShotPools.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/ZombieData.h"
#include "battle/units/ZombieObject.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "core/RandomSource.h"
#include "core/UtilsGeometry.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsLayers.h"
#include "engine/RenderComponents.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

int activeBullets = 0;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Null for an id of 0 or less, an unknown or dead unit, or a battle without units, so callers need
// just one check.
ZombieObject* LivingUnit(const BattleContext& battle, int32_t id) {
    ZombieController* units = battle.Units();
    ZombieObject* u = units && id > 0 ? units->FindMinion(id) : nullptr;
    return u && !u->IsDead() ? u : nullptr;
}

// The obstacles' layer, looked up by name once (again only if layers are named anew).
uint32_t ObstacleLayers() {
    static engine::NamedLayerMask obstacles("OB");
    return obstacles.Get();
}

// The loop sound follows the pause: silent at time scale 0, else as the owner wants it.
void FollowPause(engine::AudioSource* source, bool mute) {
    if (!source) return;
    source->SetVolume(engine::Time::timeScale() <= 0 || mute ? 0.0f : 1.0f);
}

}  // namespace

// ---- for skills ---------------------------------------------------------------------------------

engine::GameObject* BaseBullet::Take(const std::string& key, std::size_t layer, engine::Vector3 localPosition) {
    engine::Transform* parent = BattleRoot::Current().Layer(layer);
    engine::GameObject* go = shot_pools::Take(key, parent);
    if (!go) return nullptr;
    // A pooled object keeps the transform of its last flight, such as the scale changed by the
    // rebounds in OnBezierEnd, so scale and rotation are set anew.
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalEulerZ(0);
    return go;
}

BombObject* BaseBullet::TakeBlast(const std::string& key, std::size_t layer, engine::Vector3 localPosition) {
    engine::GameObject* go = Take(key, layer, localPosition);
    BombObject* blast = go ? go->GetComponent<BombObject>() : nullptr;
    if (!blast) Release(key, go);
    return blast;
}

BulletData BaseBullet::ShotOf(const BaseSkill& s, int32_t targetId, engine::Vector2 targetPos, float atkF) {
    BulletData shot;
    shot.originId = s.originId;
    shot.targetId = targetId;
    shot.targetPos = targetPos;
    shot.unitType = s.unitType;
    shot.minionType = s.minionType;
    shot.Cfg = s.Cfg;
    shot.atkF = atkF;
    shot.comboNum = s.comboNum;
    return shot;
}

void BaseBullet::Release(const std::string& key, engine::GameObject* go) { shot_pools::Give(key, go); }

int BaseBullet::ActiveCount() { return activeBullets + BombObject::ActiveCount(); }

// Gives 0 once the skill or its row is gone, so a shot has no step length then. A split shot whose
// row has no split data uses the row's own speed.
float BaseBullet::Speed() const {
    BaseSkill* s = skill.Get();
    if (!s || !s->data) return 0;
    if (bulletData.isSplit && s->data->splitData) return s->data->splitData->Speed;
    return s->data->Speed;
}

// Once removed, the object belongs to the pool and its transform no longer tells where this shot
// ended, so the place noted by Remove is used.
engine::Vector3 BaseBullet::WorldPosition() const { return removed ? lastPosition_ : transform()->position(); }

void BaseBullet::FaceTo(engine::Vector2 dir) { transform()->SetLocalEulerZ(shot_rules::AngleFromUp(dir)); }

// ---- the shot -----------------------------------------------------------------------------------

void BaseBullet::Show(BaseSkill* skill_, const BulletData& data, engine::Vector2, const std::string& key) {
    mute = false;
    // A new number per flight makes a ShotView of the previous flight stop matching, although the
    // object is the same.
    ++shot_;
    skill = SkillRef(skill_);
    battle = skill_ && skill_->battle.Bound() ? skill_->battle : BattleContext::Installed();
    bulletData = data;
    prefab = key;
    removed = false;
    // Has to come before the rolls below: they write an allowance only when they succeed, and a
    // failed roll leaves what was set here.
    Reset(0, 0);
    // Comes before StartSpin, which builds the hidden shadow's colour from the shadowColor
    // captured here.
    CaptureShadow();
    shadowFollow = true;
    spinSpeed_ = 0;
    if (isBezier) StartSpin();
    const SkillData* row = skill_ ? skill_->data.get() : nullptr;
    if (row) {
        // The comparison is strict: with a PassRatio of 0.3, a draw of 0.29 succeeds and 0.3
        // fails. The rebound number is drawn only for shots that may rebound, so that permission
        // also changes how many random numbers are used up.
        if (battle.Random().Value() < row->PassRatio) hitMaxNum = row->GetBulletPass(bulletData.comboNum > 0);
        if (bulletData.canRebound && battle.Random().Value() < row->ReboundRatio)
            reboundMaxNum = row->GetBulletRebound(bulletData.comboNum > 0);
    }
    if (engine::AudioSource* playing = audioSource_.Get()) playing->Stop();
    // Dropped even when no new loop starts, else FollowPause would go on setting the volume of the
    // previous flight's source.
    audioSource_.Reset();
    if (loopAudio && row)
        if (AudioManager* audio = AudioManager::Instance())
            audioSource_ = engine::Handle<engine::AudioSource>(audio->Play(row->AtkSound.str(), true, true));
}

void BaseBullet::CaptureShadow() {
    engine::SpriteRenderer* shadow = shadowRenderer.Get();
    if (!shadow) return;
    engine::Transform* t = shadow->transform();
    // A repeated Show without a Remove in between only puts the shadow back. Remove clears the
    // flag, so the next flight captures again.
    if (inited) {
        t->SetLocalPosition(shadowPos);
        return;
    }
    inited = true;
    // The shadow draws at the ground's depth, below whatever layer the bullet flies in.
    const engine::Transform* ground = BattleRoot::Current().Layer(kGroundLayer);
    const engine::Transform* parent = transform()->parent();
    const float groundZ = ground ? ground->localPosition().z : 0;
    const float parentZ = parent ? parent->localPosition().z : 0;
    engine::Vector3 p = t->localPosition();
    // Subtracting the parent's depth cancels it out in world space. With the ground at 40, the
    // parent at 10 and p.y 0.5, the local z is 30.5, which comes to 40.5 under that parent, plus
    // the bullet's own local z.
    p.z = groundZ - parentZ + p.y;
    t->SetLocalPosition(p);
    shadowPos = p;
    shadowColor = shadow->color;
}

void BaseBullet::StartSpin() {
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        // A slide left over from an earlier arc would go on moving the shadow.
        engine::Tweens::Kill(shadow->transform());
        shadow->transform()->SetLocalEulerZ(0);
        // Alpha 0 hides the shadow until the first step along the curve, where StepCurve takes it
        // as the sign to restore the colour.
        shadow->color = shadowColor.WithAlpha(0);
    }
    // A turn every 0.6 s, counter-clockwise when the throw goes left.
    const float endX = bulletData.targetPos.x, startX = transform()->position().x;
    // This is 600 degrees per second, or 60 in a frame of 0.1 s. A target straight above or below
    // counts as a throw to the right and turns clockwise.
    spinSpeed_ = (endX < startX ? 1.0f : -1.0f) * 360.0f / 0.6f;
}

// Mirrors OnDisable: the count and the ExitGame subscription must rise and fall together, so that
// an object resting in the pool is neither counted nor called.
void BaseBullet::OnEnable() {
    ++activeBullets;
    events_.Add(&EventManager::ExitGame, static_cast<BaseBullet*>(this), &BaseBullet::OnExitGame);
}

void BaseBullet::OnDisable() {
    --activeBullets;
    events_.Clear();
}

void BaseBullet::Update() { Step(); }

void BaseBullet::Step() {
    if (removed) return;
    if (!skill) {
        Remove();
        return;
    }
    FollowPause(audioSource_.Get(), mute);
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    if (lineMove) {
        engine::Vector3 p = t->position();
        p.x += moveDir.x * Speed() * dt;
        p.y += moveDir.y * Speed() * dt;
        const engine::Transform* parent = t->parent();
        // Depth follows height: under a parent at z 10, a shot at y 2.5 gets z 12.5.
        p.z = (parent ? parent->position().z : 0) + p.y;
        t->SetPosition(p);
    }
    if (targetMove) {
        engine::Vector3 p = t->localPosition();
        const float step = Speed() * dt;
        p.x += moveDir.x * step;
        p.y += moveDir.y * step;
        p.z += moveDir.y * step;
        t->SetLocalPosition(p);
        // Measures the distance from the start, so overshooting still counts as arrival: with the
        // target 5 away and steps of 3, the second step reaches 6 and triggers OnMoveEnd. It is
        // called again on later frames until the kind clears targetMove or the shot is removed.
        // startPos and targetPos must be in the parent's local space, like p.
        const float flown = engine::Vector2::Distance(bulletData.startPos, Flat(p));
        if (flown >= engine::Vector2::Distance(bulletData.startPos, bulletData.targetPos)) OnMoveEnd();
        if (removed) return;
    }
    // A bezierTime of 0 means that no curve is set yet; the shot waits, and StepCurve never
    // divides by zero.
    if (isBezier && bezierTime > 0) {
        StepCurve(dt);
        if (removed) return;
    }
    if (spinSpeed_ != 0) {
        const float turn = spinSpeed_ * dt;
        // The spin turns the picture and the shadow, not the root, so the direction set by FaceTo
        // stays.
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
            sprite->transform()->SetLocalEulerZ(sprite->transform()->localEulerZ() + turn);
        if (engine::SpriteRenderer* shadow = shadowRenderer.Get())
            shadow->transform()->SetLocalEulerZ(shadow->transform()->localEulerZ() + turn);
    }
    if (updateHit) {
        engine::Collider2D* c = collide.Get();
        if (c && c->isActiveAndEnabled()) {
            // A test that hit nothing changed nothing, so the obstacles are among what it found.
            const bool hit = CheckHit();
            if (removed) return;
            // A hit may have moved the shot, as a rebound does, so the obstacles are queried
            // afresh at the new place.
            if (hit)
                CheckHitOB();
            else
                CheckHitOB(Touching());
            if (removed) return;
        }
    }
    // Comes last, so a shot that leaves the view in this frame still gets its hit test first.
    if (bulletData.forceWindow) {
        const engine::Vector3 at = t->position();
        if (!BattleRoot::Current().area.Shows(at.x, at.y)) Remove();
    }
}

void BaseBullet::StepCurve(float dt) {
    engine::Transform* t = transform();
    bezierDt += dt;
    if (bezierDt >= bezierTime) {
        t->SetLocalPosition({bezierEnd.x, bezierEnd.y, bezierEnd.y});
        // The finished curve is cleared before OnBezierEnd, because a rebound sets the next curve
        // inside that call and clearing afterwards would wipe it.
        bezierTime = bezierDt = 0;
        isBezier = false;
        spinSpeed_ = 0;
        OnBezierEnd();
        return;
    }
    const float u = bezierDt / bezierTime;
    const engine::Vector2 at = Utils::Bezier3(bezierStart, bezierControl1, bezierControl2, bezierEnd, u);
    const engine::Vector3 before = t->localPosition();
    t->SetLocalPosition({at.x, at.y, at.y});
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        if (shadow->color.a == 0) shadow->color = shadowColor;
        if (shadowFollow) {
            shadowFollow = false;
            // The shadow slides along the ground to where the throw lands.
            engine::Transform* st = shadow->transform();
            // bezierEnd is local to the bullet's parent, so it is turned into a world height for
            // the slide. The slide lasts for the rest of the flight: 0.75 s when 0.05 s of 0.8 s
            // have passed.
            const float endY = t->parent() ? t->parent()->TransformPoint({0, bezierEnd.y, 0}).y : bezierEnd.y;
            engine::Tweens::MoveY(st, endY, bezierTime - bezierDt).SetEase(engine::Ease::Linear);
        }
    }
    if (updateAngle) {
        // Looks one frame ahead and faces along the chord: with a time of 1 s, 0.5 s flown and a
        // frame of 0.02 s, from u 0.5 to 0.52.
        const float u2 = (bezierDt + dt) / bezierTime;
        const engine::Vector2 next{Utils::Bezier(bezierStart.x, bezierControl1.x, bezierControl2.x, bezierEnd.x, u2),
                                   Utils::Bezier(bezierStart.y, bezierControl1.y, bezierControl2.y, bezierEnd.y, u2)};
        (void)before;
        FaceTo(next - at);
    }
}

// ---- hits ---------------------------------------------------------------------------------------

bool BaseBullet::CheckHit() {
    engine::Collider2D* c = collide.Get();
    if (!c) return false;
    std::vector<engine::Collider2D*>& touching = Touching();
    // No layer filter, so obstacles land in the list too and Step can reuse it after a miss
    // without a second query.
    c->OverlapAll(engine::ContactFilter2D{}, touching);
    ZombieController* units = battle.Units();
    BaseSkill* s = skill.Get();
    if (!units || !s) return false;
    // The first three in creation order, as a bounded query keeps them.
    const int n = static_cast<int>(std::min<size_t>(touching.size(), 3));
    std::array<Overlap, 3> overlaps{};
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = touching[static_cast<size_t>(i)]->gameObject();
        if (!go) continue;
        // A dead unit keeps its slot as a blank entry; no fourth collider moves up to replace it.
        if (auto* u = go->GetComponent<ZombieObject>(); u && !u->IsDead()) overlaps[i] = {u->id(), u->campType()};
        overlaps[i].wallTop = go->name() == "WallTop";
        overlaps[i].wallBottom = go->name() == "WallBottom";
    }
    const ScanResult r = ScanFrame(std::span<const Overlap>(overlaps.data(), n), s->campType, bulletData.onlyTarget,
                                   bulletData.targetId);
    if (r.kind == Scan::Wall) {
        HitWall(s);
        return true;
    }
    if (r.kind != Scan::Unit) return false;
    ZombieObject* u = units->FindMinion(r.unitId);
    if (!u) return false;
    if (r.firstHit) OnFirstHit(s);
    // OnFirstHit may have ended the shot. The hit is still reported, but OnHit is not run on a
    // removed bullet.
    if (removed) return true;
    OnHit(bulletData.atkF, u, s);
    return true;
}

// One list serves every bullet and is overwritten by the next CheckHit, so it must be read before
// another bullet steps.
std::vector<engine::Collider2D*>& BaseBullet::Touching() {
    static std::vector<engine::Collider2D*> touching;
    return touching;
}

bool BaseBullet::CheckHitOB() {
    engine::Collider2D* c = collide.Get();
    if (!battle.Units() || !c) return false;
    std::array<engine::Collider2D*, 3> found{};
    const int n = c->OverlapCollider(engine::ContactFilter2D::Layers(ObstacleLayers()), found);
    return PassObstacle(std::span<engine::Collider2D* const>(found.data(), static_cast<size_t>(n)));
}

bool BaseBullet::CheckHitOB(const std::vector<engine::Collider2D*>& touching) {
    if (!battle.Units() || !collide.Get()) return false;
    const auto filter = engine::ContactFilter2D::Layers(ObstacleLayers());
    std::array<engine::Collider2D*, 3> found{};
    size_t n = 0;
    // Filters by layer and stops at three, so that PassObstacle gets the same kind of list as from
    // the direct query.
    for (engine::Collider2D* other : touching) {
        if (!filter.Accepts(*other->shape())) continue;
        found[n++] = other;
        if (n == found.size()) break;
    }
    return PassObstacle(std::span<engine::Collider2D* const>(found.data(), n));
}

bool BaseBullet::PassObstacle(std::span<engine::Collider2D* const> obstacles) {
    for (engine::Collider2D* other : obstacles) {
        engine::GameObject* go = other ? other->gameObject() : nullptr;
        if (go && go->tag() == "Wall") {
            // One obstacle per test is enough, and the handler may remove the shot, so the loop
            // ends here.
            OnHitOB(go);
            return true;
        }
    }
    return false;
}

// The base only silences the loop sound and lets the shot fly on; a kind that should stop at
// obstacles overrides this.
void BaseBullet::OnHitOB(engine::GameObject*) {
    if (engine::AudioSource* playing = audioSource_.Get()) playing->Stop();
}

void BaseBullet::PlayBombSound() const {
    BaseSkill* s = skill.Get();
    if (!s || !s->data) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(s->data->BombSound.str(), false, false);
}

void BaseBullet::OnHit(float, ZombieObject*, BaseSkill* s) {
    PlayBombSound();
    switch (CountHit()) {
        case Next::Pierce: return;
        case Next::Remove: Remove(); return;
        case Next::Rebound: break;
    }
    ZombieController* units = battle.Units();
    // The rebound is searched from the unit named in the record, which must still be alive.
    // Without it there is no origin, next stays null and the shot is removed.
    ZombieObject* from = LivingUnit(battle, bulletData.targetId);
    ZombieObject* next = nullptr;
    if (units && from && s && s->data) {
        const float range = s->data->reboundAtkRange;
        // Passing hited keeps units this shot has already struck out of the choice.
        next = units->FindTarget(*from, s->data->AtkType, static_cast<int32_t>(s->campType), s->data->MinAtkRange1,
                                 range, range, std::nullopt, &hited);
    }
    if (!next) {
        Remove();
        return;
    }
    bulletData.targetId = next->id();
    const engine::Vector3 a = from->GetCenterPos(), b = next->GetCenterPos();
    // The shot restarts at the old target's centre, so that the centre-to-centre direction below
    // leads through the new target.
    transform()->SetPosition({a.x, a.y, transform()->position().z});
    const engine::Vector2 d = Flat(b - a);
    const float len = d.Magnitude();
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8). Nearly coinciding centres give a zero
    // direction instead of a division by almost nothing.
    moveDir = len < 1e-5f ? engine::Vector2{} : d / len;
    FaceTo(moveDir);
}

void BaseBullet::OnHit() {
    PlayBombSound();
    ++hitNum;
    // The count rises first, so an allowance of 3 removes the shot on its third hit, and 0 or 1 on
    // its first.
    if (hitNum >= hitMaxNum) Remove();
}

void BaseBullet::HitWall(BaseSkill* s) {
    if (s && s->data && s->campType != CampType::Player)
        if (ZombieController* units = battle.Units())
            units->AttackPlayer(*s->data, bulletData.atkF, nullptr, AtkType::Remote, transform()->position(),
                                bulletData.Cfg);
    Remove();
}

// ---- curves -------------------------------------------------------------------------------------

void BaseBullet::ShowOnArc(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    lineMove = false;
    targetMove = false;
    // Must be set before the base Show, which starts the spin only for curved flights.
    isBezier = true;
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    FaceTo(dir);
    updateHit = false;
    updateAngle = false;
}

void BaseBullet::CalcBezierCurve() {
    shadowFollow = true;
    isBezier = true;
    engine::Transform* t = transform();
    const engine::Vector3 local = t->localPosition();
    std::optional<BulletArc::Target> target;
    engine::Vector3 aim{bulletData.targetPos.x, bulletData.targetPos.y, 0};
    if (ZombieObject* u = LivingUnit(battle, bulletData.targetId)) {
        // A unit without data is treated as standing still at its position, with speed 0.
        const ZombieData* d = u->Data();
        target = BulletArc::Target{d && d->status() == ZombieStatus::Move, u->transform()->position(),
                                   d ? d->destination : engine::Vector3{}, d ? d->Speed() : 0};
    }
    float deskY = -1e30f;  // no map, no desk line to stay above
    if (Map* map = BattleRoot::Current().map.Get())
        if (engine::Transform* desk = map->deskYTrans.Get()) deskY = desk->position().y;
    const engine::Transform* parent = t->parent();
    const engine::Vector3 origin = parent ? parent->position() : engine::Vector3{};
    // The start is given in local and in world space along with the parent's origin, because unit
    // positions are in world space while StepCurve uses the resulting points as local positions.
    const BulletArc arc = BulletArc::Aim({local.x, local.y}, t->position(), aim, target, deskY, {origin.x, origin.y});
    bezierStart = arc.start;
    bezierControl1 = arc.control1;
    bezierControl2 = arc.control2;
    bezierEnd = arc.end;
    bezierTime = arc.time;
    bezierDt = 0;
}

void BaseBullet::OnBezierEnd() {
    PlayBombSound();
    BaseSkill* s = skill.Get();
    if (reboundMaxNum > 0 && s && s->data) {
        ++reboundNum;
        ZombieController* units = battle.Units();
        ZombieObject* from = LivingUnit(battle, bulletData.targetId);
        // The landing is counted before this test, so an allowance of 3 gives two rebounds:
        // landings 1 and 2 pass, and the third removes the shot. An allowance of 1 gives none.
        if (reboundNum < reboundMaxNum && units && from) {
            // Only the current target is excluded, unlike in OnHit, so a later arc may return to
            // an earlier one.
            const std::vector<int32_t> excluded{bulletData.targetId};
            const float range = s->data->reboundAtkRange;
            ZombieObject* next =
                units->FindTarget(*from, static_cast<int32_t>(TargetType::Random), static_cast<int32_t>(s->campType),
                                  s->data->MinAtkRange1, range, range, std::nullopt, &excluded);
            if (next) {
                const float f = std::pow(Constants::FlyStone_ReboundScale, static_cast<float>(reboundNum));
                transform()->SetLocalScale(transform()->localScale() * f);
                // Both the id and the point must be replaced before CalcBezierCurve, which aims
                // from them.
                bulletData.targetId = next->id();
                const engine::Vector3 c = next->GetCenterPos();
                bulletData.targetPos = {c.x, c.y};
                CalcBezierCurve();
                return;
            }
        }
    }
    Remove();
}

// ---- the blast ----------------------------------------------------------------------------------

void BaseBullet::Bomb(engine::Vector3 position, BaseSkill* s) {
    if (!s || !s->data) return;
    const std::string key = s->data->BombPrefab.str();
    BombObject* blast = TakeBlast(key, kFlyLayer);
    if (!blast) return;
    // Sets the world position, replacing the local origin at which TakeBlast placed the object.
    blast->transform()->SetPosition(position);
    const float r = s->data->BombRange;
    blast->SetSize(r);
    // The event can come after the bullet has gone back to its pool, so the handler holds a view
    // and weak handles instead of raw pointers. It is attached before Show, so that no event of
    // this blast is missed.
    ShotView view(this);
    SkillRef ref(s);
    blast->On("atk", [view, ref, blast = engine::Handle<BombObject>(blast)](const std::string&) mutable {
        BaseSkill* skill_ = ref.Get();
        BombObject* b = blast.Get();
        if (!skill_ || !b) return;
        for (ZombieObject* u : b->Enemies(skill_->campType)) {
            // Fetched again for each unit, since a strike may end the shot and the view then
            // switches from the live record to its copy.
            BulletData& data = view.Data();
            const engine::Vector3 from = view.Position(), to = u->GetPos();
            // Points from the shot, not from the blast, to the unit and keeps its length: a shot
            // at (1, 2) and a unit at (4, 6) give (3, 4).
            data.movedir = {to.x - from.x, to.y - from.y};
            skill_->BulletAttackMinion(data, u, skill_, data.comboNum, 1);
        }
    });
    blast->Show(key, {});
}

// ---- a shot seen later --------------------------------------------------------------------------

ShotView::ShotView(BaseBullet* bullet)
    : bullet_(bullet),
      shot_(bullet ? bullet->Shot() : 0),
      data_(bullet ? bullet->bulletData : BulletData{}),
      position_(bullet ? bullet->WorldPosition() : engine::Vector3{}) {}

// A live handle alone isn't enough: the object may be waiting in the pool or flying a later shot,
// so the flag and the shot number are compared too.
BaseBullet* ShotView::Same() const {
    BaseBullet* b = bullet_.Get();
    return b && !b->removed && b->Shot() == shot_ ? b : nullptr;
}

BulletData& ShotView::Data() {
    if (BaseBullet* b = Same()) {
        // Refreshes the copy at each look, so it holds the last state seen once the shot is over.
        // The caller gets the bullet's own record, and its changes reach the flying shot.
        data_ = b->bulletData;
        return b->bulletData;
    }
    return data_;
}

engine::Vector3 ShotView::Position() {
    if (BaseBullet* b = Same()) position_ = b->WorldPosition();
    return position_;
}

// ---- the pool -----------------------------------------------------------------------------------

void BaseBullet::Remove() {
    if (engine::AudioSource* playing = audioSource_.Get()) playing->Stop();
    audioSource_.Reset();
    if (removed) return;
    // Set before the release, so that a call arriving during it returns early. The position has to
    // be read while the object is still in its place in the scene.
    removed = true;
    lastPosition_ = transform()->position();
    inited = false;
    // Tweens still running would go on moving the object in the pool or during its next flight.
    engine::Tweens::Kill(transform());
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) engine::Tweens::Kill(shadow->transform());
    // Stays last, since the object belongs to the pool from here on and may be handed out again.
    Release(prefab, gameObject());
}
