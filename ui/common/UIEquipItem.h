// The equipment cell: one piece (its icon in its quality frame, part, level, "+n" quality-level
// badge, S mark and quality glow) or the empty slot of a part, with the marks the equipment
// screens set after filling it (equipped, merge or better-piece arrow, can-upgrade arrow,
// equipped flash, grey cover, got mark) and the get-equipment effect that reward lists play as
// the cell appears. A tap on a piece opens "UIEquipDetail" when the cell allows it.
//
// Design note: every fill bumps the cell's serial, and each sprite asked for checks it when the
// sprite arrives, so a pooled cell filled again before its sprites came never shows a sprite of
// the piece it showed before. The cell keeps a copy of the piece; the screens that change
// pieces fill it again from the player's data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/ConfigEnums.h"
#include "config/EquipData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UICopy.h"

class UIEquipItem : public engine::Component, public engine::UICopy<UIEquipItem> {
public:
    // The cell's template key, also the key of the pool the inventory lists share.
    static constexpr const char* Key = "Assets/Prefab/UI/Equip/UIEquipItem.prefab";
    static constexpr const char* NeutralBox = "Assets/Texture/Box/ui_itemBox3.png";

    // The part of the slot; preset for the dressed slots, overwritten by SetData.
    EquipPart part = EquipPart::Weapon;
    EquipData data;
    bool hasData = false;
    bool openDetail = true;
    bool openTools = true;

    engine::Handle<engine::Button> btn;
    // A piece: frame, icon, part icon, level, quality-level badge (two images and "+n").
    engine::Handle<engine::UIImage> img_quality, img_icon, type, qualutyLv, qualutyLv1;
    engine::Handle<engine::Text> txt_lv, qualityLv;
    engine::Handle<engine::GameObject> go_full, go_qualityEff, go_s, go_eff;
    // An empty slot or a placeholder: part icon, frame, quality-level badge and "+n".
    engine::Handle<engine::GameObject> go_none;
    engine::Handle<engine::UIImage> none_type, none_quality, img_none_qualityLv;
    engine::Handle<engine::Text> txt_none_qualityLv;
    // Marks set by the screens after a fill.
    engine::Handle<engine::GameObject> go_gray, go_got, go_equiped, go_mergeTips, go_levelUpTips, go_equipedTips;

    // openDetail: a tap opens "UIEquipDetail" with [piece, openTools]; gray draws the cell grey
    // without its level; got marks it as got; showS shows the S mark of a piece that has it.
    // The cell keeps its object's name (the lists name their cells after the pieces).
    void SetData(const EquipData& item, bool openDetail, bool openTools, bool gray, bool got, bool showS);
    // The empty slot of a part: its icon in the neutral box, no badge.
    void SetPart(EquipPart part);
    // A grey placeholder of a part at a quality and quality level ("+n" shown, badge above 0).
    void SetPartAndQuality(EquipPart part, EquipQuality quality, int32_t qualityLv);
    // The can-upgrade arrow of a piece: the next level or, at a tier's cap, the tier is affordable.
    void ShowLevelUpTips();
    // The arrow of an unequipped piece better than the one worn in its part (or of a part
    // with nothing worn).
    void CheckDressRedDot();
    // The merge arrow: the owned pieces and materials make a raise of this piece.
    void ShowMergeTips();
    void ShowMergeTips(bool canMerge);
    void ShowEquipped();
    void HideEquipped();
    // Hides and shows the equipped flash again, so that it plays from its start.
    void ShowEquipedTips();
    // Shows the effect and plays its state "idle" followed by the quality number (e.g. "idle4").
    void ShowGetEquipEff();
    void Refresh(int) {}
    // The cell's tap: the given step instead of opening the detail, until the next fill.
    void SetTap(std::function<void()> tap) { tap_ = std::move(tap); }
    void OnClickEquip();
    // Changes with every fill; a late callback compares it with the one it was made for.
    uint64_t Serial() const { return serial_; }

    void RemapReferences(const engine::CopyMap& map) override;
    static UIEquipItem* Build(engine::UINode parent, const std::string& name);
    // The template of the pooled cell (registered under Key).
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void Load(const engine::Handle<engine::UIImage>& image, const std::string& address);
    // A new fill: a new serial, the default tap, the button calling this cell (a copied cell
    // starts without the listeners of its original).
    void BeginFill();
    uint64_t serial_ = 0;
    std::function<void()> tap_;
};
