/*
 * Stands between the screens and CorvaneBrume. Showing an ad starts with CheckSkipAd, and a player
 * with an ad-free card gets the success callback straight away. Otherwise the SDK's result returns
 * through a lambda that updates the current player's counters before it calls the caller back.
 * TriggerInterstitial chooses between the ad break screen and a direct show; it does not consult
 * CheckSkipInterstitial, which callers ask separately.
 */
#include "sdk/SDKManager.h"

#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "player/UserData.h"

UserData* SDKManager::Player() { return UserData::Current(); }

// Any one of the three cards is enough. Without a player the answer is false, so ads are not
// skipped.
bool SDKManager::CheckSkipAd() {
    const UserData* user = Player();
    return user &&
           (user->CheckCardOpen(PrivilegeCardType::AvoidAd) || user->CheckCardOpen(PrivilegeCardType::AvoidAd1) ||
            user->CheckCardOpen(PrivilegeCardType::AvoidAd2499));
}

std::string SDKManager::PlacementName(RewardVideoType type) {
    // A type missing from the table falls back to its number as text, so the placement name is
    // never left out.
    auto it = Constants::RewardVideoTypeDic.find(type);
    return it != Constants::RewardVideoTypeDic.end() ? it->second : std::to_string(static_cast<int>(type));
}

std::string SDKManager::PlacementName(InterstitialType type) {
    switch (type) {
        case InterstitialType::EndGame: return "EndGame";
        case InterstitialType::GamePlay: return "GamePlay";
        case InterstitialType::ForceExitGame: return "ForceExitGame";
    }
    return std::to_string(static_cast<int>(type));
}

void SDKManager::PreLoadVideoReward(RewardVideoType type) {
    if (!CheckSkipAd()) CorvaneBrume::OnRewardedVideoButtonShown(PlacementName(type));
}

void SDKManager::ShowRewardVideo(std::function<void(bool)> onComplete, RewardVideoType type) {
    // The task counts the ask, whether the video is then skipped, watched or aborted.
    if (UserData* user = Player()) user->DoneTaskType(TaskType::WatchAd, 1);
    if (CheckSkipAd()) {
        if (onComplete) onComplete(true);
        return;
    }
    CorvaneBrume::ShowRewardedVideo(PlacementName(type), [onComplete = std::move(onComplete)](bool rewarded) {
        if (!rewarded) return;
        // The player is looked up again here because the video ends later, when the one who asked
        // may be gone.
        if (UserData* user = Player()) user->ViewVideoCount(user->ViewVideoCount() + 1);
        if (onComplete) onComplete(true);
    });
}

int SDKManager::DaySinceInstall() { return AnalyticsStorageHelper::Instance().GetDaysSinceInstall(); }

void SDKManager::ShowInterstitial(std::function<void(bool)> onComplete, InterstitialType type) {
    if (CheckSkipAd()) {
        if (onComplete) onComplete(true);
        return;
    }
    CorvaneBrume::ShowInterstitial(
        [onComplete = std::move(onComplete)](bool shown) {
            if (shown) {
                if (UserData* user = Player()) user->ViewInterstitialCount(user->ViewInterstitialCount() + 1);
                if (battleInterstitialShown) battleInterstitialShown();
            }
            if (onComplete) onComplete(shown);
        },
        false, PlacementName(type));
}

void SDKManager::TriggerInterstitial(InterstitialType type, std::function<void(bool)> callBack) {
    const UserData* user = Player();
    // A count below 1 leads to the ad break, which receives the callback as its first argument.
    // From 1 on, the ad is shown directly.
    if (!user || user->InterstitialSkipShowCount() < 1) {
        // Opened as the player's data opens its screens (the screen manager's, unless its services
        // say otherwise).
        ParamArray args{std::move(callBack), type};
        if (user && user->Services().openUI)
            user->Services().openUI("UIAdBreak", std::move(args));
        else if (auto* ui = UIManager::Instance())
            ui->OpenUI("UIAdBreak", std::move(args));
        return;
    }
    if (callBack) callBack(true);
    // Gets an empty callback because callBack has already run; passing it on would call it twice.
    ShowInterstitial({}, type);
}

bool SDKManager::CheckSkipInterstitial(InterstitialType type) {
    const UserData* user = Player();
    // No player yet: nothing to decide with, so no ad.
    if (!user) return true;
    const InterstitialV6ABConfig& rules = GameLanuch::interstitialV6Config;
    if (user->AnyIAP()) return true;
    // Each rule can only forbid the ad, and the first that applies decides. With Chapter 3, a
    // player at level 2 is skipped and one at level 3 goes on to the next rule.
    if (user->level() < rules.Chapter) return true;
    if (DaySinceInstall() < rules.DaySinceInstall) return true;
    if (!rules.CheckOpen(type)) return true;
    const EBattleType battle = battleType ? battleType() : EBattleType::Normal;
    return battle != EBattleType::Normal;
}
