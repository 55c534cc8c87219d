// The battle road of the root object: loading a new battle or a resumed one, building the
// battle state, the map and the controllers, pausing and resuming time, ending the battle as won
// or lost with its analytics, and clearing everything when the player leaves. One per root
// object; each battle gets a new battle state (or the snapshot's) and new controllers, which live
// until ExitGame.
//
// Design note. The flow owns the battle's one BattleState (its BattleRoot is one) and its scene
// objects (BattleScene, built under the object the root object lends it, BattleHost): the root
// object above the battle (ui/GameRoot) reads both from the flow and keeps no copy. The flow calls
// the screens through the screen manager. It installs its BattleRoot per battle, so the battle's
// objects find the state, the controllers, the scene and the random stream through it, and
// installs none again at ExitGame. The unit controller is made by `makeUnits` (the wave controller's factory; without
// one the battle gets a unit controller that spawns nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigEnums.h"
#include "core/Params.h"
#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

class GameData;
class IRandomSource;
class UserData;
class Map;

// What a player battle skill keeps of its cooldown across a resume (the skill itself is made
// again by the skill factory, of the kind its id names). A firing is not kept: between waves
// nothing fires, and a skill restored as firing would wait for an end that never comes.
struct PlayerSkillState {
    int32_t skillId = 0;
    float CdTime = 0;
    float cdDelta = 0;
    int32_t round = 0, roundLimit = 0, roundAtkNum = 0, comboNum = 0, rageNum = 0;
    bool combo = false, killCombo = false, MustRun = false, TimeSkill = false;
    float cdAttack = 0, roundInterval = 0;
    int32_t counter = 0;
    // The rolling logs' row (unset: the skill keeps its own).
    std::optional<float> bulletScaleX, bulletOffset;
};

// A battle snapshot as the flow resumes it: the battle state, the board half, the card half,
// the unit controller and the player's battle skills' cooldowns.
struct GameRecoveryData {
    std::shared_ptr<GameData> gameData;
    GameControlData gameControllerData;
    GameSkillData skillControllerData;
    std::shared_ptr<IUnitQueries> zombieController;
    std::vector<PlayerSkillState> skills;
};

// The root object the flow builds each battle's scene under and the camera that shows the battle
// (unset: the scene's main camera), both held weakly. The player is the installed one.
struct BattleHost {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Camera> camera;
};

// The battle's scene under the root object, which the flow makes when missing, keeps across
// battles and alone owns: its layers (0 effects and pop-ups, 1 flying icons, 2 the board, 4 the
// cells), the move marker (the King walks to it; loaded per battle) and the board's cells.
struct BattleScene {
    std::vector<engine::Handle<engine::Transform>> layers;
    engine::Handle<engine::GameObject> arrow, mainCells, noDragCells;
};

class BattleFlow : public IBattleFlow {
public:
    static constexpr const char* kArrowKey = "Assets/Prefab/Game/Maps/Effect/Tab.prefab";
    static constexpr int kLayerCount = 5;

    explicit BattleFlow(BattleHost host);
    ~BattleFlow() override;

    // The wave controller of a new battle (normal or trail); unset: one that spawns nothing.
    std::function<std::unique_ptr<IUnitQueries>(EBattleType)> makeUnits;
    // The battle screens' seams the running game installs (the HUD, ads, the snapshot).
    IBattleScreens* screens = nullptr;
    IBattleAds* ads = nullptr;
    IBattleSnapshot* snapshot = nullptr;
    // A new attack target was marked (the root object turns the Kings to it).
    std::function<void()> attackTargetChanged;
    // The battle's random stream; unset: the engine's shared one (seeded by --seed).
    IRandomSource* random = nullptr;

    std::shared_ptr<GameData> gameData;
    std::unique_ptr<SkillController> skillController;
    std::unique_ptr<GameController> gameController;
    std::shared_ptr<IUnitQueries> zombieController;
    std::shared_ptr<GameRecoveryData> RecoveryData;
    SceneRef<Map> map;
    engine::Handle<engine::GameObject> mapObject;
    BattleRoot root;
    // What is missing is made as a battle starts; a test may lend pieces of its own first.
    BattleScene scene;

    void LoadGame(int32_t lv, EBattleType battleType);
    void LoadRecoveryGame(std::shared_ptr<GameRecoveryData> data);
    void StartGame();
    void RecoveryGame();
    void LoadMap(int32_t roundIndex);
    void InitGame();
    void InitGameTrail();
    void InitProp();
    void PauseGame() override;
    void ResumeGame() override;
    void SetPaused(bool paused) override;
    void RefreshTimeScale();
    void GameWin() override;
    void GameFail(bool manual) override;
    void TriggerGameResult(bool isWin);
    void TrackFacility(bool isWin);
    void ExitGame();
    // One frame of a running battle (the root's frame loop calls it): the battle clock moves by
    // the frame's time, the wave controller runs, then (unless the units ended the battle) the
    // battle state.
    void Step(float deltaTime);
    // The layout of the battle could not be built: back to the home screens with a message.
    void AbortBattle(const std::string& reason);

    // The battle's state: the one copy, read by the root object and (through BattleRoot) the battle.
    BattleState& State() { return root; }
    const BattleState& State() const { return root; }
    bool Running() const override { return root.isGaming; }
    EBattleType Type() const { return root.BattleType; }
    int32_t Level() const { return root.level; }

private:
    void CommonStart();
    // The three controllers of a new battle, set up in their order (relics: normal battles).
    void SetUpControllers(std::unique_ptr<SkillController> skills, std::unique_ptr<GameController> board, bool relics);
    void InitNormalGame();
    void InitRecoveryGame();
    void EnsureScene();
    void InstallRoot();
    void Report(bool won);
    void MoveCamera(float y);
    void OpenScreen(const std::string& name, ParamArray args = {});
    void CloseScreen(const std::string& name);
    void SetEngineTimeScale(float scale);
    UserData* User() const;

    BattleHost host_;
    std::unique_ptr<IBattlePlayer> player_;
};
