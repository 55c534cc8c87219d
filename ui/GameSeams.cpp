/*
 * Connects hooks declared by the configuration, audio, view, ad, home and battle code to the
 * running game, so those layers can reach the root object and the player without holding either.
 * Install fills the hooks, Uninstall empties them, and List reports which ones are set. The
 * lambdas capture neither the root nor the player but look them up at each call, and they fall
 * back to a default or do nothing when one is missing. The hooks are static, so whatever Install
 * sets stays in force for the whole process until Uninstall runs.
 */
#include "ui/GameSeams.h"

#include "battle/BattleRoot.h"
#include "battle/GameRecovery.h"
#include "battle/UserDataBattlePlayer.h"
#include "battle/board/GameData.h"
#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigHooks.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/GameScenes.h"
#include "core/GameView.h"
#include "engine/Camera.h"
#include "online/NakamaManager.h"
#include "player/GameConfigState.h"
#include "player/ServerRecords.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "sdk/zeph/ZephAdLayer.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephSdk.h"
#include "sdk/zeph/ZephSdkAndroid.h"
#include "ui/GameRoot.h"
#include "ui/battle/BattleScreens.h"
#include "ui/battle/UIVideoOffers.h"
#include "ui/common/CustomSkin.h"
#include "ui/common/KingPreview.h"
#include "ui/events/UIPowerExchange.h"
#include "ui/home/HomeBattle.h"
#include "ui/home/RedDot.h"
#include "ui/home/TutorialSteps.h"

namespace {

// Null means either that there is no root object or that its camera handle is empty, and callers
// treat both alike.
engine::Camera* MainCamera() {
    auto* root = GameRoot::Instance();
    return root ? root->mainCamera.Get() : nullptr;
}

// A switch of the player's settings; every switch reads as on until the player data exists.
std::function<bool()> PlayerSwitch(bool (UserData::*read)() const) {
    // Only the pointer to the getter is captured, not its value. The player is looked up at every
    // call, so a changed setting or a replaced player takes effect without installing again.
    return [read] {
        const UserData* user = UserData::Current();
        return !user || (user->*read)();
    };
}

// The player's skins for the props of a stored snapshot.
std::unique_ptr<IBattlePlayer> RecordPlayer() {
    // Each call makes a new adapter around the current player, owned by the caller. It refers to
    // the player data, so it is meant for one immediate call, not for keeping.
    UserData* user = UserData::Current();
    return user ? std::make_unique<UserDataBattlePlayer>(*user) : nullptr;
}

// The check captures the hook by reference, so it tells the state at the moment it is run, not
// when List was called. The hook must therefore be an object that outlives the list, such as the
// static members passed below; a temporary would leave a dangling reference.
template <class Fn>
GameSeam Seam(std::string name, const Fn& hook) {
    return {std::move(name), [&hook] { return static_cast<bool>(hook); }, false};
}

}  // namespace

// The hooks assigned here are simply overwritten, so a second call leaves those the same. A hook
// added here also needs clearing in Uninstall and an entry in List.
void GameSeams::Install() {
    GameConfigState::Install();
    ConfigHooks::skillAttributes = [](std::string_view name) -> const std::vector<Structure::AttributeValue>* {
        auto* root = GameRoot::Instance();
        // Both tests are needed: the root may not exist, and its skillAttributes is unset outside
        // a battle, where calling an empty std::function would throw. The null result means there
        // is no attribute store to read.
        return root && root->skillAttributes ? root->skillAttributes(name) : nullptr;
    };
    AudioManager::soundOpen = PlayerSwitch(&UserData::soundOpen);
    AudioManager::musicOpen = PlayerSwitch(&UserData::musicOpen);
    AudioManager::vibrateOpen = PlayerSwitch(&UserData::vibrateOpen);
    // Without a camera nothing is on screen: every point lies outside the view.
    GameView::worldToViewport = [](engine::Vector3 world) {
        auto* camera = MainCamera();
        // For example, the world point (3, 4, 5) becomes (-1, -1, 5) when there is no camera: only
        // z is carried over.
        return camera ? camera->WorldToViewportPoint(world) : engine::Vector3(-1, -1, world.z);
    };
    // The in-battle video offers ask the SDK's video rules.
    RewardVideos::preLoad = [](RewardVideoType type) { SDKManager::PreLoadVideoReward(type); };
    RewardVideos::show = [](std::function<void(bool)> done, RewardVideoType type) {
        SDKManager::ShowRewardVideo(std::move(done), type);
    };
    // The ad rules read the battle's type and count its interstitials.
    SDKManager::battleType = [] {
        auto* root = GameRoot::Instance();
        // State() does not create a battle flow, so an ad rule may ask this before the first
        // battle without building a scene. The fallback to Normal covers only a missing root
        // object.
        return root ? root->State().BattleType : EBattleType::Normal;
    };
    SDKManager::battleInterstitialShown = [] {
        // The count lives in the battle's own GameData, so an interstitial shown while there is
        // none is not counted.
        if (GameData* battle = BattleRoot::Current().gameData) ++battle->InterstitialCount;
    };
    // A stage button starts the battle road of the root object.
    HomeBattle::loadGame = [](int32_t level, EBattleType type) {
        // The type travels as an integer and LoadGame casts it back to EBattleType. The first such
        // call also creates the battle flow.
        if (auto* root = GameRoot::Instance()) root->LoadGame(level, static_cast<int32_t>(type));
    };
    // The stored battle snapshot; a text that fails its checks is deleted and offers nothing.
    HomeBattle::checkRecord = [] { return GameRecovery::CheckRecord(RecordPlayer().get()); };
    HomeBattle::loadRecoveryGame = [] {
        auto* root = GameRoot::Instance();
        // The temporary adapter is already destroyed when LoadRecoveryGame runs, so only the
        // returned data is handed on. The record is read even without a root object, but it is
        // then not loaded.
        if (auto data = GameRecovery::GetRecord(RecordPlayer().get()); data && root) root->LoadRecoveryGame(data);
    };
    HomeBattle::deleteRecord = [] { GameRecovery::Delete(); };
    // The hub's badge of the sweep-ticket exchange asks the exchange's gem price.
    RedDot::diamondExchangePowerDiamondNum = &UIPowerExchange::GetDiamondExchangePowerDiamondNum;
    BattleScreenSeams::Install();
    // The King walks on the battlefield in the skins the player wears.
    ZombieController::dressKing = [](ZombieObject& king) {
        const ConfigManager* config = ConfigManager::Instance();
        UserData* user = UserData::Current();
        engine::Animator* body = king.animator.Get();
        // The configuration, the player and the King's animator are all needed. If one is missing,
        // the King is left as he is.
        if (!config || !user || !body) return;
        if (CustomSkin* skin = KingPreview::OnBattleKing(body->gameObject(), *config))
            skin->Dressed(user->dressedSkins(), "");
    };
    // The top bar replaces this while it is open; until that screen exists nothing flies.
    UserData::PlayFlyMoneyAnim = [](int32_t, int32_t, engine::Vector3) {};
}

// Assigning null makes the matching checks in List turn false. Pair this with Install before the
// objects behind the hooks are torn down for good.
void GameSeams::Uninstall() {
    GameConfigState::Uninstall();
    ConfigHooks::skillAttributes = nullptr;
    AudioManager::soundOpen = AudioManager::musicOpen = AudioManager::vibrateOpen = nullptr;
    GameView::Clear();
    UserData::PlayFlyMoneyAnim = nullptr;
    HomeBattle::loadGame = nullptr;
    HomeBattle::checkRecord = nullptr;
    HomeBattle::loadRecoveryGame = nullptr;
    HomeBattle::deleteRecord = nullptr;
    RedDot::diamondExchangePowerDiamondNum = nullptr;
    RewardVideos::preLoad = nullptr;
    RewardVideos::show = nullptr;
    SDKManager::battleType = nullptr;
    SDKManager::battleInterstitialShown = nullptr;
    BattleScreenSeams::Uninstall();
    ZombieController::dressKing = nullptr;
}

// Each entry pairs a name with a check that is run later. Some hooks, such as
// NakamaManager::ProviderFactory, are not assigned in the body of Install, so an unset one does
// not by itself mean that Install was skipped.
std::vector<GameSeam> GameSeams::List() {
    std::vector<GameSeam> seams{
        Seam("ConfigHooks::propUpgradeOpen", ConfigHooks::propUpgradeOpen),
        Seam("ConfigHooks::facilitySelectSkinLevel", ConfigHooks::facilitySelectSkinLevel),
        Seam("ConfigHooks::talentProperty", ConfigHooks::talentProperty),
        Seam("ConfigHooks::manorLevel", ConfigHooks::manorLevel),
        Seam("ConfigHooks::getLanguage", ConfigHooks::getLanguage),
        Seam("ConfigHooks::formatLanguage", ConfigHooks::formatLanguage),
        Seam("ConfigHooks::skillAttributes", ConfigHooks::skillAttributes),
        Seam("ConfigHooks::unitRandom", ConfigHooks::unitRandom),
        Seam("AudioManager::soundOpen", AudioManager::soundOpen),
        Seam("AudioManager::musicOpen", AudioManager::musicOpen),
        Seam("AudioManager::vibrateOpen", AudioManager::vibrateOpen),
        Seam("GameView::worldToViewport", GameView::worldToViewport),
        Seam("GameScenes::onMainSceneBuilt", GameScenes::onMainSceneBuilt),
        Seam("NakamaManager::ProviderFactory", NakamaManager::ProviderFactory),
        Seam("NakamaManager::TrackCustomEvent", NakamaManager::TrackCustomEvent),
        Seam("UserData::PlayFlyMoneyAnim", UserData::PlayFlyMoneyAnim),
        Seam("HomeBattle::loadGame", HomeBattle::loadGame),
        Seam("HomeBattle::checkRecord", HomeBattle::checkRecord),
        Seam("HomeBattle::loadRecoveryGame", HomeBattle::loadRecoveryGame),
        Seam("HomeBattle::deleteRecord", HomeBattle::deleteRecord),
        Seam("RewardVideos::preLoad", RewardVideos::preLoad),
        Seam("RewardVideos::show", RewardVideos::show),
        Seam("SDKManager::battleType", SDKManager::battleType),
        Seam("SDKManager::battleInterstitialShown", SDKManager::battleInterstitialShown),
        Seam("TutorialBattle::dragSuccess", TutorialBattle::dragSuccess),
        Seam("TutorialBattle::kingRealtime", TutorialBattle::kingRealtime),
        Seam("TutorialBattle::kingPlay", TutorialBattle::kingPlay),
        Seam("TutorialBattle::firstKindRelic", TutorialBattle::firstKindRelic),
        Seam("ZombieController::dressKing", ZombieController::dressKing),
        {"ConfigManager::SetGameState",
         [] {
             // There is no hook variable to test here, so the check looks at the type of the state
             // the configuration holds. Any state other than a GameConfigState counts as not
             // installed.
             auto* config = ConfigManager::Instance();
             return config && dynamic_cast<GameConfigState*>(&config->GameState()) != nullptr;
         },
         false},
        {"UserData::SetCurrent", [] { return UserData::Current() != nullptr; }, false},
        // The publisher SDK's ad layer: the plugin behind the Android bridge, its logger, the
        // client started on it.
        Seam("ZephSdkAndroid::Bridge", ZephSdkAndroid::Bridge),
        {"ZephLogger::SetCustomLogger", [] { return ZephLogger::CustomLogger() != nullptr; }, false},
        {"ZephSdk::Initialize", [] { return ZephAdLayer::Started() && ZephSdk::IsSdkInitialized(); }, false},
    };
    seams.push_back(Seam("RedDot::diamondExchangePowerDiamondNum", RedDot::diamondExchangePowerDiamondNum));
    // This entry and the next carry no check at all, so code that walks the list must test for an
    // empty check before calling it.
    seams.push_back({"ServerAccountData::SendProfile", nullptr, true});
    seams.push_back({"GameRoot::services", nullptr, true});
    return seams;
}
