// The configuration document the game ships: it loads through ConfigManager, every sheet the
// game reads has rows, every lookup answers over it without logging a fault, and the stage
// layouts it names are in the asset catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "config/ConfigValidator.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace QuickType;

namespace {

// A path that cannot be opened gives an empty string, not an error, so the callers check what the
// text yields. Binary mode keeps the bytes as they are on disk, without newline translation.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// Every line at warning level or above, for the failure message.
std::string Faults(const engine::LogCapture& log) {
    // The lines are joined into one string so that a test can compare it with "" and have gtest
    // print each offending line on failure. An empty result means that nothing at warning or error
    // level was captured.
    std::string out;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
}

// The document's text is read once for the whole suite and kept in text_, while each test parses
// it again into a ConfigManager of its own. No test therefore sees rows or lookup state left by
// another.
class ShippedContent : public ::testing::Test {
protected:
    // A failed ASSERT only returns from this function, which leaves text_ null. SetUp checks for
    // that, so each test then fails with a message instead of dereferencing null.
    static void SetUpTestSuite() {
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        ASSERT_NE(entry, nullptr) << "the catalogue has no key \"config\"";
        text_ = new std::string(ReadFile(entry->path));
    }
    static void TearDownTestSuite() {
        // Deleting null does nothing, so this also holds when the suite's setup ended before the
        // text was read.
        delete text_;
        text_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure here or on the load below makes gtest skip the test body, so the bodies
        // may use config and Root() without checking that the load succeeded. TearDown still runs.
        ASSERT_NE(text_, nullptr);
        config = std::make_unique<ConfigManager>();
        ASSERT_TRUE(config->LoadConfigText(*text_)) << (config->LastError() ? config->LastError()->ToString() : "");
    }
    // Random is reached through the class and not through an object of the fixture, so destroying
    // config would not reset it. It is cleared after each test for that reason.
    void TearDown() override { engine::Random::ClearScript(); }

    // The reference points into the document that config owns and ends with it. Several tests
    // compare the addresses of rows found here with the pointers the lookups return, so both sides
    // must come from the same manager.
    const ConfigObject& Root() const { return *config->RootData(); }

    static std::string* text_;
    std::unique_ptr<ConfigManager> config;
};
std::string* ShippedContent::text_ = nullptr;

TEST_F(ShippedContent, LoadsWithoutFaultsAndHasNoDanglingReferences) {
    // SetUp has already loaded a document before this capture exists, so its log lines are missed.
    // The test loads the same text into a second manager while the capture is in place.
    engine::LogCapture log;
    ConfigManager fresh;
    ASSERT_TRUE(fresh.LoadConfigText(*text_));
    EXPECT_TRUE(fresh.Inited());
    EXPECT_EQ(Faults(log), "");
    std::string problems;
    // The validator runs over the fixture's own document, which comes from the same text. Its
    // problems are gathered before comparing, so one run reports them all and not just the first.
    for (const ConfigProblem& p : ConfigValidator::Validate(Root())) problems += p.ToString() + "\n";
    EXPECT_EQ(problems, "");
}

TEST_F(ShippedContent, EverySheetInForceHasRows) {
    // The sheet names are chosen by battle type and by these items. A default-constructed set is
    // used throughout, so the sheets checked are the ones picked when no item is set.
    const ConfigABItems items;
    for (const char* name : {ConfigManager::StagePropertySheetName(EBattleType::Normal, items),
                             ConfigManager::StagePropertysSheetName(items),
                             ConfigManager::StagePropertySheetName(EBattleType::Challenge, items),
                             ConfigManager::StagePropertySheetName(EBattleType::Trail, items)}) {
        const List<StageProperty>* sheet = config->GetStageSheet(name);
        ASSERT_NE(sheet, nullptr) << name;
        EXPECT_FALSE(sheet->empty()) << name;
    }
    // The pointer is used without a check because the loop above has already asserted this very
    // sheet name. The counts 20, 5 and 12 are also the stage limits walked in
    // EveryLookupAnswersWithoutAFault, so adding stages means changing both tests.
    EXPECT_EQ(config->GetStageSheet(ConfigManager::StagePropertySheetName(EBattleType::Normal, items))->size(), 20u);
    EXPECT_EQ(config->GetStageSheet("StageProperty2")->size(), 5u);
    EXPECT_EQ(config->GetStageSheet("StagePropertyTrail")->size(), 12u);
    EXPECT_FALSE(config->StagePassRewards().empty()) << config->StagePassSheet();
    // Only the sheets that nothing reads may be left out.
    for (const SheetSummary& s : ConfigValidator::Sheets(Root()))
        if (s.property != "Block") {
            // The sheet called "Block" is the one exception. A sheet added to the document without
            // rows fails here until it is filled or excepted as well.
            EXPECT_GT(s.rows, 0u) << s.property;
        }
}

TEST_F(ShippedContent, StagesGetHarderStageByStage) {
    // The lambda is instantiated for each sheet's row type, and only stage rows have HpF and AtkF,
    // so the type test must be if constexpr: a plain if would not compile for the other sheets.
    Root().ForEachSheet([&](std::string_view name, std::string_view, const auto& sheet) {
        if constexpr (std::is_same_v<std::decay_t<decltype(sheet)>, List<StageProperty>>) {
            // The return leaves this one sheet only, and the visit goes on with the next. The
            // trail sheet is compared separately below, since its first row of one theme follows
            // the hardest row of the theme before.
            if (name == "StagePropertyTrail") return;  // ordered by theme, then difficulty
            // Late stages trade hit points for attack (shorter battles), so the strength is both.
            for (std::size_t i = 1; i < sheet.size(); ++i)
                EXPECT_GT(sheet[i].HpF * sheet[i].AtkF, sheet[i - 1].HpF * sheet[i - 1].AtkF)
                    << name << " stage " << i + 1;
        }
    });
    for (int theme = 1; theme <= 4; ++theme)
        for (int diff = 2; diff <= 3; ++diff) {
            // Each difficulty is compared with the one below it in the same theme, 1 with 2 and 2
            // with 3, which makes eight pairs over four themes. The challenge row only names a
            // stage number; the hit points come from the trail stage of that number.
            const TrailChallenge* easier = config->GetTrailChallenge(theme, diff - 1);
            const TrailChallenge* harder = config->GetTrailChallenge(theme, diff);
            ASSERT_TRUE(easier && harder);
            EXPECT_GT(config->GetStageProperty(harder->Stage, EBattleType::Trail)->HpF,
                      config->GetStageProperty(easier->Stage, EBattleType::Trail)->HpF);
        }
}

// Stages a player can tell apart: a wave of three groups or more fields three kinds of enemy
// (once three are met), the bosses of the fifth stages and of the challenges take turns, and
// neighbouring normal stages are drawn on different layouts.
TEST_F(ShippedContent, StagesDifferInEnemiesBossesAndLayouts) {
    // A row whose monster is not in the document counts as no boss here, so in the wave check
    // below it is treated as an ordinary kind.
    auto isBoss = [&](const Lm1& row) {
        const Monster* m = config->GetZombie(row.Monster.str());
        return m && m->TElite == 2;
    };
    // An ASSERT inside the lambda returns from the lambda alone, and the test goes on with the
    // next group of sheets. ASSERT also needs a function returning void, so this lambda cannot
    // hand back a value.
    auto bossesOf = [&](const std::vector<std::string>& sheets) {
        std::set<std::string> bosses;
        for (const std::string& name : sheets) {
            const List<Lm1>* rows = config->GetZombiesTemplate(name);
            ASSERT_NE(rows, nullptr) << name;
            std::string boss;
            // The scan does not stop at the first boss, so a sheet with several is represented by
            // its last one.
            for (const Lm1& row : *rows)
                if (isBoss(row)) boss = row.Monster.str();
            EXPECT_FALSE(boss.empty()) << name << " has no boss";
            bosses.insert(boss);
        }
        // Up to four sheets must each have a different boss, and a longer group must have exactly
        // four between them. The five challenge sheets may thus repeat one boss once: A, B, C, D,
        // A passes, while A, B, C, A, B has only three and fails.
        EXPECT_EQ(bosses.size(), std::min<std::size_t>(sheets.size(), 4)) << sheets.front();
    };
    bossesOf({"Lm5", "Lm10", "Lm15", "Lm20"});
    bossesOf({"Lm101", "Lm102", "Lm200", "Lm201", "Lm202"});
    bossesOf({"Lm203", "Lm204", "Lm205", "Sheet1"});

    std::vector<std::string> sheets = {"Lm101", "Lm102", "Lm200", "Lm201", "Lm202", "Lm203", "Lm204", "Lm205", "Sheet1"};
    for (int n = 2; n <= 20; ++n) sheets.push_back("Lm" + std::to_string(n));  // stage 1 meets two kinds only
    for (const std::string& name : sheets) {
        std::map<int, std::pair<int, std::set<std::string>>> waves;  // wave -> groups, kinds
        for (const Lm1& row : *config->GetZombiesTemplate(name))
            if (!isBoss(row)) {
                // Groups count rows, while kinds are a set in which repeats collapse; a wave seen
                // for the first time starts at zero and empty. Rows A, A, B, C give four groups
                // and three kinds, which meets min(4, 3). Rows A, A give two groups and one kind,
                // which fails, so a wave of two groups needs two kinds.
                waves[row.Wave].first += 1;
                waves[row.Wave].second.insert(row.Monster.str());
            }
        for (const auto& [wave, groups] : waves)
            EXPECT_GE(groups.second.size(), std::min<std::size_t>(groups.first, 3)) << name << " wave " << wave;
    }

    const List<StageProperty>* stages = config->GetStagePropertys();
    ASSERT_NE(stages, nullptr);
    std::set<int> used;
    for (std::size_t i = 0; i < stages->size(); ++i) {
        for (int id : (*stages)[i].BlockDataTemplate) used.insert(id);
        // The first stage has no neighbour before it, and i - 1 on the unsigned index would wrap
        // around.
        if (i > 0) {
            EXPECT_NE((*stages)[i].BlockDataTemplate.items(), (*stages)[i - 1].BlockDataTemplate.items()) << i + 1;
        }
    }
    // The sets must be equal, so this fails both when one of the three layouts is never used and
    // when a stage names an id outside them.
    EXPECT_EQ(used, (std::set<int>{1, 2, 3}));
}

// The player's shots end at the top of the field: it must lie beyond the farthest an enemy
// strikes the wall from, and beyond where enemies come in (10.24), or an enemy archer standing
// off at its reach could never be hit and its wave would never end.
TEST_F(ShippedContent, ThePlayersShotsReachEveryEnemyThatStrikesTheWall) {
    // The strike distance is the product of the two range columns, taken from each Camp 0
    // monster's SkillId at level 1. Monsters without such a skill row are passed over, and the
    // largest product is kept.
    float reach = 0;
    for (const Monster& m : *config->GetMonsters())
        if (m.Camp == 0)
            if (const Skill* skill = config->GetSkill(m.SkillId, 1)) reach = std::max(reach, skill->AtkRange1 * skill->AtkRange2);
    // Without this, a document in which no enemy skill was found would leave reach at 0 and make
    // the board comparison below nearly meaningless.
    ASSERT_GT(reach, 0.0f);
    const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
    ASSERT_NE(entry, nullptr);
    // The first parent_path drops the file name and the second its directory, so a path such as
    // root/Config/data.json leads to root/Families/board.json. Moving the document to another
    // depth would break this lookup.
    const std::filesystem::path board = std::filesystem::path(entry->path).parent_path().parent_path() / "Families/board.json";
    // The last argument turns exceptions off: malformed or empty text gives a discarded value,
    // which is not an object, so an unreadable file is caught by the assertion below. The layout
    // and language files are parsed the same way.
    const auto family = nlohmann::json::parse(ReadFile(board.string()), nullptr, false);
    ASSERT_TRUE(family.is_object()) << board;
    int maps = 0;
    for (const auto& row : family["rows"]) {
        // A row without a kind reads as "" and is skipped like any other row that is not a map.
        // The count of maps is checked after the loop, since a file with no map rows would
        // otherwise pass without testing anything.
        if (row.value("kind", "") != "map") continue;
        ++maps;
        // The shot end falls back to enemyWallY when shotEndY is absent, and to 0 when both are.
        // That last value cannot pass the 10.24 check below, so a map must give one of the two.
        const float shotEnd = row.value("shotEndY", row.value("enemyWallY", 0.0f));
        // Shot end and wall are positions, so their difference is the depth of field covered. With
        // a wall at -3 and a shot end at 11 the depth is 14, and reach must be strictly less.
        EXPECT_GT(shotEnd - row.value("wallY", 0.0f), reach) << row["id"];
        EXPECT_GT(shotEnd, 10.24f) << row["id"];
        // Every attacking facility, on any cell of the grid, reaches every enemy striking the
        // wall (the wall's width across, up to the shot end): one on the bottom rows that could
        // not would leave such an enemy striking until the wall fell.
        const auto root = row.value("blockRoot", std::vector<float>{0, 0});
        // An absent field becomes two zeros and passes the size checks below, which are there for
        // a field that is present with the wrong number of values.
        const auto wall = row.value("wallSize", std::vector<float>{0, 0});
        ASSERT_EQ(root.size(), 2u);
        ASSERT_EQ(wall.size(), 2u);
        // Rows are laid downwards from the root, so the lowest lies one cell height less than the
        // row count would suggest: six rows of height 1 from a root at 2 end at -3, five steps
        // down.
        const float bottom = root[1] - (Constants::CELL_NUM_Y - 1) * Constants::CELL_HEIGHT;
        // This is the diagonal from the bottom cell in the root's column to the far end of the
        // wall at the height where shots end, with the wall centred on x = 0. With a root x of -3,
        // a wall 8 wide, a bottom of -3 and a shot end of 21, the sides are 3 + 4 = 7 and 24, so
        // the distance is 25.
        const float farthest = std::hypot(-root[0] + wall[0] / 2, shotEnd - bottom);
        for (const PropLevel* level : config->GetPropLevels()) {
            const Prop* prop = config->GetProp(level->Id);
            // Only props whose Func is "Attack" go on to their minion's row. A missing link at any
            // step becomes null and the level is skipped, so other props are not held to the
            // range.
            const Monster* facility = prop && prop->Func.str() == "Attack" ? config->GetZombie(level->Minion.str()) : nullptr;
            const Skill* skill = facility ? config->GetSkill(facility->SkillId, 1) : nullptr;
            if (!skill) continue;
            // Reaching the farthest point exactly is enough, hence not a strict comparison. The
            // skill is taken at level 1, so the facility must cover the field before any skill
            // level adds to it.
            EXPECT_GE(skill->AtkRange1 * skill->AtkRange2, farthest) << row["id"] << " " << level->Id;
        }
    }
    EXPECT_GT(maps, 0);
}

// A battle's opening shelf is dealt from the first wave-reward row with no gold to reroll, and
// the start button needs an attacking prop on the board: the row deals no prop of type 0 (a
// cell piece takes at most one of the two things, so the other is a barracks or a building).
TEST_F(ShippedContent, TheOpeningShelfDealsOnlyAttackingProps) {
    const Reward* opening = config->GetWaveReward(0);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->Type0Prob, 0);
    // With type 0 ruled out, one of the other two must have some weight, or the row would have no
    // prop to deal.
    EXPECT_GT(opening->Type1Prob + opening->Type2Prob, 0);
    EXPECT_GE(Constants::GameInitRandomCount, 2);
}

TEST_F(ShippedContent, EveryLayoutTheStagesNameIsCatalogued) {
    // Ids are gathered from all stage sheets into a set first, so a layout shared by several
    // stages is opened and parsed once.
    std::set<int> layouts;
    Root().ForEachSheet([&](std::string_view, std::string_view, const auto& sheet) {
        if constexpr (std::is_same_v<std::decay_t<decltype(sheet)>, List<StageProperty>>) {
            for (const StageProperty& s : sheet) {
                // The two lists of a stage must be equally long, so a layout id added to one needs
                // a relics template id added to the other. An id may occur in many stages; each
                // relics id is looked up on the spot.
                EXPECT_EQ(s.BlockDataTemplate.size(), s.RelicsTemplates.size()) << s.Stage;
                for (int id : s.BlockDataTemplate) layouts.insert(id);
                for (int id : s.RelicsTemplates) EXPECT_NE(config->GetRelicsTemplate(id), nullptr) << id;
            }
        }
    });
    layouts.insert(1);  // the layout of every battle while the relics module is closed
    for (int id : layouts) {
        const std::string key = "Assets/Config/map" + std::to_string(id) + ".json";
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find(key);
        ASSERT_NE(entry, nullptr) << key;
        const auto layout = nlohmann::json::parse(ReadFile(entry->path), nullptr, false);
        ASSERT_TRUE(layout.is_object()) << key;
        // 144 cells is the least a layout may hold; more are accepted.
        ASSERT_GE(layout["data"].size(), 144u) << key;
        int usable = 0;
        // Each comparison adds 0 or 1, so the sum counts the cells whose typ is 1. A cell without
        // the field reads as 0 and is not counted. One such cell is enough for the layout to pass.
        for (const auto& cell : layout["data"]) usable += cell.value("typ", 0) == 1;
        EXPECT_GT(usable, 0) << key;
    }
}

TEST_F(ShippedContent, EveryTextKeyOfTheRowsHasAnEnglishText) {
    const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("en");
    ASSERT_NE(entry, nullptr);
    const auto en = nlohmann::json::parse(ReadFile(entry->path), nullptr, false);
    ASSERT_TRUE(en.is_object());
    // An empty key means the row has no text there and passes. For any other key only its presence
    // in the file is checked, so an entry with an empty text would also pass.
    auto has = [&](const Text& key) { return key.empty() || en.contains(key.str()); };
    for (const Prop& r : Root().Prop) EXPECT_TRUE(has(r.Name) && has(r.Desc) && has(r.SkinTitle)) << r.Id;
    for (const Choose& r : Root().Choose) EXPECT_TRUE(has(r.Desc)) << r.Id;
    for (const MoneyConfig& r : Root().MoneyConfig) EXPECT_TRUE(has(r.Name) && has(r.Desc)) << r.Id;
    for (const Equip& r : Root().Equip)
        EXPECT_TRUE(has(r.Name) && has(r.Desc1) && has(r.Desc2) && has(r.Desc3) && has(r.Desc4) && has(r.Desc5)) << r.Id;
    for (const Relics& r : Root().Relics) EXPECT_TRUE(has(r.Name) && has(r.Desc)) << r.Id;
    for (const Skin& r : Root().Skin) EXPECT_TRUE(has(r.Name)) << r.Id;
    for (const Task& r : Root().Task) EXPECT_TRUE(has(r.Name)) << r.Id;
    for (const Skill& r : Root().Skill) EXPECT_TRUE(has(r.Desc)) << r.Id;
    // This key is named here directly because it is not taken from any of the rows above.
    EXPECT_TRUE(en.contains("mapName"));
}

// Every skill id the battle's skill factory picks a class for has its level rows, as does
// every skill a unit carries.
TEST_F(ShippedContent, EverySkillKindHasItsLevels) {
    // The list is kept by hand and does not follow the factory by itself: a skill id added there
    // must be added here too, or its rows go unchecked. The two loops below append the unbroken
    // runs 2011 to 2016 and 2021 to 2024.
    std::vector<int> ids = {1011, 1021, 1022, 1023, 110101, 1031, 1032, 1033, 2004, 2061, 30007, 1041, 1051, 1071,
                            1081, 10011, 10012, 10413, 10013, 10021, 10022, 10112, 10111, 10411, 10412, 10414,
                            10415, 10512, 120301, 10712, 20011, 20311, 20321, 20331, 20341, 20342, 20411, 20511,
                            20611, 30001, 30006, 110002, 110102, 110202, 110302, 200131, 203001, 203002, 990001};
    for (int id = 2011; id <= 2016; ++id) ids.push_back(id);
    for (int id = 2021; id <= 2024; ++id) ids.push_back(id);
    // Each id must answer at all five levels, so a skill with rows 1 to 4 fails once, and the
    // message names level 5.
    for (int id : ids)
        for (int level = 1; level <= 5; ++level) EXPECT_NE(config->GetSkill(id, level), nullptr) << id << " level " << level;
    // Either skill column may be 0 or less, which stands for no skill and is skipped. Equipment
    // skills are asked for at level 1 only.
    for (const Equip& e : Root().Equip)
        for (int id : {e.SkillId, e.SpecialSkillId})
            if (id > 0) {
                EXPECT_NE(config->GetSkill(id, 1), nullptr) << e.Id;
            }
    for (const EquipProperty& p : Root().EquipProperty)
        if (p.SkillId > 0) {
            // A SkillLv of 0 is looked up as level 1, and 3 as level 3, since skill rows start at
            // level 1.
            EXPECT_NE(config->GetSkill(p.SkillId, std::max(1, p.SkillLv)), nullptr) << p.Id;
        }
}

// A skill's later level rows are what each level adds: the battle sums levels 1..N, so a column
// written out in full at every level doubles at level 2 (a charge reaching twice as far, its
// cooldown twice as long). Summed to level 5, reach and counts stay near level 1's, the cooldown
// only shortens and the attack only grows; the trap rows add up the same way.
TEST_F(ShippedContent, SkillLevelsSumToSensibleTotals) {
    std::map<int, std::vector<const Skill*>> byId;
    // The map holds pointers into the document's own rows, which stay valid for the test because
    // nothing changes the sheet. Rows are grouped here and sorted by level below, so their order
    // in the document does not matter.
    for (const Skill& r : Root().Skill) byId[r.Id].push_back(&r);
    struct Column {
        const char* name;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        // Whole-number columns are cast to float so that one loop can sum every column.
        float (*get)(const Skill&);
        float growth;  // how far the sum may grow past level 1's
    };
    // The limit is level 1's value times growth. A range of 4 may total 6: rows 4, 0.5, 0.5, 0.5,
    // 0.5 pass, while 4 written at all five levels totals 20 and fails. A growth of 1 lets later
    // rows add nothing on balance, and a column that is 0 at level 1 must stay 0 in total.
    const Column reach[] = {
        {"atkRange", [](const Skill& s) { return s.AtkRange; }, 1.5f},
        {"atkRange1", [](const Skill& s) { return s.AtkRange1; }, 1.5f},
        {"bombRange", [](const Skill& s) { return s.BombRange; }, 1.5f},
        {"num", [](const Skill& s) { return float(s.Num); }, 2.0f},
        {"round", [](const Skill& s) { return float(s.Round); }, 2.0f},
        {"roundAtkMax", [](const Skill& s) { return float(s.RoundAtkMax); }, 2.0f},
        {"passNum", [](const Skill& s) { return float(s.PassNum); }, 2.0f},
        {"atkType", [](const Skill& s) { return float(s.AtkType); }, 1.0f},
        {"rage", [](const Skill& s) { return float(s.Rage); }, 1.0f},
    };
    for (auto& [id, rows] : byId) {
        std::sort(rows.begin(), rows.end(), [](const Skill* a, const Skill* b) { return a->Level < b->Level; });
        // Everything below is measured against the first row, so a skill whose lowest row is not
        // level 1 has no base and ends the test here.
        ASSERT_EQ(rows.front()->Level, 1) << id;
        const Skill& first = *rows.front();
        for (const Column& c : reach) {
            float sum = 0;
            for (const Skill* r : rows) sum += c.get(*r);
            // The small allowance absorbs rounding from adding floats, so a total that meets its
            // limit exactly does not fail.
            EXPECT_LE(sum, c.get(first) * c.growth + 1e-3f) << id << " " << c.name << " summed to level " << rows.size();
        }
        // These are running totals checked after each row, so a bad step in the middle is caught
        // even if later rows make up for it. Cooldowns 10, -1, -1 run 10, 9, 8 and pass; 10, 10
        // reaches 20 at level 2 and fails. Both totals are compared with level 1, not with the
        // level before.
        float cd = 0, atk = 0;
        for (const Skill* r : rows) {
            cd += r->CdAtk;
            atk += r->Atk;
            if (r->Level > 1) {
                // A split named on a later row would be added to the one from level 1, so only the
                // level 1 row may name it.
                EXPECT_TRUE(r->SplitSkill.empty()) << id << " level " << r->Level << " splits again";
            }
            // A skill with no cooldown at level 1 is exempt, as its total cannot be above zero.
            // For the others, the reductions must never use up the whole cooldown.
            if (first.CdAtk > 0) {
                EXPECT_GT(cd, 0.0f) << id << " level " << r->Level;
            }
            EXPECT_LE(cd, first.CdAtk + 1e-3f) << id << " level " << r->Level;
            EXPECT_GE(atk, first.Atk - 1e-3f) << id << " level " << r->Level;
        }
    }
    std::map<int, std::vector<const Trap*>> traps;
    for (const Trap& r : Root().Trap) traps[r.Id].push_back(&r);
    // The buff id is added up like the other columns, so it belongs on the first row alone: 7 then
    // 0 totals 7 and passes, while 7 then 7 totals 14, another id. The buff ratio is held to a
    // fixed ceiling of 1 and not to a multiple of its first row.
    for (auto& [id, rows] : traps) {
        std::sort(rows.begin(), rows.end(), [](const Trap* a, const Trap* b) { return a->Level < b->Level; });
        float range = 0, buffRatio = 0;
        int buffId = 0;
        for (const Trap* r : rows) {
            range += r->Range;
            buffRatio += r->BuffRatio1;
            buffId += r->BuffId1;
        }
        EXPECT_LE(range, rows.front()->Range * 1.5f) << "trap " << id;
        EXPECT_EQ(buffId, rows.front()->BuffId1) << "trap " << id << ": its buff id is summed too";
        EXPECT_LE(buffRatio, 1.0f + 1e-3f) << "trap " << id;
    }
}

// A blow struck as an area (the row's aoe, which most shots pass on) deals the row's bomb
// attack, not its attack: a striking row with aoe and no bomb attack harms nothing, as the
// seesaw's stones once did, leaving an enemy archer striking the wall for half an hour.
TEST_F(ShippedContent, EveryStrikingSkillsAreaBlowsHaveAnAttack) {
    for (const Skill& r : Root().Skill)
        if (r.Level == 1 && r.Atk > 0 && r.Aoe != 0) {
            // Only level 1 rows are tested, since later rows hold increments and may rightly leave
            // the bomb attack at 0 while the total stays positive.
            EXPECT_GT(r.BombAtk, 0.0f) << r.Id;
        }
}

// The ids the constants name are rows of the document.
TEST_F(ShippedContent, AgreesWithTheConstants) {
    for (const auto& [token, pools] : Constants::MoneyExchange)
        for (const auto& [count, candidates] : pools) {
            // A pool must offer at least as many candidates as its count: a count of 3 with two
            // ids fails, even if both ids are valid rows.
            EXPECT_GE(candidates.size(), static_cast<std::size_t>(count)) << token;
            for (int id : candidates) EXPECT_NE(config->GetMoneyConfig(id), nullptr) << id;
        }
    // This lookup returns an optional item built from the template and not a pointer to a row,
    // hence has_value in place of a null check.
    for (int id : Constants::GameInitEquipList) EXPECT_TRUE(config->GetEquipByTemplateId(id).has_value()) << id;
    for (int id : Constants::PlayerSkillIds) EXPECT_NE(config->GetSkill(id, 1), nullptr) << id;
    for (int id : Constants::BOSS_DEAD_BAN_CHOOSE) EXPECT_NE(config->GetChoose(id), nullptr) << id;
    for (const auto& item : Constants::CardBagMoneyWeightedItems)
        EXPECT_NE(config->GetMoneyConfig(static_cast<int>(item.Item)), nullptr);
    EXPECT_NE(config->GetCellUnlock(Constants::InitWaveCellId), nullptr);
    EXPECT_NE(config->GetMoneyConfig(Constants::LuckyMoneyId), nullptr);
    // The wall outlasts a hundred hits of the first enemy kind.
    EXPECT_GT(Constants::HP / config->GetZombie("e01")->Atk, 100);
}

// Walks every lookup with the ids and positions the document itself holds.
TEST_F(ShippedContent, EveryLookupAnswersWithoutAFault) {
    // The capture starts after SetUp has loaded the document, so it holds only what the lookups
    // log. Several calls below drop their result on purpose: an empty answer is allowed there, and
    // the check is that they log no fault, which the last line of the test makes.
    engine::LogCapture log;
    const ConfigObject& root = Root();
    for (EBattleType type : {EBattleType::Normal, EBattleType::Challenge, EBattleType::Trail}) {
        // These limits are the row counts that EverySheetInForceHasRows expects. The trail's 12 is
        // four themes of three difficulties, as checked near the end of this test.
        const int stages = type == EBattleType::Normal ? 20 : type == EBattleType::Challenge ? 5 : 12;
        for (int level = 1; level <= stages; ++level) {
            const StageProperty* stage = config->GetStageProperty(level, type);
            // The row is dereferenced below, so a missing one must end the test and not merely be
            // noted.
            ASSERT_NE(stage, nullptr) << level;
            EXPECT_GT(config->GetStageMaxWave(level, type), 0);
            ASSERT_NE(config->GetZombiesTemplate(stage->Template.str()), nullptr) << stage->Template.str();
            for (int id : stage->FreeCellTemplates) EXPECT_NE(config->GetCellTemplate(id), nullptr);
            for (int id : stage->AdCellTemplates) EXPECT_NE(config->GetCellTemplate(id), nullptr);
        }
    }
    EXPECT_NE(config->GetStagePropertys(), nullptr);
    for (const char* name : {"RefreshReward", "TrailRefreshReward", "WaveReward"})
        EXPECT_NE(config->GetRefreshRewardTemplate(name), nullptr);
    for (int level = 1; level <= 5; ++level) EXPECT_FALSE(config->GetChallengeLevelRewards(level).empty());
    for (int level = 1; level <= 20; ++level) {
        EXPECT_FALSE(config->GetStageRewards(level, 1).empty());
        EXPECT_GT(config->GetStageRewardCoinNum(level, 2), 0);
    }
    for (const auto& [id, pass] : config->StagePassRewards()) {
        EXPECT_NE(config->GetPassRewardData(id), nullptr);
        config->CheckPassReward(id);
    }

    ASSERT_NE(config->GetMonsters(), nullptr);
    for (const Monster& m : root.Monster) {
        EXPECT_NE(config->GetZombie(m.Id.str()), nullptr);
        for (int skill : {m.SkillId, m.SpecialSkillId, m.SpecialSkillId2}) {
            // A skill id of 0 or less means the slot is empty. A filled slot needs all five
            // levels, while the passive skills below are asked for at level 1 only.
            if (skill <= 0) continue;
            for (int lv = 1; lv <= 5; ++lv) EXPECT_NE(config->GetSkill(skill, lv), nullptr) << skill;
        }
        for (int skill : m.PassiveSkillId) EXPECT_NE(config->GetSkill(skill, 1), nullptr) << skill;
    }
    EXPECT_NE(config->GetZombie("k1"), nullptr);
    ASSERT_NE(config->GetChooses(), nullptr);
    std::vector<const Choose*> chooses;
    for (const Choose& c : root.Choose) {
        // Comparing addresses proves more than a non-null answer: the lookup must return this very
        // row. Two rows sharing an id would fail, since one answer cannot equal both addresses.
        // The same form is used for the other sheets keyed by a single id.
        EXPECT_EQ(config->GetChoose(c.Id), &c);
        chooses.push_back(&c);
    }
    config->FilterAttributeByChooses(chooses, "atk");
    config->FilterSkillAttributeByChooses(chooses, 1011);
    for (int level = 1; level <= config->GetMaxFightLevel(); ++level) EXPECT_NE(config->GetFightLevel(level), nullptr);
    // Wave and refresh rewards are asked for by position from 0, while the trail's below are asked
    // for by level from 1. With three rows the first two loops use 0, 1, 2 and the trail loop 1,
    // 2, 3; mixing them up would miss one end and overrun the other.
    for (int i = 0; i < static_cast<int>(root.WaveReward.size()); ++i) EXPECT_NE(config->GetWaveReward(i), nullptr);
    for (int i = 0; i < static_cast<int>(root.RefreshReward.size()); ++i) EXPECT_NE(config->GetRefreshReward(i), nullptr);
    for (int level = 1; level <= static_cast<int>(root.TrailRefreshReward.size()); ++level)
        EXPECT_NE(config->GetTrailLevelReward(level), nullptr);
    // This walks the list the manager returns and not the sheet itself, so a row left out of that
    // list is not tested, and an empty list passes. The recharge, 3D gift, pass and relics loops
    // below work the same way.
    for (const CellUnlock* c : config->GetCellUnlocks()) EXPECT_EQ(config->GetCellUnlock(c->Id), c);
    ASSERT_NE(config->GetBuyCells(), nullptr);
    for (const BuyCell& b : *config->GetBuyCells())
        for (int cell : b.Cells) EXPECT_NE(config->GetCellUnlock(cell), nullptr);
    ASSERT_NE(config->GetBuffs(), nullptr);
    for (const Buff& b : root.Buff) EXPECT_EQ(config->GetBuff(b.Id), &b);
    for (const BuffTemplate& b : root.BuffTemplate) EXPECT_EQ(config->GetBuffTemplate(b.Id), &b);
    for (int level = 1; level <= static_cast<int>(root.ChooseWeight.size()); ++level) config->GetChooseWeight(level);

    ASSERT_NE(config->GetFoods(), nullptr);
    for (const Food& f : root.Food) {
        EXPECT_EQ(config->GetFood(f.Id), &f);
        // A maximum of 0 would leave this loop without a single check. For props, further down, an
        // assertion rules that out.
        for (int lv = 1; lv <= config->GetFoodMaxLevel(f.Id); ++lv) EXPECT_NE(config->GetFoodLevel(f.Id, lv), nullptr);
    }
    ASSERT_NE(config->GetProps(), nullptr);
    EXPECT_FALSE(config->GetPropLevels().empty());
    EXPECT_FALSE(config->GetPropUpgrades().empty());
    for (const Prop& p : root.Prop) {
        EXPECT_EQ(config->GetProp(p.Id), &p);
        ASSERT_GT(config->GetPropMaxLevel(p.Id), 0) << p.Id;
        for (int lv = 1; lv <= config->GetPropMaxLevel(p.Id); ++lv) {
            const PropLevel* level = config->GetPropLevel(p.Id, lv);
            ASSERT_NE(level, nullptr) << p.Id;
            // A level may leave its minion empty, but one it names must be a monster row.
            if (!level->Minion.empty()) {
                EXPECT_NE(config->GetZombie(level->Minion.str()), nullptr) << p.Id;
            }
        }
        for (int lv = 1; lv <= config->GetMaxPropUpgradeLevel(p.Id); ++lv) EXPECT_NE(config->GetPropUpgrades(p.Id, lv), nullptr);
        config->GetPropUpgradesPropertyList(p.Id);
        config->GetPropUpgradesList(p.Id);
        // Adding 1 makes 0 an acceptable default skin id, while -1 or lower fails.
        EXPECT_GT(config->GetPropDefaultSkinId(p.Id) + 1, 0);
        config->GetAllPropSkinByPropId(p.Id);
    }
    for (const auto& [id, levels] : config->SkillLevels())
        EXPECT_EQ(config->GetSkillLevels(id)->size(), levels.size());
    // Traps are keyed by id and level together, so several rows may share an id, and the lookup
    // needs both parts.
    for (const Trap& t : root.Trap) EXPECT_NE(config->GetTrap(t.Id, t.Level), nullptr);

    for (const Equip& e : root.Equip) EXPECT_EQ(config->GetEquip(e.Id), &e);
    for (const EquipProperty& p : root.EquipProperty) EXPECT_EQ(config->GetEquipProperty(p.Id), &p);
    for (const EquipUpgrade& u : root.EquipUpgrade) EXPECT_NE(config->GetEquipUpgrade(u.Level), nullptr);
    for (int tier = 1; tier <= config->GetMaxEquipStage(); ++tier) EXPECT_NE(config->GetEquipStage(tier), nullptr);
    for (const QualityUpgrade& q : root.QualityUpgrade) {
        EXPECT_NE(config->GetQualityUpgrade(q.Quality, q.Level), nullptr);
        // The highest level reported for a quality must not lie below any of its rows: with rows 1
        // to 5, an answer of 4 fails on the fifth.
        EXPECT_GE(config->GetQualityMaxLv(q.Quality), q.Level);
    }
    for (const EquipTemplate& t : root.EquipTemplate) {
        EXPECT_EQ(config->GetEquipTemplate(t.Id), &t);
        const std::optional<EquipData> item = config->GetEquipByTemplateId(t.Id);
        ASSERT_TRUE(item.has_value()) << t.Id;
        // Both values of the flag are tried for every item, so neither branch may yield a zero
        // property.
        for (bool king : {true, false}) {
            EXPECT_GT(config->GetEquipLevelProperty(*item, king), 0.0f) << t.Id;
            EXPECT_GT(config->GetEquipTierProperty(*item, king), 0.0f) << t.Id;
        }
        EXPECT_FALSE(config->GetEquipQualityProperty(t.EquipId, t.S != 0).empty());
    }
    EXPECT_TRUE(config->GetEquipByTemplateId(1102).has_value());  // the starter item of a new player

    ASSERT_NE(config->GetTalents(), nullptr);
    for (const TalentLevel& t : root.TalentLevel) {
        EXPECT_NE(config->GetTalentLevel(t.Stage, t.Level), nullptr);
        EXPECT_NE(config->GetTalentByStageMaxLevel(t.Stage), nullptr);
    }
    for (const TalentReward& r : root.TalentReward) {
        // A reward is found from the lower bound of its experience range. The upper bound may
        // already belong to the next manor level, so the check below only refuses a lower answer:
        // for a row of level 3, answers 3 and 4 pass and 2 fails.
        EXPECT_NE(config->GetTalentReward(r.ExpMin), nullptr);
        config->GetUnlockTalentRewards(r.ExpMax);
        config->GetTalentRewardByRange(r.ShowMin, r.ShowMax);
        EXPECT_GE(config->GetManorLevelByExp(r.ExpMax), r.ManorLevel);
    }
    EXPECT_FALSE(config->GetTalentRewards().empty());
    for (const ManorLevel& m : root.ManorLevel) {
        EXPECT_NE(config->GetManorLevel(m.Level), nullptr);
        EXPECT_FALSE(config->GetManorResByManorLevel(m.Level).empty());
    }
    EXPECT_GT(config->GetManorMaxStage(), 0);
    for (const ManorNode& n : root.ManorNode) EXPECT_NE(config->GetManorNodeById(n.Id), nullptr);
    EXPECT_FALSE(config->GetDefaultManorRes().empty());

    for (int pos = 0; pos <= 4; ++pos) EXPECT_FALSE(config->GetSkinByType(pos).empty()) << pos;
    for (const Skin& s : root.Skin) {
        EXPECT_EQ(config->GetSkin(s.Id), &s);
        // The chain runs from the skin to its node ids, then to a bone looked up by the skin's Mid
        // and the node's Bone. The node is asserted because its bone name is read on the next
        // step.
        for (int node : s.SkinNodeIds) {
            const SkinNode* n = config->GetSkinNode(node);
            ASSERT_NE(n, nullptr);
            EXPECT_NE(config->GetBone(s.Mid.str(), n->Bone.str()), nullptr) << n->Bone.str();
        }
    }
    ASSERT_NE(config->GetPropSkins(), nullptr);
    ASSERT_NE(config->GetAllPropSkinLevels(), nullptr);
    for (const PropSkin& s : root.PropSkin) {
        EXPECT_EQ(config->GetPropSkin(s.SkinId), &s);
        EXPECT_FALSE(config->GetPropSkinLevels(s.SkinId).empty());
        for (int lv = 1; lv <= config->GetPropSkinMaxLevel(s.SkinId); ++lv)
            EXPECT_NE(config->GetPropSkinLevel(s.SkinId, lv), nullptr);
    }

    for (const FacilityStore& s : root.FacilityStore) {
        EXPECT_EQ(config->GetFacilityStore(s.Id), &s);
        config->GetFacilityUnluckItem(s);
        EXPECT_FALSE(config->GetFacilityStoreReward(s).empty());
        EXPECT_FALSE(config->GetFacilityStoreAllReward(s).empty());
        // The list names pools with nothing in them, so here an empty answer is the one wanted,
        // unlike the two reward checks above.
        EXPECT_TRUE(ConfigValidator::EmptyBoxPools(s).empty()) << "FacilityStore " << s.Id;
    }
    for (const EquipStore& s : root.EquipStore) {
        EXPECT_EQ(config->GetEquipStore(s.Id), &s);
        // A box without a guaranteed draw (mustNum 0) has no guaranteed pool.
        for (bool must : {false, true}) {
            if (must && s.MustNum <= 0) continue;
            EXPECT_FALSE(config->GetEquipStoreReward(s, must).empty());
            EXPECT_FALSE(config->GetEquipStoreAllReward(s, must).empty());
        }
        EXPECT_TRUE(ConfigValidator::EmptyBoxPools(s).empty()) << "EquipStore " << s.Id;
    }
    for (int type : {1, 2}) EXPECT_FALSE(config->GetGachaInfoData(type).empty());
    for (const LuckyReward& r : root.LuckyReward) EXPECT_EQ(config->GetLuckyReward(r.Id), &r);
    // The row is picked by weight and may differ between runs, so only its presence can be checked
    // and not which one it is.
    EXPECT_NE(config->GetLuckyRewardByWeight(), nullptr);
    for (int stage = 1; stage <= config->GetLuckyStageCount(); ++stage) EXPECT_NE(config->GetLuckyStage(stage), nullptr);
    EXPECT_NE(config->GetMaxLuckyStage(), nullptr);

    for (const MoneyConfig& m : root.MoneyConfig) {
        EXPECT_EQ(config->GetMoneyConfig(m.Id), &m);
        EXPECT_FALSE(config->GetMoneyName(m.Id).empty());
    }
    EXPECT_FALSE(config->GetVipCards().empty());
    for (const VipCard& v : root.VipCard) {
        EXPECT_NE(config->GetVipCard(v.Id), nullptr);
        config->GetVipCardOpenReward(v.Id);
        config->GetVipCardEveryDayReward(v.Id);
    }
    for (const Recharge* r : config->GetRechargeList()) EXPECT_EQ(config->GetRecharge(r->Id), r);
    EXPECT_FALSE(config->GetEverydayStore().empty());
    EXPECT_FALSE(config->GetEveryWeekStore().empty());
    EXPECT_FALSE(config->GetEveryMonthStore().empty());
    EXPECT_FALSE(config->GetChapterPack().empty());
    EXPECT_FALSE(config->GetMoneyPackList().empty());
    for (const MoneyPack& p : root.MoneyPack) EXPECT_FALSE(config->GetMoneyPackList(p.MoneyId).empty());
    for (const Gift3D* g : config->GetGift3DList()) EXPECT_EQ(config->GetGift3D(g->Id), g);
    for (const ExchangeStore& e : root.ExchangeStore) {
        EXPECT_EQ(config->GetExchangeStore(e.Id), &e);
        EXPECT_FALSE(config->GetExchangeStoreList(e.Type).empty());
    }
    EXPECT_FALSE(config->GetActivityGifts().empty());
    for (const ActivityGift& g : root.ActivityGift) {
        EXPECT_EQ(config->GetActivityGift(g.Id), &g);
        EXPECT_FALSE(config->GetActivityGifts(g.System).empty());
    }
    config->GetEverydayResetActivityGifts();
    config->GetEverydayResetActivityGiftIds();

    for (const Pass* p : config->GetPasses()) {
        EXPECT_EQ(config->GetPass(p->Id), p);
        EXPECT_FALSE(config->GetPassRewards(p->Id).empty());
    }

    for (const Relics* r : config->GetRelicsList()) EXPECT_EQ(config->GetRelics(r->Id), r);
    EXPECT_FALSE(config->GetRelicsTalentList().empty());
    for (const RelicsTalent& t : root.RelicsTalent) {
        EXPECT_EQ(config->GetRelicsTalent(t.Id), &t);
        EXPECT_FALSE(config->GetRelicsTalentList(t.Type).empty());
        // The two lookups take the same three values, and each must find a row on its own.
        EXPECT_NE(config->GetRelicsTalentByTypeColLv(t.Type, t.Col, t.Lv), nullptr);
        EXPECT_NE(config->GetRelicsTalentByTypeAndColAndLv(t.Type, t.Col, t.Lv), nullptr);
    }
    for (const RelicsTalentClass& c : root.RelicsTalentClass) {
        EXPECT_EQ(config->GetRelicsTalentClass(c.Id), &c);
        EXPECT_NE(config->GetRelicsTalentClassByTypeAndCol(c.Type, c.Col), nullptr);
    }

    EXPECT_FALSE(config->GetTaskList().empty());
    for (const Task& t : root.Task) {
        EXPECT_EQ(config->GetTask(t.Id), &t);
        EXPECT_FALSE(config->GetTaskList(t.sys).empty());
        EXPECT_GT(config->GetTaskMaxStage(t.Type), 0);
        EXPECT_NE(config->GetTaskMaxStageByType(t.Type), nullptr);
    }
    ASSERT_NE(config->GetAvatarHeadData(), nullptr);
    for (const AvatarHead& h : root.AvatarHead) EXPECT_EQ(config->GetAvatarHeadById(h.Id), &h);
    ASSERT_NE(config->GetAvatarFrameData(), nullptr);
    for (const AvatarFrame& f : root.AvatarFrame) EXPECT_EQ(config->GetAvatarFrameById(f.Id), &f);
    ASSERT_NE(config->GetDiceBoardData(), nullptr);
    EXPECT_GE(config->GetDiceBoardData()->size(), 28u);
    for (int theme = 1; theme <= 4; ++theme) {
        // Three difficulties in each of four themes make up the 12 trail stages.
        EXPECT_EQ(config->GetTrailChallengeThemeDiffCount(theme), 3);
        for (int diff = 1; diff <= 3; ++diff) EXPECT_NE(config->GetTrailChallenge(theme, diff), nullptr);
    }
    for (int i = 0; i < static_cast<int>(root.TrailBuyPlay.size()); ++i) EXPECT_NE(config->GetTrailBuyPlay(i), nullptr);

    // This must stay last so that it covers every call above. A failed ASSERT leaves the test
    // earlier, in which case logged faults are not reported.
    EXPECT_EQ(Faults(log), "");
}

}  // namespace

// The rows the home screens read by fixed ids: the level-pass groups and the event fund (free pass
// first), the second facility and equipment boxes, the level-0 talent rows, the lasting cards.
TEST_F(ShippedContent, TheRowsTheHomeScreensAskForByIdAreThere) {
    engine::LogCapture log;
    // Each group is asked for as a whole. Every row it gives must point at the group's first pass
    // and carry one point entry per pass, so rows of the last group have two entries and the
    // others three. The product id must be empty for the first pass and filled for the rest.
    const std::vector<std::vector<int>> groups{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11}};
    for (const std::vector<int>& group : groups) {
        const auto rows = config->GetLevelPass(group);
        EXPECT_FALSE(rows.empty()) << group.front();
        for (const Structure::LevelPass& row : rows) {
            EXPECT_EQ(row.pass, config->GetPass(group.front()));
            EXPECT_EQ(row.passPoints.size(), group.size()) << "pass " << group.front();
        }
        // The free pass is open to everyone, the others are sold.
        for (std::size_t i = 0; i < group.size(); ++i)
            EXPECT_EQ(config->GetPass(group[i])->ProductId.str().empty(), i == 0) << "pass " << group[i];
    }
    for (int id : {1, 2}) {
        EXPECT_NE(config->GetFacilityStore(id), nullptr) << id;
        EXPECT_NE(config->GetEquipStore(id), nullptr) << id;
    }
    EXPECT_GT(config->GetFacilityStore(2)->AdCount, 0);
    // The walk ends at the first stage without a maximum row, so no stage count is needed, but
    // stages must be numbered without gaps. Levels start at 0: a maximum of 5 needs six rows.
    for (int stage = 1; config->GetTalentByStageMaxLevel(stage); ++stage)
        for (int lv = 0; lv <= config->GetTalentByStageMaxLevel(stage)->Level; ++lv)
            EXPECT_NE(config->GetTalentLevel(stage, lv), nullptr) << "stage " << stage << " level " << lv;
    // Cards without a time limit are bought for good: a limit of 0 days would end them at once.
    for (const VipCard& card : Root().VipCard) EXPECT_NE(card.Limit, 0) << "card " << card.Id;
    // The talent walk above ends by asking for a stage that does not exist, so that lookup has to
    // return null without logging a warning, or this fails.
    EXPECT_EQ(Faults(log), "");
}
