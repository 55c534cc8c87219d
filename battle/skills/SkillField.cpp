/*
 * Answers a skill's questions about units, targets and effects, and captures the owner of a shot
 * so that later steps can check it again. A firing takes ShotOwner::Of first, because Later needs
 * that capture to tell whether the unit object still serves the same unit; Present and FindTarget
 * make the same check by comparing ids. Function-local statics hold the shared state: the warnings
 * already given and the overlap buffer of EnemiesIn.
 */
#include "battle/skills/SkillField.h"

#include <cmath>
#include <set>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/AnimEventRelease.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/DelayedLaunch.h"
#include "battle/skills/ShotPools.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

namespace skill_field {

ZombieObject* OwnerUnit(const BaseSkill& skill) {
    ZombieController* units = skill.battle.Units();
    return units ? units->FindMinion(skill.originId) : nullptr;
}

ZombieObject* Registered(const BattleContext& battle, int32_t id) {
    ZombieController* units = battle.Units();
    if (!units) return nullptr;
    auto it = units->zombies.find(id);
    return it != units->zombies.end() ? it->second.Get() : nullptr;
}

bool OwnerHasTargetInRange(BaseSkill& skill) {
    ZombieObject* owner = OwnerUnit(skill);
    // A non-null owner was itself found through Units(), so that pointer is not tested again.
    return owner && skill.battle.Units()->FindTargetInAtkRange(*owner, skill, nullptr) != nullptr;
}

bool OwnerSeesTarget(BaseSkill& skill) {
    ZombieObject* owner = OwnerUnit(skill);
    if (!owner || !skill.data) return false;
    const SkillData& d = *skill.data;
    // AtkRange2 is a factor on AtkRange1 and not a distance: 4 and 1.5 pass a range of 6.
    ZombieObject* t = skill.battle.Units()->FindTarget(*owner, d.AtkType, -1, d.MinAtkRange1, d.AtkRange2 * d.AtkRange1,
                                                       d.AtkRange, std::nullopt, nullptr);
    if (t) engine::Log::Info(std::string(skill.KindName()) + ": target " + std::to_string(t->id()));
    return t != nullptr;
}

void WarnOnce(const std::string& text) {
    static std::set<std::string> said;
    // The set is never emptied, so a text should carry only stable parts such as a key; one with a
    // changing number would log again each time and grow the set.
    if (said.insert(text).second) engine::Log::Warning(text);
}

void PlaySound(const std::string& name, bool replay) {
    if (name.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(name, replay, false);
}

std::vector<ZombieObject*> EnemiesIn(engine::Collider2D& area, CampType camp) {
    std::vector<ZombieObject*> out;
    // Shared by all calls, so the units are collected into `out`, and the function must not be
    // entered again or run on a second thread while the loop reads the buffer.
    static std::vector<engine::Collider2D*> overlaps;  // kept between queries: no allocation each
    area.OverlapAll(engine::ContactFilter2D::NoFilter(), overlaps);
    for (engine::Collider2D* c : overlaps) {
        ZombieObject* u = c ? c->gameObject()->GetComponent<ZombieObject>() : nullptr;
        if (!u || u->IsDead() || u->campType() == camp) continue;
        bool seen = false;
        // One object may carry several overlapping colliders and so turn up more than once; the
        // linear search drops repeats and keeps the query's order.
        for (ZombieObject* o : out) seen = seen || o == u;
        if (!seen) out.push_back(u);
    }
    return out;
}

engine::Collider2D* AreaOf(engine::GameObject* go) {
    if (!go) return nullptr;
    // A collider on the object itself wins over one on a child.
    if (auto* c = go->GetComponent<engine::Collider2D>()) return c;
    return go->GetComponentInChildren<engine::Collider2D>();
}

engine::Vector2 Towards(engine::Vector2 a, engine::Vector2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8). Below the threshold the
    // answer is zero, not up as in shot_rules::Toward, so a caller has to handle a shot without
    // direction.
    return len < 1e-5f ? engine::Vector2{0, 0} : engine::Vector2{dx / len, dy / len};
}

// The attack is copied here, so later steps strike with the value the owner had at firing, even
// after its death. The kind is set even when the lookup finds nothing; Present then answers false.
ShotOwner ShotOwner::Of(const BaseSkill& skill) {
    ShotOwner o;
    o.kind = skill.unitType;
    o.battle = skill.battle;
    if (skill.unitType == UnitType::Prop) {
        GameController* board = BattleRoot::Current().boardController;
        if (PropObject* p = board ? board->GetProp(skill.originId) : nullptr) {
            o.prop = engine::Handle<PropObject>(p);
            o.atkF = p->GetAtk();
        }
    } else if (ZombieController* units = skill.battle.Units()) {
        auto it = units->zombies.find(skill.originId);
        if (ZombieObject* u = it != units->zombies.end() ? it->second.Get() : nullptr) {
            o.unit = engine::Handle<ZombieObject>(u);
            o.unitId = u->id();
            o.atkF = u->Data() ? static_cast<float>(u->Data()->Atk()) : 0;
        }
    }
    return o;
}

// Unit objects are reused for other units, so a live handle is not enough: the id must still be
// the captured one. Death is not tested, so a dead unit whose object still carries the id counts
// as present.
bool ShotOwner::Present() const {
    if (kind == UnitType::Prop) return prop.Get() != nullptr;
    const ZombieObject* u = unit.Get();
    return u && u->id() == unitId;
}

// Reads the handles without comparing ids, so after a delay ask Present first; otherwise the
// position may be that of another unit now using the object.
engine::Vector3 ShotOwner::Pos() const {
    if (PropObject* p = prop.Get()) return p->GetPos();
    if (ZombieObject* u = unit.Get()) return u->GetPos();
    return {};
}

engine::Vector3 ShotOwner::BulletStartPos() const {
    if (PropObject* p = prop.Get()) return p->GetBulletStartPos();
    if (ZombieObject* u = unit.Get()) return u->GetBulletStartPos();
    return {};
}

int32_t ShotOwner::TargetId() const {
    if (PropObject* p = prop.Get()) return p->GetTargetId();
    if (ZombieObject* u = unit.Get()) return u->GetTargetId({});
    return 0;
}

ZombieObject* ShotOwner::FindTarget(int32_t targetType, const std::vector<int32_t>* excluded) const {
    ZombieController* units = battle.Units();
    if (!units || !Present()) return nullptr;
    if (PropObject* p = prop.Get()) {
        // The prop search answers with an id, 0 or less for none, which still has to be resolved
        // to a unit; the unit search below gives the object directly.
        const int32_t id = units->FindTarget(*p, targetType, excluded ? *excluded : std::vector<int32_t>{});
        return id > 0 ? units->FindMinion(id) : nullptr;
    }
    ZombieObject* u = unit.Get();
    return units->FindTarget(*u, targetType, -1, 0, 0, 0, std::nullopt, excluded);
}

engine::Tween Later(BaseSkill& skill, const ShotOwner& owner, float seconds, std::function<void(BaseSkill&)> step) {
    LaunchOwner launch;
    // For a prop the launch owner stays empty, and the step then depends only on the skill
    // reference.
    if (owner.kind != UnitType::Prop) launch = {owner.unit, owner.unitId};
    SkillRef ref(&skill);
    // The step holds a SkillRef and not the raw pointer because the skill may be gone when the
    // delay ends; the step is then dropped silently.
    return delayed_launch::After(seconds, launch, [ref, step = std::move(step)] {
        if (BaseSkill* s = ref.Get()) step(*s);
    });
}

// Expects a non-null object, as it is read before any test.
void ReleaseOnEvent(engine::GameObject* go, const std::string& key, const std::string& event) {
    // The relay hears the animator of its own object.
    if (!go->GetComponent<engine::Animator>() || !AnimEventRelease::Raises(go, event)) {
        WarnOnce(key + ": no animation raises \"" + event + "\"; the effect is skipped");
        shot_pools::Give(key, go);
        return;
    }
    // A pooled object may still carry the relay of an earlier use; it is taken again so that
    // relays do not pile up on the object.
    auto* relay = go->GetComponent<AnimEventRelease>();
    if (!relay) relay = go->AddComponent<AnimEventRelease>();
    // The object may be destroyed before the event comes; the handle then gives null, which Give
    // ignores.
    engine::Handle<engine::GameObject> handle(go);
    relay->SetOnEvent(
        event, [handle, key] { shot_pools::Give(key, handle.Get()); }, false);
}

}  // namespace skill_field
