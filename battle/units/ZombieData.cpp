/*
 * Works out and keeps the numbers of one battle unit. Init picks the formula for the starting hit
 * points by camp: a player unit combines its row with equipment, skins, talents, upgrades and the
 * attribute store, while an enemy multiplies its row by a stage and a wave factor. Apply later
 * rescales the maximum from the base that Init stored, and AddHp handles damage and healing.
 * Attack, speed and damage modifier are computed on demand, so a changed modifier counts at the
 * next read. When either Apply or AddHp changes the King's hit points, the new values are copied
 * to GameData and announced on the event bus.
 */
#include "battle/units/ZombieData.h"

#include <algorithm>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "battle/units/HpOverlays.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"

namespace {

bool IsBodyPart(int32_t part) {
    return part == static_cast<int32_t>(EquipPart::Armor) || part == static_cast<int32_t>(EquipPart::Helmet) ||
           part == static_cast<int32_t>(EquipPart::Shoes);
}

// Without a controller this yields 0, which is neutral in the sums and (1 + d) factors that use
// it.
float StoreValue(MinionType mt, AttributeType at) {
    const SkillController* controller = BattleRoot::Current().skillController;
    return controller ? controller->GetAttribute(UnitType::Minion, mt, at) : 0.0f;
}

// Writes GameData before sending the event, so a listener that reads it sees the new values.
void MirrorKing(const ZombieData& king, bool withMax) {
    if (GameData* game = BattleRoot::Current().gameData) {
        game->KingHp(king.mHp);
        if (withMax) game->KingHpMax(king.mHpMax);
    }
    if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
}

}  // namespace

std::string ZombieData::Name() const {
    return (zombie ? zombie->Name.str() : std::string()) + "_" + std::to_string(id);
}

// Atk 20 with atkAddition 0.25 gives 25.
int32_t ZombieData::Atk() const {
    return battle::RoundToInt((1 + atkAddition) * static_cast<float>(zombie ? zombie->Atk : 0));
}

// Positive when amplification outweighs reduction: 0.3 amplified, 0.1 reduced and 0.05 from the
// skin give 0.15 while both deltas are 1.
float ZombieData::hurtDelta() const {
    return hurtAmplifyDelta * hurtAmplify - (hurtReduce + skinProperty.HurtReduce) * hurtReduceDelta;
}

int32_t ZombieData::Type() const { return zombie ? zombie->TElite : 0; }

bool ZombieData::IsKing() const { return zombie && zombie->Id == "k1"; }

void ZombieData::status(ZombieStatus value) {
    _status = value;
    if (zombie && zombie->MoveConcealed == 1) concealed = value == ZombieStatus::Move;
}

// The three modifiers add up before they multiply: speed 2 with speedDelta -0.3 and c 0.1 gives 2
// * 0.8 = 1.6.
float ZombieData::Speed() const {
    float c = 0;
    if (campType == CampType::Enemy) {
        if (const GameData* game = BattleRoot::Current().gameData) c = game->propAttris.speed;
    } else if (campType == CampType::Player) {
        c = StoreValue(minionType, AttributeType::MoveSpeed) + StoreValue(minionType, AttributeType::MoveSpeedDelta);
        const Structure::TwoFloatOverlay byHp = HpOverlays::Get(static_cast<int>(minionType), HpOverlays::kSpeedDelta);
        if (HpRate() > byHp.param1) c += byHp.param2;
    }
    return ((zombie ? zombie->Speed : 0.0f) + skinProperty.Speed) * (1 + speedDelta + c);
}

void ZombieData::Init(int32_t id_, const QuickType::Monster* zombie_, const QuickType::Lm1* lm1_, int32_t hp, int32_t,
                      bool derived, bool resurrection, bool isElite) {
    zombie = zombie_;
    id = id_;
    Derived = derived;
    Resurrection = resurrection;
    lm1 = lm1_;
    campType = static_cast<CampType>(zombie ? zombie->Camp : -1);
    minionType = static_cast<MinionType>(zombie ? zombie->MinionType : -1);
    concealed = false;
    // Cleared before the elite bonus below is added to it.
    hpMaxDelta = 0;
    if (!zombie) return;

    BattleRoot& root = BattleRoot::Current();
    IBattlePlayer& player = root.Player();
    if (campType == CampType::Player) {
        int32_t full = 0;
        const std::vector<BattleEquipPiece> worn = player.GetDressedEquips();
        if (minionType == MinionType::King) {
            ParseSkinDatas(player.GetSkins());
            int32_t e = 0;
            float w = 0;
            for (const BattleEquipPiece& piece : worn) {
                if (IsBodyPart(piece.part)) e += piece.property;
                if (piece.part == static_cast<int32_t>(EquipPart::Weapon))
                    w = Structure::OneFloatOverlay::Get("KingHpWithWeapon" + std::to_string(piece.weaponType));
            }
            // For example, body 1000, weapon bonus 0.1 and store bonus 0.2 give 1.2 * 1.1 * 1000 =
            // 1320.
            const float d = StoreValue(MinionType::King, AttributeType::HpDelta);
            const float body = static_cast<float>(e + zombie->Hp + skinProperty.Hp);
            full = battle::RoundToInt((1 + d) * ((1 + w) * body));
        } else {
            const GameData* game = root.gameData;
            const float p = game ? game->GetPropUpgradeHpDelta(minionType) : 0.0f;
            const int32_t q = game ? game->GetPropUpgradeHp(minionType) : 0;
            float m = 0;
            for (const BattleEquipPiece& piece : worn)
                if (IsBodyPart(piece.part)) m += piece.minionProperty;
            const float t = game ? game->talentMinionHp : 0.0f;
            // The elite share is not part of `full`; it waits in hpMaxDelta until an Apply of Hp
            // folds it into the maximum.
            if (isElite) {
                hpMaxDelta += Structure::OneFloatOverlay::Get(static_cast<int>(minionType), "EliteHpDelta");
                hurtAmplify += Structure::OneFloatOverlay::Get(static_cast<int>(minionType), "EliteHurtAmplify");
            }
            // The upgrade q is flat, added after the factors: Hp 100, p 0.2, m 0.1, t 0.3, d 0.5
            // and q 20 give 1.5 * (120 * 1.4) + 20 = 272.
            const float d = StoreValue(minionType, AttributeType::HpDelta);
            full = battle::RoundToInt((1 + d) * (((1 + p) * static_cast<float>(zombie->Hp)) * (m + (1 + t))) +
                                      static_cast<float>(q));
        }
        mBaseHpMax = mHpMax = full;
        // A unit may come back with the hit points it left with; below 1 means start full.
        mHp = hp >= 1 ? hp : full;
        // A change of 0 keeps the numbers but publishes them through MirrorKing, unless the King
        // already counts as summoned.
        if (minionType == MinionType::King) Apply(AttributeType::Hp, 0);
    } else if (campType == CampType::Enemy) {
        const ConfigManager* config = root.Config();
        const QuickType::StageProperty* stage = config ? config->GetStageProperty(root.level, root.BattleType) : nullptr;
        // A unit spawned without a wave row takes the row factor 1.
        const float stageF = stage ? stage->HpF : 1.0f;
        const float waveF = lm1 ? lm1->HpF : 1.0f;
        mBaseHpMax = mHpMax = mHp = battle::RoundToInt(stageF * static_cast<float>(zombie->Hp) * waveF);
    }
    hurtReduce = zombie->HurtReduce;
}

void ZombieData::Apply(AttributeType at, float value) {
    // A card learned while a unit fades out after its death must not bring it back.
    if (IsDead()) return;
    if (at == AttributeType::HurtReduce) {
        hurtReduce += value;
        return;
    }
    if (at != AttributeType::Hp) return;
    const bool king = minionType == MinionType::King;
    const GameData* game = BattleRoot::Current().gameData;
    if (king && game && game->summoned) return;
    hpMaxDelta += value;
    // Base and maximum 200 with 150 left and a delta rising to 0.5: the maximum becomes 300 and
    // the hit points 250, so the missing 50 stay missing.
    const int32_t next = battle::RoundToInt((1 + hpMaxDelta) * static_cast<float>(mBaseHpMax));
    // Must run before mHpMax is overwritten, since it needs the old maximum.
    mHp = battle::SaturatingInt(static_cast<double>(mHp) + next - mHpMax);
    mHpMax = next;
    // Keeps HpRate from dividing by zero and a shrinking maximum from killing the unit.
    if (next <= 0) mHpMax = 1;
    if (mHp <= 0) mHp = 1;
    if (king) MirrorKing(*this, true);
}

void ZombieData::AddHp(int32_t hp) {
    mHp = battle::SaturatingInt(static_cast<double>(mHp) + hp);
    if (hp < 0) mHp = std::max(mHp, 0);
    else if (hp > 0) mHp = std::min(mHp, mHpMax);
    if (!IsKing()) return;
    // Works once per ZombieData, even on a lethal hit: with threshold 0.2, rate 0.3 and maximum
    // 1000, a drop to 0 ends at 300.
    if (!OnceHpRecovery && HpRate() < equipData.OnceHpThreshold) {
        OnceHpRecovery = true;
        mHp = battle::SaturatingInt(static_cast<double>(mHp) +
                                    battle::RoundToInt(equipData.OnceHpRate * static_cast<float>(mHpMax)));
    }
    MirrorKing(*this, false);
}

int32_t ZombieData::AddShield(int32_t amount) {
    // A shield of 30 hit for 50 returns -20, the part the caller still has to take from the hit
    // points.
    const int32_t total = battle::SaturatingInt(static_cast<double>(shield) + amount);
    shield = std::max(total, 0);
    return total;
}

void ZombieData::ParseEquipDatas(const std::vector<EquipData>& pieces) {
    // Starts from a blank record, so parsing again does not add the same pieces twice.
    equipData = Structure::EquipPropertyData();
    for (const EquipData& piece : pieces) piece.OverlayEffects(equipData);
}

void ZombieData::ParseSkinDatas(const std::vector<const QuickType::Skin*>& skins) {
    skinProperty = Structure::SkinProperty();
    for (const QuickType::Skin* skin : skins)
        if (skin) skinProperty = skinProperty + Structure::SkinProperty(*skin);
}
