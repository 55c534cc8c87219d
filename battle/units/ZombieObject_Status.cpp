// The unit object's behaviour: the fixed step (repel, cooldown factor, skill choice), the status
// machine, the attack entry with the King's rage cast, the end of a skill, targeting and walking,
// commanded moves, the player's attack-target mark, the skill hooks and the Unit answers.
#include <algorithm>
#include <cmath>

#include "battle/AnimWaits.h"
#include "battle/BattleMath.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/HpOverlays.h"
#include "battle/units/NavigationAgent.h"
#include "battle/units/UnitPools.h"
#include "battle/units/ZombieObject.h"
#include "config/AttributeValues.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/PhysicsLayers.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// Height above the wall line within which an enemy that found no target may keep its lane. With
// the wall at -3 the band ends at y 3.
constexpr float kNearWall = 6;

// Flat distance over x and y. z is left out because positions here carry other values in it, such
// as the y that GetCenterPos puts there or the -200 of a wall destination.
float Dist(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Without an "OB" layer the mask is 0, which selects no layer. The test for a negative index must
// stay, as shifting by a negative count is undefined.
uint32_t ObstacleMask() {
    const int layer = engine::LayerMask::NameToLayer("OB");
    return layer >= 0 ? (1u << layer) : 0u;
}

}  // namespace

// ---- Unit answers ------------------------------------------------------------------------------

engine::Vector3 ZombieObject::GetPos() { return transform()->position(); }

engine::Vector3 ZombieObject::GetCenterPos() {
    const engine::Vector3 p = mainSprite ? mainSprite->transform()->position() : transform()->position();
    return {p.x, p.y, p.y};
}

engine::Vector3 ZombieObject::GetBulletStartPos() { return bulletStart ? bulletStart->position() : GetPos(); }

// The exclusion list is ignored. The search result is stored through the setter and read back, so
// the King answers with the player's marked unit even when the search found another one or none.
int32_t ZombieObject::GetTargetId(const std::vector<int32_t>&) {
    ZombieController* units = Units();
    ZombieObject* t = units ? units->FindTargetInAtkRange(*this) : nullptr;
    TargetId(t ? t->id() : 0);
    return TargetId();
}

// Asking for the position runs a fresh search and rewrites the stored target, so this is no plain
// getter. Without a target that can be found, the aim falls on the wall line straight ahead, at
// the unit's own x.
engine::Vector3 ZombieObject::GetTargetPos() {
    const int32_t id = GetTargetId({});
    if (id > 0)
        if (ZombieController* units = Units())
            if (ZombieObject* t = units->FindMinion(id)) return t->GetCenterPos();
    const engine::Vector3 p = transform()->position();
    engine::Transform* parent = transform()->parent();
    engine::Vector3 wall = parent ? parent->InverseTransformPoint({p.x, WallY, 0}) : engine::Vector3{p.x, WallY, 0};
    return {wall.x, wall.y, 0};
}

// While a mark stands the King's seek range is 1000 whatever skill he holds. Otherwise it is the
// current skill's range, or 0 without a skill.
float ZombieObject::GetSeekRange() {
    if (mData && mData->minionType == MinionType::King && BattleRoot::Current().AttackTargetId() != 0) return 1000;
    return currectSkill && currectSkill->data ? currectSkill->data->AtkRange : 0.0f;
}

// The two range values of the skill are multiplied, then raised for a player's unit whose
// hit-point rate is at or above the overlay's threshold. With param1 0.5 and param2 0.2, a unit at
// rate 0.6 reaches 1.2 times as far and one at 0.4 gets no bonus.
float ZombieObject::GetAtkRange() {
    if (!currectSkill || !currectSkill->data) return 0;
    float f = 1;
    if (mData && mData->campType == CampType::Player) {
        const auto byHp = HpOverlays::Get(static_cast<int>(mData->minionType), HpOverlays::kAtkRangeDelta);
        if (byHp.param1 <= mData->HpRate() && byHp.param2 > 0) f = 1 + byHp.param2;
    }
    return currectSkill->data->AtkRange1 * currectSkill->data->AtkRange2 * f;
}

float ZombieObject::GetMinAtkRange() {
    return currectSkill && currectSkill->data ? currectSkill->data->MinAtkRange1 : 0.0f;
}

float ZombieObject::GetAtkAngle() { return currectSkill && currectSkill->data ? currectSkill->data->AtkAngle : 0.0f; }

int32_t ZombieObject::GetCurSkillId() { return currectSkill ? currectSkill->skillId : 0; }

void ZombieObject::OnKillUnit(ZombieData*) {
    if (currectSkill) currectSkill->OnKillUnit();
}

// Every write of the target in this file goes through here. Callers that need the real result must
// read TargetId() afterwards, since for the King a standing mark replaces any value, 0 included.
void ZombieObject::TargetId(int32_t value) {
    if (!mData) return;
    const int32_t marked = BattleRoot::Current().AttackTargetId();
    if (mData->minionType == MinionType::King && marked != 0) value = marked;
    mData->targetId = value;
}

// ---- the fixed step --------------------------------------------------------------------------------

void ZombieObject::FixedUpdate() {
    ZombieController* units = Units();
    if (!units || !mData || IsDead()) return;
    const float dt = engine::Time::fixedDeltaTime();
    // The remembered state starts at -1, which matches neither 0 nor 1, so the first step sets the
    // bar whatever it showed before.
    if (const int8_t shown = Concealed() ? 0 : 1; shown != hpBarShown_) ShowHpBar(shown != 0);
    if (mData->repelTime > 0) {
        const engine::Vector3 p = transform()->position();
        const engine::Vector2 dir{mData->repelDir.x, mData->repelDir.y};
        const float len = std::hypot(dir.x, dir.y);
        // The ray looks ahead along the push before the unit is moved. An obstacle no further than
        // Radius ends the repel at once, so the push does not carry the unit on into it.
        const auto hit = engine::Physics2D::Raycast({p.x, p.y}, dir, 20, ObstacleMask());
        if (hit && hit.distance <= Radius) {
            mData->repelTime = 0;
        } else {
            mData->repelTime -= dt;
            // The direction is brought to length 1 so that repelSpeed alone sets the pace. A push
            // with almost no direction becomes a zero step instead of a division by zero, and its
            // time still runs out.
            const engine::Vector2 d = len > 1e-5f ? engine::Vector2{dir.x / len, dir.y / len} : engine::Vector2{0, 0};
            const engine::Vector3 l = transform()->localPosition();
            transform()->SetLocalPosition({l.x + d.x * mData->repelSpeed * dt, l.y + d.y * mData->repelSpeed * dt, l.z});
        }
    }
    // Two cooldown terms for the player's units: b enters the factor shared by all skills, e
    // reaches the default skill only. Both stay 0 for the other camp.
    float b = 0, e = 0;
    if (mData->campType == CampType::Player) {
        const auto byHp = HpOverlays::Get(static_cast<int>(mData->minionType), HpOverlays::kCdDelta);
        if (mData->HpRate() >= byHp.param1) b = byHp.param2;
        if (mData->elite) {
            const auto elite = HpOverlays::Get(static_cast<int>(mData->minionType), HpOverlays::kEliteCdDelta);
            // The elite term grows in whole steps of lost hit points. With param1 0.25, param2 0.1
            // and a hit-point rate of 0.4, 0.6 / 0.25 is 2.4, floored to 2, so e is -0.2. The test
            // for param1 above 0 guards the division.
            if (elite.param1 > 0) e = -elite.param2 * std::floor((1 - mData->HpRate()) / elite.param1);
        }
    }
    const float c = mData->cdDelta;
    const float m = b + 1 + (mData->zombie ? mData->zombie->SlowCdDelta : 0.0f);
    // Both specials are stepped before the choice below, so their readiness is judged on this
    // step's cooldown. They are stepped even while another skill fires.
    if (specialSkill) specialSkill->FixedUpdate(c * m);
    if (specialSkill2) specialSkill2->FixedUpdate(c * m);
    const bool defaultFiring = defauleSkill && defauleSkill->IsFiring();
    // Readiness searches the field for a target: asked after the free-to-fire conditions, unless
    // its check draws from the battle's stream (then first, as always, so the draws stay put).
    auto ready = [](BaseSkill& skill, bool free) {
        // The order of the operands decides whether IsReady runs at all. For a skill that draws,
        // it must run even when the unit is not free, or the following random numbers of the
        // battle would shift.
        return skill.TargetCheckDraws() ? skill.IsReady() && free : free && skill.IsReady();
    };
    // Forgets the searches of earlier steps, so that the result reused below can only come from a
    // check made in this step.
    for (BaseSkill* skill : {specialSkill.get(), specialSkill2.get()})
        if (skill) skill->checkedBy = nullptr;
    BaseSkill* special = nullptr;
    // A firing special keeps its place. Otherwise a special may start only while neither the
    // default skill nor the other special fires, and the first wins when both are ready.
    if (specialSkill && (specialSkill->IsFiring() ||
                         ready(*specialSkill, !defaultFiring && !(specialSkill2 && specialSkill2->IsFiring()))))
        special = specialSkill.get();
    else if (specialSkill2 && (specialSkill2->IsFiring() || ready(*specialSkill2, !defaultFiring)))
        special = specialSkill2.get();
    if (special) {
        // The readiness check that chose it may have made this very search a moment ago.
        ZombieObject* t =
            special->checkedBy == this ? special->checkedTarget : units->FindTargetInAtkRange(*this, *special, nullptr);
        special->checkedBy = nullptr;
        // A search that finds nobody leaves the old target in place. The status machine then
        // decides whether that one is still valid.
        if (t) TargetId(t->id());
        currectSkill = special;
    } else {
        // The default skill is stepped only here, so it stands still for as long as a special is
        // chosen.
        currectSkill = defauleSkill.get();
        if (defauleSkill) defauleSkill->FixedUpdate((e + c) * m);
    }
    // The skill steps above can run effects, so death is asked again before the status may change.
    if (!IsDead()) StatusStep();
}

// ---- the status machine ----------------------------------------------------------------------------

bool ZombieObject::TargetValid() {
    ZombieController* units = Units();
    if (!units || TargetId() <= 0) return false;
    auto it = units->zombies.find(TargetId());
    if (it == units->zombies.end()) return false;
    ZombieObject* t = it->second.Get();
    return t && !t->IsDead() && !t->Concealed();
}

// Both ends of the range count as in reach, and a target nearer than the minimum range does not.
// Death is not tested here, so callers ask TargetValid first.
bool ZombieObject::CanAttackTargetMinion() {
    ZombieController* units = Units();
    if (!units) return false;
    auto it = units->zombies.find(TargetId());
    ZombieObject* t = it == units->zombies.end() ? nullptr : it->second.Get();
    if (!t || t->Concealed()) return false;
    const float d = Dist(GetPos(), t->GetPos());
    return GetMinAtkRange() <= d && d <= GetAtkRange();
}

// Only the height difference counts, on either side of the wall line. The minimum range plays no
// part.
bool ZombieObject::CanAttackWall() { return std::fabs(transform()->position().y - WallY) <= GetAtkRange(); }

// Runs once a fixed step, after the skill has been chosen, because range and readiness are those
// of currectSkill. None, Born and Attack have no branch: Born leaves through the end of its clip
// and Attack through OnSkillEnd.
void ZombieObject::StatusStep() {
    const ZombieStatus s = mData->status();
    const bool ready = currectSkill && currectSkill->CdFinish();
    if (s == ZombieStatus::Move) {
        if (TargetValid()) {
            // Out of reach the unit walks on and searches at intervals. In reach it stops, either
            // to strike or to wait for its cooldown.
            if (!CanAttackTargetMinion()) CDSearchTarget();
            else ChangeStatus(ready ? ZombieStatus::Attack : ZombieStatus::CD);
        } else if (CanAttackWall() && ready) {
            ChangeStatus(ZombieStatus::Attack);
        } else {
            // This also covers a unit at the wall whose skill is not ready: it stays in Move and
            // keeps looking for a target.
            CDSearchTarget();
        }
    } else if (s == ZombieStatus::CD) {
        if (TargetValid()) {
            // With the wall in reach, a valid target out of range does not make the unit walk off.
            // It holds its place and attacks when ready.
            if (CanAttackTargetMinion() || CanAttackWall()) {
                if (ready) ChangeStatus(ZombieStatus::Attack);
            } else {
                ChangeStatus(ZombieStatus::Move);
            }
        } else if (TargetId() != 0) {
            if (!CanAttackWall()) {
                ChangeStatus(ZombieStatus::Move);
            } else {
                // The remembered target died, hid or left the registry. Its id is dropped so that
                // the attack goes to the wall.
                TargetId(0);
                if (ready) ChangeStatus(ZombieStatus::Attack);
            }
        } else if (!CanAttackWall()) {
            ChangeStatus(ZombieStatus::Move);
        } else if (ready) {
            ChangeStatus(ZombieStatus::Attack);
        } else {
            CDSearchTarget();
            // The search may have set the agent walking towards a new target. It is halted until
            // the checks below decide that the unit should really leave.
            StopAgent();
            const bool valid = TargetValid();
            // A target found in reach keeps the unit waiting here, and a later step attacks once
            // the skill is ready.
            if (valid && CanAttackTargetMinion()) return;
            if (valid) {
                ChangeStatus(ZombieStatus::Move);
                return;
            }
            if (TargetId() != 0) return;
            if (CanAttackWall()) return;
            ChangeStatus(ZombieStatus::Move);
        }
    } else if (s == ZombieStatus::Target) {
        // A commanded move ends within 0.5 of its goal. Nothing in this branch attacks or
        // searches, so the order is carried out first.
        const bool arrived = Dist(GetPos(), mData->destination) <= 0.5f;
        RefreshDirection();
        if (arrived) ChangeStatus(ZombieStatus::CD);
    }
}

void ZombieObject::Play(const std::string& state, float normalizedTime) {
    // A missing animator or state is skipped, so kinds without a given clip keep what they were
    // playing.
    if (engine::Animator* a = animator.Get(); a && a->HasState(state)) a->Play(state, 0, normalizedTime);
}

void ZombieObject::PlayIdle() {
    if (mData && mData->minionType == MinionType::King) {
        // The King's idle pose depends on the weapon he holds. If his animator lacks that state,
        // the common "idle" is played.
        const std::string idle = BattleRoot::Current().Player().GetCurrentEquipIdleAnim();
        if (animator && animator->HasState(idle)) {
            Play(idle);
            return;
        }
    }
    Play("idle");
}

void ZombieObject::StopAgent() {
    if (NavigationAgent* nav = agent.Get()) nav->Stop();
}

void ZombieObject::StopAttackRoutine() {
    StopRoutine(atkCoroutine);
    atkCoroutine = {};
}

void ZombieObject::ChangeStatus(ZombieStatus status) {
    if (!mData) return;
    // The waiting search can switch avoidance off to let a unit through a crowd. Any change of
    // status switches it on again.
    if (NavigationAgent* nav = agent.Get()) nav->SetAvoidEnable(true);
    // The status is stored before its entry work, because that work may change the status again
    // (an attack can fall straight back to CD) and the later value must win.
    mData->status(status);
    switch (status) {
        case ZombieStatus::None: PlayIdle(); break;
        case ZombieStatus::Born: {
            StopAgent();
            // Concealed units are not valid targets, so nobody can pick this one through
            // TargetValid until the birth clip is over.
            mData->concealed = true;
            Play("born");
            // The callback holds a handle instead of `this`, since the unit may be gone when the
            // clip ends. The null test relies on that.
            engine::Handle<engine::Component> self(this);
            StartRoutine(battle::AnimComplete(animator, "born", [self] {
                auto* me = static_cast<ZombieObject*>(self.Get());
                if (!me || !me->mData) return;
                me->mData->concealed = false;
                me->ChangeStatus(ZombieStatus::Move);
            }, 1, battle::AnimClock::Game));
            break;
        }
        case ZombieStatus::Move:
            // Entering Move drops the old target and searches at once. The timer set afterwards
            // puts the next search half a second later.
            TargetId(0);
            RefreshTarget();
            mData->cd = TARGET_INTERVAL;
            // A random starting phase keeps units from running in step. The number is drawn even
            // if the animator has no "run" state, so the count of draws does not depend on the
            // art.
            Play("run", battle.Random().Value());
            if (NavigationAgent* nav = agent.Get()) {
                nav->SetSpeed(mData->Speed());
                nav->Resume();
            }
            break;
        case ZombieStatus::CD:
            PlayIdle();
            // The specials lose their firing flag on the way into waiting, whichever path led
            // here. The default skill's flag is not touched.
            if (specialSkill) specialSkill->isFiring = false;
            if (specialSkill2) specialSkill2->isFiring = false;
            mData->concealed = false;
            StopAgent();
            break;
        case ZombieStatus::Attack: EnterAttack(); break;
        case ZombieStatus::Target: Play("run", battle.Random().Value()); break;
    }
}

void ZombieObject::EnterAttack() {
    BaseSkill* k = currectSkill;
    if (!k || !k->data) {
        ChangeStatus(ZombieStatus::CD);
        return;
    }
    IRandomSource& random = battle.Random();
    // A skill may pass up its turn: with RunRatio 0.3 a roll of 0.5 restarts the cooldown and
    // sends the unit back to wait. MustRun skips the roll, and then no number is drawn.
    if (!k->MustRun && random.Value() > k->data->RunRatio) {
        k->ResetCd();
        ChangeStatus(ZombieStatus::CD);
        return;
    }
    const std::string anim = animator && animator->HasState(k->anim) ? k->anim : std::string("atk");
    Play(anim);
    // The routine of an earlier attack must end before the new one starts, or two of them would
    // report rounds.
    StopAttackRoutine();
    RefreshDirection();
    TriggerSkill(*k);
    BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    if (k->data->Rage == 1) {
        const Structure::EquipPropertyData& E = mData->equipData;
        // The rage cast heals a share of the full hit points: a rate of 0.05 with a maximum of 200
        // gives 10. A result of 0 is not passed on.
        const int32_t h = battle::RoundToInt(E.RageHpRate * static_cast<float>(mData->mHpMax));
        if (h > 0) AddHp(h);
        // With this chance the cast pays 100 rage back into the special. The value is copied to
        // the game data before the event goes out, so that listeners read the new figure.
        if (specialSkill && random.Value() < E.RageSkillComboRate) {
            specialSkill->rageNum += 100;
            if (game) game->KingRagePoint = specialSkill->rageNum;
            if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
        }
        // Every chosen unit gets its own copy of each buff record.
        auto buffUnits = [&](std::initializer_list<MinionType> kinds, int32_t count,
                             const std::vector<Structure::BuffSeed>& list) {
            ZombieController* units = Units();
            if (!units || count <= 0) return;
            // The count limits units, not buffs. A unit uses up its place as soon as it is picked,
            // even if every roll below fails for it.
            int32_t counted = 0;
            for (const auto& [id, handle] : units->zombies) {
                if (counted >= count) break;
                ZombieObject* u = handle.Get();
                if (!u || u->IsDead() || u->campType() != campType()) continue;
                if (std::find(kinds.begin(), kinds.end(), u->minionType()) == kinds.end()) continue;
                ++counted;
                // Each buff has its own roll on each unit. Records with an id below 1 are empty
                // slots and draw no number.
                for (const Structure::BuffSeed& seed : list)
                    if (seed.id >= 1 && random.Value() < seed.ratio)
                        u->AddBuff(BuffData(seed.id, seed.ratio, seed.time, seed.effect, seed.interval));
            }
        };
        buffUnits({MinionType::DunBing, MinionType::JianBing}, E.RageMeleeNum, E.GetRageMeleeBuffDatas());
        buffUnits({MinionType::GongJianBing, MinionType::FaShi}, E.RageRemoteNum, E.GetRageRemoteBuffDatas());
        if (ZombieController* units = Units()) {
            units->BuffPlacedProps(campType(), true, E.RagePropAtkNum, E.GetRagePropAtkBuffDatas());
            units->BuffPlacedProps(campType(), false, E.RagePropCdNum, E.GetRagePropCdBuffDatas());
        }
        // Goes through TriggerSkill as well, so a rage skill sharing the default skill's id also
        // wakes the passive skills.
        for (auto& s : rageTriggerSkills) TriggerSkill(*s);
    } else if (specialSkill && specialSkill->data && specialSkill->data->Rage == 1) {
        // Any other attack of a unit with a rage special adds 10 rage, so ten of them add 100.
        specialSkill->rageNum += 10;
        if (game) game->KingRagePoint = specialSkill->rageNum;
        if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
    }
    engine::Handle<engine::Component> self(this);
    k->OnSkillEnd.Add([self, k] {
        if (auto* me = static_cast<ZombieObject*>(self.Get())) me->OnSkillEnd(k);
    });
    // The repeat count is the largest int32, so the routine reports every end of the clip until
    // StopAttackRoutine ends it.
    atkCoroutine = StartRoutine(battle::AnimComplete(animator, anim, [self, k, anim] {
        auto* me = static_cast<ZombieObject*>(self.Get());
        // The order of these tests matters: k is a bare pointer, so it is compared with the live
        // unit's current skill before it is used.
        if (!me || me->currectSkill != k || !k->IsFiring()) return;
        // Finishing a round can end the firing and change skill or status, so everything is tested
        // again before the clip restarts.
        k->RoundFinished();
        // The attack clips end in idle: each further round plays the clip again, or its events
        // (one throw, one volley) would come from the first round only.
        if (me->currectSkill == k && k->IsFiring() && !me->IsDead()) me->Play(anim, 0);
    }, 2147483647, battle::AnimClock::Game));
    StopAgent();
    // A firing that ended inside its trigger (a charge or a whirlwind without a target) ended
    // before the listener above was added: the unit would wait for its end forever.
    if (!k->IsFiring()) OnSkillEnd(k);
}

void ZombieObject::OnSkillEnd(BaseSkill* k) {
    // The routine is stopped even for a dead unit; the rest is only for the living.
    StopAttackRoutine();
    if (!k || !mData || IsDead()) return;
    k->OnTriggerEnd();
    // killCombo is spent by this one use, while combo stays set for later attacks.
    if (k->combo || k->killCombo) {
        k->killCombo = false;
        bool again = TargetValid() && CanAttackTargetMinion();
        // A new target is sought only if the old one is gone. A living target that stepped out of
        // reach earns no repeat.
        if (!TargetValid())
            if (ZombieController* units = Units())
                if (ZombieObject* t = units->FindTargetInAtkRange(*this)) {
                    TargetId(t->id());
                    again = true;
                }
        // Must come before the change to CD, so that the next fixed step sees the resumed cooldown
        // and can attack again.
        if (again) k->ResumeCd();
    }
    ChangeStatus(ZombieStatus::CD);
}

// ---- targeting and walking -------------------------------------------------------------------------

void ZombieObject::SetAgentDestination() {
    // Callers set mData->destination and the target first, as the facing and the agent's path are
    // both read from them.
    RefreshDirection();
    if (NavigationAgent* nav = agent.Get()) {
        nav->MoveTo(mData->destination);
        nav->Resume();
        nav->SetSpeed(mData->Speed());
    }
}

// Searches from near to far: attack range, then the whole field for the player's units, then the
// wall if it is in reach, and last the seek range.
void ZombieObject::RefreshTarget() {
    ZombieController* units = Units();
    if (!units || !mData) return;
    ZombieObject* t = units->FindTargetInAtkRange(*this);
    // A minion sees only as far as it hits: walking up to the enemy wall line, or standing at
    // it, it would never turn to the enemies that got past it, and the wave would never end.
    if (!t && mData->campType == CampType::Player) t = units->FindTargetOnField(*this);
    if (!t) {
        if (CanAttackWall()) {
            // Nobody is around and the wall is in reach, so the target is cleared and no new
            // destination is given.
            TargetId(0);
            return;
        }
        RefreshTargetInSeekRange();
        return;
    }
    mData->destination = t->GetPos();
    TargetId(t->id());
    // The setter may have kept the King's marked unit instead of t. The destination must then
    // follow that unit, or he would walk to one enemy while aiming at another.
    if (mData->minionType == MinionType::King && TargetId() != t->id())
        if (ZombieObject* marked = units->FindMinion(TargetId())) mData->destination = marked->GetPos();
    SetAgentDestination();
}

void ZombieObject::RefreshTargetInSeekRange() {
    ZombieController* units = Units();
    if (!units || !mData) return;
    if (ZombieObject* t = units->FindTargetInSeekRange(*this)) {
        mData->destination = t->GetPos();
        TargetId(t->id());
        if (mData->minionType == MinionType::King && TargetId() != t->id())
            if (ZombieObject* marked = units->FindMinion(TargetId())) mData->destination = marked->GetPos();
        SetAgentDestination();
        return;
    }
    const engine::Vector3 p = GetPos();
    // The player's units keep their own x. For an enemy with the wall at -3, one at (2, 1) keeps x
    // 2, since 1 is below 3 and 2 below 4, while one at (2, 4) heads for x 0.
    float x0 = p.x;
    // Enemies near the wall keep their lane; those far up or to the side head for the middle.
    // "Near" is measured from the wall line (6 above it, the height of y 3 over the default wall
    // at -3): a fixed y would send every enemy of a map whose wall lies higher to x 0, where
    // they crowd out of reach of the wall and the wave never ends.
    if (mData->campType != CampType::Player) x0 = p.y < WallY + kNearWall && std::fabs(p.x) < 4 ? p.x : 0.0f;
    // Stopping at 0.7 of the range leaves a margin, so that the wall is in reach on arrival. With
    // the wall at -3 and a range of 2 the goal is y -1.6, which is 1.4 away.
    mData->destination = {x0, WallY + 0.7f * GetAtkRange(), -200};
    TargetId(0);
    SetAgentDestination();
}

void ZombieObject::CDSearchTarget() {
    // Called on every step, but searches only when the timer runs out: at a fixed step of 0.02
    // that is about every 25 steps.
    if (mData->cd > 0) {
        mData->cd -= engine::Time::fixedDeltaTime();
        if (mData->cd > 0) return;
    }
    RefreshTarget();
    NavigationAgent* nav = agent.Get();
    // The search is also made from CD, where the unit stands on purpose. The crowd and stuck
    // checks are for walking units only.
    if (nav && mData->status() == ZombieStatus::Move) {
        nav->SetAvoidEnable(true);
        bool crowded = false;
        if (mData->campType == CampType::Player) {
            const engine::Vector3 p = GetPos();
            int32_t standing = 0;
            static std::vector<engine::Collider2D*> near;  // kept between checks: no allocation each
            engine::Physics2D::OverlapCircleAll({p.x, p.y}, RealRadius * 1.5f, engine::LayerMask::kDefaultRaycastLayers,
                                                near);
            for (engine::Collider2D* c : near) {
                ZombieObject* other = c ? c->GetComponentInParent<ZombieObject>() : nullptr;
                if (!other || other == this || !other->mData) continue;
                const MinionType t = other->minionType();
                const ZombieStatus st = other->mData->status();
                if ((t == MinionType::GongJianBing || t == MinionType::FaShi) &&
                    (st == ZombieStatus::CD || st == ZombieStatus::Attack))
                    ++standing;
            }
            // Two or more shooters standing close by would block the way, so avoidance is off
            // until the next check or change of status. The stuck check is skipped then.
            if (standing >= 2) {
                nav->SetAvoidEnable(false);
                crowded = true;
            }
        }
        if (!crowded) {
            const engine::Vector3 p = GetPos();
            const float moved = std::sqrt((p.x - lastMovePos.x) * (p.x - lastMovePos.x) +
                                          (p.y - lastMovePos.y) * (p.y - lastMovePos.y) +
                                          (p.z - lastMovePos.z) * (p.z - lastMovePos.z));
            // Less than 0.1 of movement since the last check, with an obstacle within 1, counts as
            // stuck. lastMovePos starts far off the field, so a new unit does not count as stuck
            // on its first check.
            if (moved < 0.1f && engine::Physics2D::OverlapCircle({p.x, p.y}, 1, ObstacleMask())) {
                IRandomSource& random = battle.Random();
                float dx = random.Range(-1.0f, 1.0f), dy = random.Range(-1.0f, 1.0f);
                const float len = std::hypot(dx, dy);
                if (len <= 1e-5f) dx = dy = 0;
                else dx /= len, dy /= len;
                const float speed = mData->Speed();
                // Sidesteps in a random direction by as far as the speed value: direction (0.6,
                // 0.8) at speed 2 gives an offset of (1.2, 1.6). The stored destination stays, so
                // the next search can send the unit back on its way.
                nav->MoveTo({p.x + dx * speed, p.y + dy * speed, p.z});
            }
        }
        lastMovePos = GetPos();
    }
    mData->cd = TARGET_INTERVAL;
}

void ZombieObject::RefreshDirection() {
    if (!mData) return;
    // The size is worked out anew from the table, never from the present scale, so repeated turns
    // cannot make it drift.
    const float a = (mData->zombie ? mData->zombie->Scale : 1.0f) * Constants::SCALE;
    // A living target decides the facing. The destination counts only when there is none or it
    // cannot be found.
    float refX = mData->destination.x;
    if (TargetId() > 0)
        if (ZombieController* units = Units())
            if (ZombieObject* t = units->FindMinion(TargetId())) refX = t->GetPos().x;
    const float z = transform()->localScale().z;
    const bool right = refX >= GetPos().x;
    // A negative x scale faces right, and an equal x counts as right.
    transform()->SetLocalScale({right ? -a : a, a, z});
    if (HpBar* bar = hpBar.Get()) {
        const engine::Vector3 s = bar->transform()->localScale();
        // The bar takes the same sign as the unit. Taking the absolute value first keeps a
        // repeated call from flipping it back.
        bar->transform()->SetLocalScale({right ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
    }
}

// ---- commands, marks and hooks ------------------------------------------------------------------------

void ZombieObject::MoveTo(engine::Vector3 p) {
    NavigationAgent* nav = agent.Get();
    // A unit whose movement is stopped ignores the command entirely, and its running attack goes
    // on.
    if (!nav || !mData || mData->moveStop > 0) return;
    // Ends the clip routine so that the broken-off attack reports no further rounds while the unit
    // walks.
    StopAttackRoutine();
    TargetId(0);
    mData->destination = p;
    nav->MoveTo(p);
    nav->Resume();
    nav->SetSpeed(mData->Speed());
    ChangeStatus(ZombieStatus::Target);
}

void ZombieObject::BecomeAttackTarget() {
    // The marker is taken from the pool only when none is held. It stays inactive until it has
    // been placed and scaled.
    if (!attackTarget) {
        engine::GameObject* marker = unit_pools::Take(unit_pools::Kind::Other, kAttackTargetKey, transform());
        marker->SetActive(false);
        marker->transform()->SetLocalPosition({0, 0, 0});
        marker->transform()->SetLocalScale({1, 1, 1});
        attackTarget = marker->handle();
    }
    attackTarget->SetActive(true);
    IsAttackTarget = true;
    BattleRoot& root = BattleRoot::Current();
    // Must be set before the loop below, because the King's setter reads the marked id from the
    // root.
    root.AttackTargetId(id());
    ZombieController* units = Units();
    if (!units) return;
    for (ZombieObject* u : units->GetMinionByCampType(CampType::Player)) {
        if (u->minionType() == MinionType::King) {
            u->TargetId(id());
            continue;
        }
        // Other units turn to the marked one only if their own search picks it, so a unit out of
        // reach keeps its present target.
        ZombieObject* t = units->FindTargetInAtkRange(*u);
        if (t == this && u->TargetId() != id()) u->TargetId(id());
    }
}

void ZombieObject::UnBecomeAttackTarget() {
    // The root holds a single marked id. Without this test, a unit that was never marked would
    // wipe the mark of another.
    if (!IsAttackTarget) return;
    IsAttackTarget = false;
    BattleRoot::Current().AttackTargetId(0);
    if (engine::GameObject* marker = attackTarget.Get())
        unit_pools::Give(unit_pools::Kind::Other, kAttackTargetKey, marker);
    // The marker belongs to the pool again. Dropping the handle makes the next mark take a fresh
    // one.
    attackTarget.Reset();
}

// The skills' own kill buffs come with their classes; the base skill has none to hand out.
void ZombieObject::OnKillTarget() {
    // The three single skills may be missing and are tested. The entries of the lists are used
    // without a test, so they must never be null.
    for (auto* one : {&defauleSkill, &specialSkill, &specialSkill2})
        if (*one) (*one)->OnKillTarget(*this);
    for (auto* list : {&passiveSkill, &passiveSkill2, &rageTriggerSkills})
        for (auto& s : *list) s->OnKillTarget(*this);
}

void ZombieObject::TriggerSkill(BaseSkill& k) {
    k.OnTrigger();
    // Compared by id, not by object, so any skill with the default skill's id wakes the passives.
    // They are told after the skill itself has triggered.
    if (defauleSkill && k.skillId == defauleSkill->skillId)
        for (auto& s : passiveSkill) s->OnDefaultSkillTrigger();
}

void ZombieObject::TriggerSkillFirstHit(BaseSkill* k, BaseBullet* bullet) {
    if (k && defauleSkill && k->skillId == defauleSkill->skillId)
        for (auto& s : passiveSkill) s->OnDefaultSkillFirstHit(k, bullet);
}

void ZombieObject::AnimEvent(const std::string& name) {
    ZombieController* units = Units();
    // A clip can still send events when its unit has died or left the registry. Those must not
    // reach the skill.
    if (!units || IsDead() || !units->zombies.contains(id())) return;
    if (currectSkill) currectSkill->AnimEvent(name);
}

void ZombieObject::ShowEffect(const std::string& key) {
    engine::Transform* layer0 = BattleRoot::Current().Layer(0);
    if (!layer0) return;
    engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Other, key, layer0);
    const engine::Vector3 c = mainSprite ? engine::Vector3{mainSprite->bounds().center.x, mainSprite->bounds().center.y, 0}
                                         : GetPos();
    const engine::Vector3 local = layer0->InverseTransformPoint(c);
    // Local y is also used as z, so the effect's depth follows its height on the layer.
    go->transform()->SetLocalPosition({local.x, local.y, local.y});
    // Hands the effect over for release after one second under the same key it was taken with.
    DelayRelease::On(go, key, 1.0f);
}
