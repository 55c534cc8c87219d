/*
 * Carries a blast from Show to its return to the pool. On stores handlers and binds their event
 * names to the animator, whose callbacks reach the handlers through Fire; Update watches for the
 * end and calls Finish. Disabling drops handlers and bindings, so each use must register its own
 * after the object is enabled. The playing_ flag gates both events and Update.
 */
#include "battle/skills/BombObject.h"

#include "battle/skills/ShotPools.h"
#include "battle/units/ZombieObject.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

namespace {
int activeBlasts = 0;
}  // namespace

int BombObject::ActiveCount() { return activeBlasts; }

void BombObject::OnEnable() {
    ++activeBlasts;
    events_.Add(&EventManager::ExitGame, this, &BombObject::OnExitGame);
}

void BombObject::OnExitGame() {
    playing_ = false;
    // Dropped unrun: a blast cut short by the battle's exit does not report its end.
    done_ = nullptr;
    shot_pools::Give(key_, gameObject());
}

void BombObject::OnDisable() {
    --activeBlasts;
    events_.Clear();
    // The animator stays with the pooled object, so bindings left on it would pile up with each
    // reuse.
    if (engine::Animator* a = animator.Get())
        for (int id : bound_) a->Unbind(id);
    bound_.clear();
    handlers_.clear();
    playing_ = false;
}

BombObject& BombObject::On(const std::string& name, std::function<void(const std::string&)> handler) {
    bool bound = false;
    // One binding per name is enough, since Fire runs all handlers of that name; a second would
    // run each of them twice per event.
    for (const auto& [n, h] : handlers_) bound = bound || n == name;
    if (engine::Animator* a = animator.Get(); a && !bound) {
        engine::Handle<BombObject> self(this);
        bound_.push_back(a->Bind(name, [self, name](const std::string& argument) {
            if (BombObject* b = self.Get(); b && b->playing_) b->Fire(name, argument);
        }));
    }
    handlers_.emplace_back(name, std::move(handler));
    return *this;
}

void BombObject::Fire(const std::string& name, const std::string& argument) {
    engine::Handle<BombObject> self(this);
    // A handler may register more or end the blast: run a copy of the matching ones.
    std::vector<std::function<void(const std::string&)>> now;
    for (const auto& [n, h] : handlers_)
        if (n == name) now.push_back(h);
    for (auto& h : now) {
        // Checked before each handler, as the one before may have destroyed this object or ended
        // the blast.
        if (!self || !playing_) return;
        h(argument);
    }
}

void BombObject::Show(const std::string& poolKey, std::function<void()> done) {
    key_ = poolKey;
    done_ = std::move(done);
    playing_ = true;
    firedBare_ = false;
    engine::Animator* a = animator.Get();
    if (a && a->HasState(kState)) a->Play(kState, 0, 0);
    if (shown) shown(*this);
}

void BombObject::Update() {
    if (!playing_) return;
    engine::Animator* a = animator.Get();
    if (a && a->HasState(kState)) {
        const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
        // Leaving the state counts as the end too, so a blast switched to another animation still
        // returns to its pool.
        if (info.name != kState || info.normalizedTime >= 1) Finish();
        return;
    }
    if (!firedBare_) {
        firedBare_ = true;
        engine::Handle<BombObject> self(this);
        Fire("atk", {});
        // The "atk" handler may already have ended the blast.
        if (self && playing_) Fire("trap", {});
        return;
    }
    Finish();
}

void BombObject::Finish() {
    playing_ = false;
    // Taken out before Give, because disabling or reusing the object may change its members;
    // `done` runs last, from the local copy.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    shot_pools::Give(key_, gameObject());
    if (done) done();
}

void BombObject::SetSize(float x, float y) { transform()->SetLocalScale({x, y, 1}); }

engine::Vector3 BombObject::Size() const { return transform()->localScale(); }

std::vector<engine::GameObject*> BombObject::Overlaps() {
    std::vector<engine::GameObject*> out;
    engine::Collider2D* c = collide.Get();
    // Without a collider the blast covers nothing, so Enemies is empty as well.
    if (!c) return out;
    for (engine::Collider2D* other : c->OverlapAll(engine::ContactFilter2D{}))
        if (other && other->gameObject()) out.push_back(other->gameObject());
    return out;
}

std::vector<ZombieObject*> BombObject::Enemies(CampType camp) {
    std::vector<ZombieObject*> out;
    for (engine::GameObject* go : Overlaps())
        if (auto* u = go->GetComponent<ZombieObject>(); u && !u->IsDead() && u->campType() != camp) out.push_back(u);
    return out;
}
