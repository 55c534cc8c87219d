// The per-minion "…ByHp" card values that every unit reads in every step, kept while the battle's
// skill controller's attribute stores stay as they were (summed again once its revision moves).
#pragma once

#include "config/AttributeValues.h"

class HpOverlays {
public:
    enum Name { kCdDelta, kEliteCdDelta, kAtkRangeDelta, kSpeedDelta, kNames };

    // What Structure::TwoFloatOverlay::Get(minionType, the name) reads now.
    static Structure::TwoFloatOverlay Get(int minionType, Name name);
};
