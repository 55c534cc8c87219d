// Design: every check is a reference from a row field to the id set of another sheet; the id
// sets are built once per run, so a whole document is checked in one pass over each sheet.
#include "config/ConfigValidator.h"

#include <sstream>
#include <string_view>
#include <unordered_set>

#include "config/ConfigManager.h"

using namespace QuickType;

// Builds "sheet[row].key" from the parts that are known. Rows count from 0; a negative row and an
// empty key are left out, so {"EquipStore", -1, "", "has no rows"} prints "EquipStore: has no
// rows" with no brackets or dot.
std::string ConfigProblem::ToString() const {
    if (sheet.empty()) return message;  // the document as a whole
    std::string out = sheet;
    if (row >= 0) out += "[" + std::to_string(row) + "]";
    if (!key.empty()) out += "." + key;
    return out + ": " + message;
}

// The visitor is a generic lambda because the sheets have different row types. A sheet that is
// left out and one that is an empty array both report 0 rows; only the present flag tells them
// apart.
std::vector<SheetSummary> ConfigValidator::Sheets(const ConfigObject& root) {
    std::vector<SheetSummary> out;
    root.ForEachSheet([&](std::string_view property, std::string_view key, const auto& sheet) {
        out.push_back({std::string(property), std::string(key), sheet.has_value(), sheet.size()});
    });
    return out;
}

std::string ConfigValidator::Summary(const ConfigObject& root, const ConfigABItems& items) {
    std::ostringstream out;
    const auto sheets = Sheets(root);
    out << sheets.size() << " sheets\n";
    // A sheet left out prints as "absent" without the word rows, while a present but empty one
    // prints "0 rows".
    for (const SheetSummary& s : sheets)
        out << "  " << s.property << " (\"" << s.key << "\"): " << (s.present ? std::to_string(s.rows) : "absent")
            << (s.present ? " rows" : "") << "\n";
    const StagePassItems pass = StagePassItems::Of(items);
    out << "sheets in force (ModuleConfig.Difficulty " << (items.moduleDifficulty ? "true" : "false")
        << ", NewDifficultyConfig " << items.newDifficulty << ", DesertMapABConfig.Open "
        << (items.desertMapOpen ? "true" : "false") << ", V3 " << items.difficultyV3 << ", V4 " << items.difficultyV4
        << ", V5 " << items.difficultyV5 << ", SweepAndMonthCard " << (items.sweepAndMonthCard ? "true" : "false")
        << ", BuyCellABConfig.Open " << (items.buyCellOpen ? "true" : "false") << ")\n";
    out << "  normal stages: " << ConfigManager::StagePropertySheetName(EBattleType::Normal, items) << "\n";
    out << "  normal stage list: " << ConfigManager::StagePropertysSheetName(items) << "\n";
    out << "  challenge stages: " << ConfigManager::StagePropertySheetName(EBattleType::Challenge, items) << "\n";
    out << "  trail stages: " << ConfigManager::StagePropertySheetName(EBattleType::Trail, items) << "\n";
    out << "  stage-pass rewards: " << StagePassSheetName(pass) << "\n";
    // This name and the cell purchase name are literals picked here by their flags, not asked from
    // ConfigManager as the stage sheets are. A renamed sheet or a changed rule has to be changed
    // here as well.
    out << "  lucky stages: " << (items.sweepAndMonthCard ? "SweepLuckStage" : "LuckyStage") << "\n";
    out << "  cell purchases: " << (items.buyCellOpen ? "BuyVideoCell" : "BuyCell") << "\n";
    return out.str();
}

// Works in two steps. A document without a single sheet gets one finding for the whole document
// and returns at once, since naming its missing stage sheets would add nothing. Otherwise the
// stage sheets that the items select are looked at one by one.
std::vector<ConfigProblem> ConfigValidator::Hollow(const ConfigObject& root, const ConfigABItems& items) {
    bool anySheet = false;
    // Presence is what counts here, not rows: a document whose only sheet is an empty array gets
    // past this test and is left to the stage check below.
    root.ForEachSheet([&](std::string_view, std::string_view, const auto& sheet) { anySheet |= sheet.has_value(); });
    if (!anySheet) return {{"", -1, "", "the document holds none of the game's sheets"}};
    std::vector<ConfigProblem> problems;
    // The stage list and the stage rows of a normal battle may come from two sheets.
    const std::string_view list = ConfigManager::StagePropertysSheetName(items);
    const std::string_view stages = ConfigManager::StagePropertySheetName(EBattleType::Normal, items);
    std::vector<std::string_view> names{list};
    // When both lookups give the same sheet it is listed once, so that an empty sheet is not
    // reported twice.
    if (stages != list) names.push_back(stages);
    for (std::string_view name : names) {
        // A null result, a sheet left out and a sheet with an empty array all end in the same
        // finding, because a List without a value is empty too.
        const List<StageProperty>* sheet = root.SheetByName<StageProperty>(name);
        if (!sheet || sheet->empty())
            problems.push_back({std::string(name), -1, "", "has no stages (the normal-mode stage sheet in force)"});
    }
    return problems;
}

namespace {

// Collects one field of every row through a member pointer, with the key type taken from that
// field. Duplicate ids collapse into one entry. A sheet that is left out gives an empty set, so
// every non-zero reference into it is then reported.
template <class T, class Key>
std::unordered_set<Key> IdsOf(const List<T>& sheet, Key T::*field) {
    std::unordered_set<Key> ids;
    for (const T& row : sheet) ids.insert(row.*field);
    return ids;
}

// Serves one run: the constructor fills the id sets, Run walks the rows, and the small check
// methods add to problems_. The checks take no sheet or row, because Report reads those from
// sheet_ and row_; they must therefore be called only from inside ForRows. Only references to the
// document and the game state are kept, so both have to outlive the object.
class Checker {
public:
    Checker(const ConfigObject& root, const IConfigGameState& game) : root_(root), game_(game) {
        for (const Monster& m : root.Monster)
            if (m.Id.has_value()) units_.insert(m.Id.str());
        // All sets are complete before any row is checked, since a reference may point to a later
        // row or to its own sheet, as splitSkill does within Skill.
        skills_ = IdsOf(root.Skill, &Skill::Id);
        buffs_ = IdsOf(root.Buff, &Buff::Id);
        money_ = IdsOf(root.MoneyConfig, &MoneyConfig::Id);
        // Two different kinds of id: the stages' cell lists are checked against CellTemplate,
        // while the cells of a purchase row are checked against CellUnlock.
        cellTemplates_ = IdsOf(root.CellTemplate, &CellTemplate::Id);
        cellPieces_ = IdsOf(root.CellUnlock, &CellUnlock::Id);
        equipTemplates_ = IdsOf(root.EquipTemplate, &EquipTemplate::Id);
        equips_ = IdsOf(root.Equip, &Equip::Id);
        equipProperties_ = IdsOf(root.EquipProperty, &EquipProperty::Id);
        props_ = IdsOf(root.Prop, &Prop::Id);
        // Wave sheets are recognised by their row type, so a new List<Lm1> sheet becomes a valid
        // stage template without a change here. The member name is stored, not the document's key,
        // and it is copied because the set needs text of its own.
        root.ForEachSheet([&](std::string_view property, std::string_view, const auto& sheet) {
            if constexpr (std::is_same_v<std::decay_t<decltype(sheet)>, List<Lm1>>) {
                waveSheets_.insert(std::string(property));
            }
        });
    }

    // Findings come out in two groups: first the sheets recognised by row type, in the order
    // ForEachSheet visits them, then the sheets named one by one below.
    std::vector<ConfigProblem> Run() {
        root_.ForEachSheet([&](std::string_view property, std::string_view, const auto& sheet) {
            using Sheet = std::decay_t<decltype(sheet)>;
            // The row type decides the check, so all sheets sharing a type are covered by one
            // line. The test has to be "if constexpr": the call would not compile for sheets of
            // another row type.
            if constexpr (std::is_same_v<Sheet, List<Lm1>>) Waves(property, sheet);
            if constexpr (std::is_same_v<Sheet, List<StageProperty>>) Stages(property, sheet);
            if constexpr (std::is_same_v<Sheet, List<StagePassReward>>) {
                ForRows(property, sheet, [&](const StagePassReward& r) { MoneyList("ids", r.Ids); });
            }
            if constexpr (std::is_same_v<Sheet, List<BuyCell>>) {
                ForRows(property, sheet, [&](const BuyCell& r) { IdList("cells", r.Cells, cellPieces_, "cell piece"); });
            }
        });
        // The quoted keys exist only for the finding's text; the compiler does not tie them to the
        // field passed beside them, so both must be changed together.
        ForRows("Monster", root_.Monster, [&](const Monster& m) {
            Id("skillId", m.SkillId, skills_, "skill");
            Id("specialSkillId", m.SpecialSkillId, skills_, "skill");
            Id("specialSkillId2", m.SpecialSkillId2, skills_, "skill");
            IdList("passiveSkillId", m.PassiveSkillId, skills_, "skill");
            IdList("passiveSkillId2", m.PassiveSkillId2, skills_, "skill");
        });
        ForRows("Choose", root_.Choose, [&](const Choose& c) { IdList("skillId", c.SkillId, skills_, "skill"); });
        ForRows("Skill", root_.Skill, [&](const Skill& s) {
            Id("buffId1", s.BuffId1, buffs_, "buff");
            Id("buffId2", s.BuffId2, buffs_, "buff");
            Id("buffId3", s.BuffId3, buffs_, "buff");
            Id("buffId4", s.BuffId4, buffs_, "buff");
            Id("buffId5", s.BuffId5, buffs_, "buff");
            IdList("splitSkill", s.SplitSkill, skills_, "skill");
        });
        ForRows("Trap", root_.Trap, [&](const Trap& t) { Id("buffId1", t.BuffId1, buffs_, "buff"); });
        ForRows("BuffTemplate", root_.BuffTemplate, [&](const BuffTemplate& t) { Id("buffId", t.BuffId, buffs_, "buff"); });
        // Equipment references form a chain: store to template, template to equipment, equipment
        // to property. Each check follows one link only, so a broken link is reported at the row
        // that holds it and not again by the rows further up.
        ForRows("Equip", root_.Equip, [&](const Equip& e) {
            Id("func1", e.Func1, equipProperties_, "equipment property");
            Id("func2", e.Func2, equipProperties_, "equipment property");
            Id("func3", e.Func3, equipProperties_, "equipment property");
            Id("func4", e.Func4, equipProperties_, "equipment property");
            Id("func5", e.Func5, equipProperties_, "equipment property");
        });
        ForRows("EquipTemplate", root_.EquipTemplate, [&](const EquipTemplate& t) { Id("equipId", t.EquipId, equips_, "equipment"); });
        ForRows("EquipStore", root_.EquipStore, [&](const EquipStore& s) {
            IdList("equipTemplateIds", s.EquipTemplateIds, equipTemplates_, "equipment template");
            IdList("mustEquipTemplateIds", s.MustEquipTemplateIds, equipTemplates_, "equipment template");
            MoneyList("otherMoneyID", s.OtherMoneyID);
        });
        ForRows("ExchangeStore", root_.ExchangeStore, [&](const ExchangeStore& s) {
            Id("equipTemplateId", s.EquipTemplateId, equipTemplates_, "equipment template");
            Money("moneyId", s.MoneyId);
            Money("exchangeMoneyId", s.ExchangeMoneyId);
        });
        ForRows("FacilityStore", root_.FacilityStore, [&](const FacilityStore& s) {
            FacilityPieces("ids1", s.Ids1);
            FacilityPieces("ids2", s.Ids2);
        });
        ForRows("PassPoint", root_.PassPoint, [&](const PassPoint& p) { MoneyList("ids", p.Ids); });
        ForRows("Task", root_.Task, [&](const Task& t) { MoneyList("ids", t.Ids); });
        ForRows("ActivityGift", root_.ActivityGift, [&](const ActivityGift& g) { MoneyList("ids", g.Ids); });
        ForRows("VipCard", root_.VipCard, [&](const VipCard& v) {
            MoneyList("money1List", v.Money1List);
            MoneyList("money2List", v.Money2List);
        });
        ForRows("TalentReward", root_.TalentReward, [&](const TalentReward& t) { Money("moneyId", t.MoneyId); });
        // A member is not moved by a plain return, so the move is written out to avoid copying the
        // list. It empties the checker's own list, which is why Run is meant to be called once per
        // object.
        return std::move(problems_);
    }

private:
    // Sets the place that Report will print, then calls the check for each row. The counter is the
    // member row_ and not a local, because that is how the check methods learn the row. An empty
    // or absent sheet runs no check.
    template <class T, class F>
    void ForRows(std::string_view sheet, const List<T>& rows, F&& check) {
        sheet_ = sheet;
        for (row_ = 0; row_ < static_cast<int>(rows.size()); ++row_) check(rows[static_cast<std::size_t>(row_)]);
    }
    // The sheet name is copied here, since sheet_ is only a view of a name that belongs to the
    // caller.
    void Report(std::string_view key, std::string message) {
        problems_.push_back({std::string(sheet_), row_, std::string(key), std::move(message)});
    }
    // An id of 0 means no reference and passes. Any other value, negative ones included, must be
    // in the set: buffId1 = 7 without such a Buff row gives "names no buff 7".
    void Id(std::string_view key, int id, const std::unordered_set<int>& ids, const char* what) {
        if (id != 0 && !ids.count(id)) Report(key, std::string("names no ") + what + " " + std::to_string(id));
    }
    // Each bad element makes its own finding under the same key, so a list holding the same
    // unknown id twice reports it twice. An absent list reports nothing.
    void IdList(std::string_view key, const List<int32_t>& list, const std::unordered_set<int>& ids, const char* what) {
        for (int id : list) Id(key, id, ids, what);
    }
    // A money id is good in either of two ways: it has a MoneyConfig row, or the game state counts
    // it as an exchange money. The game is asked only when there is no row.
    void Money(std::string_view key, int id) {
        if (id != 0 && !money_.count(id) && !game_.IsExchangeMoney(id))
            Report(key, "names no money " + std::to_string(id));
    }
    void MoneyList(std::string_view key, const List<int32_t>& list) {
        for (int id : list) Money(key, id);
    }
    // A facility piece is a MoneyConfig row whose PropId names the facility, so two links are
    // checked. If piece 301 has a row with PropId 12 and Prop has no row 12, the finding is "piece
    // 301 names no facility 12". Exchange moneys do not pass here, because without a row there is
    // no PropId to follow.
    void FacilityPieces(std::string_view key, const List<int32_t>& list) {
        for (int id : list) {
            const MoneyConfig* money = nullptr;
            // The money_ set cannot serve here, as it holds ids without their rows. With duplicate
            // ids the first row decides.
            for (const MoneyConfig& m : root_.MoneyConfig)
                if (m.Id == id) {
                    money = &m;
                    break;
                }
            if (!money)
                Report(key, "names no money " + std::to_string(id));
            else if (!props_.count(money->PropId))
                Report(key, "piece " + std::to_string(id) + " names no facility " + std::to_string(money->PropId));
        }
    }
    // A row without a monster text is allowed and only its rewards are checked. Unit ids are texts
    // and must match exactly.
    void Waves(std::string_view property, const List<Lm1>& rows) {
        ForRows(property, rows, [&](const Lm1& r) {
            if (!r.Monster.empty() && !units_.count(r.Monster.str()))
                Report("monster", "names no unit \"" + r.Monster.str() + "\"");
            MoneyList("rewards", r.Rewards);
            MoneyList("rewards1", r.Rewards1);
            MoneyList("rewards2", r.Rewards2);
        });
    }
    void Stages(std::string_view property, const List<StageProperty>& rows) {
        // The template is compared with the member names gathered in the constructor. The three
        // lists after it use three kinds of lookup table: two share the cell templates, the last
        // uses the props.
        ForRows(property, rows, [&](const StageProperty& s) {
            if (!waveSheets_.count(s.Template.str()))
                Report("template", "names no wave sheet \"" + s.Template.str() + "\"");
            IdList("freeCellTemplates", s.FreeCellTemplates, cellTemplates_, "cell template");
            IdList("adCellTemplates", s.AdCellTemplates, cellTemplates_, "cell template");
            IdList("propIds", s.PropIds, props_, "prop");
        });
    }

    const ConfigObject& root_;
    const IConfigGameState& game_;
    std::unordered_set<std::string> units_, waveSheets_;
    std::unordered_set<int> skills_, buffs_, money_, cellTemplates_, cellPieces_, equipTemplates_, equips_,
        equipProperties_, props_;
    std::vector<ConfigProblem> problems_;
    // With row_, the current position of the walk. Both are written by ForRows and read by Report,
    // and mean nothing outside a ForRows call.
    std::string_view sheet_;
    int row_ = -1;
};

}  // namespace

// The checker is a temporary, and so may be the default game state; both last until the call has
// returned its list, so the stored references stay valid throughout.
std::vector<ConfigProblem> ConfigValidator::Validate(const ConfigObject& root, const IConfigGameState& game) {
    return Checker(root, game).Run();
}

namespace {

// The weights a draw adds up: those at the places of the candidates, 0 or less counting 0.
int64_t PoolWeight(std::size_t candidates, const List<int32_t>& weights) {
    // Summed in 64 bits, because several large 32-bit weights could overflow an int.
    int64_t total = 0;
    // The shorter of the two lengths ends the sum: a candidate without a weight counts 0 and a
    // weight without a candidate is ignored. Three candidates with weights {5, -2} give 5 + 0 = 5.
    for (std::size_t i = 0; i < candidates && i < weights.size(); ++i) total += weights[i] > 0 ? weights[i] : 0;
    return total;
}

// Names the row by its place, or by its id when the place is not known.
ConfigProblem BoxProblem(const char* sheet, int row, int id, const char* key, const std::string& message) {
    return {sheet, row, key, row >= 0 ? message : "box " + std::to_string(id) + ": " + message};
}

}  // namespace

std::vector<ConfigProblem> ConfigValidator::EmptyBoxPools(const ConfigObject& root) {
    std::vector<ConfigProblem> out;
    // Appends one box's findings to the common list; the overload is chosen by the row type, and
    // the index is passed so that the finding can name the row.
    auto add = [&out](std::vector<ConfigProblem> found) {
        for (ConfigProblem& p : found) out.push_back(std::move(p));
    };
    for (std::size_t i = 0; i < root.EquipStore.size(); ++i)
        add(EmptyBoxPools(root.EquipStore[i], static_cast<int>(i)));
    for (std::size_t i = 0; i < root.FacilityStore.size(); ++i)
        add(EmptyBoxPools(root.FacilityStore[i], static_cast<int>(i)));
    return out;
}

std::vector<ConfigProblem> ConfigValidator::EmptyBoxPools(const EquipStore& s, int row) {
    std::vector<ConfigProblem> out;
    // The equipment and the other moneys share one normal pool, so either part alone can keep it
    // drawable. Weights {0, 0} with one other money of weight 5 sum to 0 + 5 = 5 and give no
    // finding.
    const int64_t normal =
        PoolWeight(s.Weights.size(), s.Weights) + PoolWeight(s.OtherMoneyID.size(), s.OtherMoneyWeights);
    if (normal <= 0)
        out.push_back(
            BoxProblem("EquipStore", row, s.Id, "weights", "the normal pool's weights sum to 0: it draws nothing"));
    // Without a positive period the guaranteed pool is not used, so its weights may then be empty
    // or all 0.
    if (s.MustNum > 0 && PoolWeight(s.MustWeights.size(), s.MustWeights) <= 0)
        out.push_back(BoxProblem("EquipStore", row, s.Id, "mustWeights",
                                 "the guaranteed pool's weights sum to 0: its draw gives nothing"));
    return out;
}

std::vector<ConfigProblem> ConfigValidator::EmptyBoxPools(const FacilityStore& s, int row) {
    std::vector<ConfigProblem> out;
    // Checks one of the two pools; the keys are passed in so that the finding names the right
    // columns.
    auto pool = [&](const char* numsKey, const char* weightsKey, const List<int32_t>& nums, const List<int32_t>& ids,
                    const List<int32_t>& weights) {
        // The size is tested first, so the two elements are read only when they exist. An absent
        // list has size 0 and is reported here too. The early return is needed because the weight
        // test below reads nums[1].
        if (nums.size() != 2 || nums[0] > nums[1]) {
            out.push_back(BoxProblem("FacilityStore", row, s.Id, numsKey, "is not a count range [least, most]"));
            return;
        }
        // Only the upper count matters: [0, 0] asks for nothing and needs no weights, while [0, 2]
        // may draw and so needs a sum above 0.
        if (nums[1] > 0 && PoolWeight(ids.size(), weights) <= 0)
            out.push_back(
                BoxProblem("FacilityStore", row, s.Id, weightsKey, "the pool's weights sum to 0: it draws nothing"));
    };
    pool("nums1", "weights1", s.Nums1, s.Ids1, s.Weights1);
    pool("nums2", "weights2", s.Nums2, s.Ids2, s.Weights2);
    return out;
}
