// The equipment section of the store page: the main equipment box (one or ten draws for gems,
// or one for a golden crystal, with a guaranteed draw every period and the draws left to it) and
// the second box (crystals, or a few rewarded videos a day). Every draw is granted at once and
// shown on the reward screen.
#pragma once

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/shop/StoreBoxSection.h"

namespace QuickType {
struct EquipStore;
}

class UIStoreEquip : public StoreBoxSection {
public:
    static constexpr int MainRow = 1;
    static constexpr int SecondRow = 2;

    engine::Handle<engine::Text> txt_tips;  // draws left up to the guaranteed one

    // The boxes' rows (EquipStore 1 and 2), looked up afresh; none without a configuration.
    static const QuickType::EquipStore* Row(int id);

    void Refresh() override;
    void OnBuyOneClick() override;
    void OnBuyTenClick() override;
    void OnExchangeClick() override;
    void OnSecondExchangeClick() override;
    void OnVideoClick() override;
    static UIStoreEquip* Build(engine::UINode parent);

protected:
    void OnEnable() override;

private:
    // Buys `times` draws of the row for `price` of `moneyId` (refusing when short), shows them;
    // false when refused.
    bool Buy(int row, int32_t moneyId, int32_t price, int times, bool counted);
};
