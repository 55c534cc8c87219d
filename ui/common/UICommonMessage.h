// The message popup: a title and a text, both given by the caller (the rules of a mode).
#pragma once

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/common/UIDialogBase.h"

class UICommonMessage : public UIDialogBase {
public:
    static constexpr const char* Key = "UICommonMessage";

    engine::Handle<engine::Text> txt_name;
    engine::Handle<engine::Text> txt_desc;

    // [0] title text, [1] content text.
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};
