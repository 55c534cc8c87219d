/*
 * Fills prop, relic and cell-piece records from the configuration tables and works out their stats
 * on demand. Init sets the row pointers and the footprint; the stat methods then combine those
 * rows with bonuses read from the current battle at the time of the call, so most results are not
 * stored. A missing row leaves a null pointer, which the stat methods turn into zeros or an empty
 * row. A prop's CD() is the heavy path: it goes through CdMinion and Lookups, which keep earlier
 * answers in cd_ and renew them when their inputs change.
 */
#include "battle/board/BaseObjectData.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/RandomSource.h"
#include "engine/Log.h"

using QuickType::PropLevel;

namespace {

constexpr int32_t kBoosterPropId = static_cast<int32_t>(PropOtherType::Effigy);

const ConfigManager* Config() { return BattleRoot::Current().Config(); }

// The default row lets the stat methods read fields without a null check. It is static, so the
// returned reference stays valid after the call.
const PropLevel& LevelOrEmpty(const PropLevel* row) {
    static const PropLevel empty;
    return row ? *row : empty;
}

float PropStoreSum(int32_t propId, AttributeType at) {
    const SkillController* controller = BattleRoot::Current().skillController;
    return controller ? SkillController::SumFloat(controller->GetAttribute(static_cast<PropOtherType>(propId), at)) : 0;
}

std::vector<int32_t> CopyModel(const QuickType::List<int32_t>& model) { return model.items(); }

}  // namespace

bool BaseObjectData::IsCellNoDrag() const {
    const GameData* game = BattleRoot::Current().gameData;
    return game && game->IsCellNoDrag(x, y);
}

// ---- PropData ----------------------------------------------------------------------------------

void PropData::Init(int32_t id_, int32_t typeId_, int32_t level_, bool ad_) {
    id = id_;
    typeId = typeId_;
    level = level_;
    ad = originAd = ad_;
    const ConfigManager* config = Config();
    // Without a configuration only the ids, level and video flags are set; the row pointers and
    // footprint keep what they held.
    if (!config) return;
    prop = config->GetProp(typeId);
    propLevel = config->GetPropLevel(typeId, level);
    // Looked up before the skin is applied below, so Atk() uses the level row's own unit while
    // CD() goes by the skin's unit.
    monster = propLevel ? config->GetZombie(propLevel->Minion.str()) : nullptr;
    if (prop && propLevel && prop->Type == static_cast<int32_t>(PropType::Barracks)) {
        // The selected skin decides the minion; the shared row stays as it is.
        auto copy = std::make_shared<PropLevel>(*propLevel);
        const int32_t skin = BattleRoot::Current().Player().GetFacilitySelectSkin(prop->Id);
        if (const QuickType::PropSkin* row = config->GetPropSkin(skin))
            copy->Minion = row->Minion;
        else
            engine::Log::Error("prop " + std::to_string(typeId) + ": no PropSkin row for skin " + std::to_string(skin));
        // propLevel is a raw pointer into this copy, so ownLevel_ must hold it for as long as
        // propLevel is used. Copies of the record share the row through the shared pointer.
        ownLevel_ = copy;
        propLevel = ownLevel_.get();
    }
    if (prop) {
        width = prop->Width;
        height = prop->Height;
        shapeData = CopyModel(prop->Model);
    }
}

// With atkAddition 0.25 and a unit Atk of 10 the product is 12.5, which rounds to 12. A prop
// without a unit has attack 0.
float PropData::Atk() const {
    const float product = (atkAddition + 1) * static_cast<float>(monster ? monster->Atk : 0);
    return static_cast<float>(battle::RoundToInt(product));
}

// For a row Effect of 0.2 and a bonus sum of 0.5 the result is 0.3. CD() adds this value for each
// booster it counts.
float PropData::Effect() const {
    const float e = PropStoreSum(typeId, AttributeType::EffectDelta);
    return LevelOrEmpty(propLevel).Effect * (1 + e);
}

int32_t PropData::Sell() const {
    const SkillController* controller = BattleRoot::Current().skillController;
    const int32_t extra = controller ? SkillController::SumInt(controller->GetAttribute("PropDestroyAddGold")) : 0;
    return LevelOrEmpty(propLevel).Sell + extra;
}

// The answer is kept until the configuration or the minion name changes. minionFound records that
// a lookup was made, not that it succeeded, so a name without a row is not searched for again on
// every call.
const QuickType::Monster* PropData::CdMinion(const BattleRoot& root, const PropLevel& row) const {
    const ConfigManager* config = root.Config();
    if (!cd_.minionFound || cd_.config != config || cd_.minionName != row.Minion.str()) {
        cd_.minion = config ? config->GetZombie(row.Minion.str()) : nullptr;
        cd_.config = config;
        cd_.minionName = row.Minion.str();
        cd_.minionFound = true;
    }
    return cd_.minion;
}

// Works in two steps: the overlay name is rebuilt when type or level changes (type 12 at level 3
// gives "12AddCd3"), and the sums are read again when that name, the controller, its revision or
// the minion type differs from the kept one.
const PropData::CdLookups& PropData::Lookups(const BattleRoot& root, int minionType) const {
    bool renamed = false;
    if (!cd_.named || cd_.typeId != typeId || cd_.level != level) {
        std::snprintf(cd_.overlayName, sizeof cd_.overlayName, "%dAddCd%d", typeId, level);
        cd_.typeId = typeId;
        cd_.level = level;
        cd_.named = true;
        renamed = true;
    }
    const SkillController* controller = root.skillController;
    const uint64_t revision = controller ? controller->AttributeRevision() : 0;
    // Revision 0 is never treated as current, so the sums are read afresh on every call then;
    // having no controller also ends up here.
    if (renamed || cd_.controller != controller || cd_.revision != revision || revision == 0 ||
        cd_.minionType != minionType) {
        auto sum = [controller](const char* key) {
            return controller ? SkillController::SumFloat(controller->GetAttribute(key)) : 0.0f;
        };
        cd_.adjoin = sum("CdDeltaAdjoin");
        cd_.all = sum("CdDeltaAll");
        cd_.overlay = sum("CdDeltaOverlay");
        cd_.kindDelta = PropStoreSum(typeId, AttributeType::CdDelta);
        cd_.levelOverlay = Structure::OneFloatOverlay::Get(cd_.overlayName);
        const auto mt = static_cast<MinionType>(minionType);
        cd_.summonDelta = controller ? controller->GetAttribute(UnitType::Prop, mt, AttributeType::SummonDelta) : 0;
        cd_.allCdDelta = controller ? controller->GetAttribute(UnitType::Prop, mt, AttributeType::AllCdDelta) : 0;
        cd_.controller = controller;
        cd_.revision = revision;
        cd_.minionType = minionType;
    }
    return cd_;
}

// Multiplies the row's base by the buff and kind factors and by one plus the overlay and c. Base
// 10, cdDelta -0.2, a and b 0 and c -0.3 give 10 × 0.8 × 0.7 = 5.6. Because of the chance rolls,
// two calls in a row on a placed prop can differ.
float PropData::CD() const {
    const BattleRoot& root = BattleRoot::Current();
    const PropLevel& row = LevelOrEmpty(propLevel);
    const int32_t type = prop ? prop->Type : 0;
    const bool summons =
        type == static_cast<int32_t>(PropType::Barracks) || type == static_cast<int32_t>(PropType::Building);
    int minionType = -1;
    if (summons) {
        const QuickType::Monster* minion = CdMinion(root, row);
        minionType = minion ? minion->MinionType : -1;
    }
    const CdLookups& kept = Lookups(root, minionType);
    const float base = row.Cd;
    const float a = kept.kindDelta;
    const float b = kept.levelOverlay;

    float c = 0;
    if (summons && root.skillController) {
        c = kept.summonDelta;
        if (type == static_cast<int32_t>(PropType::Building)) {
            const int32_t count = root.gameController ? root.gameController->GetPropNum(typeId) : 0;
            // For a Building this replaces the summon bonus instead of adding to it, and grows
            // with the number of props of this type: -0.02 with five of them gives -0.1.
            c = kept.allCdDelta * static_cast<float>(count);
        }
    }

    // Props off the board and boosters themselves get no booster effect. The three rolls are drawn
    // in a fixed order even when no booster exists, so each such call uses the same number of
    // random values.
    if (!IsFree() && typeId != kBoosterPropId && root.gameController) {
        IRandomSource& random = root.Random();
        // The grade is the lowest CheckPropAdjoin result that counts: 2 normally, 1 after a
        // successful adjoin roll, and 0 after a successful roll for all, which overrides the
        // other.
        int32_t grade = kept.adjoin >= random.Value() ? 1 : 2;
        if (kept.all >= random.Value()) grade = 0;
        const bool unlimited = kept.overlay >= random.Value();
        // One buffer per thread keeps the per-call work free of allocations.
        static thread_local std::vector<PropData*> boosters;
        root.gameController->GetPropsByTypeId(kBoosterPropId, boosters);
        int32_t counted = 0;
        for (PropData* p : boosters) {
            // Without the overlay roll only the first booster that reaches the grade counts.
            // Boosters below the grade do not use up that place.
            if (!unlimited && counted >= 1) break;
            if (root.gameController->CheckPropAdjoin(*this, *p) >= grade) {
                c += p->Effect();
                ++counted;
            }
        }
    }
    return std::max(base * (1 + cdDelta) * (1 + a) * (b + (c + 1)), 0.2f);
}

bool PropData::IsMaxLevel() const {
    const ConfigManager* config = Config();
    return level >= (config ? config->GetPropMaxLevel(typeId) : 0);
}

bool PropData::IsAtkProp() const {
    const ConfigManager* config = Config();
    const QuickType::Prop* row = config ? config->GetProp(typeId) : nullptr;
    return row && row->Type > 0;
}

// ---- RelicsData --------------------------------------------------------------------------------

void RelicsData::Init(int32_t id_, int32_t typeId_, int32_t, bool) {
    id = id_;
    typeId = typeId_;
    const ConfigManager* config = Config();
    relics = config ? config->GetRelics(typeId) : nullptr;
    if (relics) {
        width = relics->Width;
        height = relics->Height;
        shapeData = CopyModel(relics->Model);
    } else {
        engine::Log::Error("relic " + std::to_string(typeId) + " has no Relics row");
    }
    // Must follow the row lookup, since CD() reads the relic row; without a row the time is 0.
    workTime = CD();
}

float RelicsData::CD() const {
    if (!relics) return 0;
    char name[40];
    std::snprintf(name, sizeof name, "RelicsCdDelta%d", relics->ChildType);
    return (1 + Structure::OneFloatOverlay::Get(name)) * relics->CleanTime;
}

float RelicsData::Speed() const { return workerNum <= 0 ? 1.0f : 1.0f + 0.2f * static_cast<float>(workerNum - 1); }

// Scales the time left by the worker count without changing workTime: 50 seconds with three
// workers gives 0.6 × 50 = 30.
float RelicsData::RemainTime() const {
    if (workerNum <= 0) return workTime;
    return static_cast<float>((1.0 - 0.2 * (workerNum - 1)) * static_cast<double>(workTime));
}

// ---- CellUnlockData ----------------------------------------------------------------------------

void CellUnlockData::Init() {
    // The caller must set typeId beforehand, as Init takes no arguments.
    const ConfigManager* config = Config();
    cellUnlock = config ? config->GetCellUnlock(typeId) : nullptr;
    if (!cellUnlock) {
        engine::Log::Error("cell piece " + std::to_string(typeId) + " has no CellUnlock row");
        return;
    }
    width = cellUnlock->Width;
    height = cellUnlock->Height;
    const int32_t cells = std::max(0, width) * std::max(0, height);
    shapeData.assign(static_cast<std::size_t>(cells), 0);
    // A Model shorter than width × height leaves the remaining cells 0, and surplus entries are
    // ignored.
    for (std::size_t k = 0; k < shapeData.size() && k < cellUnlock->Model.size(); ++k) shapeData[k] = cellUnlock->Model[k];
    // Cells are counted from their centres: width 3 gives 1, the middle cell, and width 2 gives
    // 0.5, halfway between the two.
    centerX = static_cast<float>(width - 1) * 0.5f;
    centerY = static_cast<float>(height - 1) * 0.5f;
}
