#include "sdk/SDKManager.h"

#include "platform/CorvaneBrume.h"
#include "player/UserData.h"

namespace {

std::string PlacementName(RewardVideoType type) {
    auto it = Constants::RewardVideoTypeDic.find(type);
    return it != Constants::RewardVideoTypeDic.end() ? it->second : std::to_string(static_cast<int>(type));
}

}  // namespace

bool SDKManager::SkipAds() {
    return userData && (userData->CheckCardOpen(PrivilegeCardType::AvoidAd) || userData->CheckCardOpen(PrivilegeCardType::AvoidAd1) ||
                        userData->CheckCardOpen(PrivilegeCardType::AvoidAd2499));
}

void SDKManager::PreLoadVideoReward(RewardVideoType type) {
    if (!SkipAds()) CorvaneBrume::PreloadRewardedVideo(PlacementName(type));
}

void SDKManager::ShowRewardVideo(std::function<void(bool)> callback, RewardVideoType type) {
    if (SkipAds()) {
        if (callback) callback(true);
        return;
    }
    CorvaneBrume::ShowRewardedVideo(PlacementName(type), [callback = std::move(callback)](bool completed) {
        if (completed && callback) callback(true);
    });
}
