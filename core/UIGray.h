// Grey looks of the screens: UIGray greys a button that is not interactable and shrinks its
// content while pressed; ImageGray greys an image and its content on demand. Each works on its
// own copy of the "UIGray" material, so one widget's state never changes another's.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Vector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

// The key of the grey material.
inline constexpr const char* UIGrayMaterialKey = "Assets/Materials/UIGray.mat";

class UIGray : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::Button> btn;
    std::shared_ptr<engine::Material> mt;
    engine::Vector3 scale{0.9f, 0.9f, 0.9f};
    float time = 0.2f;
    engine::Handle<engine::Transform> childRoot;
    bool isDown = false;
    bool dyLoad = false;
    bool skipGray = false;

    void UpdateStatus();
    void UpdateStatus(bool isGray);
    void Init(const engine::Material& material);

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(float grey);
    void TweenTo(engine::Vector3 to);
    bool Interactable() const;
};

class ImageGray : public engine::Component {
public:
    bool gray = false;
    std::shared_ptr<engine::Material> mt;

    void UpdateStatus(bool isGray);
    void Init(const engine::Material& material);

protected:
    void OnEnable() override;
};

namespace Utils {
// Refreshes a button's grey state from its interactable flag (or the given state) when it has
// a UIGray; otherwise nothing.
void UpdateGray(engine::Button* target);
void UpdateGray(engine::Button* target, bool isGray);
}  // namespace Utils
