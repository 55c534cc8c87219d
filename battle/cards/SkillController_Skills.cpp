// The skill half of the skill controller: the registry of the battle's skill data, its set-up
// at battle start, the factory (its table of kinds is battle/skills/SkillKinds), the trap list
// and the clean-up when the battle ends.
#include <atomic>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/cards/SkillController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TrapObject.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/Log.h"

namespace {
// Shared by every controller, so a new one never repeats an old one's revision.
std::atomic<uint64_t> g_attributeRevisions{0};
}  // namespace

SkillController::SkillController() : attributeRevision_(++g_attributeRevisions) {}
SkillController::~SkillController() = default;

void SkillController::RegisterSkill(int32_t id, int32_t level) {
    if (skillDatas.contains(id)) return;
    const ConfigManager* config = BattleRoot::Current().Config();
    // A level row past the first holds only what that level adds (its factors are 0), as a card's
    // upgrade reads it: a skill prepared at level N is level 1 upgraded through N. Built from the
    // level-N row alone, a stage's special skills had no reach and never passed their run roll, and
    // the units holding them walked beside their enemies for ever.
    const QuickType::Skill* first = config ? config->GetSkill(id, 1) : nullptr;
    std::vector<const QuickType::Skill*> ups;
    for (int32_t lv = 2; first && lv <= level; ++lv)
        if (const QuickType::Skill* row = config->GetSkill(id, lv))
            ups.push_back(row);
        else
            first = nullptr;
    if (!first) {
        engine::Log::Error("InitSkill: no Skill row " + std::to_string(id) + " at level " + std::to_string(level));
        return;
    }
    auto data = std::make_shared<SkillData>();
    data->Init(*first);
    for (const QuickType::Skill* row : ups) data->UpgradeSkill(*row);
    skillDatas.insert_or_assign(first->Id, std::move(data));
}

void SkillController::InitSkill() {
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    IBattlePlayer& player = root.Player();
    for (const BattleEquipPiece& piece : player.GetDressedEquips()) {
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
    ChoosePropIdWeightDic.insert_or_assign(0, Constants::RANDOM_CHOOSE_PROP_WEIGHT_DEFAULT);
}

const char* SkillController::SkillClassName(int32_t id) { return SkillKinds::Of(id).name; }

std::unique_ptr<BaseSkill> SkillController::CreateSkill(int32_t id) const {
    // A skill on made-up data would fight with zero values and hide the missing row.
    if (!GetSkillData(id)) {
        engine::Log::Error("CreateSkill: no Skill row for " + std::to_string(id) + "; the owner gets no skill");
        return nullptr;
    }
    const SkillKind& kind = SkillKinds::Of(id);
    if (onSkillMade) onSkillMade(kind.name);
    return kind.make();
}

std::shared_ptr<SkillData> SkillController::GetSkillData(int32_t id) const {
    const std::shared_ptr<SkillData>* data = skillDatas.TryGet(id);
    return data ? *data : nullptr;
}

void SkillController::AttributesChanged() { attributeRevision_ = ++g_attributeRevisions; }

void SkillController::AddTrap(TrapObject* trap) { TrapList.emplace_back(trap); }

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
    AttributesChanged();
    // A trap's release may remove it from the list: release from a copy.
    const std::vector<engine::Handle<TrapObject>> traps = std::move(TrapList);
    TrapList.clear();
    for (const engine::Handle<TrapObject>& trap : traps)
        if (TrapObject* t = trap.Get()) t->Release();
}

void SkillController_Trail::InitSkill() {
    SkillController::InitSkill();
    for (int32_t id : BattleRoot::Current().Player().GetTrailChooseIds()) SelectChoose(id);
}
