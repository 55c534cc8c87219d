// The launch scene's object and the process-wide holder of the remote A/B items and the
// start-up flags. The statics live for the whole process and survive every scene load.
#pragma once

#include "core/ABConfigs.h"
#include "engine/Component.h"

struct InitResult;

// X(slot, record type, initial field values…) in the order the items are fetched.
#define KEEPLINE_AB_SLOTS(X) \
    X(d3NonPayerConfig, D3NonPayerConfig, false) \
    X(moduleConfig, ModuleConfig, false) \
    X(samcConfig, SweepAndMonthCardConfig, false) \
    X(newLevelConfig, NewLevelConfig, true) \
    X(dmabConfig, DesertMapABConfig, false) \
    X(dcv3abConfig, DifficultyConfigureV3ABConfig, 5) \
    X(dcv4abConfig, DifficultyConfigureV4ABConfig, 9) \
    X(dcv5abConfig, DifficultyConfigureV5ABConfig, 9) \
    X(lssConfig, LuckySpinStatusConfig, true) \
    X(ndConfig, NewDifficultyConfig, 4) \
    X(nrvConfig, NewRVPointABConfig, false, true, false) \
    X(nrv2Config, NewRVPointV2ABConfig, 0) \
    X(lpabConfig, LevelPassABConfig, false) \
    X(rmConfig, RelicsModuleConfig, false) \
    X(fcabConfig, FirstChargeABConfig, false) \
    X(acardConfig, AvoidCardABConfig, 2) \
    X(lv21PayUserConfig, Lv21NonPayer, true) \
    X(interstitialConfig, InterstitialABConfig, false) \
    X(interstitialV2Config, InterstitialV2ABConfig, false) \
    X(interstitialV4Config, InterstitialV4ABConfig, false) \
    X(interstitialV5Config, InterstitialV5ABConfig, false) \
    X(interstitialV6Config, InterstitialV6ABConfig) \
    X(diyFacilityConfig, DiyFacilityABConfig, false) \
    X(buyCellConfig, BuyCellABConfig, false) \
    X(propUpgradeConfig, PropUpgradeABConfig, false) \
    X(chooseCardVideoConfig, ChooseCardVideoABConfig, false) \
    X(diceActivityConfig, DiceActivityABConfig, false) \
    X(trailChallengeConfig, TrailChallengeABConfig, false) \
    X(chooseCountConfig, ChooseCountABConfig, false) \
    X(bossChooseCardConfig, BossChooseCardABConfig, false) \
    X(getChooseConfig, GetChooseABConfig, false) \
    X(battleRecordABConfig, BattleRecordABConfig, false) \
    X(diceActivityFirstConfig, DiceActivityFirstABConfig, false)

// Waits until the publisher SDK has initialised (and the A/B items are fetched) and the
// language files are loaded, then loads the main scene, once.
class GameLanuch : public engine::Component {
public:
    // Start-up flags, all false at process start.
    static inline bool SDKInited = false;
    static inline bool LocalizationInited = false;
    static inline bool isLoadScene = false;
    static inline bool NakamaInit = false;
    static inline bool AccountLogOut = false;

#define KEEPLINE_AB_SLOT(slot, type, ...) static inline type slot = type{__VA_ARGS__};
    KEEPLINE_AB_SLOTS(KEEPLINE_AB_SLOT)
#undef KEEPLINE_AB_SLOT

    // Replaces every slot with the SDK's item of its type (remote, else the type's defaults),
    // logs them, and sets SDKInited. Run once per process, after the SDK's init-finished event.
    static void FetchItems(const InitResult& result);
    // Puts every slot and flag back to its process-start value (tests).
    static void ResetStatics();
    // Audio-output changes heard so far (each creation of the launch object subscribes once).
    static int AudioSubscriptions();

protected:
    void Awake() override;
    void Update() override;
};

// Opens the login screen when created.
class GameLogin : public engine::Component {
protected:
    void Awake() override;
};
