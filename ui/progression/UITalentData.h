// The talent totals: what every talent level bought adds up to (the wall, hit points, attack),
// over all talent stages.
#pragma once

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/UIBuilder.h"

class UITalentData : public UIBase {
public:
    static constexpr const char* Key = "UITalentData";

    engine::Handle<engine::GameObject> go_item, trans_itemRoot;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};
