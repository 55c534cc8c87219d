/*
 * Holds the state of one battle: wall life and shield, experience, gold, King status, cell-piece
 * stock, prop and relic records, and the board grid. Init resets the counters and grid and totals
 * the facility upgrades, while InitHp builds the player skills and sets the wall's life from
 * upgrades and talents. During play AttackPlayer drains the shield before the wall and asks the
 * board for a revive check when life reaches 0, and Update fires player skills by cooldown or by
 * life lost. Changes to life, shield, gold, experience and King status are announced on the event
 * bus. Grid cells store object ids, with 0 for none, while the records live in separate lists, so
 * a caller has to update both.
 */
#include "battle/board/GameData.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/cards/SkillController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/ZombieData.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "engine/Log.h"

namespace {

// May be null, which is why senders test it before emitting.
EventManager* Bus() { return EventManager::Instance(); }

const ConfigManager* Config() { return BattleRoot::Current().Config(); }

// Looked up again on each call from the current level and battle type; null without a config or a
// matching row, so callers need a fallback.
const QuickType::StageProperty* Stage() {
    const BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    return config ? config->GetStageProperty(root.level, root.BattleType) : nullptr;
}

// The upgrade rows of the facility-upgrade table that the player's facility levels reach.
template <class Visit>
void ForEachReachedUpgrade(Visit&& visit) {
    // Without a config the visitor is not called at all, so visitors may use the config without
    // testing it.
    const ConfigManager* config = Config();
    if (!config) return;
    IBattlePlayer& player = BattleRoot::Current().Player();
    for (const auto& [propId, rows] : config->GetPropUpgrades()) {
        const int32_t facilityLevel = player.GetFacilityLevel(propId);
        // Rows add up rather than replace each other: at facility level 3, the rows for levels 1,
        // 2 and 3 are all visited.
        for (const QuickType::PropUpgrades* row : rows)
            if (facilityLevel >= row->Level) visit(propId, *row);
    }
}

// The cell-piece sizes of a CellTemplate drawn from a stage's template ids.
std::vector<int32_t> DrawCellSizes(const QuickType::List<int32_t>& templates, const char* column, int32_t stageId) {
    // One template is picked at random and its whole size list is handed over. The result is a
    // copy, so later draws can shrink it without touching the config row.
    const int32_t index = BattleRoot::Current().Random().Range(0, static_cast<int>(templates.size()));
    const int32_t id = battle::ConfigAt(templates, static_cast<std::size_t>(index), "StageProperty", stageId, column);
    const ConfigManager* config = Config();
    const QuickType::CellTemplate* row = config ? config->GetCellTemplate(id) : nullptr;
    return row ? row->CellCounts.items() : std::vector<int32_t>{};
}

}  // namespace

// Gives each cell its own coordinates, so the grid can be queried even before Init runs.
GameData::GameData() {
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) mMap[x][y] = CellData(x, y);
}

// Destroying the owned skills needs the full BaseSkill type, which is included here.
GameData::~GameData() = default;

// Plain setters: no clamping and no event. UpgradeKing limits the value to the maximum and emits
// the change itself.
void GameData::KingHp(int32_t value) { mKingHp = value; }
void GameData::KingHpMax(int32_t value) { _kingHpMax = value; }

// ---- life cycle ----------------------------------------------------------------------------------

void GameData::Init() {
    // Fresh cells drop the terrain as well as the prop, relic and unlock ids of an earlier battle,
    // so SetMapCell has to run after this.
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) mMap[x][y] = CellData(x, y);
    IBattlePlayer& player = BattleRoot::Current().Player();
    GetRelicsCoinNum = 0;
    InterstitialCount = 0;
    workerNum = player.GetWorkerNum();
    stageRewardPropCount = {};
    failed = false;
    summoned = false;
    ChooseNum = 0;
    Resurrection = false;
    RebornNum = Constants::StageRebornCount;
    talentMinionHp = player.GetAllTalentLevelContent(TalentType::Hp);
    talentAtk = player.GetAllTalentLevelContent(TalentType::Atk);

    // The loop below adds with +=, so these tables must start empty or a second Init would count
    // each upgrade twice.
    propUpgradeAtk = {};
    propUpgradeHp = {};
    propUpgradeAtkDelta = {};
    propUpgradeHpDelta = {};
    propUpgradeChooseIds.clear();
    AdPropCount = {};
    const ConfigManager* config = Config();
    ForEachReachedUpgrade([&](int32_t propId, const QuickType::PropUpgrades& row) {
        const QuickType::Prop* prop = config->GetProp(propId);
        // Barracks and building upgrades strengthen the minions they produce, so their bonuses are
        // filed by minion type. Two facilities with the same minion type share one total.
        if (prop && (prop->Type == static_cast<int32_t>(PropType::Barracks) ||
                     prop->Type == static_cast<int32_t>(PropType::Building))) {
            // The minion type is read from the prop's level 1 row, whatever level the upgrade row
            // has. If no minion is found, the bonus goes under key -1.
            const QuickType::PropLevel* first = config->GetPropLevel(propId, 1);
            const QuickType::Monster* minion = first ? config->GetZombie(first->Minion.str()) : nullptr;
            const auto type = static_cast<MinionType>(minion ? minion->MinionType : -1);
            propUpgradeAtk[type] += row.Atk;
            propUpgradeHp[type] += row.Hp;
            propUpgradeAtkDelta[type] += row.AtkPer;
            propUpgradeHpDelta[type] += row.HpPer;
        }
        // Collected for props of any type, not just barracks and buildings; values below 1 mean
        // the row has no choice id.
        if (row.ChooseId >= 1) propUpgradeChooseIds.push_back(row.ChooseId);
    });

    rerollFreeCount = Constants::MAX_FREE_REROLL + player.FreeReroll();
    allCardCount = Constants::MAX_GETALLCOUNT;
    VideoExchangeCoinCount = 0;
    VideoExchangeRerollCount = 0;

    freeCells.clear();
    adCells.clear();
    // Each battle draws its own stock of piece sizes, one list for free pieces and one for ad
    // pieces. Without a stage row both stay empty and RandomCellId returns 0.
    if (const QuickType::StageProperty* stage = Stage()) {
        freeCells = DrawCellSizes(stage->FreeCellTemplates, "FreeCellTemplates", stage->Stage);
        adCells = DrawCellSizes(stage->AdCellTemplates, "AdCellTemplates", stage->Stage);
    } else {
        engine::Log::Error("GameData.Init: no stage row for the battle");
    }
}

void GameData::MakePlayerSkills() {
    skills.clear();
    // Without a skill controller the list stays empty, and Update then returns at once.
    if (SkillController* controller = BattleRoot::Current().skillController) {
        for (int32_t id : Constants::PlayerSkillIds) {
            std::unique_ptr<BaseSkill> skill = controller->CreateSkill(id);
            if (!skill) continue;
            skill->Init(0, UnitType::Prop, MinionType::None, id, CampType::Player, nullptr);
            skills.push_back(std::move(skill));
        }
    }
}

// Sets the wall to full life. It reads the talent and upgrade tables directly, not the totals made
// by Init.
void GameData::InitHp() {
    MakePlayerSkills();
    const int32_t talentWall =
        battle::SaturatingInt(BattleRoot::Current().Player().GetAllTalentLevelContent(TalentType::WallHp));
    int32_t sumWallHp = 0;
    float sumWallHpPer = 0;
    ForEachReachedUpgrade([&](int32_t, const QuickType::PropUpgrades& row) {
        sumWallHp += row.WallHp;
        sumWallHpPer += row.WallHpPer;
    });
    const float extra = Structure::OneFloatOverlay::Get("AddWallHpMax");
    // Percentages are summed first and then applied once to the flat sum, talent and base life
    // included. With upgrades of 0.25, an overlay of 0.25 and a flat sum of 201, the result is 1.5
    // × 201 = 301.5, rounded up to 302.
    const float hp = (sumWallHpPer + 1 + extra) * static_cast<float>(sumWallHp + talentWall + Constants::HP);
    // cacheHp keeps the starting life for RestoreHp; damage and healing leave it alone.
    mHp = mHpMax = cacheHp = battle::CeilToInt(hp);
}

// Makes no readiness or chance test of its own; the caller must have done both.
void GameData::Fire(BaseSkill& skill) {
    skill.OnTrigger();
    BaseSkill* s = &skill;
    skill.OnSkillEnd.Add([s] { s->OnTriggerEnd(); });
    skill.RoundFinished();
}

// Each skill can fire in two ways: when its cooldown is ready, or when the wall has lost enough
// life. Both need a passing roll against the skill's RunRatio.
void GameData::Update() {
    if (skills.empty() || !BattleRoot::Current().skillController) return;
    const float threshold = Structure::OneFloatOverlay::Get("WallCostHpSummonRollingWood");
    IRandomSource& random = BattleRoot::Current().Random();
    for (auto& owned : skills) {
        BaseSkill& s = *owned;
        // A skill without data gets ratio 0, so any roll above 0 fails.
        const float runRatio = s.data ? s.data->RunRatio : 0.0f;
        s.FixedUpdate(0);
        if (s.IsReady() && !s.IsFiring()) {
            if (random.Value() > runRatio) {
                // A failed roll ends the frame's pass: the skills after it wait for the next frame.
                s.ResetCd();
                return;
            }
            Fire(s);
        }
        // A threshold of 0 turns this trigger off. With 200 maximum life and a threshold of 0.25,
        // it is reached once costHp is 50.
        if (threshold > 0 && static_cast<float>(costHp) / static_cast<float>(mHpMax) >= threshold) {
            if (random.Value() > runRatio) {
                // A failed roll also uses up the lost life, so the wall must lose the full share
                // again before the next try. Otherwise the roll would repeat every frame.
                costHp = 0;
                return;
            }
            Fire(s);
            // Cleared after firing so that the skills later in the list do not react to the same
            // loss.
            costHp = 0;
        }
    }
}

// ---- wall ----------------------------------------------------------------------------------------

void GameData::AddHp(int32_t num) {
    {
        std::lock_guard<std::mutex> lock(hpLock);
        // Adds up the life lost and is not reduced by healing. The whole hit counts, even beyond
        // the life left: a hit of 50 on a wall with 30 adds 50.
        if (num < 0) costHp = battle::SaturatingInt(static_cast<double>(costHp) - num);
        // The sum is made in 64 bits so that a large num cannot overflow before the result is
        // limited to 0 through mHpMax.
        const int64_t next = int64_t{mHp} + num;
        mHp = next < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(next, mHpMax));
    }
    // Sent after the lock is released, so a listener that calls AddHp again does not block on
    // hpLock.
    if (EventManager* bus = Bus()) bus->EmitHpChange();
}

// The shield takes damage first. With shield 30 and damage 50, the shield drops to 0 and 20
// reaches the wall; with shield 50 and damage 50, the wall is untouched and costHp does not grow.
void GameData::AttackPlayer(int32_t damage) {
    if (shield > 0) {
        if (shield >= damage) {
            AddShield(-damage);
            return;
        }
        // Saved before AddShield sets the shield to 0, because the remaining damage is worked out
        // from it.
        const int32_t absorbed = shield;
        AddShield(-shield);
        damage -= absorbed;
    }
    AddHp(-damage);
    if (EventManager* bus = Bus()) bus->EmitHpChange();
    // The failed flag keeps further hits on a fallen wall from asking for another revive check. It
    // is set before the call, so damage dealt during CheckReborn does not start a second one.
    if (mHp == 0 && !failed) {
        failed = true;
        if (IBoardQueries* board = BattleRoot::Current().gameController) board->CheckReborn();
    }
}

// Takes negative amounts too and stops at 0.
void GameData::AddShield(int32_t num) {
    shield = std::max(0, battle::SaturatingInt(static_cast<double>(shield) + num));
    if (EventManager* bus = Bus()) bus->EmitShieldChange();
}

void GameData::ClearShield() {
    shield = 0;
    if (EventManager* bus = Bus()) bus->EmitShieldChange();
}

// Returns to the starting life from InitHp, which must have run before. It leaves the failed flag,
// the shield and costHp as they are.
void GameData::RestoreHp() {
    mHp = cacheHp;
    if (EventManager* bus = Bus()) bus->EmitHpChange();
}

// ---- experience and gold -----------------------------------------------------------------------

void GameData::AddExp(int32_t num) {
    // The player's bonus is a fraction on top of 1: with 0.5, a gain of 10 becomes 15.
    const float gain = (BattleRoot::Current().Player().AddExpDelta() + 1) * static_cast<float>(num);
    mExp = battle::SaturatingInt(static_cast<double>(mExp) + battle::RoundToInt(gain));
    const ConfigManager* config = Config();
    const QuickType::FightLevelup* row = config ? config->GetFightLevel(mLevel) : nullptr;
    // A call raises the level by one step at most and carries the surplus over. With 90 of 100 and
    // a gain of 30, the next level starts at 20. At the top level experience keeps adding up
    // without a level change.
    if (row && mExp >= row->Exp && mLevel < config->GetMaxFightLevel()) {
        mExp -= row->Exp;
        mLevel += 1;
        if (EventManager* bus = Bus()) bus->EmitLevelChange();
    }
    if (EventManager* bus = Bus()) bus->EmitExpChange();
}

void GameData::AddLevel(int32_t num) {
    const ConfigManager* config = Config();
    for (int32_t i = 0; i < num; ++i) {
        const QuickType::FightLevelup* row = config ? config->GetFightLevel(mLevel) : nullptr;
        // Grants the full cost of the current level, so experience already earned is kept as
        // surplus. The row is read anew in each pass because AddExp may have changed mLevel. The
        // player's experience bonus applies here too.
        AddExp(row ? row->Exp : 0);
    }
}

// Spending is done with a negative num; the balance stops at 0, so callers must check the price
// beforehand. The text argument is not used.
void GameData::AddGold(int32_t num, const std::string&) {
    mGold = std::max(0, battle::SaturatingInt(static_cast<double>(mGold) + num));
    if (EventManager* bus = Bus()) bus->EmitGoldChanged();
}

void GameData::SetGold(int32_t num) {
    mGold = num;
    if (EventManager* bus = Bus()) bus->EmitGoldChanged();
}

// ---- King ----------------------------------------------------------------------------------------

void GameData::AddKingSummonPoint(int32_t num) {
    // Points count only while the King is in Stay; once a summon is possible or done, more points
    // are ignored.
    if (KingStatus != Structure::KingStatus::Stay) return;
    KingSummonPoint = battle::SaturatingInt(static_cast<double>(KingSummonPoint) + num);
    if (const QuickType::StageProperty* stage = Stage()) {
        if (KingSummonPoint >= stage->SummonPoint) {
            // Surplus points are dropped: with a SummonPoint of 10, going from 8 by 5 ends at 10,
            // not 13.
            KingSummonPoint = stage->SummonPoint;
            KingStatus = Structure::KingStatus::CanSummon;
        }
    }
    if (EventManager* bus = Bus()) bus->EmitKingStatusChange();
}

// Heals the King, before or after the summon, and then picks the HUD effect from what changed. In
// other states neither the heal nor the attack effect applies.
void GameData::UpgradeKing() {
    BattleRoot& root = BattleRoot::Current();
    IBattleScreens& screens = root.Screens();
    // The heal does not depend on the HUD; only the effect needs it.
    const bool hud = screens.HasGameHud();
    if (hud) screens.HideKingEffect();
    bool healed = false;
    const float rate = root.Player().AddKingHpBy1in3Count();
    if (rate > 0) {
        // The heal is based on the wall's maximum life, not the King's, and grows with ChooseNum:
        // a rate of 0.125, 400 life and 2 choices give 100.
        const int32_t amount =
            battle::RoundToInt(rate * static_cast<float>(mHpMax) * static_cast<float>(ChooseNum));
        if (KingStatus == Structure::KingStatus::CanSummon) {
            // Before the summon the King has no unit on the field, so the stored life is raised.
            // The old value is kept because after the heal a King at full life looks the same as
            // one just healed.
            const int32_t before = mKingHp;
            KingHp(battle::SaturatingInt(static_cast<double>(mKingHp) + amount));
            KingHp(std::min(mKingHp, _kingHpMax));
            if (EventManager* bus = Bus()) bus->EmitKingStatusChange();
            healed = before < _kingHpMax;
        } else if (KingStatus == Structure::KingStatus::Summoned && root.zombieController) {
            const std::vector<ZombieData*> kings = root.zombieController->GetZombieByConfigId("k1");
            if (!kings.empty() && kings.front() && !kings.front()->IsDead()) {
                ZombieData& king = *kings.front();
                // Must be read before AddHp, which may fill the King up and hide that there was
                // something to heal.
                healed = king.mHp < king.mHpMax;
                root.zombieController->AddHp(king.id, amount);
                if (EventManager* bus = Bus()) bus->EmitKingStatusChange();
            }
        }
    }
    const bool atkUp = root.Player().AddKingAtkBy1in3Count() > 0 &&
                       (KingStatus == Structure::KingStatus::CanSummon || KingStatus == Structure::KingStatus::Summoned);
    if (!(healed || atkUp) || !hud) return;
    if (healed && atkUp) screens.ShowKingEffect(true, "idle1");
    else if (healed) screens.ShowKingEffect(false, "idle1");
    else screens.ShowKingEffect(false, "idle2");
}

// ---- card choice and videos ----------------------------------------------------------------------

bool GameData::CheckSelect(const QuickType::Choose& choose) {
    // Func and FuncValue are parallel comma lists matched by position. For "A,RefreshCard" and
    // "3,20" the price is 20, and entries other than RefreshCard never block the card.
    const auto funcs = config_detail::Split(choose.Func.str(), ',');
    const auto values = config_detail::Split(choose.FuncValue.str(), ',');
    const GameData* game = BattleRoot::Current().gameData;
    const int32_t gold = game ? game->mGold : 0;
    for (std::size_t i = 0; i < funcs.size(); ++i) {
        if (funcs[i] != "RefreshCard") continue;
        const std::string_view text = battle::ConfigAt(values, i, "Choose", choose.Id, "FuncValue");
        const float value = Structure::OneFloatOverlay::FromText(text).delta;
        // Fractional prices round up, so 10.5 needs 11 gold. Without battle data gold counts as 0.
        // Nothing is deducted here.
        if (gold < battle::CeilToInt(value)) return false;
    }
    return true;
}

bool GameData::CheckVideoExchangeCoinCount() const {
    const BattleRoot& root = BattleRoot::Current();
    // All conditions must hold: videos are open, the battle's limit is not used up, and the wave
    // number is above 1.
    return root.Player().RVOpen() && VideoExchangeCoinCount < VideoExchangeCoinMaxCount() && root.zombieController &&
           root.zombieController->curWave() > 1;
}

int32_t GameData::VideoExchangeCoinMaxCount() const {
    int32_t count = Constants::VideoExchangeCoinMaxCount;
    if (BattleRoot::Current().Player().CheckCardOpen(PrivilegeCardType::LifeTime))
        count += Constants::VideoExchangeCoinMonthCardPlus;
    return count;
}

// ---- cell pieces and video props ------------------------------------------------------------------

int32_t GameData::RandomCellId(bool ad) {
    std::vector<int32_t>& sizes = ad ? adCells : freeCells;
    if (sizes.empty()) {
        engine::Log::Error("RandomCellId: no cell-piece sizes left to hand out");
        return 0;
    }
    IRandomSource& random = BattleRoot::Current().Random();
    const int32_t size = sizes[static_cast<std::size_t>(random.Range(0, static_cast<int>(sizes.size())))];
    // Removes one entry, not all equal ones: drawing 2 from {2, 2, 3} leaves {2, 3}. The size was
    // copied first because erasing shifts the elements.
    sizes.erase(std::find(sizes.begin(), sizes.end(), size));
    std::vector<const QuickType::CellUnlock*> rows;
    if (const ConfigManager* config = Config())
        for (const QuickType::CellUnlock* row : config->GetCellUnlocks())
            if (row->Count == size) rows.push_back(row);
    if (rows.empty()) {
        engine::Log::Error("RandomCellId: no CellUnlock row covers " + std::to_string(size) + " cells");
        return 0;
    }
    return rows[static_cast<std::size_t>(random.Range(0, static_cast<int>(rows.size())))]->Id;
}

// Undoes a draw by putting back the piece's cell count, not its id, so a later draw may give
// another shape of the same size. The ad flag must name the list it came from.
void GameData::ReturnCellId(int32_t cellId, bool ad) {
    const ConfigManager* config = Config();
    const QuickType::CellUnlock* row = config ? config->GetCellUnlock(cellId) : nullptr;
    if (!row) {
        engine::Log::Error("ReturnCellId: no CellUnlock row " + std::to_string(cellId));
        return;
    }
    (ad ? adCells : freeCells).push_back(row->Count);
}

std::shared_ptr<CellUnlockData> GameData::AddCellUnlock(int32_t typeId, bool ad) {
    auto data = std::make_shared<CellUnlockData>();
    data->id = unlockIndex;
    data->typeId = typeId;
    data->ad = data->originAd = ad;
    // Runs after the ids and ad flags are set, so it can rely on them.
    data->Init();
    mUnlocks.push_back(data);
    unlockIndex += 1;
    return data;
}

void GameData::RemoveCellUnlock(const CellUnlockData* data) {
    // Matches by address, not id. This drops the list's reference only; the record lives on while
    // someone else shares it.
    std::erase_if(mUnlocks, [data](const auto& p) { return p.get() == data; });
}

void GameData::AddAdPropCount(int32_t propLv) { AdPropCount[propLv] += 1; }

int32_t GameData::GetRemainAdPropCount(int32_t propLv) const {
    const auto allowed = Constants::PropLevelAdCount.find(propLv);
    const int32_t* used = AdPropCount.TryGet(propLv);
    // A level without an entry allows none, and a level not used yet counts as 0 used.
    return (allowed == Constants::PropLevelAdCount.end() ? 0 : allowed->second) - (used ? *used : 0);
}

// ---- props and relics ------------------------------------------------------------------------------

std::shared_ptr<PropData> GameData::AddProp(int32_t typeId, int32_t level, bool ad) {
    auto data = std::make_shared<PropData>();
    data->Init(propIndex, typeId, level, ad);
    mProps.push_back(data);
    propIndex += 1;
    return data;
}

void GameData::RemoveProp(const PropData* data) {
    std::erase_if(mProps, [data](const auto& p) { return p.get() == data; });
}

// Needs a second record of the same type and level, wherever that prop is; the prop itself is
// skipped, or it would always match.
bool GameData::CanUpgradeProp(const PropData& propData) const {
    if (propData.IsMaxLevel()) return false;
    return std::any_of(mProps.begin(), mProps.end(), [&](const auto& p) {
        return p.get() != &propData && p->typeId == propData.typeId && p->level == propData.level;
    });
}

std::shared_ptr<RelicsData> GameData::AddRelics(int32_t typeId, int32_t level, bool ad) {
    auto data = std::make_shared<RelicsData>();
    // Uses the same counter as AddProp, so a prop and a relic made here do not get the same id.
    data->Init(propIndex, typeId, level, ad);
    mRelics.push_back(data);
    propIndex += 1;
    return data;
}

void GameData::RemoveRelics(const RelicsData* data) {
    std::erase_if(mRelics, [data](const auto& p) { return p.get() == data; });
}

// ---- grid --------------------------------------------------------------------------------------------

void GameData::SetMapCell(int32_t x, int32_t y, const BlockData& data) {
    if (!InGrid(x, y)) return;
    CellData& cell = mMap[x][y];
    cell.cellType = static_cast<MapCellType>(data.typ);
    cell.blockId = data.block;
    cell.group = data.group;
    cell.noDrag = data.noDrag;
}

void GameData::SetPropPos(int32_t x, int32_t y, int32_t propId) {
    if (InGrid(x, y)) mMap[x][y].propId = propId;
}
void GameData::SetRelicsPos(int32_t x, int32_t y, int32_t relicsId) {
    if (InGrid(x, y)) mMap[x][y].relicsId = relicsId;
}
void GameData::SetUnlockPos(int32_t x, int32_t y, int32_t unlockId) {
    if (InGrid(x, y)) mMap[x][y].unlockId = unlockId;
}
// Clears the cell only if it still holds this id. If prop 9 has already been written over prop 7,
// removing 7 leaves 9 in place.
void GameData::RemoveMapProp(int32_t x, int32_t y, int32_t propId) {
    if (InGrid(x, y) && mMap[x][y].propId == propId) mMap[x][y].propId = 0;
}
void GameData::RemoveMapRelics(int32_t x, int32_t y, int32_t relicsId) {
    if (InGrid(x, y) && mMap[x][y].relicsId == relicsId) mMap[x][y].relicsId = 0;
}
void GameData::RemoveUnlock(int32_t x, int32_t y, int32_t unlockId) {
    if (InGrid(x, y) && mMap[x][y].unlockId == unlockId) mMap[x][y].unlockId = 0;
}

bool GameData::IsEmptyCell(int32_t x, int32_t y) const {
    if (!InGrid(x, y)) return false;
    const CellData& cell = mMap[x][y];
    // A cell-piece id does not count as an occupant here, just a prop or a relic.
    return cell.cellType == MapCellType::Facility && cell.propId == 0 && cell.relicsId == 0;
}

// The locked counterpart of IsEmptyCell: a cell not yet opened, with neither prop nor relic on it.
bool GameData::IsNullBlock(int32_t x, int32_t y) const {
    if (!InGrid(x, y)) return false;
    const CellData& cell = mMap[x][y];
    return cell.cellType == MapCellType::Lock && cell.propId == 0 && cell.relicsId == 0;
}

template <class Test>
int32_t GameData::CountCells(Test&& test) const {
    int32_t count = 0;
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) count += test(x, y) ? 1 : 0;
    return count;
}

int32_t GameData::GetEmptyCellCount() const {
    return CountCells([this](int32_t x, int32_t y) { return IsEmptyCell(x, y); });
}

int32_t GameData::GetNullBlockCount() const {
    return CountCells([this](int32_t x, int32_t y) { return IsNullBlock(x, y); });
}

// Off the grid the answer is false, and the bounds test must come first to protect the array
// access.
bool GameData::IsCellNoDrag(int32_t x, int32_t y) const { return InGrid(x, y) && mMap[x][y].noDrag; }

// ---- facility upgrades ---------------------------------------------------------------------------------

namespace {

// Reads without inserting, so a minion type with no upgrades gives 0 and the const getters leave
// the tables unchanged.
template <class V>
V ValueOr0(const engine::Dictionary<MinionType, V>& map, MinionType type) {
    const V* v = map.TryGet(type);
    return v ? *v : V{};
}

}  // namespace

int32_t GameData::GetPropUpgradeAtk(MinionType type) const { return ValueOr0(propUpgradeAtk, type); }
int32_t GameData::GetPropUpgradeHp(MinionType type) const { return ValueOr0(propUpgradeHp, type); }
float GameData::GetPropUpgradeAtkDelta(MinionType type) const { return ValueOr0(propUpgradeAtkDelta, type); }
float GameData::GetPropUpgradeHpDelta(MinionType type) const { return ValueOr0(propUpgradeHpDelta, type); }
