// Lets a UI component be copied with its object (engine::Instantiate): the copy is made from
// the component's values; references into the copied subtree are moved to the copies by the
// component's RemapReferences. Listeners added at run time stay with the original, as a
// template copied into a pool should not call back into the screen that built the template.
#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"

namespace engine {

template <class T>
class UICopy : public virtual CopyableComponent {
public:
    Component* CopyTo(GameObject* target) const override {
        return target->AddComponent<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
