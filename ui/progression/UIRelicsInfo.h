// The information popup of a relic that cannot be cleared yet: its name and icon. Board taps are
// off while it is shown.
#pragma once

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {
class GameObject;
}

class UIRelicsInfo : public UIBase {
public:
    static constexpr const char* Key = "UIRelicsInfo";

    engine::Handle<engine::Text> txt_name;
    engine::Handle<engine::UIImage> img_icon;

    // [RelicsData*]
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
