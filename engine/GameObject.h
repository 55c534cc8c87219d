// A scene object: name, tag, layer, active flag, an ordered list of children and a list of
// components, the first of which is always its Transform. Created with GameObject::Create and
// owned by the scene; removed with Object::Destroy (deferred to the end of the frame).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace engine {

class Transform;

class GameObject final : public Object {
public:
    // A new root object (or a child of `parent`, keeping local values at their defaults),
    // active, with a Transform.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable (and Awake on first activation) on the affected subtree.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Handle<GameObject> handle() const { return Handle<GameObject>(this); }

    // --- hierarchy ---
    GameObject* parent() const { return parent_; }
    // Moves under `parent` (null = root) as its last child. With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are. Refused when
    // `parent` is this object or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Destroyed children stay listed until the end of the frame.
    GameObject* GetChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;
    // Child by name or by slash path ("go/root/num"), each step a direct child; inactive
    // children included, destroyed ones not. Null when missing.
    GameObject* FindChild(std::string_view path) const;
    // Any descendant with this name, depth first.
    GameObject* FindDescendant(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    // An active object by name or slash path from a root ("Camera/King").
    static GameObject* Find(std::string_view path);

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponentObject(std::move(component), detail::ComponentTraits::Mask<T>());
        return raw;
    }
    // For components built elsewhere (templates, asset loaders): `callbacks` is
    // detail::ComponentTraits::Mask<TheClass>() — or every bit when unknown.
    void AddComponentObject(std::unique_ptr<Component> component, uint8_t callbacks = 7);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object first, then descendants depth first; inactive ones skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (child->IsAlive())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (GameObject* child : children_)
            if (child->IsAlive()) child->GetComponentsInChildren(out, includeInactive);
    }
    // This object first, then its parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (o->IsAlive() && (includeInactive || o->activeInHierarchy_))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Survives scene loads (the whole tree of its root).
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend struct detail::ObjectAccess;
    friend struct detail::DestroyQueue;
    explicit GameObject(std::string name);

    void UpdateActiveInHierarchy(bool parentActive);
    void MarkTreeDestroyed();
    void DetachFromParent();
    std::vector<GameObject*>& SiblingList();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// --- Component's templates, now that GameObject is complete ---
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T, class... Args>
T* Component::AddComponent(Args&&... args) {
    return gameObject_->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace engine

#include "engine/Transform.h"
