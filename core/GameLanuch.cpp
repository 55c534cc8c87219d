/*
 * Holds the launch scene back until start-up work is done, then moves on to the main scene. Awake
 * registers FetchItems for the end of the SDK's initialisation, FetchItems fills the static A/B
 * slots and raises SDKInited, and Update checks the flags on each call until it can load scene 1.
 * Because slots and flags are static, a launch object created later finds the values already
 * fetched.
 */
#include "core/GameLanuch.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SystemServices.h"
#include "platform/CorvaneBrume.h"

namespace {
int g_audioSubscriptions = 0;
}

bool NewRVPointV2ABConfig::ShowReward() const {
    // With Select at 2 the reward shows for everyone, at 1 only while the d3NonPayerConfig slot is
    // true, and at any other value not at all.
    return Select == 2 || (Select == 1 && GameLanuch::d3NonPayerConfig.Value);
}

bool InterstitialV6ABConfig::CheckOpen(InterstitialType type) const {
    switch (static_cast<int>(type)) {
        case 0: return EndGameTrigger;
        case 1: return GamePlayTrigger;
        case 2: return ForceExitGameTrigger;
        default: return false;
    }
}

void GameLanuch::FetchItems(const InitResult& result) {
    // The result is only logged: after a failed initialisation the slots are still filled and
    // SDKInited is still raised, so the launch goes on.
    engine::Log::Info(std::string("CorvaneBrume init finished: ") + (result.Success ? "success" : "failure") +
                      (result.Message.empty() ? "" : " (" + result.Message + ")"));
#define KEEPLINE_AB_FETCH(slot, type, ...) slot = CorvaneBrume::GetItemOrDefault<type>();
    KEEPLINE_AB_SLOTS(KEEPLINE_AB_FETCH)
#undef KEEPLINE_AB_FETCH
#define KEEPLINE_AB_LOG(slot, type, ...) engine::Log::Info(std::string(#type " ") + nlohmann::json(slot).dump());
    KEEPLINE_AB_SLOTS(KEEPLINE_AB_LOG)
#undef KEEPLINE_AB_LOG
    SDKInited = true;
}

void GameLanuch::ResetStatics() {
    SDKInited = LocalizationInited = isLoadScene = NakamaInit = AccountLogOut = false;
#define KEEPLINE_AB_RESET(slot, type, ...) slot = type{__VA_ARGS__};
    KEEPLINE_AB_SLOTS(KEEPLINE_AB_RESET)
#undef KEEPLINE_AB_RESET
}

// Counts Awake calls, one listener each; ResetStatics leaves it alone.
int GameLanuch::AudioSubscriptions() { return g_audioSubscriptions; }

void GameLanuch::Awake() {
    // Headphones in or out: start the music again. Added at every creation, never removed; the
    // handler holds nothing of this object.
    engine::Audio::AddConfigurationChangedListener([] {
        if (auto* audio = AudioManager::Instance()) audio->PlayBGM("bg1");
    });
    ++g_audioSubscriptions;
    // Release builds keep warnings and errors but drop the diagnostic lines.
    engine::Log::SetMinimumLevel(engine::SystemInfo::isDebugBuild() ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    isLoadScene = false;
    // Once the items are fetched, a new launch object does not subscribe again.
    if (!SDKInited) CorvaneBrume::SubscribeOnInitFinishedEvent(&GameLanuch::FetchItems);
}

void GameLanuch::Update() {
    if (isLoadScene || !SDKInited || !LocalizationInited) return;
    // Raised before the load so that later updates return early and the scene is requested once.
    isLoadScene = true;
    engine::Log::Info("GameLanuch: SDK ready and languages loaded, loading the main scene");
    engine::SceneManager::LoadScene(1);
}
