// The detail of a currency: its icon, name and description, and the amount the player holds
// (plus an amount about to be received); the amount area hides when there is nothing to show.
#pragma once

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/common/UIDialogBase.h"

class UIMoneyInfo : public UIDialogBase {
public:
    static constexpr const char* Key = "UIMoneyInfo";

    engine::Handle<engine::Text> txt_name;
    engine::Handle<engine::Text> txt_num;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Text> txt_desc;
    engine::Handle<engine::GameObject> go_num;

    // [0] currency id (int), [1] optional amount (int) added to the amount held.
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
};
