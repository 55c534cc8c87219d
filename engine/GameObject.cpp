/*
 * Keeps the scene tree and the state that flows down it. A living object is listed either in its
 * parent's children_ or in the shared root list, and SiblingList picks which from parent_. Parent
 * links are stored twice, on the object and on its Transform, and must change together; so must
 * activeInHierarchy_ and the Transform's live_. SetParent and SetActive both end in
 * UpdateActiveInHierarchy, which sets the flags of a subtree before it runs component callbacks.
 * Destruction has two steps: MarkTreeDestroyed marks the subtree, and the destructor later frees
 * it.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneInternals.h"
#include "engine/Transform.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace detail {
std::vector<GameObject*>& ObjectAccess::Roots() {
    static std::vector<GameObject*> roots;
    return roots;
}
}  // namespace detail

GameObject::GameObject(std::string name) : Object(Kind::GameObject), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children are unlinked before deletion so that their teardown does not follow a pointer to
    // this half-destroyed parent. This object's own entry in its sibling list is not removed here;
    // whoever deletes it has to do that.
    for (GameObject* child : children_) {
        child->parent_ = nullptr;
        child->transform_->parent_ = nullptr;
        delete child;
    }
    children_.clear();
    // Components go last-added first; the Transform is the last one to go.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto* go = new GameObject(std::move(name));
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    transform->transform_ = transform.get();
    // The Transform goes in without Attach, so its links and its awoken and started flags are set
    // by hand.
    transform->awoken_ = true;
    transform->started_ = true;
    go->components_.push_back(std::move(transform));
    if (parent && !parent->IsAlive()) {
        Log::Warning("GameObject::Create: parent is destroyed; \"" + go->name_ + "\" made a root");
        parent = nullptr;
    }
    if (parent) {
        go->parent_ = parent;
        go->transform_->parent_ = parent->transform_;
        parent->children_.push_back(go);
        go->dontDestroyOnLoad_ = parent->dontDestroyOnLoad_;
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        detail::ObjectAccess::Roots().push_back(go);
    }
    go->transform_->live_ = go->activeInHierarchy_;
    return go;
}

// A collider reads its object's layer when it syncs.
void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    transform_->MarkMoved();
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (GameObject* child : children_) child->SetLayerRecursively(layer);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

std::vector<GameObject*>& GameObject::SiblingList() { return parent_ ? parent_->children_ : detail::ObjectAccess::Roots(); }

// The sibling list must be fetched while parent_ still names the old parent. Afterwards the object
// is in no list until the caller adds it to one.
void GameObject::DetachFromParent() {
    auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
    parent_ = nullptr;
    transform_->parent_ = nullptr;
    transform_->ForgetWorld();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    const auto was = it - list.begin();
    list.erase(it);
    // The index counts places after the removal. In A, B, C, D, moving A to 2 leaves B, C, D and
    // gives B, C, A, D; an index of 9 is clamped to 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (index != was && transform_->laidOut()) UILayout::SceneChanged(this);
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

namespace {
void SetDontDestroy(GameObject* go, bool value, void (*setter)(GameObject*, bool)) {
    setter(go, value);
    for (GameObject* child : go->children()) SetDontDestroy(child, value, setter);
}
}  // namespace

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_) return;
    if (parent && !parent->IsAlive()) {
        Log::Warning("SetParent: the new parent of \"" + name_ + "\" is destroyed");
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + name_ + "\" cannot go under itself or its own child");
        return;
    }
    if (parent == parent_) return;
    // The canvas left behind lays out again; the new one hears of it through MarkMoved below.
    if (transform_->laidOut()) UILayout::SceneChanged(this);
    // World values are read before the detach, since they depend on the old parent chain.
    Vector3 worldPos{}, worldScale{};
    float worldRot = 0;
    if (worldPositionStays) {
        worldPos = transform_->position();
        worldRot = transform_->eulerZ();
        worldScale = transform_->lossyScale();
    }
    DetachFromParent();
    parent_ = parent;
    transform_->parent_ = parent ? parent->transform_ : nullptr;
    transform_->ForgetWorld();
    SiblingList().push_back(this);
    if (parent)
        SetDontDestroy(this, parent->dontDestroyOnLoad_, [](GameObject* g, bool v) { g->dontDestroyOnLoad_ = v; });
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->transform_->lossyScale() : Vector3::one();
        // World scale 3 under a parent of scale 2 becomes local 1.5. Under a parent scale of 0 the
        // world value is kept as the local one, which avoids a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                   div(worldScale.z, parentScale.z)});
        transform_->SetEulerZ(worldRot);
        transform_->SetPosition(worldPos);
    }
    transform_->MarkMoved();
    // Runs last because it can call component callbacks, which then find the new links in place.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    if (transform_->laidOut()) UILayout::SceneChanged(this);
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    // Flags for the whole subtree first, so that callbacks see a consistent tree. The lists are
    // kept per nesting depth (a callback may change activation again) rather than made each time.
    struct Scratch {
        std::vector<GameObject*> changed, stack;
    };
    // Held through pointers so that a nested call can grow the outer vector without moving the
    // lists this call still refers to. If a callback of the first call uses SetActive, that call
    // works in scratch[1] while scratch[0] is still being walked.
    thread_local std::vector<std::unique_ptr<Scratch>> scratch;
    thread_local std::size_t depth = 0;
    if (scratch.size() <= depth) scratch.push_back(std::make_unique<Scratch>());
    Scratch& lists = *scratch[depth];
    struct Nested {
        std::size_t& depth;
        ~Nested() { --depth; }
    } nested{++depth};
    std::vector<GameObject*>& changed = lists.changed;
    std::vector<GameObject*>& stack = lists.stack;
    changed.clear();
    stack.assign(1, this);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        const bool state = now && g->activeSelf_;
        // An unchanged object ends the descent, as nothing below it can change either. A child
        // with its own activeSelf_ off is such a case.
        if (g->activeInHierarchy_ == state) continue;
        g->activeInHierarchy_ = state;
        g->transform_->live_ = state;
        changed.push_back(g);
        // Pushed in reverse so that the first child is popped first: a root with children A and B,
        // A having A1, is listed as root, A, A1, B.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(*it);
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
        GameObject* g = changed[i];
        // An earlier callback may have destroyed this object or switched it back; a nested call
        // has then dealt with the switch.
        if (!g->IsAlive() || g->activeInHierarchy_ != now) continue;
        // Starts at 1 to pass over the Transform, and goes by index because a callback may add
        // components and reallocate the vector.
        for (std::size_t k = 1; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (!c->IsAlive()) continue;
            if (!now) c->StopAllRoutines();
            c->RefreshEnabledState();
            if (!g->IsAlive() || g->activeInHierarchy_ != now) break;
        }
    }
}

void GameObject::MarkTreeDestroyed() {
    // A marked object has a marked subtree, since Create and SetParent accept no destroyed parent.
    if (destroyed_) return;
    MarkDestroyed();
    for (auto& c : components_) {
        if (!c->IsAlive()) continue;
        c->MarkDestroyed();
        detail::ComponentLists::Leave(c.get());
        detail::ComponentLists::UnqueueStart(c.get());
        c->StopAllRoutines();
    }
    for (GameObject* child : children_) child->MarkTreeDestroyed();
}

void GameObject::AddComponentObject(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component* c = component.get();
    components_.push_back(std::move(component));
    if (destroyed_) {
        // Goes with its object at the end of the frame, without callbacks.
        c->gameObject_ = this;
        c->transform_ = transform_;
        c->MarkDestroyed();
        return;
    }
    c->Attach(this, callbacks);
    UILayout::ComponentAdded(this, c);
}

// The first living match is taken at each step without going back: if two children are named "go"
// and just the second has "num", "go/num" gives null. Empty steps are skipped, so "go//num" equals
// "go/num".
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const GameObject* next = nullptr;
        for (GameObject* child : at->children_)
            if (child->IsAlive() && child->name_ == step) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* child : children_) {
        if (!child->IsAlive()) continue;
        if (child->name_ == name) return child;
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Unlike in FindChild, a failed match does not end the search; a later root of the same name
    // is tried. For "Camera/King", first is "Camera" and rest is "King".
    for (GameObject* root : detail::ObjectAccess::Roots()) {
        if (!root->IsAlive() || !root->activeInHierarchy_ || root->name_ != first) continue;
        if (rest.empty()) return root;
        GameObject* found = root->FindChild(rest);
        if (found && found->activeInHierarchy_) return found;
    }
    return nullptr;
}

}  // namespace engine
