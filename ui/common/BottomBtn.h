// A button of the home bottom bar that can be locked: locked it plays "lockidle" and hides its
// badge, unlocked it plays "idle". The bar reads `state` when the button is tapped.
#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

class BottomBtn : public engine::Component {
public:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Animator> ani;
    engine::Handle<engine::GameObject> redDot;
    bool state = false;
    // Objects of the locked and unlocked looks, as the layout gives them.
    std::vector<engine::Handle<engine::GameObject>> unlocks, locks;

    void Lock(bool locked);

protected:
    void Awake() override;
};
