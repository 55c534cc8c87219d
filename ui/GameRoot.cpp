/*
 * Takes the main scene through start-up and then turns mouse and touch releases into battle
 * orders. Start begins a chain of callbacks, configuration, then StepA, then the server, then
 * StepB with the player data, while LoadMain opens the first screen without waiting for that
 * chain. During play, Update and FixedUpdate share one latched tap, which FixedUpdate consumes and
 * passes to RouteTap. The routines at the end wait for the length of an animation state and then
 * call back, each on its own choice of clock. Entries set in services replace the matching
 * start-up steps.
 */
#include "ui/GameRoot.h"

#include "battle/Battle.h"
#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "engine/Animator.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "online/NakamaManager.h"
#include "player/BattleRewards.h"
#include "player/GameCloudDataConfig.h"
#include "player/GameConfigState.h"
#include "player/UserData.h"
#include "sdk/StoreCatalogue.h"
#include "sdk/zeph/ZephAdLayer.h"
#include "ui/GameSeams.h"
#include "ui/ServerLayer.h"

namespace {
// RouteTap drops a tap that hits an object on this layer, so screen objects must be on it or a tap
// on them could also move the kings.
constexpr int kUILayer = 5;
}

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

// StepB's ad callback calls this without capturing an object, so Note and road are static and the
// list is not tied to one root. The text is logged before the move, which leaves the string's
// content unspecified.
void GameRoot::Note(std::string step) {
    engine::Log::Info("start-up: " + step);
    road.push_back(std::move(step));
}

void GameRoot::Awake() {
    MonoSingleton<GameRoot>::Awake();
    Note(engine::Format("main scene (SDK ready {0}, languages loaded {1})", GameLanuch::SDKInited,
                        GameLanuch::LocalizationInited));
    if (auto* camera = engine::Camera::main()) mainCamera = engine::Handle<engine::Camera>(camera);
}

void GameRoot::OnDestroy() {
    // The player of this scene is gone with it (a reload makes a new one).
    if (UserData::Current() == userData.get()) UserData::SetCurrent(nullptr);
    // ownConfig_ is set only where Start also installs the seams, so a root that found a
    // configuration already present leaves the seams alone.
    if (ownConfig_) GameSeams::Uninstall();
    MonoSingleton<GameRoot>::OnDestroy();
}

void GameRoot::Start() {
    // The preview camera films into its own texture; the screen keeps drawing the main camera.
    if (auto* go = engine::GameObject::Find("Camera"))
        if (auto* camera = go->GetComponent<engine::Camera>()) renderCamera = engine::Handle<engine::Camera>(camera);
    rt = std::make_shared<engine::RenderTexture>(256, 256, 16, "R8G8B8A8_UNorm");
    rt->name = "CharacterPreview";
    rt->dontSave = true;
    // Without a "Camera" object the handle is empty: the texture still exists, but nothing is told
    // to draw into it.
    if (auto* camera = renderCamera.Get()) camera->targetTexture = rt;
    engine::Time::SetTargetFrameRate(60);
    // Number and date texts are formatted culture-free by the engine, so nothing follows the device.
    engine::Physics2D::SyncTransforms();

    // Skipped when a loader is supplied or a ConfigManager already exists. Holding ownConfig_
    // therefore also marks the normal running game, which StepB checks before starting ads and
    // OnDestroy before removing the seams.
    if (!services.loadConfig && !ConfigManager::Instance()) {
        // The stage-pass sheet follows the items the SDK answered (the main scene loads only
        // after the fetch): the document is indexed with the game state the seams install.
        ownConfig_ = std::make_unique<ConfigManager>();
        // The lookups, the records and the lower layers reach the running game through these.
        GameSeams::Install();
    }
    // The callback may arrive after this root is destroyed. It holds a handle instead of a bare
    // pointer, so the step is then skipped; the cast is needed because the handle is typed as
    // Component.
    auto self = engine::Handle<engine::Component>(this);
    auto stepA = [self] {
        if (auto* me = static_cast<GameRoot*>(self.Get())) me->StepA();
    };
    if (services.loadConfig) {
        services.loadConfig(stepA);
    } else if (auto* config = ConfigManager::Instance()) {
        config->LoadConfig(stepA);
    }

    if (auto* mask = maskObject.Get()) mask->SetActive(false);
    // Not held back until the configuration is ready, so "loadmain" comes before or after "config"
    // in startupLog depending on whether the loader calls back later or at once.
    LoadMain();
}

void GameRoot::StepA() {
    startupLog.push_back("config");
    Note("configuration indexed");
    // Every product id of the sheets goes on sale at the publisher SDK's store.
    if (auto* config = ConfigManager::Instance()) StoreCatalogue::Register(*config);
    auto self = engine::Handle<engine::Component>(this);
    auto stepB = [self] {
        if (auto* me = static_cast<GameRoot*>(self.Get())) me->StepB();
    };
    if (services.startServer) {
        services.startServer(stepB);
    } else {
        ServerLayer::Start(stepB);
    }
}

void GameRoot::StepB() {
    startupLog.push_back("server");
    Note("server layer started, records loaded");
    GameLanuch::NakamaInit = true;
    userData = services.makeUserData ? services.makeUserData() : std::make_unique<UserData>();
    // Made current before Init, so code reached from Init can already find the player through
    // UserData::Current().
    UserData::SetCurrent(userData.get());
    if (userData) userData->Init();
    startupLog.push_back("userdata");
    // The player's name is made at the first start and saved: a later start that shows the same
    // name found the earlier saves.
    Note(userData ? "player data ready, player " + userData->UserName() : std::string("player data ready"));
    // The running game's publisher SDK starts its ad network once the game can be played.
    if (ownConfig_) ZephAdLayer::StartWhenSdkReady([](const std::string& step) { Note(step); });
}

void GameRoot::LoadMain() {
    // The flag stays set until OnLoadingComplete clears it, so a repeated call in between opens
    // nothing twice.
    if (isLoadingMain) return;
    isLoadingMain = true;
    startupLog.push_back("loadmain");
    auto* ui = UIManager::Instance();
    if (GameLanuch::AccountLogOut) {
        // Cleared as it is used, so one logout leads to the login screen once.
        GameLanuch::AccountLogOut = false;
        Note("open UILogin");
        if (ui) ui->OpenUI("UILogin", {});
        return;
    }
    Note("open UILoading main");
    if (ui) ui->OpenUI("UILoading", {std::string("main")});
}

// Serves both kinds of loading. A game load calls RecoveryGame or StartGame, with recovery taking
// precedence, and the home screens open only if LoadMain had set isLoadingMain.
void GameRoot::OnLoadingComplete() {
    if (State().isLoadingGame) {
        if (State().isRecoveryGame) {
            if (RecoveryGame) RecoveryGame();
        } else if (StartGame) {
            StartGame();
        }
    }
    if (!isLoadingMain) return;
    isLoadingMain = false;
    Note("open UIMain, UIBottom");
    if (auto* ui = UIManager::Instance()) {
        ui->OpenUI("UIMain", {});
        ui->OpenUI("UIBottom", {});
    }
}

// Until StepB has made the player data, the rewards come back unchanged.
MoneyMap GameRoot::CalcRewards(const MoneyMap& rewards) const {
    return userData ? BattleRewards::CalcRewards(*userData, rewards) : rewards;
}

void GameRoot::Update() {
    engine::ShaderGlobals::SetFloat("_UnscaleTime", static_cast<float>(engine::Time::unscaledTime()));
    LatchTap();
    // Fixed steps do not run while time stands still, so a tap made during a pause would otherwise
    // be carried out on resuming. LatchTap runs first so that a release in this very frame is
    // dropped too.
    if (engine::Time::timeScale() <= 0) tapPending_ = false;
    if (battleFlow_) battleFlow_->Step(engine::Time::deltaTime());
}

// Runs from both Update and FixedUpdate, because a frame may have no fixed step or several. The
// frame number makes each frame's input count once: with two fixed steps in frame 100, the first
// latches and routes the tap, and the second returns here instead of giving the order again. In a
// frame without a fixed step, Update latches the tap for a later one.
void GameRoot::LatchTap() {
    const int64_t frame = engine::Time::frameCount();
    if (tapFrame_ == frame) return;
    tapFrame_ = frame;
    bool tap = engine::Input::GetMouseButtonUp(0);
    if (!tap && engine::Input::touchCount() > 0)
        tap = engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
    if (!tap) return;
    tapPending_ = true;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    tapScreen_ = {mouse.x, mouse.y};
}

void GameRoot::FixedUpdate() {
    LatchTap();
    if (!tapPending_ || !battle) return;
    tapPending_ = false;
    auto* camera = mainCamera.Get();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({tapScreen_.x, tapScreen_.y, 0});
    // Keeps the raycast's order, which decides between overlapping units in RouteTap, and leaves
    // out objects that no longer exist.
    std::vector<engine::GameObject*> hits;
    for (const auto& hit : engine::EventSystem::current().RaycastAll(tapScreen_))
        if (auto* go = hit.gameObject.Get()) hits.push_back(go);
    RouteTap(world, hits);
}

void GameRoot::RouteTap(engine::Vector3 world, const std::vector<engine::GameObject*>& hits) {
    if (!battle) return;
    if (world.y < TapFloorY) {
        engine::Log::Info("GameRoot: tap below the walk floor ignored");
        return;
    }
    // A separate pass over all hits before any unit is considered, so a UI object blocks the tap
    // even when a unit comes earlier in the list.
    for (auto* hit : hits) {
        if (hit && hit->layer() == kUILayer) {
            engine::Log::Info("GameRoot: tap on the UI ignored");
            return;
        }
    }
    std::optional<TapUnit> chosen;
    for (auto* hit : hits) {
        auto unit = hit ? battle->UnitOf(hit) : std::nullopt;
        if (unit && unit->allowFocus && !unit->concealed) {
            chosen = unit;
            break;
        }
    }
    auto* marker = MoveMarker();
    if (chosen) {
        // An id of 0 means no target, and a marked unit may have died since, so the old mark is
        // removed only from a living one. Tapping the marked unit again unmarks it and marks it
        // anew.
        if (const int32_t marked = AttackTargetId(); marked != 0 && battle->Lives(marked))
            battle->UnBecomeAttackTarget(marked);
        if (marker && marker->activeSelf()) marker->SetActive(false);
        battle->BecomeAttackTarget(chosen->id);
        return;
    }
    const std::vector<int32_t> kings = battle->Kings();
    // With no king to move, the marker is hidden and the current attack target is kept.
    if (kings.empty()) {
        if (marker) marker->SetActive(false);
        return;
    }
    if (const int32_t marked = AttackTargetId(); marked != 0 && battle->Lives(marked))
        battle->UnBecomeAttackTarget(marked);
    // Depth follows height: a tap at y 3 gives z 203 and one at y -2 gives z 198, so a point lower
    // on the field lies nearer a camera at z -10.
    const engine::Vector3 destination{world.x, world.y, world.y + 200};
    if (marker) {
        marker->SetActive(true);
        marker->transform()->SetPosition(destination);
    }
    for (int32_t king : kings) battle->MoveTo(king, destination);
}

void GameRoot::AttackTargetId(int32_t id) {
    // Stored before the kings are told to stop and move, so the new id is already in place when
    // they react.
    Battle().State().attackTargetId = id;
    ChangeKingTargetId();
}

void GameRoot::ChangeKingTargetId() {
    if (!battle) return;
    for (int32_t king : battle->Kings()) battle->StopAndMove(king);
}

// The reader may outlive the animator; it then returns a default state instead of touching a
// destroyed object.
GameRoot::StateReader GameRoot::ReaderOf(engine::Animator* animator) {
    engine::Handle<engine::Animator> handle(animator);
    return [handle] {
        auto* a = handle.Get();
        return a ? a->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
    };
}

namespace {

float BattleSpeed() {
    auto* root = GameRoot::Instance();
    const float scale = root ? root->State().timeScale : 1.0f;
    // Length divides by this value, so a zero or negative scale counts as 1.
    return scale > 0 ? scale : 1.0f;
}

// For a state 3 s long at battle speed 2, RealAtBattleSpeed waits 1.5 s of real time, Real waits 3
// s of real time, and Game waits 3 s of game time, which stands still during a pause.
enum class WaitClock { RealAtBattleSpeed, Real, Game };

engine::RoutineWait Length(WaitClock clock, float length) {
    switch (clock) {
        case WaitClock::RealAtBattleSpeed: return engine::WaitForSecondsRealtime(length / BattleSpeed());
        case WaitClock::Real: return engine::WaitForSecondsRealtime(length);
        case WaitClock::Game: break;
    }
    return engine::WaitForSeconds(length);
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle.
engine::Routine Wait(GameRoot::StateReader state, std::string name, std::function<void()> callback, int count,
                     WaitClock clock, bool untilEndOfFrame) {
    if (untilEndOfFrame) {
        co_await engine::WaitForEndOfFrame();
    } else {
        co_await engine::NextFrame();
    }
    const engine::AnimatorStateInfo snapshot = state ? state() : engine::AnimatorStateInfo{};
    // The state is not read again: a state that has not begun yet is given one frame.
    if (!snapshot.IsName(name)) co_await engine::NextFrame();
    // The callback runs after every repeat, not just the last: count 3 with a length of 0.5 s
    // calls it about 0.5, 1 and 1.5 s after the loop begins. A count of 0 or less never calls it.
    // Length is worked out anew each time, so a changed battle speed takes effect from the next
    // repeat.
    while (count > 0) {
        --count;
        co_await Length(clock, snapshot.length);
        if (callback) callback();
    }
}

}  // namespace

engine::Routine GameRoot::AnimCompleteCallback(StateReader state, std::string name, std::function<void()> callback,
                                               int count) {
    return Wait(std::move(state), std::move(name), std::move(callback), count, WaitClock::RealAtBattleSpeed, false);
}

engine::Routine GameRoot::AnimUnscaleTimeCompleteCallback(StateReader state, std::string name,
                                                          std::function<void()> callback, int count) {
    return Wait(std::move(state), std::move(name), std::move(callback), count, WaitClock::Real, false);
}

engine::Routine GameRoot::AnimCompleteCallbackForGame(StateReader state, std::string name,
                                                      std::function<void()> callback, int count) {
    return Wait(std::move(state), std::move(name), std::move(callback), count, WaitClock::Game, false);
}

// Reads the state at the end of the current frame instead of in the next one, and calls back once.
engine::Routine GameRoot::AnimCompleteRealtimeCallback(StateReader state, std::string name,
                                                       std::function<void()> callback) {
    return Wait(std::move(state), std::move(name), std::move(callback), 1, WaitClock::RealAtBattleSpeed, true);
}

// Passes the routine to StartRoutine itself, whereas the methods above return it to their caller.
void GameRoot::AnimCompleteCallbackForAsync(StateReader state, std::string name, std::function<void()> callback,
                                            int count) {
    StartRoutine(Wait(std::move(state), std::move(name), std::move(callback), count, WaitClock::Game, false));
}
