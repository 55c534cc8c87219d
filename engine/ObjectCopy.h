// Copying a live object: its subtree with names, tags, layers, active flags and transforms,
// and every component that knows how to copy itself. References a copied component holds to
// objects or components inside the copied subtree are moved to their copies; references to
// anything outside stay as they are.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/GameObject.h"

namespace engine {

class CopyMap {
public:
    // The copy of an original inside the copied subtree, or the original itself.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Handle<T> Map(const Handle<T>& original) const {
        return Handle<T>(Map(original.Get()));
    }
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// Components that can be copied implement this next to Component.
class CopyableComponent {
public:
    virtual ~CopyableComponent() = default;
    // Adds a copy of this component's values to `target` and returns it.
    virtual Component* CopyTo(GameObject* target) const = 0;
    // After the whole subtree is copied: moves inner references to their copies.
    virtual void RemapReferences(const CopyMap&) {}
};

// Copies `original` under `parent` (a root without one), keeping its local position, rotation
// and scale. Components that cannot copy themselves are left out with a warning. The copy's
// callbacks (Awake, OnEnable) run once the whole copy exists.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

}  // namespace engine
