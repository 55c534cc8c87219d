/*
 * Carries one battle from load request to clean-up. LoadGame or LoadRecoveryGame records the stage
 * and opens the loading screen; StartGame or RecoveryGame then prepares scene and game data and
 * has LoadMap build the map. The map's callback creates the controllers and opens the battle
 * screens, or aborts the battle. Step drives the running battle, GameWin and GameFail report and
 * show the result, and ExitGame tears everything down. The shared state is the root member, which
 * InstallRoot refills whenever an owned object has been replaced.
 */
#include "battle/BattleFlow.h"

#include <algorithm>

#include "battle/GameRecovery.h"
#include "battle/UserDataBattlePlayer.h"
#include "battle/board/BoardEffects.h"
#include "battle/board/BoardTemplates.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/board/Map.h"
#include "battle/board/NoDragCells.h"
#include "battle/board/RelicsObject.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/PoolManager.h"
#include "core/RandomSource.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"

namespace {

const ConfigManager* Config() { return ConfigManager::Instance(); }

// The tutorial steps of the relic clearing: the relic talent done, the clearing not yet.
constexpr int32_t kRelicsTalentTutorial = 9;
constexpr int32_t kRelicsCleanTutorial = 10;

}  // namespace

BattleFlow::BattleFlow(BattleHost host) : host_(std::move(host)) {}

BattleFlow::~BattleFlow() {
    // Only this flow's own root is withdrawn; if another root has been installed since, it stays.
    if (&BattleRoot::Current() == &root) BattleRoot::Install(nullptr);
}

UserData* BattleFlow::User() const { return UserData::Current(); }

void BattleFlow::OpenScreen(const std::string& name, ParamArray args) {
    if (auto* ui = UIManager::Instance()) ui->OpenUI(name, std::move(args));
}

void BattleFlow::CloseScreen(const std::string& name) {
    if (auto* ui = UIManager::Instance()) ui->CloseUI(name);
}

void BattleFlow::SetEngineTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

void BattleFlow::MoveCamera(float y) {
    // The battle is fought in the frame it is shown in, whatever the screen or no screen.
    root.area = BattleArea::FramedAt(y);
    // With no camera at all the function stops below, and the area keeps the framing computed from
    // y alone.
    engine::Camera* camera = host_.camera.Get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 p = camera->transform()->position();
    camera->transform()->SetPosition({p.x, y, p.z});
    // Size times aspect is half the visible width, so a size of 10 at an aspect of 0.5 passes 5.
    root.area = root.area.ShownBy(camera->orthographicSize * camera->aspect());
}

// ---- the scene and the battle root ----------------------------------------------------------------

void BattleFlow::EnsureScene() {
    // Fills gaps only, so it can run at the start of each battle: living layers and cell objects
    // from an earlier battle are kept.
    engine::GameObject* rootObject = host_.root.Get();
    if (!rootObject) return;
    auto& layers = scene.layers;
    // Dead handles go first so that size() counts living layers and the loop below creates just
    // the shortfall: three survivors get two more, up to kLayerCount.
    std::erase_if(layers, [](const auto& h) { return !h; });
    while (static_cast<int>(layers.size()) < kLayerCount) {
        auto* layer = engine::GameObject::Create("Layer" + std::to_string(layers.size()), rootObject);
        layers.emplace_back(layer->transform());
    }
    // Index 4 exists because the loop above has filled the list to kLayerCount, which is 5.
    engine::GameObject* cellsLayer = layers[4]->gameObject();
    auto make = [cellsLayer](engine::Handle<engine::GameObject>* slot, const char* key) {
        // A filled slot is left alone, whether it was lent from outside or made for an earlier
        // battle.
        if (!slot || *slot) return;
        auto tpl = engine::Assets::LoadTemplateNow(key);
        engine::GameObject* go = tpl ? tpl->Instantiate(cellsLayer) : nullptr;
        if (!go) {
            // A missing template does not stop the battle: the slot stays empty and InstallRoot
            // hands out null for that component.
            engine::Log::Error(std::string("battle scene: no template ") + key);
            return;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        *slot = go->handle();
    };
    make(&scene.mainCells, BoardTemplates::kMainCellsKey);
    make(&scene.noDragCells, BoardTemplates::kNoDragCellsKey);
}

// Copies the current owners' plain pointers into the root and installs it. The root does not
// follow later changes, so this must run again after a controller, the game data or the map is
// replaced; otherwise the battle would keep reading the old object.
void BattleFlow::InstallRoot() {
    // Made once, when a user first exists, and then kept for later battles; ExitGame does not
    // reset it.
    if (!player_ && User()) player_ = std::make_unique<UserDataBattlePlayer>(*User());
    root.gameData = gameData.get();
    root.skillController = skillController.get();
    root.gameController = gameController.get();
    // Both fields name the same board object.
    root.boardController = gameController.get();
    root.zombieController = zombieController.get();
    root.userData = player_.get();
    root.screens = screens;
    root.ads = ads;
    root.snapshot = snapshot;
    root.flow = this;
    root.random = random ? random : &RandomSource::Shared();
    root.layers = scene.layers;
    root.rootTransform = host_.root ? host_.root->transform() : nullptr;
    root.map = map;
    root.mainCells = scene.mainCells ? scene.mainCells->GetComponent<MainCells>() : nullptr;
    root.noDragCells = scene.noDragCells ? scene.noDragCells->GetComponent<NoDragCells>() : nullptr;
    root.attackTargetChanged = attackTargetChanged;
    root.arrow = scene.arrow;
    BattleRoot::Install(&root);
}

// ---- loading --------------------------------------------------------------------------------------

void BattleFlow::LoadGame(int32_t lv, EBattleType battleType) {
    // A second request is ignored while one is loading; StartGame, RecoveryGame or AbortBattle
    // clears the flag.
    if (root.isLoadingGame) return;
    root.level = lv;
    root.BattleType = battleType;
    root.isLoadingGame = true;
    root.AttackTargetId(0);
    root.isRecoveryGame = false;
    const QuickType::StageProperty* stage = Config() ? Config()->GetStageProperty(lv, battleType) : nullptr;
    // An unknown stage still opens the loading screen, with an empty map name. LoadMap is where a
    // missing template ends the battle.
    OpenScreen("UILoading", {stage ? stage->Map.str() : std::string(), std::string("game")});
}

void BattleFlow::LoadRecoveryGame(std::shared_ptr<GameRecoveryData> data) {
    // The snapshot's game data is required here because the level is read from it below and
    // RecoveryGame later uses it without another check.
    if (root.isLoadingGame || !data || !data->gameData) return;
    RecoveryData = std::move(data);
    root.level = RecoveryData->gameData->stageLevel;
    root.isLoadingGame = true;
    root.isRecoveryGame = true;
    // A resumed battle runs as Normal, whatever type was played last.
    root.BattleType = EBattleType::Normal;
    root.AttackTargetId(0);
    const QuickType::StageProperty* stage = Config() ? Config()->GetStageProperty(Level(), EBattleType::Normal) : nullptr;
    OpenScreen("UILoading", {stage ? stage->Map.str() : std::string(), std::string("game")});
}

void BattleFlow::StartGame() {
    // Cleared before the running check, so a start that returns early does not leave later load
    // requests blocked.
    root.isLoadingGame = false;
    if (root.isGaming) return;
    root.isGaming = true;
    EnsureScene();
    // Gathers the model name of each monster and the prefab name of each buff in the
    // configuration, so the pools are prepared before the map and the units need them.
    if (auto* pools = PoolManager::Instance(); pools && Config()) {
        std::vector<std::string> models, buffs;
        if (const auto* monsters = Config()->GetMonsters())
            for (const auto& m : *monsters) models.push_back(m.MId.str());
        if (const auto* rows = Config()->GetBuffs())
            for (const auto& b : *rows) buffs.push_back(b.Prefab.str());
        pools->InitGamePools(models, buffs);
    }
    // The new game data has to be in the root before its Init runs, hence the InstallRoot between
    // the two.
    gameData = std::make_shared<GameData>();
    InstallRoot();
    gameData->Init();
    gameData->stageLevel = Level();
    const QuickType::StageProperty* stage = Config() ? Config()->GetStageProperty(Level(), Type()) : nullptr;
    // The number of block templates bounds the draw of the round index, which LoadMap hands to the
    // map as the layout to build. A missing stage counts as 0.
    const int count = stage ? static_cast<int>(stage->BlockDataTemplate.size()) : 0;
    gameData->roundIndex = root.Random().Range(0, count);
    LoadMap(gameData->roundIndex);
    // A map that could not be built has already taken the player home.
    if (Running() && engine::Time::timeScale() > 0) SetEngineTimeScale(0);
    // Level() still names this stage after an abort, since ExitGame keeps the battle state.
    if (UserData* user = User()) user->AddLevelAttemptCount(Level());
}

void BattleFlow::RecoveryGame() {
    root.isLoadingGame = false;
    // Takes the same road as StartGame with the snapshot's game data: no round is drawn, because
    // the saved roundIndex rebuilds the same layout, and no attempt is added.
    if (root.isGaming || !RecoveryData) return;
    root.isGaming = true;
    EnsureScene();
    gameData = RecoveryData->gameData;
    InstallRoot();
    LoadMap(gameData->roundIndex);
    if (Running() && engine::Time::timeScale() > 0) SetEngineTimeScale(0);
}

void BattleFlow::LoadMap(int32_t roundIndex) {
    const QuickType::StageProperty* stage = Config() ? Config()->GetStageProperty(Level(), Type()) : nullptr;
    const std::string key = stage ? stage->Map.str() : std::string();
    auto* resources = ResourceManager::Instance();
    // Looks only among objects already loaded, so the map template has to be there before the
    // battle starts. The default iterator is never compared: the test below stops at a null
    // manager first.
    auto cached = resources ? resources->objects.find(key) : decltype(resources->objects.end()){};
    if (!resources || cached == resources->objects.end()) {
        engine::Log::Error("LoadMap error " + key);
        AbortBattle("no map template " + key);
        return;
    }
    engine::GameObject* go = cached->second->Instantiate(host_.root.Get());
    Map* built = go ? go->GetComponent<Map>() : nullptr;
    if (!built) {
        // An instance without a Map component is destroyed here, since mapObject does not hold it
        // yet and ExitGame would not find it.
        if (go) engine::Object::Destroy(go);
        engine::Log::Error("LoadMap error " + key);
        AbortBattle("no map in " + key);
        return;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    mapObject = go->handle();
    map = built;
    // Both callbacks are set before InitMap starts the build, so neither outcome can be missed,
    // even if it comes within that call.
    built->onBuilt = [this] { Type() == EBattleType::Trail ? InitGameTrail() : InitGame(); };
    built->onFailed = [this](const std::string& reason) { AbortBattle(reason); };
    // The controllers are created in onBuilt and may look for the map, so the root must carry it
    // before the build begins.
    InstallRoot();
    if (resources) {
        // The flow lives as long as its root object: a load finishing after it is gone does nothing.
        engine::Handle<engine::GameObject> owner = host_.root;
        auto place = [this, owner](const std::string&, std::shared_ptr<const engine::ObjectTemplate> t,
                                   const ParamArray&) {
            // The copied handle is tested before any member is touched, because this flow may be
            // gone by the time the load ends.
            if (!owner) return;
            engine::Transform* layer = root.Layer(0);
            // A load that ends after the player has left the battle places no marker.
            if (!t || !layer || !Running()) return;
            if (engine::GameObject* marker = t->Instantiate(layer->gameObject())) {
                // The marker starts hidden. Scene and root both get the handle, as InstallRoot has
                // already run for this map and would not pass it on by itself.
                marker->SetActive(false);
                scene.arrow = root.arrow = marker->handle();
            }
        };
        resources->LoadGameObject(kArrowKey, std::move(place));
    }
    built->InitMap(roundIndex);
}

// ---- set-up ---------------------------------------------------------------------------------------

void BattleFlow::CommonStart() {
    const QuickType::StageProperty* stage = Config() ? Config()->GetStageProperty(Level(), Type()) : nullptr;
    if (auto* audio = AudioManager::Instance(); audio && stage) audio->PlayBGM(stage->Bgm.str());
    root.gameTime = 0;
    // Without a user the root keeps the speed it already has.
    if (UserData* user = User()) root.timeScale = user->GetBattleTimeScale();
    RefreshTimeScale();
}

void BattleFlow::InitGame() {
    if (root.isRecoveryGame) {
        InitRecoveryGame();
    } else {
        InitNormalGame();
    }
}

void BattleFlow::SetUpControllers(std::unique_ptr<SkillController> skills, std::unique_ptr<GameController> board,
                                  bool relics) {
    // The order matters: all three controllers are created and installed before the first Init, so
    // each Init can reach the other two through the root.
    CommonStart();
    skillController = std::move(skills);
    gameController = std::move(board);
    // The factory's unique pointer becomes a shared one because a snapshot can share its unit
    // controller in the same field.
    zombieController = makeUnits ? std::shared_ptr<IUnitQueries>(makeUnits(Type())) : std::make_shared<IUnitQueries>();
    InstallRoot();
    skillController->InitSkill();
    skillController->InitChoose();
    gameController->Init();
    zombieController->Init();
    gameData->InitHp();
    // Relics are added once the board, the units and the wall's hit points are set up; the trail
    // passes false and gets none.
    if (relics) gameController->InitRelics();
    EditPropController::Init();
}

void BattleFlow::InitNormalGame() {
    SetUpControllers(std::make_unique<SkillController>(), std::make_unique<GameController>(), true);

    UserData* user = User();
    bool tutorial = false;
    // The clearing lesson is for a player who has the talent and finished its tutorial, has not
    // done the clearing one and is above the unlock level.
    if (user && user->CheckRelicsTalent(1) && user->CheckTutorial(kRelicsTalentTutorial) &&
        !user->CheckTutorial(kRelicsCleanTutorial) && user->level() > Constants::RelicsTalentUnlockLevel) {
        bool working = false, any = false;
        for (const auto& [id, handle] : gameController->relics) {
            RelicsObject* relic = handle.Get();
            const RelicsData* data = relic ? relic->relicsData.get() : nullptr;
            // Only relics of type 0 and child type 1 with exactly one model count for the lesson.
            if (!data || !data->relics || data->relics->Type != 0 || data->relics->ChildType != 1 || data->relics->Model.size() != 1)
                continue;
            any = true;
            working |= data->status == RelicsStatus::Work;
        }
        // The lesson opens only when a matching relic exists and none of them is at work: two idle
        // ones open it, one idle and one working do not.
        if (!working && any && GameLanuch::rmConfig.Open) {
            OpenScreen("Tutorial10_0");
            tutorial = true;
        }
    }
    MoveCamera(0);
    // When the facility screen opens, InitProp is not run here. An open relic lesson rules that
    // screen out, so the props are then placed at once.
    if (user && user->level() > Constants::BattleDiyFacilityUnlockLevel && !tutorial && GameLanuch::diyFacilityConfig.Open) {
        OpenScreen("UIDiyFacility");
    } else {
        InitProp();
    }
    // An attribute of 0.3 grants the cell for draws below 0.3. The draw stands first in the
    // condition, so it is made whatever the wave.
    if (skillController->GetFuncAttr("AddInitCell") > root.Random().Value() && zombieController->curWave() <= 1)
        gameController->AddCellUnlock(gameData->AddCellUnlock(Constants::InitWaveCellId, false));
    OpenScreen("UIEdit", {false});
    OpenScreen("UIGame");
}

void BattleFlow::InitProp() {
    const QuickType::StageProperty* stage = Config() ? Config()->GetStageProperty(Level(), Type()) : nullptr;
    UserData* user = User();
    // The stage's own set is used for its first play only. With a user, the first battle takes
    // FirstPlayStageConfig and marks the stage as played, and the next one gets random things. A
    // stage without PropIds gets random things from the start.
    if (!stage || (user && user->CheckStagePlayed(Level(), Type())) || stage->PropIds.empty()) {
        EditPropController::RandomThings(Constants::GameInitRandomCount);
        return;
    }
    gameController->FirstPlayStageConfig(*stage);
    if (user) user->AddPlayedStage(Level(), Type());
}

void BattleFlow::InitRecoveryGame() {
    CommonStart();
    skillController = std::make_unique<SkillController>();
    // The cards are learned again before a board or a unit controller exists: their
    // act-at-once effects (gold, wall repair, a new offer) and their shows were had already.
    gameController.reset();
    zombieController.reset();
    // Puts the null board and unit pointers into the root, so the cards learned below find
    // neither.
    InstallRoot();
    skillController->InitSkill();
    skillController->Recovery(RecoveryData->skillControllerData);
    GameRecovery::RestorePlayerSkills(*gameData, RecoveryData->skills);
    gameController = std::make_unique<GameController>();
    // The new board must be in the root before its Recovery runs, as whatever that calls may look
    // the board up there.
    InstallRoot();
    gameController->Recovery(RecoveryData->gameControllerData);
    // The snapshot's own controller goes on as it is; without one, the battle gets the plain kind
    // that spawns nothing.
    zombieController = RecoveryData->zombieController ? RecoveryData->zombieController : std::make_shared<IUnitQueries>();
    InstallRoot();
    // The units are set up before the board here, the reverse of a new battle. InitHp and
    // InitRelics are not called on this road: the game data and the board come from the snapshot.
    zombieController->Init();
    gameController->Init();
    EditPropController::Init();
    MoveCamera(0);
    OpenScreen("UIEdit", {false});
    OpenScreen("UIGame");
}

void BattleFlow::InitGameTrail() {
    SetUpControllers(std::make_unique<SkillController_Trail>(), std::make_unique<GameController_Trail>(), false);
    // The trail has its own board and card controllers, a camera 2.5 units lower than the normal
    // battle's, and no call for props or relics.
    MoveCamera(-2.5f);
    OpenScreen("UITrailEdit");
    OpenScreen("UIGame");
}

// ---- time -----------------------------------------------------------------------------------------

void BattleFlow::PauseGame() {
    // Only the engine's clock stops. The chosen speed stays in root.timeScale, so a battle at
    // speed 2 goes to 0 and ResumeGame brings back 2.
    if (engine::Time::timeScale() > 0) SetEngineTimeScale(0);
}

void BattleFlow::ResumeGame() {
    // A clock that already runs is left alone, so a surplus call does not change the speed.
    if (engine::Time::timeScale() == 0) SetEngineTimeScale(root.timeScale);
}

// This flag is separate from the engine's time scale: setting it neither stops nor starts the
// clock.
void BattleFlow::SetPaused(bool paused) { root.paused = paused; }

void BattleFlow::RefreshTimeScale() {
    // While the clock stands still a new speed is only stored with the user; the next ResumeGame
    // applies it. This keeps a speed change from ending a pause.
    if (engine::Time::timeScale() > 0) SetEngineTimeScale(root.timeScale);
    if (UserData* user = User()) user->ChangeBattleTimeScale(root.timeScale);
}

void BattleFlow::Step(float deltaTime) {
    if (!Running()) return;
    root.gameTime += deltaTime;
    if (zombieController) zombieController->Update();
    // The units' update may have led to ExitGame, which resets the game data, so both conditions
    // are tested after it.
    if (gameData && Running()) gameData->Update();
}

// ---- the end --------------------------------------------------------------------------------------

void BattleFlow::Report(bool won) {
    // Must run before ExitGame, since wave, facility levels and last-wave flag are read from the
    // live controllers. Whatever is missing is reported as 0, false or an empty value.
    UserData* user = User();
    const int32_t wave = zombieController ? zombieController->curWave() : 0;
    CorvaneBrume::AddLUMOSessionContextParameter("macro_level", Level());
    CorvaneBrume::AddLUMOSessionContextParameter("is_last_wave", zombieController && zombieController->IsLastWave());
    CorvaneBrume::AddLUMOSessionContextParameter("wave", wave);
    // A level below the user's own is a replay: level 3 for a user at level 5 sends normal_replay,
    // level 5 sends normal.
    CorvaneBrume::AddLUMOSessionContextParameter(
        "mode", std::string(user && Level() < user->level() ? "normal_replay" : "normal"));
    const QuickType::StageProperty* normal = Config() ? Config()->GetStageProperty(Level(), EBattleType::Normal) : nullptr;
    SdkContext context;
    context.emplace_back("attempt_count", user ? user->GetLevelAttemptCount(Level()) : 0);
    context.emplace_back("hero_used", user ? user->GetTrackInfo() : std::string());
    context.emplace_back("facility_level", gameController ? gameController->GetPropLevelTrackJson() : std::string("{}"));
    context.emplace_back("custom_nb_reroll", screens ? screens->RerollCount() : 0);
    context.emplace_back("custom_nb_slot", screens ? screens->BuySlotCount() : 0);
    context.emplace_back("map_name", normal ? normal->Map.str() : std::string());
    context.emplace_back("enemy_template", normal ? normal->Template.str() : std::string());
    CorvaneBrume::OnGameFinished(won, static_cast<float>(wave), std::to_string(Level()), context);
}

void BattleFlow::GameWin() {
    root.won = true;
    TrackFacility(true);
    if (engine::GameObject* marker = scene.arrow.Get()) marker->SetActive(false);
    // The battle stays in the running state after a win; the controllers live on until ExitGame.
    Report(true);
    if (zombieController) zombieController->SettleExchanges();
    CloseScreen("UIChoose");
    TriggerGameResult(true);
}

void BattleFlow::GameFail(bool manual) {
    TrackFacility(false);
    if (engine::GameObject* marker = scene.arrow.Get()) marker->SetActive(false);
    // Trail defeats send the facility event but no game-finished report.
    if (Type() != EBattleType::Trail) Report(false);
    if (zombieController) zombieController->SettleExchanges();
    CloseScreen("UIChoose");
    // A manual end shows the result at once and does not stop the clock here; a defeat goes
    // through TriggerGameResult, which stops it and waits.
    if (manual) {
        OpenScreen("UIGameResult", {true});
    } else {
        TriggerGameResult(false);
    }
}

void BattleFlow::TriggerGameResult(bool isWin) {
    if (engine::Time::timeScale() > 0) SetEngineTimeScale(0);
    if (isWin) {
        OpenScreen("UIGameResult", {false});
        return;
    }
    // The delay must ignore the time scale, which is 0 by now, or its 0.7 seconds would never
    // pass. The lambda captures nothing, so it does not depend on this flow still existing.
    engine::Tweens::Delay(0.7f, [] {
        if (auto* ui = UIManager::Instance()) ui->OpenUI("UIGameResult", {false});
    }).SetUnscaled();
}

void BattleFlow::TrackFacility(bool isWin) {
    UserData* user = User();
    SdkContext context;
    context.emplace_back("nb_main_facility_unlocked", user ? user->GetFacilityUnlockCount(1) : 0);
    context.emplace_back("nb_other_facility_unlocked", user ? user->GetFacilityUnlockCount(0) : 0);
    context.emplace_back("facility_level", user ? user->GetFacilityLevelTrackJson() : std::string("{}"));
    context.emplace_back("current_level", Level());
    context.emplace_back("data_status", isWin);
    CorvaneBrume::TrackCustomEventWithContext("Facility", context);
}

void BattleFlow::ExitGame() {
    if (!root.isGaming) return;
    // Cleared first, so a nested or repeated call returns at once and a marker load ending during
    // the teardown places nothing.
    root.isGaming = false;
    if (Type() == EBattleType::Trail) {
        OpenScreen("UITrailMain");
    } else {
        OpenScreen("UIMain");
        OpenScreen("UIBottom");
    }
    for (const char* screen : {"UIGame", "UIEdit", "UIProp", "UITrailEdit"}) CloseScreen(screen);
    // Sent while the controllers, the game data and the root are still in place, so listeners can
    // still read them.
    if (auto* bus = EventManager::Instance()) bus->EmitExitGame();
    board_effects::ReleaseAll();
    if (NoDragCells* hints = root.noDragCells.Get()) hints->HideHint();
    if (engine::GameObject* marker = scene.arrow.Get()) engine::Object::Destroy(marker);
    scene.arrow.Reset();
    // Only the first two layers are emptied here, and the layers themselves stay for the next
    // battle.
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::Transform* layer = root.Layer(i)) {
            // Works on a copy of the list, as destroying a child may change the layer's own.
            std::vector<engine::GameObject*> children(layer->gameObject()->children());
            for (engine::GameObject* child : children) engine::Object::Destroy(child);
        }
    EditPropController::Clear();
    // All three leave before any is freed, so one controller's ExitGame can still reach the
    // others.
    if (gameController) gameController->ExitGame();
    if (zombieController) zombieController->ExitGame();
    if (skillController) skillController->ExitGame();
    gameController.reset();
    zombieController.reset();
    skillController.reset();
    gameData.reset();
    RecoveryData.reset();
    if (engine::GameObject* go = mapObject.Get()) engine::Object::Destroy(go);
    mapObject.Reset();
    map.Reset();
    if (engine::GameObject* rootObject = host_.root.Get()) rootObject->transform()->SetLocalPosition({0, 0, 0});
    ResumeGame();
    // The home screens run at normal speed, whatever speed the battle had.
    SetEngineTimeScale(1);
    // Withdrawn before the root is emptied below, so nobody finds a half-cleared battle through
    // it.
    BattleRoot::Install(nullptr);
    // The battle's objects and seams go; its state stays (the stage and mode last played).
    BattleState kept = root;
    kept.timeScale = 1;
    kept.paused = false;
    kept.won = false;
    root = BattleRoot{};
    // Writes only the BattleState part back; the pointers of the fresh root stay empty.
    State() = kept;
}

void BattleFlow::AbortBattle(const std::string& reason) {
    engine::Log::Error("battle: " + reason + "; back to the home screens");
    // Without this, the next LoadGame would be refused as still loading.
    root.isLoadingGame = false;
    if (root.isGaming) {
        // ExitGame opens the home screens itself, the trail's own for a trail battle; the other
        // branch serves an abort with no battle running.
        ExitGame();
    } else {
        OpenScreen("UIMain");
        OpenScreen("UIBottom");
    }
    OpenScreen("UITip", {Utils::GetLanguage("UITipScript29")});
}
