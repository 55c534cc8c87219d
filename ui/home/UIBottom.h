// The tab bar at the bottom of the home scene: talents, the hub, equipment, the store and the
// facilities. A tab whose feature is still locked shakes, sounds an error and names the stage
// that unlocks it; other screens switch tabs by name through OnBottomMenuChange.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "ui/common/BottomBtn.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"


class UIBottom : public UIBase {
public:
    static constexpr const char* Key = "UIBottom";

    struct Tab {
        engine::Handle<engine::Button> button;
        engine::Handle<BottomBtn> bottom;
        int32_t lv = 0;
    };

    engine::Handle<engine::GameObject> btnParent;
    std::vector<engine::Handle<engine::Button>> buttons;
    engine::Handle<engine::Button> curBtn;
    std::vector<Tab> tabs;

    // The unlock level of a tab (the stage count + 1 for an unknown name: locked for good).
    static int32_t UnlockLevel(const std::string& tabName);
    // Locked at the player's level L.
    static bool Locked(const std::string& tabName, int32_t level);
    void OnBottomMenuChange(const std::string& tabName);
    void OnTabClick(size_t index);
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    bool setUp_ = false;
};
