// The facility section of the store page: bundles of facility pieces from the supply box (one
// or ten opens for gems, or one for a golden key) and the silver box (silver keys, or a few
// rewarded videos a day). Only facilities the player has unlocked come out; equal pieces are
// shown as one entry.
#pragma once

#include "ui/shop/StoreBoxSection.h"

namespace QuickType {
struct FacilityStore;
}

class UIStoreFacility : public StoreBoxSection {
public:
    static constexpr int MainRow = 1;
    static constexpr int SecondRow = 2;

    // The boxes' rows (FacilityStore 1 and 2), looked up afresh; none without a configuration.
    static const QuickType::FacilityStore* Row(int id);

    void Refresh() override;
    void OnBuyOneClick() override;
    void OnBuyTenClick() override;
    void OnExchangeClick() override;
    void OnSecondExchangeClick() override;
    void OnVideoClick() override;
    static UIStoreFacility* Build(engine::UINode parent);

protected:
    void OnEnable() override;

private:
    // Spends `cost` of `moneyId` (when held, else refuses), opens the row `times` times, grants
    // and shows the pieces, counts `task` opens; false when refused.
    bool Open(int row, int32_t moneyId, int32_t cost, int times, int task);
};
