// The root object as the battle rules see it: the running battle's state and controllers, the
// stage and battle type, and what the rules ask of the player, the board, the units and the
// screens, each behind a narrow interface. The root object installs one BattleRoot per battle;
// tools and tests install their own or none. With none installed, a null root answers: no
// battle, stage 1 of a normal battle, a fresh player, no board, no units, no screens.
//
// Design note: the battle lies below the screens, so it never reaches the root object itself;
// the root object (and, until the board and the units exist, the tools and tests) fill these
// seams. Installing a root also points the configuration's attribute readers at its skill
// controller and their chance rolls at the engine's seedable random source.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/EquipPropertyData.h"
#include "engine/Vector.h"
#include "player/PlayerTypes.h"

class ConfigManager;
class GameData;
class SkillController;
class PropData;
class ZombieData;
namespace QuickType {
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
    virtual int32_t curWave() const { return 1; }
    virtual int32_t MaxWave() const { return 1; }
    // Stats records of the units of that configuration id, in registry order.
    virtual std::vector<ZombieData*> GetZombieByConfigId(std::string_view) { return {}; }
    // The unit's own heal or hit (ZombieObject.AddHp).
    virtual void AddHp(int32_t, int32_t) {}
    virtual void ShowEffect(int32_t, const std::string&) {}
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
    // Flies count icons of the key to the gold counter; each that arrives adds 1 gold.
    virtual void PlayFlyItemAnim(const std::string&, engine::Vector3, int32_t, const std::string&) {}
    // After the given number of frames: pause the battle and open the card screen for a new offer.
    virtual void ShowNewCardOfferAfter(int32_t) {}
};

class BattleRoot {
public:
    static BattleRoot& Current();
    // Makes `root` current (null: the null root) and points the configuration's readers at it.
    static void Install(BattleRoot* root);

    GameData* gameData = nullptr;
    SkillController* skillController = nullptr;
    IBoardQueries* gameController = nullptr;
    IUnitQueries* zombieController = nullptr;
    IBattlePlayer* userData = nullptr;
    IBattleScreens* screens = nullptr;
    const ConfigManager* config = nullptr;  // unset: ConfigManager::Instance()
    int32_t level = 1;
    EBattleType BattleType = EBattleType::Normal;
    float timeScale = 1;

    // The seams, or their null forms.
    IBattlePlayer& Player() const;
    IBattleScreens& Screens() const;
    const ConfigManager* Config() const;
};
