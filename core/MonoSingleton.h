// The base through which the scene-wide managers are reached: one static slot per manager type,
// holding the instance created (woken) last. The slot is a weak handle, so once that instance is
// destroyed it reads as absent instead of naming a dead object.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The registered instance, or null before the first one wakes or once it is destroyed.
    static T* Instance() { return static_cast<T*>(instance.Get()); }

protected:
    // Subclasses that override it call this first.
    void Awake() override { instance = engine::Handle<engine::Component>(this); }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

private:
    static inline engine::Handle<engine::Component> instance;
};
