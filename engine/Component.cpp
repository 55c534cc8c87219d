/*
 * Turns changes of a component's switch and its object's activity into lifecycle callbacks and
 * list membership. Attach and SetEnabled lead to RefreshEnabledState, which compares the wanted
 * state with live_ and acts only on a difference. A component that has not started waits in the
 * start queue until RunStart joins it to the update lists; once started, it rejoins them directly.
 * The type tags handed out here serve ComponentCast.
 */
#include "engine/Component.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneInternals.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
std::mutex g_typesLock;
std::unordered_map<std::type_index, int32_t>& Types() {
    static std::unordered_map<std::type_index, int32_t> types;
    return types;
}
}  // namespace

int32_t detail::ComponentTypes::TagOfType(const std::type_info& type) {
    std::lock_guard lock(g_typesLock);
    auto& types = Types();
    // The size is read before the insert, so tags run 0, 1, 2 in order of first request; a known
    // type keeps its tag.
    return types.try_emplace(std::type_index(type), static_cast<int32_t>(types.size())).first->second;
}

int32_t detail::ComponentTypes::Count() {
    std::lock_guard lock(g_typesLock);
    return static_cast<int32_t>(Types().size());
}

Component::~Component() {
    if (listIndex_[0] >= 0 || listIndex_[1] >= 0 || listIndex_[2] >= 0) detail::ComponentLists::Leave(this);
    detail::ComponentLists::UnqueueStart(this);
    for (auto& r : routines_) r.Stop();
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (gameObject_ && static_cast<Component*>(gameObject_->transform()) == this) return;
    enabled_ = enabled;
    if (gameObject_ && gameObject_->transform()->laidOut()) UILayout::SceneChanged(gameObject_);
    RefreshEnabledState();
}

void Component::Attach(GameObject* owner, uint8_t callbacks) {
    gameObject_ = owner;
    transform_ = owner->transform();
    callbacks_ = callbacks;
    if (!owner->activeInHierarchy()) return;  // Awake waits for the first activation
    RefreshEnabledState();
}

void Component::RefreshEnabledState() {
    if (!IsAlive() || !gameObject_) return;
    const bool active = gameObject_->activeInHierarchy();
    if (active && !awoken_) {
        // Set before the call, so a refresh triggered inside Awake does not run Awake again.
        awoken_ = true;
        Awake();
        // Awake may have destroyed or deactivated the object, and then OnEnable must not follow.
        if (!IsAlive() || !gameObject_->activeInHierarchy()) return;
    }
    const bool shouldBeLive = enabled_ && gameObject_->activeInHierarchy();
    if (shouldBeLive == live_) return;
    // Changed before the callbacks, so a SetEnabled(false) inside OnEnable sees a live component
    // and runs its OnDisable.
    live_ = shouldBeLive;
    if (live_) {
        if (started_)
            detail::ComponentLists::Join(this);
        else
            detail::ComponentLists::QueueStart(this);
        OnEnable();
    } else {
        detail::ComponentLists::Leave(this);
        detail::ComponentLists::UnqueueStart(this);
        OnDisable();
    }
}

void Component::RunStart() {
    if (!IsAlive() || !live_ || started_) return;
    // Set first: if Start switches the component off and on, it rejoins the update lists instead
    // of queueing for a second Start.
    started_ = true;
    detail::ComponentLists::Join(this);
    Start();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& routine) {
    routine.Stop();
    routine = RoutineHandle{};
}

void Component::StopAllRoutines() {
    // The handles move to a local list, so routines_ is already empty while they are being
    // stopped.
    auto running = std::move(routines_);
    routines_.clear();
    for (auto& r : running) r.Stop();
}

}  // namespace engine
