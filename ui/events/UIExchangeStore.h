// The dice event's exchange store "UIExchangeStore": two tabs of offers priced in the event's
// pearls, each selling a currency amount, an equipment piece or a skin within a lifetime limit;
// offers still on sale first (the order is made when the screen opens).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "core/Widgets.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UICopy.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/UITop.h"

namespace QuickType {
struct ExchangeStore;
}

class UIExchangeStoreItem : public engine::Component, public engine::UICopy<UIExchangeStoreItem> {
public:
    const QuickType::ExchangeStore* store = nullptr;
    engine::Handle<engine::Text> txt_tittle, txt_desc, txt_price;
    engine::Handle<engine::UIImage> img_price;
    engine::Handle<UIEquipItem> equip;
    engine::Handle<UICommonItem> reward;

    static bool SoldOut(const QuickType::ExchangeStore& row);
    void Show(const QuickType::ExchangeStore& row);
    void Refresh();
    void OnClick();
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UIExchangeStore : public UIBase {
public:
    static constexpr const char* Key = "UIExchangeStore";
    static constexpr int32_t PearlMoney = 30;

    std::array<int, 2> storeTypes{1, 2};
    std::array<engine::Handle<engine::RecyclingGridView>, 2> loopLists;
    std::array<engine::Handle<engine::GameObject>, 2> go_parts;
    std::array<std::vector<const QuickType::ExchangeStore*>, 2> offers;
    engine::Handle<UISwitch> sw_part;
    engine::Handle<UITop> top;
    int cur_index = 0;

    // The offers of one tab: on sale by Sort, then sold out by Sort.
    static std::vector<const QuickType::ExchangeStore*> RefreshData(int type);
    void UpdateData(const ParamArray& param) override;
    void Select(int index);
    static engine::GameObject* Build(engine::GameObject* parent);
};
