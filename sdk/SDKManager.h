// The game's rules for rewarded videos and interstitials: who watches none (an ad-free privilege
// card), when an interstitial is skipped (a purchase made, too early in the player's progress or
// since install, its trigger off, not a normal battle), the placement each ad is shown under,
// and the counters of watched ads in the player's data. Screens ask these rules instead of the
// publisher SDK.
//
// Design note: the rules keep no state. The player they read is the current one at each call
// (UserData::Current, which its scene clears when it goes), never a copy of it, so an ad that
// ends after a scene reload counts for the new player or for none. The battle lies beside this
// layer: its type and its interstitial counter come through the two hooks below, which the root
// object installs.
#pragma once

#include <functional>
#include <string>

#include "config/ConfigEnums.h"
#include "config/Constants.h"

class UserData;

// Where an interstitial is triggered: the player confirms a battle's result, the battle's gift
// box has appeared, the player confirms the result of a battle they quit.
enum class InterstitialType { EndGame = 0, GamePlay = 1, ForceExitGame = 2 };

class SDKManager {
public:
    // The type of the current or last battle; unset: a normal battle.
    static inline std::function<EBattleType()> battleType;
    // One more interstitial shown while a battle state exists (its InterstitialCount); unset:
    // no battle counts it.
    static inline std::function<void()> battleInterstitialShown;

    // The player the rules read now, or none.
    static UserData* Player();
    // An ad-free privilege card is active.
    static bool CheckSkipAd();
    // The video button of the placement is shown.
    static void PreLoadVideoReward(RewardVideoType type);
    // Shows the placement's video; `onComplete` gets true once, when the reward is earned (at
    // once with an ad-free card), and is never called otherwise. The WatchAd task counts the ask.
    static void ShowRewardVideo(std::function<void(bool)> onComplete, RewardVideoType type);
    // Whole days since the first launch, as the SDK's analytics storage counts them.
    static int DaySinceInstall();
    // Shows an interstitial now: `onComplete` gets true when it was shown (or an ad-free card
    // spared it), false when the SDK failed.
    static void ShowInterstitial(std::function<void(bool)> onComplete, InterstitialType type);
    // A triggered interstitial: the first of the day goes through the ad break "UIAdBreak";
    // later ones call back true at once and then show the ad.
    static void TriggerInterstitial(InterstitialType type, std::function<void(bool)> callBack);
    // True when no interstitial may be shown for this trigger.
    static bool CheckSkipInterstitial(InterstitialType type);

    static std::string PlacementName(RewardVideoType type);
    static std::string PlacementName(InterstitialType type);
};
