// The base of behaviour on a game object. The frame loop calls the lifecycle callbacks:
//   Awake      once, when the object is first active in the hierarchy (at once when it already is)
//   OnEnable   every time the component becomes enabled and active in the hierarchy
//   Start      once, before its first FixedUpdate/Update (in the next frame when added mid-frame)
//   FixedUpdate / Update / LateUpdate   while enabled, active and started
//   OnDisable  every time it stops being enabled and active (also before OnDestroy)
//   OnDestroy  once, at the end of the frame of the Destroy call, if Awake ran
// Only components whose class overrides Update (FixedUpdate, LateUpdate) join that update list,
// so an idle component costs nothing per frame. Routines started on a component stop when its
// game object turns inactive or it is destroyed.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
enum CallbackBit : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
struct ComponentLists;
struct ComponentTraits;
struct ComponentTypes;
struct DestroyQueue;
struct RoutineScheduler;
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the object: every pass over the units asks for it, and the object's own
    // record is then one cache miss less.
    Transform* transform() const { return transform_; }

    // The component's own switch (a Behaviour's "enabled"); the Transform is always enabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Runs the routine at once up to its first wait. Refused (empty handle, warning) when the
    // object is inactive or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    Handle<Component> handle() const { return Handle<Component>(this); }

protected:
    Component() : Object(Kind::Component) {}
    // Copies the settings only (enabled); the copy belongs to no object yet. Lets a copyable
    // component make its copy with its own copy constructor.
    Component(const Component& other) : Object(other), enabled_(other.enabled_), callbacks_(other.callbacks_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct detail::ComponentLists;
    friend struct detail::ComponentTraits;
    friend struct detail::ComponentTypes;
    friend struct detail::DestroyQueue;
    friend struct detail::RoutineScheduler;

    // Lifecycle plumbing, run by GameObject and the frame loop.
    void Attach(GameObject* owner, uint8_t callbacks);
    void RefreshEnabledState();  // calls OnEnable/OnDisable when the effective state changed
    void RunStart();

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // gameObject_'s, which it keeps for its whole life
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable ran and OnDisable did not yet
    bool pendingStart_ = false;  // waiting in the start list
    uint8_t callbacks_ = 0;
    int32_t listIndex_[3] = {-1, -1, -1};
    int32_t startIndex_ = -1;
    mutable int32_t typeIndex_ = -1;  // the type tag (detail::ComponentTypes), given at the first cast
    std::vector<RoutineHandle> routines_;
};

namespace detail {
// Which update callbacks a component class overrides. An override the engine cannot see
// (declared private or protected in the derived class) counts as an override.
struct ComponentTraits {
#define ENGINE_OVERRIDES(Fn)                                                       \
    template <class T>                                                              \
    static constexpr bool Overrides##Fn() {                                          \
        if constexpr (requires { &T::Fn; })                                          \
            return !std::is_same_v<decltype(&T::Fn), void (Component::*)()>;          \
        else                                                                         \
            return true;                                                             \
    }
    ENGINE_OVERRIDES(FixedUpdate)
    ENGINE_OVERRIDES(Update)
    ENGINE_OVERRIDES(LateUpdate)
#undef ENGINE_OVERRIDES
    template <class T>
    static constexpr uint8_t Mask() {
        return (OverridesFixedUpdate<T>() ? kFixedUpdate : 0) | (OverridesUpdate<T>() ? kUpdate : 0) |
               (OverridesLateUpdate<T>() ? kLateUpdate : 0);
    }
};
}  // namespace detail

}  // namespace engine

#include "engine/GameObject.h"
