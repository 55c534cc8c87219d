// The information card: a name, an icon and a description, all given by the caller.
#pragma once

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/common/UIDialogBase.h"

class UICommonInfo : public UIDialogBase {
public:
    static constexpr const char* Key = "UICommonInfo";

    engine::Handle<engine::Text> txt_name;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Text> txt_desc;

    // [0] name text, [1] icon sprite address, [2] description text.
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};
