// Shared pieces of the battle-rule tests: a small configuration document, a battle root with
// a fresh battle state, a skill controller and a board answered from the records, and fakes of
// the player, the units and the screens whose answers a test sets and whose calls it reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/board/RecordBoard.h"
#include "battle/cards/SkillController.h"
#include "battle/units/ZombieData.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

namespace battletest {

// Each answer comes from a public field read at the time of the call, so a test may change a field
// mid-battle and the next query sees it. Queries not overridden here keep the answers of
// IBattlePlayer.
struct FakePlayer : IBattlePlayer {
    float talentHp = 0, talentAtk = 0, talentWall = 0;
    int32_t freeReroll = 0, workers = 2, facilityLevel = 1, skin = 0, skinLevel = 0;
    float expDelta = 0, kingHpBy1in3 = 0, kingAtkBy1in3 = 0;
    bool rv = true, lifeTime = false;
    std::vector<int32_t> relicTalents, trailCards;
    Structure::EquipPropertyData equip;
    std::vector<BattleEquipPiece> worn;
    std::vector<const QuickType::Skin*> skins;
    std::vector<const QuickType::PropSkinLevel*> skinRows;

    float GetAllTalentLevelContent(TalentType t) const override {
        // Any type other than Hp and Atk gets talentWall, so a test that sets it answers for all
        // remaining talents at once.
        return t == TalentType::Hp ? talentHp : t == TalentType::Atk ? talentAtk : talentWall;
    }
    int32_t FreeReroll() const override { return freeReroll; }
    float AddExpDelta() const override { return expDelta; }
    float AddKingHpBy1in3Count() const override { return kingHpBy1in3; }
    float AddKingAtkBy1in3Count() const override { return kingAtkBy1in3; }
    int32_t GetWorkerNum() const override { return workers; }
    int32_t GetFacilityLevel(int32_t) const override { return facilityLevel; }
    int32_t GetFacilitySelectSkin(int32_t propId) override {
        // Zero means no skin was set by the test, and the interface's own answer for propId is
        // used. Any other value is returned for every propId.
        return skin ? skin : IBattlePlayer::GetFacilitySelectSkin(propId);
    }
    int32_t GetFacilitySkinLevel(int32_t) const override { return skinLevel; }
    std::vector<const QuickType::PropSkinLevel*> GetFacilitySkinActiveProperties(int32_t) override { return skinRows; }
    bool RVOpen() const override { return rv; }
    // Only the LifeTime card can be open, and only with the flag set; other card types stay closed
    // whatever the flag says.
    bool CheckCardOpen(PrivilegeCardType t) const override { return lifeTime && t == PrivilegeCardType::LifeTime; }
    std::vector<int32_t> relicsTalentUnlocked() const override { return relicTalents; }
    Structure::EquipPropertyData GetEquipPropertes() const override { return equip; }
    std::vector<BattleEquipPiece> GetDressedEquips() const override { return worn; }
    std::vector<const QuickType::Skin*> GetSkins() const override { return skins; }
    std::vector<int32_t> GetTrailChooseIds() const override { return trailCards; }
    int32_t level_ = 1;
    int32_t level() const override { return level_; }
};

// Calls are kept as text in the order they arrive, so a test can compare the whole list and clear
// it between phases.
struct FakeScreens : IBattleScreens {
    bool hud = true;
    std::vector<std::string> calls;
    bool HasGameHud() const override { return hud; }
    void HideKingEffect() override { calls.push_back("hide"); }
    void ShowKingEffect(bool combo, const std::string& state) override {
        // A state "idle" is noted as "idle combo" with the combo flag and as "idle" without it.
        calls.push_back(state + (combo ? " combo" : ""));
    }
    void ShowGoldFlight(const std::string& key, engine::Vector3, int32_t count) override {
        // The position is not noted: key "gold" with count 3 reads "fly gold 3" wherever it
        // starts.
        calls.push_back("fly " + key + " " + std::to_string(count));
    }
    void ShowNewCardOfferAfter(int32_t frames) override { calls.push_back("offer after " + std::to_string(frames)); }
};

struct FakeUnits : IUnitQueries {
    int32_t wave = 1, maxWave = 5;
    // Not owned: the test keeps these records alive for as long as the battle may ask for them.
    std::vector<ZombieData*> kings;
    std::vector<std::string> calls;
    int32_t curWave() const override { return wave; }
    int32_t MaxWave() const override { return maxWave; }
    std::vector<ZombieData*> GetZombieByConfigId(std::string_view id) override {
        // Only the id "k1" finds the kings; any other id gives an empty list.
        return id == "k1" ? kings : std::vector<ZombieData*>{};
    }
    void AddHp(int32_t unitId, int32_t hp) override {
        // Noted before the search, so a call for an unknown unit still shows. Unit 7 with 50 gives
        // "hp 7 50", and then each king with id 7 has its record changed too.
        calls.push_back("hp " + std::to_string(unitId) + " " + std::to_string(hp));
        for (ZombieData* k : kings)
            if (k->id == unitId) k->AddHp(hp);
    }
};

struct FakeBoard : RecordBoard {
    using RecordBoard::RecordBoard;
    // Counts the requests only; the override does nothing else.
    int32_t reborn = 0;
    std::vector<std::string> effects;
    void CheckReborn() override { ++reborn; }
    std::vector<PropData*> ShowPropEffect(int32_t typeId, const std::string& prefab) override {
        // Prop and wall effects share one list, which keeps their relative order. The props
        // returned are the board's real ones of that type.
        effects.push_back(std::to_string(typeId) + " " + prefab);
        return GetPropsByTypeId(typeId);
    }
    void ShowWallEffect(const std::string& prefab) override { effects.push_back("wall " + prefab); }
};

// The JSON key of the normal stage sheet in force under the default A/B items.
inline std::string StageSheet() { return ConfigManager::StagePropertySheetName(EBattleType::Normal, ConfigABItems{}); }

// SetUp prepares only the event bus and the statics. The battle itself exists after Load, which a
// test calls before it uses game, skills or board.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Bind();
        bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        // Reset here and again in TearDown, so a switch flipped by one test does not carry over to
        // the next.
        GameLanuch::ResetStatics();
    }
    void TearDown() override {
        // Uninstalled first, because the root holds plain pointers to the objects freed below.
        BattleRoot::Install(nullptr);
        engine::Random::ClearScript();
        GameLanuch::ResetStatics();
        game.reset();
        skills.reset();
        board.reset();
        engine::SceneManager::Reset();
    }

    // Loads the document (a JSON object's members without the braces) and installs a battle.
    void Load(const std::string& members) {
        config = std::make_unique<ConfigManager>();
        // A failed assertion returns from Load at once, so no battle is built or installed from a
        // document that did not parse.
        ASSERT_TRUE(config->LoadConfigText("{" + members + "}"))
            << (config->LastError() ? config->LastError()->ToString() : "");
        game = std::make_unique<GameData>();
        skills = std::make_unique<SkillController>();
        // Built after the game data, since the board is constructed on that object.
        board = std::make_unique<FakeBoard>(*game);
        root.config = config.get();
        root.gameData = game.get();
        root.skillController = skills.get();
        root.gameController = board.get();
        // The three fakes are fixture members, not remade by Load, so answers set before it still
        // hold and noted calls stay in their lists.
        root.zombieController = &units;
        root.userData = &player;
        root.screens = &screens;
        // Installed last, once every pointer above is set.
        BattleRoot::Install(&root);
    }

    // Gives the grid a block of Facility cells.
    void OpenCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        // Both ends are included: corners (2,3) and (4,5) give 3 by 3, nine cells, and a start
        // past its end gives none. The cells go into the game data, so Load must have run.
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y) game->SetMapCell(x, y, BlockData{1, 0, 0, false});
    }

    // Learns a card made of the effect list, as a row of the loaded Choose sheet would be.
    QuickType::Choose Card(const std::string& func, const std::string& values, int32_t type = 0) {
        // The row is only built and returned; the caller hands it on. Every card made here has the
        // id 9999, so two of them cannot be told apart by id.
        QuickType::Choose c;
        c.Id = 9999;
        c.Func = func;
        c.FuncValue = values;
        c.Type = type;
        return c;
    }

    EventManager* bus = nullptr;
    std::unique_ptr<ConfigManager> config;
    std::unique_ptr<GameData> game;
    std::unique_ptr<SkillController> skills;
    std::unique_ptr<FakeBoard> board;
    FakePlayer player;
    FakeUnits units;
    FakeScreens screens;
    // Holds only pointers to the members above; declared last, it is destroyed before them.
    BattleRoot root;
};

// Counts the emissions of an event without arguments.
struct Counter {
    int n = 0;
};

}  // namespace battletest
