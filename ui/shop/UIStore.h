// The shop tab "UIStore": one scrolling page with the facility boxes, the equipment boxes (from
// the stage that unlocks equipment on) and the gem packs sold for real money, under a top bar
// of gems and gold. The bottom bar opens it and closes it as it switches tabs.
#pragma once

#include <cstdint>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/home/UITop.h"
#include "ui/shop/UIStoreEquip.h"
#include "ui/shop/UIStoreFacility.h"

// One gem pack: its gems, picture and price, and the first-purchase bonus badge.
class GemItem : public engine::Component {
public:
    int32_t rechargeId = 0;
    engine::Handle<engine::Text> txt_price, txt_gem, txt_desc;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::GameObject> go_bonus;  // the bonus text's badge

    void SetData(int32_t id);
    void OnRefresh();
    void OnClick();
    static GemItem* Build(engine::UINode parent, const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UIStore : public UIBase {
public:
    static constexpr const char* Key = "UIStore";

    engine::Handle<UITop> goTop;
    engine::Handle<UIStoreFacility> facility;
    engine::Handle<UIStoreEquip> equip;
    engine::Handle<engine::GameObject> go_equipTittle, go_equip;
    engine::Handle<engine::RectTransform> trans_gemParent;

    void UpdateData(const ParamArray& param) override;
    void OnMoneyChange();
    // 1, 2 the facility boxes, 3, 4 the equipment boxes.
    static void OnOpenGachaInfo(int kind);
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshSections();
};
