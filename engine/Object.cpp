/*
 * Gives each object a slot in the handle table and ends its life in two steps. Destroy first
 * raises the slot's generation, which empties the handles, and then queues the object, whose
 * memory goes later. The destructor returns the slot to a free list for the next object.
 */
#include "engine/Object.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneInternals.h"
#include "engine/Time.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace detail {
std::vector<ObjectSlot> g_objectSlots(1);  // slot 0 is never handed out
}  // namespace detail

namespace {
std::vector<uint32_t> g_freeSlots;

// Zero is skipped when the counter wraps: after 4294967295 comes 1, so a slot never has generation
// 0.
void BumpGeneration(detail::ObjectSlot& s) {
    if (++s.generation == 0) s.generation = 1;
}
}  // namespace

// Takes the slot freed last, if there is one. Its generation was already raised when the former
// object ended, so old handles don't match the new one.
Object::Object() {
    if (!g_freeSlots.empty()) {
        slot_ = g_freeSlots.back();
        g_freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(detail::g_objectSlots.size());
        detail::g_objectSlots.emplace_back();
    }
    detail::g_objectSlots[slot_].object = this;
}

Object::~Object() {
    auto& s = detail::g_objectSlots[slot_];
    // Covers objects deleted without Destroy. A marked object has had its bump already, so the
    // generation rises once per object.
    if (!destroyed_) BumpGeneration(s);
    s.object = nullptr;
    g_freeSlots.push_back(slot_);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    BumpGeneration(detail::g_objectSlots[slot_]);
}

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (object->kind_ == Kind::GameObject) {
        auto* go = static_cast<GameObject*>(object);
        // The layout is told while the object still counts as alive; the marking follows.
        if (go->transform()->laidOut()) UILayout::SceneChanged(go);
        go->MarkTreeDestroyed();
    } else if (object->kind_ == Kind::Component) {
        auto* c = static_cast<Component*>(object);
        if (static_cast<Object*>(c->gameObject()->transform()) == object) {
            Log::Warning("Destroy: a Transform goes only with its game object");
            return;
        }
        if (c->gameObject()->transform()->laidOut()) UILayout::SceneChanged(c->gameObject());
        c->MarkDestroyed();
        detail::ComponentLists::Leave(c);
        detail::ComponentLists::UnqueueStart(c);
        c->StopAllRoutines();
    } else {
        object->MarkDestroyed();
    }
    detail::DestroyQueue::Push(object);
}

// Zero or negative seconds destroy at once. Otherwise the due time is absolute: 2 seconds asked
// for at game time 10 gives 12.
void Object::Destroy(Object* object, float seconds) {
    if (!object || !object->IsAlive()) return;
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    detail::DestroyQueue::PushDelayed(object, Time::time() + seconds);
}

}  // namespace engine
