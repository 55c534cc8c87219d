// The state of one running battle: the cell grid, the wall's hit points and shield, battle
// experience and level, gold, the King's status with its kept hit points, rage and summon
// points, card-choice and video counters, the registries of props, relics and cell pieces with
// their id counters, the placed props' totals, the facility-upgrade bonuses per minion type,
// the cell-piece sizes still to be handed out, and the player's own battle skills. It holds
// state and the rules that change it and raises the change events; it makes no scene objects.
// Every field but the grid's view (`map`), the registries, the piece counter and the lock goes
// into the battle snapshot under its own name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "battle/board/Attributes.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/BlockData.h"
#include "battle/board/CellData.h"
#include "battle/units/UnitEnums.h"
#include "config/StructureTypes.h"
#include "engine/Dictionary.h"

class BaseSkill;

using KingStatus = Structure::KingStatus;

class GameData {
public:
    using Grid = std::array<std::array<CellData, Constants::CELL_NUM_Y>, Constants::CELL_NUM_X>;

    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    Grid mMap;  // [x][y]
    int32_t roundIndex = 0;
    int32_t rerollFreeCount = 0;
    int32_t allCardCount = 0;
    int32_t GetRelicsCoinNum = 0;
    int32_t VideoExchangeCoinCount = 0;
    int32_t VideoExchangeRerollCount = 0;
    int32_t InterstitialCount = 0;
    int32_t mHp = Constants::HP;
    bool failed = false;
    int32_t mHpMax = Constants::HP;
    int32_t cacheHp = 0;
    int32_t shield = 0;
    int32_t stageLevel = 0;
    int32_t mExp = 0;
    int32_t mLevel = 1;
    int32_t mGold = 0;
    Structure::KingStatus KingStatus = Structure::KingStatus::Stay;
    bool summoned = false;
    int32_t mKingHp = 0;
    int32_t _kingHpMax = 0;
    int32_t KingWaveAddHp = 0;
    bool Resurrection = false;
    int32_t KingSummonPoint = 0;
    int32_t KingRagePoint = 0;
    int32_t refreshNum = 0;
    int32_t ChooseNum = 0;
    int32_t RebornNum = 0;
    int32_t unlockIndex = 1;
    std::vector<std::shared_ptr<CellUnlockData>> mUnlocks;
    int32_t buyCellNum = 0;
    int32_t propIndex = 100000;
    std::vector<std::shared_ptr<PropData>> mProps;
    std::vector<std::shared_ptr<RelicsData>> mRelics;
    Attributes propAttris;
    float talentAtk = 0;
    float talentMinionHp = 0;
    int32_t workerNum = 2;
    engine::Dictionary<int32_t, int32_t> stageRewardPropCount;
    engine::Dictionary<MinionType, int32_t> propUpgradeAtk;
    engine::Dictionary<MinionType, int32_t> propUpgradeHp;
    engine::Dictionary<MinionType, float> propUpgradeAtkDelta;
    engine::Dictionary<MinionType, float> propUpgradeHpDelta;
    std::vector<int32_t> propUpgradeChooseIds;
    engine::Dictionary<int32_t, int32_t> AdPropCount;
    std::vector<int32_t> freeCells;
    std::vector<int32_t> adCells;
    std::mutex hpLock;
    int32_t costHp = 0;
    std::vector<std::unique_ptr<BaseSkill>> skills;
    bool WaveKillBoss = false;

    // ---- read properties ------------------------------------------------------------------
    Grid& map() { return mMap; }
    int32_t Hp() const { return mHp; }
    int32_t HpMax() const { return mHpMax; }
    float HpRate() const { return static_cast<float>(mHp) / static_cast<float>(mHpMax); }
    int32_t Exp() const { return mExp; }
    int32_t Level() const { return mLevel; }
    int32_t Gold() const { return mGold; }
    int32_t KingHp() const { return mKingHp; }
    void KingHp(int32_t value);
    int32_t KingHpMax() const { return _kingHpMax; }
    void KingHpMax(int32_t value);

    // ---- life cycle -------------------------------------------------------------------------
    void Init();
    // The player's battle skills and the wall's hit points (after the controllers exist).
    void InitHp();
    // The player's battle skills, made afresh by the skill factory from Constants.PlayerSkillIds.
    void MakePlayerSkills();
    // Drives the player's battle skills, once per frame.
    void Update();

    // ---- wall -------------------------------------------------------------------------------
    void AddHp(int32_t num);
    void AttackPlayer(int32_t damage);
    void AddShield(int32_t num);
    void ClearShield();
    bool HpFull() const { return mHp == mHpMax; }
    void CacheHp() { cacheHp = mHp; }
    void RestoreHp();

    // ---- experience and gold ----------------------------------------------------------------
    void AddExp(int32_t num);
    void AddLevel(int32_t num);
    void AddGold(int32_t num, const std::string& placement);
    void SetGold(int32_t num);

    // ---- King ---------------------------------------------------------------------------------
    void AddKingSummonPoint(int32_t num);
    void UpgradeKing();

    // ---- card choice and videos ----------------------------------------------------------------
    void FreeReroll() { rerollFreeCount -= 1; }
    void GetAllCard() { allCardCount -= 1; }
    static bool CheckSelect(const QuickType::Choose& choose);
    bool CheckVideoExchangeCoinCount() const;
    int32_t VideoExchangeCoinMaxCount() const;
    int32_t VideoExchangeCoinRemainCount() const { return VideoExchangeCoinMaxCount() - VideoExchangeCoinCount; }

    // ---- cell pieces and video props ----------------------------------------------------------
    // The id of a random CellUnlock row of a drawn size, or 0 (no piece) when no row has it.
    int32_t RandomCellId(bool ad);
    void ReturnCellId(int32_t cellId, bool ad);
    std::shared_ptr<CellUnlockData> AddCellUnlock(int32_t typeId, bool ad);
    void RemoveCellUnlock(const CellUnlockData* data);
    void AddAdPropCount(int32_t propLv);
    int32_t GetRemainAdPropCount(int32_t propLv) const;

    // ---- props and relics -----------------------------------------------------------------------
    std::shared_ptr<PropData> AddProp(int32_t typeId, int32_t level, bool ad);
    void RemoveProp(const PropData* data);
    bool CanUpgradeProp(const PropData& propData) const;
    std::shared_ptr<RelicsData> AddRelics(int32_t typeId, int32_t level, bool ad);
    void RemoveRelics(const RelicsData* data);

    // ---- grid -----------------------------------------------------------------------------------
    static bool InGrid(int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < Constants::CELL_NUM_X && y < Constants::CELL_NUM_Y;
    }
    void SetMapCell(int32_t x, int32_t y, const BlockData& data);
    void SetPropPos(int32_t x, int32_t y, int32_t propId);
    void SetRelicsPos(int32_t x, int32_t y, int32_t relicsId);
    void SetUnlockPos(int32_t x, int32_t y, int32_t unlockId);
    void RemoveMapProp(int32_t x, int32_t y, int32_t propId);
    void RemoveMapRelics(int32_t x, int32_t y, int32_t relicsId);
    void RemoveUnlock(int32_t x, int32_t y, int32_t unlockId);
    bool IsEmptyCell(int32_t x, int32_t y) const;
    bool IsNullBlock(int32_t x, int32_t y) const;
    int32_t GetEmptyCellCount() const;
    int32_t GetNullBlockCount() const;
    bool IsCellNoDrag(int32_t x, int32_t y) const;

    // ---- facility upgrades ----------------------------------------------------------------------
    int32_t GetPropUpgradeAtk(MinionType type) const;
    int32_t GetPropUpgradeHp(MinionType type) const;
    float GetPropUpgradeAtkDelta(MinionType type) const;
    float GetPropUpgradeHpDelta(MinionType type) const;

private:
    template <class Test>
    int32_t CountCells(Test&& test) const;
    // Fires a player skill whose roll passed: trigger, end handler, first round.
    static void Fire(BaseSkill& skill);
};
