// The root object of the main scene: runs the start-up chain (configuration, then the server
// layer, then the player data) while the loading screen preloads the home screens, opens the
// home screens when both are done, turns battlefield taps into walk orders or target choices,
// and offers the animation waits.
//
// Design note: battle units do not exist at this level yet, so taps reach them through the
// narrow `BattleTapTargets` seam; the root holds one while a battle runs (it stands for the wave
// controller). A tap is latched once per frame (in the first fixed step or the update that sees
// it) and consumed by exactly one fixed step, so frames with zero or two fixed steps neither
// lose nor double it; a tap latched while time is stopped is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleState.h"
#include "config/ConfigGameState.h"
#include "core/MonoSingleton.h"
#include "engine/AnimatorPlayer.h"
#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector.h"

class BattleFlow;
class ConfigManager;
struct GameRecoveryData;
class UserData;
namespace Structure {
struct AttributeValue;
}
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A battle unit as the tap routing sees it.
struct TapUnit {
    int32_t id = 0;
    bool allowFocus = false;  // the monster configuration's AllowFocus is 1
    bool concealed = false;
};

// What the tap routing asks of the running battle (its wave controller and units).
class BattleTapTargets {
public:
    virtual ~BattleTapTargets() = default;
    // The unit carried by a hit object, if any.
    virtual std::optional<TapUnit> UnitOf(engine::GameObject* hit) = 0;
    virtual bool Lives(int32_t id) = 0;
    // Shows the unit's target marker; the unit marks itself as the battle's attack target.
    virtual void BecomeAttackTarget(int32_t id) = 0;
    // Clears the battle's attack target and returns the marker to its pool.
    virtual void UnBecomeAttackTarget(int32_t id) = 0;
    // Ids of the units whose configuration id is "k1".
    virtual std::vector<int32_t> Kings() = 0;
    virtual void MoveTo(int32_t id, engine::Vector3 destination) = 0;
    // MoveTo the unit's own position, then status Move.
    virtual void StopAndMove(int32_t id) = 0;
};

// The three start-up steps; every member unset means the running game's own (and only then
// does the root object install the game's seams, GameSeams).
struct GameRootServices {
    std::function<void(std::function<void()> done)> loadConfig;
    std::function<void(std::function<void()> done)> startServer;
    std::function<std::unique_ptr<UserData>()> makeUserData;
    // The loading screen's check that the configuration is indexed.
    std::function<bool()> configReady;
};

class GameRoot : public MonoSingleton<GameRoot> {
public:
    static constexpr float BATTLE_NORMAL_CAMERA_Y = 0;
    static constexpr float BATTLE_TRAIL_CAMERA_Y = -2.5f;
    // The kings may not walk lower than this.
    static constexpr float TapFloorY = -3.6f;
    static inline GameRootServices services;
    // The start-up road of this process, one line per step (printed by --dump-ui).
    static inline std::vector<std::string> road;
    static void Note(std::string step);

    GameRoot();
    ~GameRoot() override;

    engine::Handle<engine::GameObject> maskObject;
    bool isLoadingMain = false;
    bool OpenGift3D = false;
    std::unique_ptr<UserData> userData;
    int32_t totalGold = 0;
    engine::RenderTexturePtr rt;
    engine::Handle<engine::Camera> renderCamera;
    engine::Handle<engine::Camera> mainCamera;
    // Stands for the wave controller while a battle runs.
    std::shared_ptr<BattleTapTargets> battle;
    // The running battle's attribute store (SkillController.GetAttribute); unset outside a battle.
    std::function<const std::vector<Structure::AttributeValue>*(std::string_view name)> skillAttributes;
    // Start-up steps passed so far, in order ("config", "server", "userdata", "loadmain").
    std::vector<std::string> startupLog;

    void LoadMain();
    void OnLoadingComplete();
    // The player's bonuses on a battle's rewards (BattleRewards, the rule the configuration's
    // stage rewards use too); unchanged while there is no player.
    MoneyMap CalcRewards(const MoneyMap& rewards) const;
    // Battle operations that the loading screen hands over to; set by the battle flow.
    std::function<void()> StartGame, RecoveryGame;

    // ---- the battle road (the battle layer's BattleFlow does the work) -------------------------
    void LoadGame(int32_t lv, int32_t battleType);
    void LoadRecoveryGame(std::shared_ptr<GameRecoveryData> data);
    void InitGame();
    void InitGameTrail();
    void PauseGame();
    void ResumeGame();
    void RefreshTimeScale();
    void GameWin();
    void GameFail(bool manual);
    void ExitGame();
    // The battle flow of this root object, made on first use.
    BattleFlow& Battle();
    // The battle's scene objects, which its flow makes and owns: layer i, the move marker, the
    // main cells; none before the first battle.
    engine::Transform* BattleLayer(std::size_t i) const;
    engine::GameObject* MoveMarker() const;
    engine::GameObject* MainCellsObject() const;
    // The battle's state (the flow's; before the first battle, an idle one). Changes go through
    // Battle().State().
    const BattleState& State() const;

    int32_t AttackTargetId() const { return State().attackTargetId; }
    // Marks the battle's attack target (0: none) and turns the Kings to it.
    void AttackTargetId(int32_t id);
    void ChangeKingTargetId();

    // A tap at a world point with the UI hit list at the pointer (front-most first).
    void RouteTap(engine::Vector3 world, const std::vector<engine::GameObject*>& hits);

    // Reads the animator's current state of layer 0.
    using StateReader = std::function<engine::AnimatorStateInfo()>;
    static StateReader ReaderOf(engine::Animator* animator);
    static engine::Routine AnimCompleteCallback(StateReader state, std::string name, std::function<void()> callback,
                                                int count = 1);
    static engine::Routine AnimUnscaleTimeCompleteCallback(StateReader state, std::string name,
                                                           std::function<void()> callback, int count = 1);
    static engine::Routine AnimCompleteCallbackForGame(StateReader state, std::string name,
                                                       std::function<void()> callback, int count = 1);
    static engine::Routine AnimCompleteRealtimeCallback(StateReader state, std::string name,
                                                        std::function<void()> callback);
    // Runs on its own on the root object.
    void AnimCompleteCallbackForAsync(StateReader state, std::string name, std::function<void()> callback,
                                      int count = 1);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void LatchTap();
    void StepA();
    void StepB();
    std::shared_ptr<BattleFlow> battleFlow_;
    std::unique_ptr<ConfigManager> ownConfig_;
    bool tapPending_ = false;
    int64_t tapFrame_ = -1;
    engine::Vector2 tapScreen_;
};
