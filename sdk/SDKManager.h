// The rules of the rewarded videos: which players watch none (their privilege card spares them
// the ads), and the placements' videos shown through the publisher SDK.
#pragma once

#include <functional>

#include "config/Constants.h"

class UserData;

class SDKManager {
public:
    // The player whose cards decide whether ads are skipped; none: ads are shown.
    static inline UserData* userData = nullptr;

    // A player holding an ad-free privilege card watches no videos.
    static bool SkipAds();
    // The video button of the placement is shown.
    static void PreLoadVideoReward(RewardVideoType type);
    // Shows the placement's video; `callback` gets true once it has been watched (at once when
    // ads are skipped). An unfinished video does not call it.
    static void ShowRewardVideo(std::function<void(bool)> callback, RewardVideoType type);
};
