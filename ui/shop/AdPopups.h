// The small screens and elements around interstitials and rewarded videos: the ad break before
// the first triggered interstitial of a day (UIAdBreak) and its countdown variant (UIAdLoading),
// the interstitial-skip offer (UIInterstitialSkip) with its explanation, the hint that opens that
// explanation (CommonFsTips) and the mark of a rewarded-video button (AdShow).
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/ui/UIBuilder.h"

class UIVipCardItem;

namespace AdPopups {

// Registers the screens' templates by name.
void Register();
// The ad-free and month card offers of an ad break, one panel per card type, under `parent`.
std::vector<engine::Handle<UIVipCardItem>> BuildCardOffers(engine::UINode parent);
// Shows the offers the A/B items put on sale and fills each shown one.
void ShowCardOffers(const std::vector<engine::Handle<UIVipCardItem>>& items);

}  // namespace AdPopups
