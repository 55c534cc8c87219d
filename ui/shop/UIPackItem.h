// The offer cards of the pack shop's daily, weekly and monthly stores: the offer's name and
// goods, then "Free" with a badge, its store price, or the bought mark for the rest of the
// period. A free offer is granted on the tap; a paid one goes through the purchase road.
// UIPackItem is the daily card; UIPackWeekItem and UIPackMonthItem differ only in their sheet,
// their placement and the mark they set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"
#include "player/ItemTransactionPlacement.h"
#include "ui/common/UICommonItem.h"

// One row of EverydayStore, EveryWeekStore or EveryMonthStore.
struct PeriodOffer {
    int32_t id = 0;
    std::string name, productId;
    std::vector<int32_t> ids, nums;
};

class UIPackItem : public engine::Component {
public:
    enum class Period { Day, Week, Month };
    static constexpr int Cells = 2;

    PeriodOffer data;
    engine::Handle<engine::Text> txt_name, txt_price;
    std::vector<engine::Handle<UICommonItem>> items;
    engine::Handle<engine::GameObject> go_like, go_red;

    // The offers of a period in Sort order (the daily row 2 only with the sweep switch).
    static std::vector<PeriodOffer> Offers(Period period);
    void Show(const PeriodOffer& offer);
    // Shows its row again (after a change of the period's state).
    void UpdateData();
    void OnClick();
    template <class T>
    static T* Build(engine::UINode parent, const std::string& name);

protected:
    virtual Period period() const { return Period::Day; }
    // Not bought in this period.
    bool Available() const;
    void MarkBought() const;
    virtual ItemTransactionPlacement placement() const { return ItemTransactionPlacement::everyday_store; }
    static void Fill(engine::UINode card, UIPackItem* item);
};

class UIPackWeekItem : public UIPackItem {
protected:
    Period period() const override { return Period::Week; }
    ItemTransactionPlacement placement() const override { return ItemTransactionPlacement::every_week_store; }
};

class UIPackMonthItem : public UIPackItem {
protected:
    Period period() const override { return Period::Month; }
    ItemTransactionPlacement placement() const override { return ItemTransactionPlacement::every_month_store; }
};

template <class T>
T* UIPackItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode card = parent.Panel(name, {255, 255, 255, 255}).Size(240, 330).Layout(240, 330);
    auto* item = card.go()->AddComponent<T>();
    Fill(card, item);
    return item;
}
