// The equipment page of the hub, opened by the bottom bar. The gear tab shows the six dressed
// slots around the King's preview with his total attack and hit points, and the inventory
// (every unequipped piece, then the equipment materials held) in one of three sort orders; the
// merge button opens "UIEquipMerge". The skin tab shows the five skin positions, the skins of
// the chosen position, a preview of the tapped skin on the King, the use button of an owned
// skin and the skin's stat line. A tapped piece opens "UIEquipDetail" through its cell. The
// page follows every change of the equipment through events; closing it (another tab) leaves
// the player's data as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "core/UIBase.h"
#include "core/Widgets.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "player/PlayerTypes.h"

#include "ui/common/CustomSkin.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipList.h"

namespace QuickType {
struct Skin;
}

enum class EquipSwitch : int32_t { Equip = 0, Skin = 1 };

class UIEquip : public UIBase {
public:
    static constexpr const char* Key = "UIEquip";

    engine::Handle<UITop> goTop;
    EquipSwitch switchType = EquipSwitch::Equip;
    engine::Handle<UISwitch> uiEquipSwitch, uiSkinPosSwitch;
    engine::Handle<engine::GameObject> go_skins, go_equips;
    SortType st = SortType::Quality;
    engine::Handle<engine::Text> txt_sort;
    std::vector<engine::Handle<UIEquipItem>> equipDressed;
    engine::Handle<EquipList> list;
    std::vector<EquipData> equips;
    std::vector<RewardData> materials;
    std::string mId = "k1";
    engine::Handle<engine::Text> txt_atk, txt_hp;
    engine::Handle<CustomSkin> customSkin;
    engine::Handle<engine::RawImage> img_hero, img_skinHero;
    // The tutorial's way to the first inventory cell ("list/first").
    engine::Handle<engine::RectTransform> firstProxy;

    // Skin tab.
    SkinPos pos = SkinPos::Face;
    int32_t skinId = 0;
    std::vector<int32_t> skins;  // skin ids of the position, in order
    engine::Handle<engine::RecyclingGridView> skinList;
    engine::Handle<engine::Text> skinName, txt_getChannel, txt_used, txt_property;
    engine::Handle<engine::GameObject> btn_skinUse, go_property;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    void OnSortByQuality();
    void OnEquipMergeBtnClick();
    void OnClickSkinUse();
    void StopRefresh();

    void RefreshDressedEquip();
    void RefreshSort();
    void RefreshEquipDataChange();
    void OnDressedEquipDataChange(int id);
    void RefreshEquipProperty();
    void OnSkinPosSelect(int id);
    void OnTabSelect(int id);
    void OnSkinClick(int index);
    void RefreshAction(const QuickType::Skin& skin);

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void RefreshEquipList();
    void DressPreview(const std::vector<std::pair<SkinPos, int32_t>>& skins);
    void DressPreview();
    void RefreshSkinCells();
    engine::GameObject* ProvideSkin(engine::RecyclingGridView& grid, int index);
    void OnEquipDataChange(EquipData* piece);
    bool subscribed_ = false;
};
