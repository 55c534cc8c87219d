// The skill half of the skill controller: the registry of the battle's skill data, its set-up
// at battle start, the factory that picks the skill class for a skill id, the trap list and the
// clean-up when the battle ends.
#include <functional>
#include <unordered_map>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/skills/SkillKinds.h"
#include "battle/units/SkillController.h"
#include "battle/units/TrapObject.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/Log.h"

SkillController::SkillController() = default;
SkillController::~SkillController() = default;

// The first registration of an id wins: a later call returns at once, even for a higher level.
// Level 3 initialises the data from row 1, then upgrades it with rows 2 and 3; at level 1 or below
// the loop adds nothing.
void SkillController::RegisterSkill(int32_t id, int32_t level) {
    if (skillDatas.contains(id)) return;
    const ConfigManager* config = BattleRoot::Current().Config();
    // A level row past the first holds only what that level adds (its factors are 0), as a card's
    // upgrade reads it: a skill prepared at level N is level 1 upgraded through N. Built from the
    // level-N row alone, a stage's special skills had no reach and never passed their run roll, and
    // the units holding them walked beside their enemies for ever.
    const QuickType::Skill* first = config ? config->GetSkill(id, 1) : nullptr;
    std::vector<const QuickType::Skill*> ups;
    // A missing row in between clears `first`, which ends the loop and leads to the error below,
    // so a skill with a gap in its levels is not registered half upgraded.
    for (int32_t lv = 2; first && lv <= level; ++lv)
        if (const QuickType::Skill* row = config->GetSkill(id, lv)) ups.push_back(row);
        else first = nullptr;
    if (!first) {
        engine::Log::Error("InitSkill: no Skill row " + std::to_string(id) + " at level " + std::to_string(level));
        return;
    }
    auto data = std::make_shared<SkillData>();
    data->Init(*first);
    for (const QuickType::Skill* row : ups) data->UpgradeSkill(*row);
    skillDatas.insert_or_assign(first->Id, std::move(data));
}

// The order of the sources decides the level, since RegisterSkill keeps the first entry: a skill
// the weapon has put in at level 1 stays there when a monster's special slot asks for a higher
// one. Only the rage skills upgrade data that is already registered.
void SkillController::InitSkill() {
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    IBattlePlayer& player = root.Player();
    for (const BattleEquipPiece& piece : player.GetDressedEquips()) {
        // Passes over other parts and weapons without a config; the break below ends the search at
        // the first weapon that has one.
        if (piece.part != static_cast<int32_t>(EquipPart::Weapon) || !piece.config) continue;
        if (piece.config->SkillId > 0) RegisterSkill(piece.config->SkillId, 1);
        if (piece.config->SpecialSkillId > 0) RegisterSkill(piece.config->SpecialSkillId, 1);
        break;
    }
    if (config) {
        const QuickType::StageProperty* stage = config->GetStageProperty(root.level, root.BattleType);
        const int32_t specialLevel = stage ? stage->SpecialSkillLevel : 1;
        if (const auto* monsters = config->GetMonsters()) {
            for (const QuickType::Monster& m : *monsters) {
                if (m.SkillId > 0) RegisterSkill(m.SkillId, 1);
                if (m.SpecialSkillId > 0) RegisterSkill(m.SpecialSkillId, specialLevel);
                if (m.SpecialSkillId2 > 0) RegisterSkill(m.SpecialSkillId2, specialLevel);
                for (int32_t id : m.PassiveSkillId) RegisterSkill(id, 1);
                for (int32_t id : m.PassiveSkillId2) RegisterSkill(id, 1);
            }
        }
        // For an id not yet registered, levels {1, 2, 3} make the first entry register row 1 and
        // the next two upgrade that same SkillData with rows 2 and 3. The upgrade reaches the
        // registry because GetSkillData hands out the stored object, not a copy.
        for (const auto& [id, levels] : player.GetEquipPropertes().RageTriggerSkills) {
            for (int32_t level : levels) {
                if (std::shared_ptr<SkillData> data = GetSkillData(id)) {
                    if (const QuickType::Skill* row = config->GetSkill(id, level)) data->UpgradeSkill(*row);
                } else {
                    RegisterSkill(id, 1);
                }
            }
        }
    }
    for (int32_t id : Constants::PlayerSkillIds) RegisterSkill(id, 1);
    TrapList.clear();
    ChoosePropIdWeightDic = {};
    if (config)
        if (const auto* props = config->GetProps())
            for (const QuickType::Prop& prop : *props)
                ChoosePropIdWeightDic.insert_or_assign(prop.Id, Constants::RANDOM_CHOOSE_PROP_WEIGHT_DEFAULT);
    // Id 0 gets an entry beside the configured props, so the table is not empty even without a
    // config.
    ChoosePropIdWeightDic.insert_or_assign(0, Constants::RANDOM_CHOOSE_PROP_WEIGHT_DEFAULT);
}

// Ranges are tested first, then single ids, and whatever matches neither falls to melee: 1022 lies
// in 1021 to 1023 and gives ArrowSkill, 1024 gives MeleeSkill. A name must match a key of the
// makers table in CreateSkill letter for letter, capitals included, because the lookup there
// throws on an unknown one.
const char* SkillController::SkillClassName(int32_t id) {
    auto in = [id](int32_t lo, int32_t hi) { return id >= lo && id <= hi; };
    if (id == 1011 || in(1021, 1023) || in(2011, 2016) || id == 110101) return "ArrowSkill";
    if (in(1031, 1033) || id == 2004 || id == 2061 || id == 30007) return "FlyStoneSkill";
    if (id == 1041 || in(2021, 2024)) return "FireBallSkill";
    switch (id) {
        case 1051: return "LightningSkill";
        case 1071: return "LaserSkill";
        case 1081: return "SeesawSkill";
        case 10011: return "ChongFengSkill";
        case 10012:
        case 10413: return "DeadPassiveKingBuffSkill";
        case 10013: return "DeadPassiveEliteDunBing";
        case 10021: return "XuanFengZhanSkill";
        case 10022:
        case 10112: return "DeadPassiveEnemyBuffSkill";
        case 10111: return "JianYuSkill";
        case 10411: return "YunShiSkill";
        case 10412: return "MoFaDunSKill";
        case 10414: return "MoFaShiEliteSplitSkill";
        case 10415: return "MoFaShiEliteTrapSkill";
        case 10512:
        case 120301: return "LuoLeiSkill";
        case 10712: return "ShengGuangSkill";
        case 20011: return "DeadBombSkill";
        case 20311: return "Boss1CaiTa";
        case 20321: return "Boss2JiGuang";
        case 20331: return "Boss3SnowStorm";
        case 20341: return "Boss7WeiYi";
        case 20342: return "Boss7FlyStoneSkill";
        case 20411:
        case 20511: return "DiCiSkill";
        case 20611: return "SummonSkill";
        case 30001: return "HealSkill";
        case 30006: return "LongJuanFengSkill";
        case 110002: return "EquipWeaponSwordRageSkill";
        case 110102: return "EquipWeaponBowRageSkill";
        case 110202: return "EquipWeaponAxeRageSkill";
        case 110302: return "EquipWeaponStaffRageSkill";
        case 200131: return "DeadSummonSkill";
        case 203001: return "ZhiZhuDanSummonSkill";
        case 203002: return "ZhiZhuDanWuDiSkill";
        case 990001: return "RollingwoodSkill";
        default: return "MeleeSkill";
    }
}

std::unique_ptr<BaseSkill> SkillController::CreateSkill(int32_t id) const {
    using Make = std::function<std::unique_ptr<BaseSkill>()>;
    // Built once, on the first call, and shared by all controllers. The keys are views on string
    // literals, which live as long as the program.
    static const std::unordered_map<std::string_view, Make> makers = [] {
        std::unordered_map<std::string_view, Make> m;
// Takes the key from the class name itself, so a key and the class it makes can't drift apart.
#define KEEPLINE_SKILL_MAKER(name) m[#name] = [] { return std::unique_ptr<BaseSkill>(std::make_unique<name>()); };
        KEEPLINE_BUILT_SKILL_KINDS(KEEPLINE_SKILL_MAKER)
#undef KEEPLINE_SKILL_MAKER
        m["RollingwoodSkill"] = [] { return std::unique_ptr<BaseSkill>(std::make_unique<RollingwoodSkill>()); };
        return m;
    }();
    // A skill on made-up data would fight with zero values and hide the missing row.
    if (!GetSkillData(id)) {
        engine::Log::Error("CreateSkill: no Skill row for " + std::to_string(id) + "; the owner gets no skill");
        return nullptr;
    }
    const char* kind = SkillClassName(id);
    // The hook hears the kind before the skill is constructed. The skill comes back default-built,
    // with neither its id nor its data set here.
    if (onSkillMade) onSkillMade(kind);
    return makers.at(kind)();
}

// Null for an id that is not registered. The caller shares ownership, so data it holds outlives
// the clearing in ExitGame.
std::shared_ptr<SkillData> SkillController::GetSkillData(int32_t id) const {
    const std::shared_ptr<SkillData>* data = skillDatas.TryGet(id);
    return data ? *data : nullptr;
}

void SkillController::AddTrap(TrapObject* trap) { TrapList.emplace_back(trap); }

// Erases the first match only and returns at once, since the erase invalidates the iterator the
// loop would go on with.
void SkillController::RemoveTrap(TrapObject* trap) {
    const engine::Handle<TrapObject> handle(trap);
    for (auto it = TrapList.begin(); it != TrapList.end(); ++it)
        if (*it == handle) {
            TrapList.erase(it);
            return;
        }
}

void SkillController::ExitGame() {
    skillDatas = {};
    chooses = {};
    attributes = {};
    FuncAttributes.clear();
    ChooseLevel = {};
    WaveAttribute = {};
    SpecialAttribute.clear();
    propOthers = {};
    NormalAttributes.clear();
    // A trap's release may remove it from the list: release from a copy.
    const std::vector<engine::Handle<TrapObject>> traps = std::move(TrapList);
    // The RemoveTrap that Release calls then searches an empty list and leaves `traps` alone while
    // the loop walks it.
    TrapList.clear();
    for (const engine::Handle<TrapObject>& trap : traps)
        if (TrapObject* t = trap.Get()) t->Release();
}

// The base set-up runs first, so the skill registry is filled and the prop weights are reset
// before the choices are selected.
void SkillController_Trail::InitSkill() {
    SkillController::InitSkill();
    for (int32_t id : BattleRoot::Current().Player().GetTrailChooseIds()) SelectChoose(id);
}
