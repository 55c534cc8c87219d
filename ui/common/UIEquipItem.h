// An equipment cell: the item's icon in its quality frame, its level, the S mark, and the
// get-equipment effect that reward lists play as the cell appears.
#pragma once

#include <string>

#include "config/EquipData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UICopy.h"

class UIEquipItem : public engine::Component, public engine::UICopy<UIEquipItem> {
public:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::UIImage> img_quality, img_icon;
    engine::Handle<engine::Text> txt_lv;
    engine::Handle<engine::GameObject> go_s, go_got, go_eff;
    EquipData data;
    bool hasData = false;

    // openDetail: a tap opens "UIEquipDetail" with the item; gray draws the cell grey; got marks
    // it as got; showS shows the S mark of an item that has it. openTools is for the inventory.
    void SetData(const EquipData& item, bool openDetail, bool openTools, bool gray, bool got, bool showS);
    // Shows the effect and plays its state "idle" followed by the quality number (e.g. "idle4").
    void ShowGetEquipEff();
    void RemapReferences(const engine::CopyMap& map) override;
    static UIEquipItem* Build(engine::UINode parent, const std::string& name);
};
