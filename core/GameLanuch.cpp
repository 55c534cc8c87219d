#include "core/GameLanuch.h"

#include <string>

#include "engine/Log.h"
#include "platform/CorvaneBrume.h"

bool NewRVPointV2ABConfig::ShowReward() const {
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
