// One row of the quality properties of a piece on the detail popup: the property's text with
// its gem, locked until the piece has the S flag (the S property) or reaches the property's
// quality. A row refilled after the piece's quality rose past the property plays its unlock.
#pragma once

#include <cstdint>
#include <string>

#include "config/EquipData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UICopy.h"

class UIEquipPropertyItem : public engine::Component, public engine::UICopy<UIEquipPropertyItem> {
public:
    static constexpr const char* sp_bglock = "Assets/Texture/UI/Common/panel_dark.png";
    static constexpr const char* sp_bgunlock = "Assets/Texture/UI/Common/panel.png";
    static constexpr const char* sp_lvlock = "Assets/Texture/UI/Common/bar_back.png";
    static constexpr const char* sp_lvunlock = "Assets/Texture/UI/Common/bar_fill.png";

    engine::Handle<engine::UIImage> img_icon, img_bg, img_lv;
    engine::Handle<engine::Text> txt_content;
    engine::Handle<engine::GameObject> go_lock, anim;
    // The quality of the piece shown last, 0 before the first showing.
    int32_t lv = 0;

    void Show(const EquipData& equip, const EquipQualityProperty& eqp);
    bool Locked() const { return locked_; }
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name);

private:
    void Look(bool locked);
    bool locked_ = true;
};
