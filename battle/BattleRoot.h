// The root object as the battle rules see it: the running battle's state and controllers, the
// stage and battle type, and what the rules ask of the player, the board, the units and the
// screens, each behind a narrow interface. The root object installs one BattleRoot per battle;
// tools and tests install their own or none. With none installed, a null root answers: no
// battle, stage 1 of a normal battle, a fresh player, no board, no units, no screens.
//
// Design note: the battle lies below the screens, so it never reaches the root object itself;
// the root object (and, until the board and the units exist, the tools and tests) fill these
// seams. Installing a root also points the configuration's attribute readers at its skill
// controller and their chance rolls at its random stream.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleArea.h"
#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "config/ConfigEnums.h"
#include "config/Constants.h"
#include "config/EquipPropertyData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/Vector.h"
#include "player/PlayerTypes.h"

class ConfigManager;
class GameController;
class IRandomSource;
class GameData;
class MainCells;
class Map;
class NoDragCells;
class PropObject;
class SkillController;
class BuffData;
class PropData;
class ZombieData;
class ZombieController;
namespace QuickType {
struct PropLevel;
struct PropSkinLevel;
struct Skin;
struct Equip;
}  // namespace QuickType

// One worn equipment piece, as the unit stats read it.
struct BattleEquipPiece {
    int32_t part = 0;              // EquipPart
    int32_t weaponType = 0;        // the weapon type number; 0 for other parts
    int32_t property = 0;          // the piece's main stat (EquipData.GetProperty)
    float minionProperty = 0;      // the stat it gives to minions (EquipData.GetMinionProperty)
    const QuickType::Equip* config = nullptr;
};

// What the battle rules read of the player's state (UserData). The defaults are a fresh player's.
class IBattlePlayer {
public:
    virtual ~IBattlePlayer() = default;
    virtual float GetAllTalentLevelContent(TalentType) const { return 0; }
    virtual int32_t FreeReroll() const { return 0; }
    virtual int32_t BattleInitAddLevel() const { return 0; }
    virtual float AddExpDelta() const { return 0; }
    virtual float AddKingHpBy1in3Count() const { return 0; }
    virtual float AddKingAtkBy1in3Count() const { return 0; }
    virtual int32_t GetWorkerNum() const;
    virtual int32_t GetFacilityLevel(int32_t) const { return 1; }
    // The skin in use on the facility; unset: the configuration's default skin of it.
    virtual int32_t GetFacilitySelectSkin(int32_t propId);
    virtual int32_t GetFacilitySkinLevel(int32_t) const { return 0; }
    virtual std::vector<const QuickType::PropSkinLevel*> GetFacilitySkinActiveProperties(int32_t) { return {}; }
    virtual bool RVOpen() const { return false; }
    virtual bool CheckCardOpen(PrivilegeCardType) const { return false; }
    virtual std::vector<int32_t> relicsTalentUnlocked() const { return {}; }
    // The aggregate of the worn pieces' effects (UserData.GetEquipPropertes).
    virtual Structure::EquipPropertyData GetEquipPropertes() const { return {}; }
    virtual std::vector<BattleEquipPiece> GetDressedEquips() const { return {}; }
    // The skin rows of every skin the player owns.
    virtual std::vector<const QuickType::Skin*> GetSkins() const { return {}; }
    virtual std::vector<int32_t> GetTrailChooseIds() const { return {}; }
    // ---- what the board reads and records -----------------------------------------------------
    // The player's current main stage (UserData.level).
    virtual int32_t level() const { return 1; }
    // The player's level in a relic-talent class; 1 when none is recorded.
    virtual int32_t GetTalentRelicsClassLevel(int32_t) const { return 1; }
    // Records the prop level in the player's collection.
    virtual void UnlockProp(const QuickType::PropLevel&) {}
    // ---- what the units and the wave end read and record -------------------------------------
    virtual float AddWaveReward() const { return 0; }
    virtual float AddWallHpByWaveEnd() const { return 0; }
    virtual float AddSummonPointDropRatio() const { return 0; }
    virtual int32_t challengeWave() const { return 0; }
    virtual void SetWave(int32_t) {}
    virtual void SetChallengeWave(int32_t) {}
    // Queues the stage record (ServerStageData) for saving.
    virtual void SaveStageRecord() {}
    virtual void CountEnemyKill() {}
    virtual void AddBossKillCount(const std::string&) {}
    virtual void DoneTaskType(TaskType, int32_t) {}
    virtual bool CheckTutorial(int32_t) const { return true; }
    virtual void FinishTutorial(int32_t) {}
    virtual int32_t GetLevelAttemptCount(int32_t) const { return 0; }
    virtual std::string GetTrackInfo() const { return {}; }
    // The King's idle state for the worn weapon ("idle1" … "idle3").
    virtual std::string GetCurrentEquipIdleAnim() const { return "idle1"; }
};

// The root object's battle operations that the battle calls back into.
class IBattleFlow {
public:
    virtual ~IBattleFlow() = default;
    virtual void GameWin() {}
    virtual void GameFail(bool /*manual*/) {}
    virtual void PauseGame() {}
    virtual void ResumeGame() {}
    // The battle's paused flag, which the pause's holders keep.
    virtual void SetPaused(bool) {}
    // A battle is running (loaded and not yet left).
    virtual bool Running() const { return false; }
};

// What the battle rules ask of the board controller (GameController).
class IBoardQueries {
public:
    virtual ~IBoardQueries() = default;
    // Placed props of the prop id, each counted 2^(level - 1).
    virtual int32_t GetPropNum(int32_t typeId) = 0;
    // Records of the placed props of the prop id, in the controller's order, into `out`
    // (cleared first, so that a caller can reuse one buffer).
    virtual void GetPropsByTypeId(int32_t typeId, std::vector<PropData*>& out) = 0;
    std::vector<PropData*> GetPropsByTypeId(int32_t typeId) {
        std::vector<PropData*> out;
        GetPropsByTypeId(typeId, out);
        return out;
    }
    // 2: side by side in a row; 1: in the row above or below, straight or diagonal; 0: apart.
    virtual int32_t CheckPropAdjoin(const PropData& p1, const PropData& p2) = 0;
    // The wall fell: the revive offer or the defeat.
    virtual void CheckReborn() {}
    // Each placed prop of the prop id plays the effect; returns the records of those props.
    virtual std::vector<PropData*> ShowPropEffect(int32_t, const std::string&) { return {}; }
    // The map plays the effect on the wall.
    virtual void ShowWallEffect(const std::string&) {}
};

// What the battle rules ask of the unit controller (ZombieController).
class IUnitQueries {
public:
    virtual ~IUnitQueries() = default;
    // The game's unit controller behind this face, none for the tests' stand-ins (units, skills
    // and shots ask for it at every step: a cast by type name cost more than the asking).
    virtual ZombieController* AsUnitController() { return nullptr; }
    virtual int32_t curWave() const { return 1; }
    virtual int32_t MaxWave() const { return 1; }
    // Stats records of the units of that configuration id, in registry order.
    virtual std::vector<ZombieData*> GetZombieByConfigId(std::string_view) { return {}; }
    // The unit's own heal or hit (ZombieObject.AddHp).
    virtual void AddHp(int32_t, int32_t) {}
    virtual void ShowEffect(int32_t, const std::string&) {}

    // ---- what the board and the battle flow ask of the unit controller ----------------------
    // The battle's wave timeline is set up (InitGame), runs one frame (the root's frame loop),
    // and is torn down (ExitGame).
    virtual void Init() {}
    virtual void Update() {}
    virtual void ExitGame() {}
    virtual bool IsLastWave() const { return curWave() >= MaxWave(); }
    // The battle ends: the money collected in it (exchanges) becomes its rewards.
    virtual void SettleExchanges() {}
    // A living unit of the Player camp owns this object (a door lets it pass).
    virtual bool IsLivingPlayerUnit(engine::GameObject*) const { return false; }
    // A living unit of that id (a prop's stored target).
    virtual bool GetMinion(int32_t) const { return false; }
    // The target of a prop (target selection with the prop as attacker), 0 for none.
    virtual int32_t FindTarget(PropObject&, int32_t /*targetType*/, const std::vector<int32_t>& /*excluded*/) {
        return 0;
    }
    // The unit's local position within its layer.
    virtual engine::Vector3 GetUnitLocalPosition(int32_t) const { return {}; }
    // The King summoned from the HUD at (0, -3.6) with these hit points and rage, dressed in the
    // player's skins.
    virtual void SummonKing(int32_t /*hp*/, int32_t /*rage*/, bool /*resurrection*/) {}
    // Starts the buff on the prop (the wave buff of the edit screen); the prop keeps the record.
    virtual void AddPropBuff(PropObject&, const BuffData&) {}
    // A minion of the prop (the barracks' cycle); elite when the roll made one. False when no
    // minion was made (the edit phase and the first second of a wave make none).
    virtual bool Summon(PropObject&, bool /*elite*/) { return false; }
    // Battle rewards collected and paid at the battle's end (money id, amount).
    virtual void AddReward(int32_t, int32_t) {}
    // The rewards collected so far (money id, amount), in the order first collected.
    virtual std::vector<std::pair<int32_t, int32_t>> Rewards() const { return {}; }
    // Ends the running wave as cleared; with restore (a revive) the wave number stays and the
    // wall gets back the hit points it had when the wave began.
    virtual void WaveFinished(bool /*restore*/) {}
    // The battle's last wave has been cleared.
    virtual bool Won() const { return false; }
    // A benefit relic's rage flies from the world point to the summoned King: his rage skill
    // gains the amount, capped at KingRagePointMax, and GameData.KingRagePoint follows it.
    virtual void AddKingRage(int32_t, engine::Vector3) {}
    // A benefit relic's buff flies from the world point to its target: a random minion of the
    // player (money ids 20, 21) or a random placed building (17, 18); lost without a target.
    virtual void FlyRelicBuff(int32_t /*moneyId*/, const BuffData&, engine::Vector3) {}
};

// What the board asks of the rewarded-video service. The default completes every video at once.
class IBattleAds {
public:
    virtual ~IBattleAds() = default;
    // The video button of the placement is shown.
    virtual void PreLoadVideoReward(RewardVideoType) {}
    // Shows the placement's video; `done` runs with true once it has been watched to the end
    // (an unfinished video does not call it).
    virtual void ShowRewardVideo(std::function<void(bool)> done, RewardVideoType) {
        if (done) done(true);
    }
};

// The battle snapshot's write points (the edit phase settling, the next wave starting).
class IBattleSnapshot {
public:
    virtual ~IBattleSnapshot() = default;
    virtual void RecordGame() {}
    virtual void Delete() {}
};

// What the battle rules ask of the battle screens and the root object's time control.
class IBattleScreens {
public:
    virtual ~IBattleScreens() = default;
    // The battle HUD ("UIGame") is open.
    virtual bool HasGameHud() const { return false; }
    virtual void HideKingEffect() {}
    // Shows the HUD's King effect: its "combo" parameter, then its state ("idle1" or "idle2").
    virtual void ShowKingEffect(bool, const std::string&) {}
    // Shows gold the battle has already credited: count icons of the key fly from the world point
    // to the HUD's gold counter, which counts them in as they land.
    virtual void ShowGoldFlight(const std::string&, engine::Vector3, int32_t) {}
    // After the given number of frames: pause the battle and open the card screen for a new offer.
    virtual void ShowNewCardOfferAfter(int32_t) {}
    // The edit screen's counters of this battle (rerolls, bought cells), for the analytics.
    virtual int32_t RerollCount() const { return 0; }
    virtual int32_t BuySlotCount() const { return 0; }
    // Flies count summon-point icons from the world position; `arrived` runs once per icon.
    virtual void PlayFlySummonPointAnim(int32_t, engine::Vector3, std::function<void()>) {}
    // A charge of the asset rises from the world point and flies to the object `target` names
    // when asked; `arrived` runs with that object, unless it is gone by then. None: nothing flies.
    virtual void PlayFlyBuff(const std::string&, engine::Vector3, std::function<engine::GameObject*()> /*target*/,
                             std::function<void(engine::GameObject*)> /*arrived*/) {}
    // Count charges of the asset fly from the world point to the HUD's rage counter; `arrived`
    // runs once per charge. None: nothing flies.
    virtual void PlayFlyRageAnim(const std::string&, int32_t, engine::Vector3, std::function<void()>) {}
};

// A weak reference to a scene component of the battle, declared before its class is complete
// (the battle's scene classes include this header); read it where the class is known.
template <class T>
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(std::nullptr_t) {}
    template <class U = T>
    SceneRef(U* object) : handle_(static_cast<const engine::Component*>(object)) {}
    T* Get() const { return static_cast<T*>(handle_.Get()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return handle_.IsAlive(); }
    void Reset() { handle_.Reset(); }

private:
    engine::Handle<engine::Component> handle_;
};

// The running battle's one BattleState (its stage, mode, road, clock and speed) is the root's own.
class BattleRoot : public BattleState {
public:
    static BattleRoot& Current();
    // The installed root, or none.
    static BattleRoot* Installed();
    // Makes `root` current (null: the null root) and points the configuration's readers at it.
    static void Install(BattleRoot* root);

    GameData* gameData = nullptr;
    SkillController* skillController = nullptr;
    IBoardQueries* gameController = nullptr;
    IUnitQueries* zombieController = nullptr;
    IBattlePlayer* userData = nullptr;
    IBattleScreens* screens = nullptr;
    const ConfigManager* config = nullptr;  // unset: ConfigManager::Instance()
    // The sides and top the crowd keeps walking units inside.
    BattleArea area;
    // The battle's random stream: every draw of the battle comes from it, in a fixed order.
    // Unset (tools and tests): the process's source, RandomSource::Current().
    IRandomSource* random = nullptr;

    // ---- the board's scene and seams ------------------------------------------------------------
    // The board controller itself (gameController is the query seam it answers).
    GameController* boardController = nullptr;
    IBattleAds* ads = nullptr;
    IBattleSnapshot* snapshot = nullptr;
    IBattleFlow* flow = nullptr;
    // The enemy the player marked as attack target, 0 for none; a new mark turns the Kings to it
    // (the root object's hook; unset in tools and tests). The null root keeps no mark.
    int32_t AttackTargetId() const { return attackTargetId; }
    void AttackTargetId(int32_t id);
    std::function<void()> attackTargetChanged;
    // The battle's move marker (the King walks to it), or none.
    engine::Handle<engine::GameObject> arrow;
    engine::GameObject* Arrow() const { return arrow.Get(); }
    // The battle's scene layers (0 effects and pop-ups, 1 flying icons, 2 the board) and the root
    // object's own transform, the battlefield, the main facility area and the no-drag markers.
    std::vector<engine::Handle<engine::Transform>> layers;
    engine::Handle<engine::Transform> rootTransform;
    SceneRef<Map> map;
    SceneRef<MainCells> mainCells;
    SceneRef<NoDragCells> noDragCells;

    // What a BattleContext holds of this root, to read it weakly.
    LifeToken life;

    // The seams, or their null forms.
    IBattlePlayer& Player() const;
    IBattleScreens& Screens() const;
    IBattleAds& Ads() const;
    IBattleSnapshot& Snapshot() const;
    IBattleFlow& Flow() const;
    const ConfigManager* Config() const;
    IRandomSource& Random() const;
    // Scene layer i, or none.
    engine::Transform* Layer(std::size_t i) const { return i < layers.size() ? layers[i].Get() : nullptr; }
};
