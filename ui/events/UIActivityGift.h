// The event gift list "UIActivityGift" of one gift system (the dice event's is 1): each gift is
// free, for a rewarded video, for a currency or a purchase, within its daily or lasting limit;
// gifts that can still be taken come first. It shows the time left in the dice event.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UICopy.h"
#include "ui/common/UICommonItem.h"

namespace QuickType {
struct ActivityGift;
}

class UIActivityGiftItem : public engine::Component, public engine::UICopy<UIActivityGiftItem> {
public:
    static constexpr int RewardCells = 4;

    const QuickType::ActivityGift* data = nullptr;
    engine::Handle<engine::Text> txt_name, txt_limit, txt_money, txt_price;
    engine::Handle<engine::UIImage> img_money;
    std::vector<engine::Handle<UICommonItem>> items;
    engine::Handle<engine::GameObject> go_free, go_rv, go_money, go_buy, gray;

    static bool SoldOut(const QuickType::ActivityGift& row);
    void Show(const QuickType::ActivityGift& row);
    void OnClick();
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};

class UIActivityGift : public UIBase {
public:
    static constexpr const char* Key = "UIActivityGift";

    int32_t sys = 1;
    std::vector<const QuickType::ActivityGift*> activityGifts;
    engine::Handle<engine::RecyclingGridView> grid;
    engine::Handle<engine::Text> txt_time;

    // [0] the gift system.
    void UpdateData(const ParamArray& param) override;
    void RefreshData();
    void OnActivityGiftDataChanged();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
