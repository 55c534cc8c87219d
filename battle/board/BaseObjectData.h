// The records of the things that lie on board cells: the common part (BaseObjectData) and its
// kinds, a prop (PropData), a relic (RelicsData) and a cell piece (CellUnlockData). GameData
// creates and registers them; the board moves them; damage, unit stats, the shelf and the HUD
// read the computed stats of props and relics. Every public member goes into the battle
// snapshot; the computed stats are written there as values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/BoardEnums.h"
#include "battle/board/CellData.h"
#include "config/Constants.h"
#include "config/records/CardRecords.h"
#include "config/records/CellAndMoneyRecords.h"
#include "config/records/PropRecords.h"

namespace QuickType {
struct Monster;
}
class BattleRoot;

class BaseObjectData {
public:
    int32_t id = 0;
    // The footprint's lowest cell while on the board; both FREE_POS while off it.
    int32_t x = Constants::FREE_POS, y = Constants::FREE_POS;
    int32_t width = 0, height = 0;
    // Entry col * height + row is 1 when cell (x + col, y + row) belongs to the footprint.
    std::vector<int32_t> shapeData;
    bool ad = false;        // offered for a rewarded video not yet watched
    bool originAd = false;  // created as a video offer

    bool IsFree() const { return x == Constants::FREE_POS && y == Constants::FREE_POS; }
    // The cell at the anchor forbids dragging; false while off the board.
    bool IsCellNoDrag() const;
};

class PropData : public BaseObjectData {
public:
    int32_t typeId = 0;
    int32_t level = 1;
    int32_t minionNum = 0;  // minions produced in the current wave
    int32_t eliteNum = 0;
    int32_t targetId = 0;
    float cdDelta = 0;      // cooldown fraction from buffs on the prop
    float atkAddition = 0;  // attack fraction from buffs on the prop
    const QuickType::Prop* prop = nullptr;
    // The unit named by the level row's own Minion, before any skin.
    const QuickType::Monster* monster = nullptr;
    // The level row; a Barracks prop's is a private copy whose Minion is the selected skin's.
    const QuickType::PropLevel* propLevel = nullptr;
    PutPos pos;

    void Init(int32_t id, int32_t typeId, int32_t level, bool ad);
    // Whole-number attack of the prop as a unit: round half to even of (1 + atkAddition) × Atk.
    float Atk() const;
    // Current cooldown in seconds, at least 0.2; draws three chance rolls when placed (boosters).
    float CD() const;
    float Effect() const;
    int32_t Sell() const;
    bool IsMaxLevel() const;
    bool IsAtkProp() const;

private:
    // The lookups by name that CD() makes every frame, kept with the inputs they came from.
    struct CdLookups {
        int32_t typeId = 0, level = 0;
        bool named = false;
        char overlayName[48] = {};
        const void* config = nullptr;
        std::string minionName;
        const QuickType::Monster* minion = nullptr;
        bool minionFound = false;
        const void* controller = nullptr;
        uint64_t revision = 0;
        int minionType = -1;
        float adjoin = 0, all = 0, overlay = 0;
        // The store's sums for this prop: its kind's cooldown bonus, its level's overlay, the
        // minion type's summon and per-tower bonuses.
        float kindDelta = 0, levelOverlay = 0, summonDelta = 0, allCdDelta = 0;
    };
    const CdLookups& Lookups(const BattleRoot& root, int minionType) const;
    const QuickType::Monster* CdMinion(const BattleRoot& root, const QuickType::PropLevel& row) const;

    std::shared_ptr<const QuickType::PropLevel> ownLevel_;
    mutable CdLookups cd_;
};

class RelicsData : public BaseObjectData {
public:
    int32_t typeId = 0;
    const QuickType::Relics* relics = nullptr;
    RelicsStatus status = RelicsStatus::Wait;
    int32_t workerNum = 0;
    float workTime = 0;  // clearing time left
    PutPos pos;

    // `level` and `ad` play no part.
    void Init(int32_t id, int32_t typeId, int32_t level = 0, bool ad = false);
    float CD() const;
    float Speed() const;
    float RemainTime() const;
    bool IsFinish() const { return RemainTime() <= 0; }
};

class CellUnlockData : public BaseObjectData {
public:
    int32_t typeId = 0;
    const QuickType::CellUnlock* cellUnlock = nullptr;
    // The footprint's centre in cell units from its first cell.
    float centerX = 0, centerY = 0;

    void Init();
};
