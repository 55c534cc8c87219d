/*
 * Copies a subtree in two passes. CopyTree creates the objects and components depth first and
 * notes each original with its copy in a CopyMap; Instantiate then lets the copied components
 * redirect their references through that map. Just the root is forced inactive meanwhile, and it
 * gets its parent and its own active flag last.
 */
#include "engine/ObjectCopy.h"

#include <set>
#include <string>
#include <typeindex>

#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

namespace {

GameObject* CopyTree(const GameObject* original, GameObject* parent, CopyMap& map,
                     std::vector<std::pair<const CopyableComponent*, CopyableComponent*>>& copied) {
    GameObject* copy = GameObject::Create(original->name(), parent);
    // Built inactive so that no callback sees a half-made copy.
    if (!parent) copy->SetActive(false);
    else copy->SetActive(original->activeSelf());
    copy->SetTag(original->tag());
    copy->SetLayer(original->layer());
    Transform* t = copy->transform();
    const Transform* ot = original->transform();
    t->SetLocalPosition(ot->localPosition());
    t->SetLocalEulerZ(ot->localEulerZ());
    t->SetLocalScale(ot->localScale());
    map.Add(original, copy);
    map.Add(ot, t);
    for (const auto& c : original->components()) {
        // The transform is skipped because the new object already has one, filled in above.
        if (!c->IsAlive() || c.get() == ot) continue;
        auto* source = ComponentCast<const CopyableComponent>(c.get());
        if (!source) {
            // Kept for the whole run, so each component type is warned about once, however many
            // copies are made.
            static std::set<std::type_index> warned;
            const Component& kind = *c;
            if (warned.insert(typeid(kind)).second)
                Log::Warning(std::string("a component of type ") + typeid(kind).name() + " cannot be copied");
            continue;
        }
        Component* made = source->CopyTo(copy);
        // A component whose CopyTo returns null is left out, and references to it keep pointing at
        // the original.
        if (!made) continue;
        made->SetEnabled(c->enabled());
        map.Add(c.get(), made);
        copied.emplace_back(source, ComponentCast<CopyableComponent>(made));
    }
    for (GameObject* child : original->children())
        if (child->IsAlive()) CopyTree(child, copy, map, copied);
    return copy;
}

}  // namespace

// Returns null for a null or destroyed original.
GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || !original->IsAlive()) return nullptr;
    CopyMap map;
    std::vector<std::pair<const CopyableComponent*, CopyableComponent*>> copied;
    GameObject* root = CopyTree(original, nullptr, map, copied);
    // Runs after the whole tree is copied, because a component may refer to an object that
    // CopyTree reaches later. The cast may have given null, hence the test.
    for (auto& [from, to] : copied)
        if (to) to->RemapReferences(map);
    if (parent) root->SetParent(parent, false);
    // Comes last, so that callbacks set off by activation find references redirected and the
    // parent in place.
    root->SetActive(original->activeSelf());
    return root;
}

}  // namespace engine
