/*
 * Greys out buttons and images by setting a flag on a private copy of a grey material and passing
 * that flag to the images and labels below the object. UIGray derives the state from its button
 * and also scales its child on pointer presses; ImageGray holds a state set by its caller. Either
 * one requests the material when it has none, and Init applies the state once it arrives. Until
 * then a status update only logs.
 */
#include "core/UIGray.h"

#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

// The image and label of one object take the material's grey state.
void AssignTo(engine::GameObject* go, const engine::Material& mt) {
    const bool grey = mt.IsGrayScale();
    if (auto* image = go->GetComponent<engine::UIImage>()) image->greyScale = grey;
    if (auto* text = go->GetComponent<engine::Text>()) text->greyScale = grey;
}

// Each direct child: first its own children, then the child itself.
void AssignToChildren(engine::GameObject* root, const engine::Material& mt) {
    // Reaches two levels down and no further. The root itself is left out; ImageGray handles its
    // own object separately.
    for (engine::GameObject* child : root->children()) {
        if (!child->IsAlive()) continue;
        for (engine::GameObject* grandchild : child->children())
            if (grandchild->IsAlive()) AssignTo(grandchild, mt);
        AssignTo(child, mt);
    }
}

// The init step captures its owner as a raw pointer, so it runs only while the handle still finds
// that owner alive. With a cached material it runs before this function returns.
void RequestGrayMaterial(engine::Component* owner, std::function<void(const engine::Material&)> init) {
    auto* resources = ResourceManager::Instance();
    if (!resources) return;
    auto self = engine::Handle<engine::Component>(owner);
    resources->LoadMaterial(
        UIGrayMaterialKey,
        [self, init](const std::string&, std::shared_ptr<const engine::Material> m, const ParamArray&) {
            if (self && m) init(*m);
        },
        [](const std::string&, const ParamArray&) {});
}

}  // namespace

void UIGray::Awake() {
    if (!childRoot && gameObject()->childCount() > 0) childRoot = gameObject()->GetChild(0)->transform();
    if (!btn) btn = GetComponent<engine::Button>();
    // Cleared before Init, which sets it and may run within this call.
    dyLoad = false;
    if (mt)
        Init(*mt);
    else
        RequestGrayMaterial(this, [this](const engine::Material& m) { Init(m); });
    // If the material is still loading this only logs; Init repeats the update when it arrives.
    UpdateStatus();
}

void UIGray::Init(const engine::Material& material) {
    if (skipGray) return;
    // A copy, since the loaded material is shared through the cache and Apply writes to it.
    mt = std::make_shared<engine::Material>(material);
    dyLoad = true;
    UpdateStatus();
}

// A missing button counts as not interactable, so the object is shown grey and ignores pointer
// events.
bool UIGray::Interactable() const {
    auto* b = btn.Get();
    return b && b->interactable();
}

void UIGray::UpdateStatus() {
    if (skipGray) return;
    if (!mt) {
        engine::Log::Info("mt == null");
        return;
    }
    Apply(Interactable() ? 0.0f : 1.0f);
}

// Overrides the button's state for now; the next call without an argument works it out from the
// button again.
void UIGray::UpdateStatus(bool isGray) {
    if (skipGray) return;
    if (!mt) {
        engine::Log::Info("mt == null");
        return;
    }
    Apply(isGray ? 1.0f : 0.0f);
}

void UIGray::Apply(float grey) {
    // Must come first: AssignTo reads the grey state back from the material.
    mt->SetFloat("_IsGrayScale", grey);
    AssignToChildren(gameObject(), *mt);
}

void UIGray::OnDestroy() {
    if (dyLoad) mt.reset();
}

// Lists the event types that OnPointerEvent has cases for; keep the two in step.
uint32_t UIGray::HandledPointerEvents() const {
    using T = engine::PointerEventType;
    return engine::PointerBit(T::Down) | engine::PointerBit(T::Up) | engine::PointerBit(T::Enter) |
           engine::PointerBit(T::Exit);
}

void UIGray::TweenTo(engine::Vector3 to) {
    engine::Transform* t = childRoot.Get();
    if (!t) return;
    // Stops the running tween so that two do not drive the same scale.
    engine::Tweens::Kill(t);
    engine::Tweens::Scale(t, to, time).SetUnscaled(true);
}

void UIGray::OnPointerEvent(engine::PointerEventType type, engine::PointerEventData&) {
    if (!Interactable()) return;
    switch (type) {
        case engine::PointerEventType::Down:
            TweenTo(scale);
            isDown = true;
            break;
        case engine::PointerEventType::Up:
            TweenTo({1, 1, 1});
            isDown = false;
            break;
        // Leaves isDown set, so a pointer that slides off and back while held gets the pressed
        // scale again on Enter.
        case engine::PointerEventType::Exit: TweenTo({1, 1, 1}); break;
        case engine::PointerEventType::Enter:
            if (isDown) TweenTo(scale);
            break;
        default: break;
    }
}

// Runs on each enable, so the remembered state is applied again every time.
void ImageGray::OnEnable() {
    if (!mt)
        RequestGrayMaterial(this, [this](const engine::Material& m) { Init(m); });
    else
        Init(*mt);
    UpdateStatus(gray);
}

void ImageGray::Init(const engine::Material& material) {
    mt = std::make_shared<engine::Material>(material);  // the earlier copy goes with the pointer
    AssignTo(gameObject(), *mt);
    AssignToChildren(gameObject(), *mt);
    UpdateStatus(gray);
}

void ImageGray::UpdateStatus(bool isGray) {
    // Stored before the material check, so a state set during loading is not lost: Init applies it
    // later.
    gray = isGray;
    if (!mt) {
        engine::Log::Info("mt == null");
        return;
    }
    mt->SetFloat("_IsGrayScale", isGray ? 1.0f : 0.0f);
    AssignTo(gameObject(), *mt);
    AssignToChildren(gameObject(), *mt);
}

namespace Utils {
// A null button, or one without a UIGray, is ignored.
void UpdateGray(engine::Button* target) {
    if (!target) return;
    if (auto* g = target->GetComponent<UIGray>()) g->UpdateStatus();
}
void UpdateGray(engine::Button* target, bool isGray) {
    if (!target) return;
    if (auto* g = target->GetComponent<UIGray>()) g->UpdateStatus(isGray);
}
}  // namespace Utils
