// The attribute store of the skill controller and the card effects that fill it: a learned
// card's comma list of effect names (Func) with its parallel list of values (FuncValue),
// dispatched by exact, case-sensitive name; unknown names are ignored.
#include <cmath>
#include <unordered_map>

#include "battle/BattleGold.h"
#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "core/EventManager.h"

using Structure::AttributeValue;

namespace {

// The route a card's effect name takes through ParseFunc. The first nine kinds write one of the
// stores, and the last three act at once on gold, wall health or the offer screen and leave
// nothing there to read later. The switch in ParseFunc has no default case, so a new kind does
// nothing until it gets its own case.
enum class EffectKind {
    Unit,        // attributes[unit type][minion type][attribute] += number
    Facility,    // propOthers[card Type][attribute] gets the value
    FuncSum,     // FuncAttributes[name] += number
    Special,     // SpecialAttribute[name] += number
    NextWave,    // WaveAttribute[current wave + 1][AtkDelta] = number
    ListFloat,   // NormalAttributes[name] gets a OneFloatOverlay
    ListPair,    // … a TwoFloatOverlay
    ListCount,   // … a OneIntOverlay
    ListSwitch,  // … a PropDestoryByRefreshArgs
    GetGold,
    RestoreWallHealth,
    RefreshCard,
};

// What the table holds per name. Only the Unit kind reads all three target fields. Facility reads
// just the attribute, and the other kinds ignore all three, so their default values carry no
// meaning there.
struct Effect {
    EffectKind kind = EffectKind::ListFloat;
    UnitType unitType = UnitType::Minion;
    MinionType minionType = MinionType::None;
    AttributeType attribute = AttributeType::Hp;
};

using EffectTable = std::unordered_map<std::string, Effect, StringHash, std::equal_to<>>;

// Fills the table by assignment, so a name entered twice keeps the later entry. The sections below
// build many names from parts, and a built name must match the card sheet letter for letter to be
// found.
EffectTable BuildEffects() {
    EffectTable t;
    // The prefixes are crossed with both suffix tables: 4 prefixes with 12 minion suffixes give 48
    // names, and with 3 prop suffixes 12 more. "dunb" and "Atk" make "dunbAtk", which raises Atk
    // of DunBing.
    const std::pair<const char*, MinionType> army[] = {{"dunb", MinionType::DunBing},
                                                       {"jianb", MinionType::JianBing},
                                                       {"gongjb", MinionType::GongJianBing},
                                                       {"fas", MinionType::FaShi}};
    auto unit = [&t](const std::string& name, UnitType ut, MinionType mt, AttributeType at) {
        t[name] = Effect{EffectKind::Unit, ut, mt, at};
    };
    // A suffix need not equal its attribute's name: "DodgeDelta" is stored as DodgeRatio, so a
    // reader has to ask for DodgeRatio.
    const std::pair<const char*, AttributeType> minionSuffixes[] = {
        {"Atk", AttributeType::Atk},
        {"Hp", AttributeType::Hp},
        {"HpDelta", AttributeType::HpDelta},
        {"MoveSpeed", AttributeType::MoveSpeed},
        {"MoveSpeedDelta", AttributeType::MoveSpeedDelta},
        {"AtkReboundDelta", AttributeType::AtkReboundDelta},
        {"AtkReboundRatio", AttributeType::AtkReboundRatio},
        {"DodgeDelta", AttributeType::DodgeRatio},
        {"DodgedAtkDelta", AttributeType::DodgedAtkDelta},
        {"CritKillRatio", AttributeType::CritKillRatio},
        {"PassiveSkillRatio", AttributeType::PassiveSkillRatio},
        {"HurtReduce", AttributeType::HurtReduce},
    };
    // These go under UnitType::Prop with the same minion type. A lookup of PopulationLimit under
    // UnitType::Minion therefore finds nothing and reads 0.
    const std::pair<const char*, AttributeType> propSuffixes[] = {
        {"PopulationLimit", AttributeType::PopulationLimit},
        {"SummonDelta", AttributeType::SummonDelta},
        {"SummonEliteRatio", AttributeType::SummonEliteRatio},
    };
    for (const auto& [prefix, mt] : army) {
        for (const auto& [suffix, at] : minionSuffixes) unit(std::string(prefix) + suffix, UnitType::Minion, mt, at);
        for (const auto& [suffix, at] : propSuffixes) unit(std::string(prefix) + suffix, UnitType::Prop, mt, at);
    }
    // The king is outside the prefix table and gets just these two names; something like
    // "kingMoveSpeed" would be an unknown name and be skipped.
    unit("kingAtk", UnitType::Minion, MinionType::King, AttributeType::Atk);
    unit("kingHp", UnitType::Minion, MinionType::King, AttributeType::Hp);
    unit("jianbReleaseGeneralAtkRatio", UnitType::Minion, MinionType::JianBing, AttributeType::ReleaseGeneralAtkRatio);
    unit("touShiCheAllAtkDelta", UnitType::Prop, MinionType::Trebuchet, AttributeType::AllAtkDelta);
    unit("touShiCheAllCdDelta", UnitType::Prop, MinionType::Trebuchet, AttributeType::AllCdDelta);
    unit("touShiCheAllCritDelta", UnitType::Prop, MinionType::Trebuchet, AttributeType::AllCritDelta);

    // The unit and minion types given here are not read. ParseFunc takes the prop from the card's
    // Type, so one name serves different props: "AddCd" on a card of Type 101 lands in propOthers
    // under 101, on a card of Type 102 under 102.
    t["AddEffect"] = Effect{EffectKind::Facility, UnitType::Prop, MinionType::None, AttributeType::EffectDelta};
    t["AddCd"] = Effect{EffectKind::Facility, UnitType::Prop, MinionType::None, AttributeType::CdDelta};
    t["AddDoubleShieldRatio"] =
        Effect{EffectKind::Facility, UnitType::Prop, MinionType::None, AttributeType::DoubleShield};
    t["MainFacilityNumAddBullet"] =
        Effect{EffectKind::Facility, UnitType::Prop, MinionType::None, AttributeType::MainFacilityNumAddBullet};

    // Both of the next two groups sum per name but live in separate maps. GetFuncAttr reads the
    // first and GetSpecialAttribute the second, and asking one for a name of the other returns 0.
    for (const char* name : {"AddInitCell", "MeleeAtkDeltaRatio", "RemoteAtkDeltaRatio", "ShieldDelta"})
        t[name] = Effect{EffectKind::FuncSum};
    for (const char* name : {"DoubleAtkByWallHealth", "MergeGold"}) t[name] = Effect{EffectKind::Special};
    t["NextWaveAtkDelta"] = Effect{EffectKind::NextWave};

    // Names whose values are kept one by one. Two learned cards with the same name leave two
    // entries, which a reader can fold with SumFloat or look at singly.
    std::vector<std::string> singles = {"KingAtkWithWeapon1",
                                        "KingAtkWithWeapon2",
                                        "KingAtkWithWeapon3",
                                        "KingHpWithWeapon1",
                                        "KingHpWithWeapon2",
                                        "KingHpWithWeapon3",
                                        "dunbEliteHpDelta",
                                        "gongjbEliteHurtAmplify",
                                        "gongjbEliteDataAtkExtra",
                                        "jianbEliteDataAtkExtra",
                                        "gongjbEliteAtkDeltaAddInteval",
                                        "AddWallHpMax",
                                        "AddWaveInterestRate",
                                        "AddWavePropNum",
                                        "AddShieldToHeal",
                                        "AddBattleBuff",
                                        "AddPropStack",
                                        "RefreshTwoLvPropRatio",
                                        "CdDeltaAll",
                                        "CdDeltaAdjoin",
                                        "CdDeltaOverlay",
                                        "AllDoubleShieldRatio",
                                        "Clean1Prop",
                                        "Clean2Prop",
                                        "Clean1PropCount",
                                        "Clean2PropCount",
                                        "CleanCellsAdditionCoin1",
                                        "CleanCellsAdditionCoin2",
                                        "WallCostHpSummonRollingWood",
                                        "WallCostHpRollingWoodAtkDelta",
                                        "IgnoreInterception"};
    // Adds 12 names, from "101AddCd4" to "104Summon2SoliderRatio4". The digits are simply part of
    // the name; ParseFunc does not take them apart, so a reader must build the same string.
    for (int prop = 101; prop <= 104; ++prop) {
        singles.push_back(std::to_string(prop) + "AddCd4");
        singles.push_back(std::to_string(prop) + "Summon2SoliderRatio3");
        singles.push_back(std::to_string(prop) + "Summon2SoliderRatio4");
    }
    for (int k = 1; k <= 4; ++k) {
        singles.push_back("RelicsCdDelta" + std::to_string(k));
        singles.push_back("UnlockRelicsChildType" + std::to_string(k));
    }
    // Adds six names, "Clean1Coin4" to "Clean2Coin6".
    for (int clean = 1; clean <= 2; ++clean)
        for (int coin = 4; coin <= 6; ++coin)
            singles.push_back("Clean" + std::to_string(clean) + "Coin" + std::to_string(coin));
    for (const std::string& name : singles) t[name] = Effect{EffectKind::ListFloat};

    // Pair values are read as TwoFloatOverlay. SumFloat and SumInt skip such entries, so readers
    // of these 16 names have to walk the list themselves.
    for (const auto& [prefix, mt] : army)
        for (const char* suffix : {"AtkDeltaByHp", "AtkRangeDeltaByHp", "CdDeltaByHp", "SpeedDeltaByHp"})
            t[std::string(prefix) + suffix] = Effect{EffectKind::ListPair};
    t["jianbEliteCdDeltaByHp"] = Effect{EffectKind::ListPair};
    t["gongjbEliteDataAtkExtraByTime"] = Effect{EffectKind::ListPair};
    t["PropDestroyAddGold"] = Effect{EffectKind::ListCount};
    t["PropDestroyByRefresh"] = Effect{EffectKind::ListSwitch};
    t["DiscountApplyToBuyCell"] = Effect{EffectKind::ListSwitch};
    t["GetGold"] = Effect{EffectKind::GetGold};
    t["RestoreWallHealth"] = Effect{EffectKind::RestoreWallHealth};
    t["RefreshCard"] = Effect{EffectKind::RefreshCard};
    return t;
}

// The table is built on the first call and is constant afterwards, so iterators and references
// into it stay valid. Being local to the function, it also does not depend on the start-up order
// of other static objects.
const EffectTable& Effects() {
    static const EffectTable table = BuildEffects();
    return table;
}

// Looks up by string_view without building a std::string, which works because StringHash and
// std::equal_to<> are both transparent. The returned pointer survives later inserts, since
// unordered_map does not move its elements, but not the removal of the entry.
template <class T>
T* Find(NameMap<T>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}
template <class T>
const T* Find(const NameMap<T>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

// One shared list for every miss, so the getters can return a reference without storing an entry
// for the name that was asked.
const SkillController::AttributeList& EmptyList() {
    static const SkillController::AttributeList empty;
    return empty;
}

}  // namespace

// Copies the keys of the very table ParseFunc dispatches on, so a name added to BuildEffects shows
// up here without further work.
std::vector<std::string> SkillController::CardEffectNames() {
    std::vector<std::string> names;
    for (const auto& [name, effect] : Effects()) names.push_back(name);
    return names;
}

// ---- the store -----------------------------------------------------------------------------------

void SkillController::AddAttribute(UnitType ut, MinionType mt, AttributeType at, float value) {
    // A first write creates the nested maps and starts from 0; later ones add up, so 0.5 followed
    // by 0.25 reads as 0.75.
    attributes[ut][mt][at] += value;
    // The revision moves before the event goes out. A listener that keeps a sum by
    // AttributeRevision would otherwise still see the old number and reuse its outdated sum.
    AttributesChanged();
    // The event carries the increment, not the new total. Without an event manager the value is
    // stored all the same.
    if (EventManager* bus = EventManager::Instance()) bus->PublishAttributeChange(ut, mt, at, value);
}

// Appends instead of summing and publishes no event; readers notice the change through the
// revision alone.
void SkillController::AddAttribute(PropOtherType pot, AttributeType at, AttributeValue args) {
    propOthers[pot][at].push_back(std::move(args));
    AttributesChanged();
}

void SkillController::AddAttribute(std::string_view func, AttributeValue args) {
    // The name is searched as a view first, so a std::string is built only for the first value
    // under it. That value creates the list, which is why a list made here is not empty.
    if (AttributeList* list = Find(NormalAttributes, func))
        list->push_back(std::move(args));
    else
        NormalAttributes.emplace(std::string(func), AttributeList{std::move(args)});
    AttributesChanged();
}

void SkillController::AddSpecialAttribute(std::string_view func, float value) {
    // The entry stays even if its sum comes back to 0, which matters to CheckSpecialAttribute.
    if (float* sum = Find(SpecialAttribute, func))
        *sum += value;
    else
        SpecialAttribute.emplace(std::string(func), value);
    AttributesChanged();
}

// Reads with TryGet so that a miss inserts nothing; an inserted empty entry would change the order
// in which rules walk the dictionary. The result refers to the live map, so later writes show
// through it.
const SkillController::AttributeMap& SkillController::GetAttribute(UnitType ut, MinionType mt) const {
    static const AttributeMap empty;
    const auto* byMinion = attributes.TryGet(ut);
    const AttributeMap* map = byMinion ? byMinion->TryGet(mt) : nullptr;
    return map ? *map : empty;
}

// A missing entry and a stored 0 look the same to the caller.
float SkillController::GetAttribute(UnitType ut, MinionType mt, AttributeType at) const {
    const float* value = GetAttribute(ut, mt).TryGet(at);
    return value ? *value : 0.0f;
}

const SkillController::AttributeList& SkillController::GetAttribute(PropOtherType pot, AttributeType at) const {
    const auto* byAttribute = propOthers.TryGet(pot);
    const AttributeList* list = byAttribute ? byAttribute->TryGet(at) : nullptr;
    return list ? *list : EmptyList();
}

const SkillController::AttributeList& SkillController::GetAttribute(std::string_view func) const {
    const AttributeList* list = FindAttribute(func);
    return list ? *list : EmptyList();
}

// Returns a pointer so that a caller can tell a name no card has brought from a stored list;
// GetAttribute hides that difference behind an empty list.
const SkillController::AttributeList* SkillController::FindAttribute(std::string_view func) const {
    return NormalAttributes.empty() ? nullptr : Find(NormalAttributes, func);  // no name hashed for none
}

float SkillController::GetFuncAttr(std::string_view func) const {
    const float* value = Find(FuncAttributes, func);
    return value ? *value : 0.0f;
}

float SkillController::GetSpecialAttribute(std::string_view func) const {
    const float* value = Find(SpecialAttribute, func);
    return value ? *value : 0.0f;
}

// Tests presence, not value: the found pointer turns into true even when the sum behind it is 0.
bool SkillController::CheckSpecialAttribute(std::string_view func) const { return Find(SpecialAttribute, func); }

// Keyed by the wave's own number. A card learned in wave 4 writes under 5, so wave 5 gets its
// bonus while 4 and 6 read 0 from it.
float SkillController::GetWaveDelta(int32_t wave, AttributeType at) const {
    const AttributeMap* map = WaveAttribute.TryGet(wave);
    const float* value = map ? map->TryGet(at) : nullptr;
    return value ? *value : 0.0f;
}

// Entries of another shape are passed over without a message, so the caller must know that the
// name is stored as OneFloatOverlay.
float SkillController::SumFloat(const AttributeList& values) {
    Structure::OneFloatOverlay total;
    for (const AttributeValue& v : values)
        if (const auto* item = std::get_if<Structure::OneFloatOverlay>(&v.value)) total = total + *item;
    return total.delta;
}

// Counts OneIntOverlay entries alone; whole numbers stored through a ListFloat name are floats
// here and do not add to the count.
int32_t SkillController::SumInt(const AttributeList& values) {
    Structure::OneIntOverlay total;
    for (const AttributeValue& v : values)
        if (const auto* item = std::get_if<Structure::OneIntOverlay>(&v.value)) total = total + *item;
    return total.count;
}

// ---- card effects --------------------------------------------------------------------------------

void SkillController::ParseChoose(const ChooseItem& choose, engine::Vector3 pos) {
    if (!choose.choose) return;
    // The two halves are independent and a card may have both. The attributes are then written
    // before the skills are upgraded.
    if (!choose.choose->Func.empty()) ParseFunc(*choose.choose, pos);
    if (!choose.choose->SkillId.empty()) ParseSkill(*choose.choose);
}

// Upgrades the registry's shared SkillData, so every skill object of that id is affected at once.
// It does not register a skill that is absent.
void SkillController::ParseSkill(const QuickType::Choose& choose) {
    const ConfigManager* config = BattleRoot::Current().Config();
    if (!config) return;
    for (std::size_t i = 0; i < choose.SkillId.size(); ++i) {
        const int32_t id = choose.SkillId[i];
        // Ids and levels are paired by position: ids 7, 9 with levels 2, 3 mean skill 7 at level 2
        // and skill 9 at level 3.
        const int32_t level = battle::ConfigAt(choose.SkillLevel, i, "Choose", choose.Id, "SkillLevel");
        const QuickType::Skill* row = config->GetSkill(id, level);
        std::shared_ptr<SkillData> data = GetSkillData(id);
        // Both the sheet row and the registry entry are needed. If one is absent, an error line is
        // written and the loop goes on with the card's next skill.
        if (row && data)
            data->UpgradeSkill(*row);
        else
            engine::Log::Error("Choose " + std::to_string(choose.Id) + ": skill " + std::to_string(id) + " level " +
                               std::to_string(level) + " is not in the registry or the Skill sheet");
    }
}

// Pairs names and values by position. On a card of Type 101 with Func "dunbAtk,AddCd" and
// FuncValue "0.1,0.2", the first pair adds 0.1 to DunBing's Atk and the second appends 0.2 to
// CdDelta of prop 101.
void SkillController::ParseFunc(const QuickType::Choose& choose, engine::Vector3 pos) {
    const auto names = config_detail::Split(choose.Func.str(), ',');
    // Since the comma separates the effects' values, a value made of several numbers must not hold
    // a comma itself, or all later values would move to the wrong name.
    const auto values = config_detail::Split(choose.FuncValue.str(), ',');
    BattleRoot& root = BattleRoot::Current();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        const auto it = Effects().find(name);
        // A skipped name still uses up its position, so the names after it keep their own values.
        if (it == Effects().end()) continue;
        const std::string_view text = battle::ConfigAt(values, i, "Choose", choose.Id, "FuncValue");
        // Every value is read as a single float first. The kinds that store another shape parse
        // the same text again in their own case and do not use this number.
        const float number = Structure::OneFloatOverlay::FromText(text).delta;
        const Effect& effect = it->second;
        switch (effect.kind) {
            case EffectKind::Unit: AddAttribute(effect.unitType, effect.minionType, effect.attribute, number); break;
            case EffectKind::Facility:
                // The card's Type is the key of the first level, so a Facility effect belongs to
                // the prop the card is tied to.
                AddAttribute(static_cast<PropOtherType>(choose.Type), effect.attribute,
                             AttributeValue{Structure::OneFloatOverlay::FromText(text)});
                break;
            case EffectKind::FuncSum:
                // This store has no adding method of its own, so the case must move the revision
                // itself.
                if (float* sum = Find(FuncAttributes, name))
                    *sum += number;
                else
                    FuncAttributes.emplace(std::string(name), number);
                AttributesChanged();
                break;
            case EffectKind::Special: AddSpecialAttribute(name, number); break;
            case EffectKind::NextWave:
                // Assigned, not added: two such cards learned in one wave, 0.2 and then 0.5, leave
                // 0.5 for the next wave.
                if (root.gameController && root.zombieController)
                    WaveAttribute[root.zombieController->curWave() + 1].insert_or_assign(AttributeType::AtkDelta,
                                                                                         number);
                AttributesChanged();
                break;
            case EffectKind::ListFloat:
                AddAttribute(name, AttributeValue{Structure::OneFloatOverlay::FromText(text)});
                break;
            case EffectKind::ListPair:
                AddAttribute(name, AttributeValue{Structure::TwoFloatOverlay::FromText(text)});
                break;
            case EffectKind::ListCount:
                AddAttribute(name, AttributeValue{Structure::OneIntOverlay::FromText(text)});
                break;
            case EffectKind::ListSwitch:
                AddAttribute(name, AttributeValue{Structure::PropDestoryByRefreshArgs::FromText(text)});
                break;
            case EffectKind::GetGold:
                if (root.gameController) BattleGold::Earn(battle::CeilToInt(number), pos, "choose 1in3");
                break;
            case EffectKind::RestoreWallHealth:
                // The value is a share of the maximum, not of the present health: 0.25 with a
                // maximum of 1000 adds 250.
                if (root.gameController && root.gameData)
                    root.gameData->AddHp(battle::CeilToInt(number * static_cast<float>(root.gameData->mHpMax)));
                break;
            case EffectKind::RefreshCard:
                if (root.gameController && root.gameData) {
                    const int32_t price = battle::CeilToInt(number);
                    // Candidates compares the price with the gold when the offer is drawn, and
                    // only for a card whose whole Func is this name, so it is checked again here.
                    // With too little gold the break leaves the switch alone: nothing is paid or
                    // shown, but the card's further effects still run and the card stays recorded
                    // as learned.
                    if (root.gameData->mGold < price) break;
                    // Paid before the new offer is asked for, so that its candidate filter works
                    // with the gold that is left.
                    root.gameData->AddGold(-price, "refresh 1in3");
                    root.Screens().ShowNewCardOfferAfter(10);
                }
                break;
        }
    }
}
