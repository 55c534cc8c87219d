// The content tool: sheet summary with the sheets in force, and the hollow documents and dangling
// references that make validate fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "config/ConfigReader.h"
#include "config/ConfigTool.h"
#include "config/ConfigValidator.h"

namespace {

// Runs small JSON documents through ConfigReader::Read and checks what ConfigValidator and
// RunConfigTool report about them. The three documents are shared: the validator tests parse them
// in memory, while the tool test writes the same text to temporary files, so editing one row can
// change the expected results of several tests. Problems are compared as rendered text in an exact
// order, which makes wording, row index and order part of the contract. The tool test then checks
// how those findings turn into exit codes.
const char* kCleanDoc = R"({
    "monster": [{"id": "m1", "skillId": 10, "passiveSkillId": [10]}],
    "Skill": [{"id": 10, "buffId1": 3}], "Buff": [{"id": 3}],
    "Lm1": [{"monster": "m1", "rewards": [2, 1001]}, {"monster": ""}],
    "CellTemplate": [{"id": 1}], "CellUnlock": [{"id": 4}], "BuyCell": [{"cells": [4]}],
    "newDifficultyStageProperty11": [{"stage": 1, "template": "Lm1", "freeCellTemplates": [1], "adCellTemplates": []}],
    "MoneyConfig": [{"id": 2}, {"id": 501, "propId": 1}], "Prop": [{"id": 1}],
    "Equip": [{"id": 1, "func1": 0}], "EquipTemplate": [{"id": 7, "equipId": 1}],
    "EquipStore": [{"equipTemplateIds": [7], "weights": [10], "otherMoneyID": [2], "otherMoneyWeights": [0],
                    "mustNum": 10, "mustEquipTemplateIds": [7], "mustWeights": [1]}],
    "FacilityStore": [{"ids1": [501], "weights1": [5], "nums1": [1, 2], "nums2": [0, 0]}]
})";

// Bad ids sit beside good ones, so a check that stops at the first id or rejects the whole list
// would show up: freeCellTemplates [1, 5] must report only 5. The Buff, Equip and Prop sheets are
// left out entirely, so a reference into an absent sheet has to count as dangling too.
const char* kBrokenDoc = R"({
    "monster": [{"id": "m1", "skillId": 11}],
    "Skill": [{"id": 10, "buffId2": 8}],
    "Lm1": [{"monster": "m1"}, {"monster": "m9", "rewards": [77]}],
    "CellTemplate": [{"id": 1}],
    "newStageProperty": [{"stage": 1, "template": "Lm1"}, {"stage": 2, "template": "Lm99", "freeCellTemplates": [1, 5]}],
    "MoneyConfig": [{"id": 501, "propId": 3}],
    "EquipTemplate": [{"id": 7, "equipId": 4}],
    "EquipStore": [{"mustEquipTemplateIds": [8]}],
    "FacilityStore": [{"ids1": [501, 502]}]
})";

// Box pools that draw nothing: weights of 0 (or none), a count that is no range.
const char* kEmptyPoolsDoc = R"({
    "EquipStore": [{"equipTemplateIds": [7], "weights": [10]},
                   {"equipTemplateIds": [7], "weights": [0], "otherMoneyID": [2], "otherMoneyWeights": [-3],
                    "mustNum": 10, "mustEquipTemplateIds": [7], "mustWeights": [0]},
                   {"otherMoneyWeights": [9], "mustNum": 0}],
    "FacilityStore": [{"ids1": [501], "weights1": [0], "nums1": [1, 2], "ids2": [501], "weights2": [0], "nums2": [0, 0]},
                      {"ids1": [501], "weights1": [4], "nums1": [3], "nums2": [2, 1]}]
})";

// The process id in the name keeps test processes running at the same time from overwriting each
// other's files. The stream is a temporary that closes at the end of its statement, so the text is
// on disk before the path is returned. The caller has to remove the file.
std::string WriteTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

// Also covers values that look like references but must be let through: a wave row with an empty
// monster, an empty adCellTemplates list, a func1 of 0 and a nums2 of [0, 0].
TEST(ConfigValidator, CleanDocumentHasNoProblems) {
    ConfigReadResult read = ConfigReader::Read(kCleanDoc);
    // Has to be an ASSERT: the next line dereferences read.root, so the test must stop here if
    // reading failed.
    ASSERT_TRUE(read.ok());
    for (const ConfigProblem& p : ConfigValidator::Validate(*read.root)) ADD_FAILURE() << p.ToString();
}

TEST(ConfigValidator, ListsEveryDanglingReferenceWithItsPlace) {
    ConfigReadResult read = ConfigReader::Read(kBrokenDoc);
    ASSERT_TRUE(read.ok());
    std::vector<std::string> lines;
    for (const ConfigProblem& p : ConfigValidator::Validate(*read.root)) lines.push_back(p.ToString());
    // The order is not the document's: the Lm1 and stage problems come before those of Monster and
    // Skill, though the document writes monster first. Piece 501 exists in MoneyConfig but its
    // propId 3 has no Prop row, while 502 has no MoneyConfig row, hence two different messages for
    // one ids1 list.
    const std::vector<std::string> expected = {
        "Lm1[1].monster: names no unit \"m9\"",
        "Lm1[1].rewards: names no money 77",
        "NewStageProperty[1].template: names no wave sheet \"Lm99\"",
        "NewStageProperty[1].freeCellTemplates: names no cell template 5",
        "Monster[0].skillId: names no skill 11",
        "Skill[0].buffId2: names no buff 8",
        "EquipTemplate[0].equipId: names no equipment 4",
        "EquipStore[0].mustEquipTemplateIds: names no equipment template 8",
        "FacilityStore[0].ids1: piece 501 names no facility 3",
        "FacilityStore[0].ids1: names no money 502",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ConfigValidator, ListsEveryBoxPoolThatDrawsNothing) {
    ConfigReadResult read = ConfigReader::Read(kEmptyPoolsDoc);
    ASSERT_TRUE(read.ok());
    std::vector<std::string> lines;
    // EquipStore[0] has no mustNum, so its missing guaranteed pool is not reported. In
    // EquipStore[1] the weights 0 and -3 still give a sum of 0, so a negative weight adds nothing.
    // In EquipStore[2] the weight 9 has no otherMoneyID beside it, and mustNum 0 asks for no
    // guaranteed draw. FacilityStore[0] gets no line for weights2 because nums2 is [0, 0]. In
    // FacilityStore[1], [3] lacks an upper end and [2, 1] runs backwards.
    for (const ConfigProblem& p : ConfigValidator::EmptyBoxPools(*read.root)) lines.push_back(p.ToString());
    // A weight without its candidate counts nothing; a pool that draws no piece may be empty.
    const std::vector<std::string> expected = {
        "EquipStore[1].weights: the normal pool's weights sum to 0: it draws nothing",
        "EquipStore[1].mustWeights: the guaranteed pool's weights sum to 0: its draw gives nothing",
        "EquipStore[2].weights: the normal pool's weights sum to 0: it draws nothing",
        "FacilityStore[0].weights1: the pool's weights sum to 0: it draws nothing",
        "FacilityStore[1].nums1: is not a count range [least, most]",
        "FacilityStore[1].nums2: is not a count range [least, most]",
    };
    EXPECT_EQ(lines, expected);
    // Without its place the box is named by its id.
    QuickType::EquipStore box;
    box.Id = 4;
    // at(0) throws if the list is empty, so a missing problem fails the test instead of reading
    // past the end.
    EXPECT_EQ(ConfigValidator::EmptyBoxPools(box).at(0).ToString(),
              "EquipStore.weights: box 4: the normal pool's weights sum to 0: it draws nothing");
}

TEST(ConfigValidator, SummaryCountsEverySheetAndNamesTheSheetsInForce) {
    ConfigReadResult read = ConfigReader::Read(kCleanDoc);
    ASSERT_TRUE(read.ok());
    // The count includes sheets the document lacks. The same 138 appears in the summary text, in
    // two tool cases and in the record declaration test, so adding a sheet means changing them
    // together.
    EXPECT_EQ(ConfigValidator::Sheets(*read.root).size(), 138u);
    const std::string summary = ConfigValidator::Summary(*read.root, ConfigABItems{});
    EXPECT_NE(summary.find("138 sheets"), std::string::npos);
    EXPECT_NE(summary.find("Lm1 (\"Lm1\"): 2 rows"), std::string::npos);
    EXPECT_NE(summary.find("Monster (\"monster\"): 1 rows"), std::string::npos);
    EXPECT_NE(summary.find("Talent (\"Talent\"): absent"), std::string::npos);
    // The A/B items' defaults: difficulty mode 4 with the desert map, V3 5, V4 9, V5 11.
    EXPECT_NE(summary.find("normal stages: NewDifficultyStageProperty11"), std::string::npos);
    EXPECT_NE(summary.find("stage-pass rewards: NewSweepStagePassReward2"), std::string::npos);
    EXPECT_NE(summary.find("lucky stages: SweepLuckStage"), std::string::npos);
    EXPECT_NE(summary.find("cell purchases: BuyCell"), std::string::npos);
}

TEST(ConfigTool, ExitCodesFollowTheOutcome) {
    const std::string clean = WriteTemp("keepline-clean-config.json", kCleanDoc);
    const std::string broken = WriteTemp("keepline-broken-config.json", kBrokenDoc);
    // The closing brace is missing, so this is a parse failure rather than a document with bad
    // content.
    const std::string unreadable = WriteTemp("keepline-unreadable-config.json", "{\"Buff\": 3");
    const std::string empty = WriteTemp("keepline-empty-config.json", "{}");
    // Stages, but not in the sheet in force under the items' defaults.
    const std::string pools = WriteTemp("keepline-pools-config.json", kEmptyPoolsDoc);
    const std::string stageless = WriteTemp("keepline-stageless-config.json",
                                            R"({"newStageProperty": [{"stage": 1}], "newDifficultyStageProperty11": []})");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* outFragment;
    };
    // Code 0 means the command ran and found nothing wrong, 1 that validate found a problem in a
    // readable document, and 2 that the input could not be read or the command line was not
    // accepted. Summary returns 0 even for the broken and empty documents, because it describes
    // without judging.
    const Case cases[] = {
        {{"validate", clean}, 0, "0 dangling references"},
        {{"validate", broken}, 1, "10 dangling references"},
        {{"validate", clean}, 0, "0 empty box pools"},
        {{"validate", pools}, 1, "EquipStore[1].mustWeights: the guaranteed pool's weights sum to 0"},
        {{"validate", pools}, 1, "6 empty box pools"},
        {{"validate", empty}, 1, "cannot be played: the document holds none of the game's sheets"},
        {{"validate", stageless}, 1, "cannot be played: NewDifficultyStageProperty11: has no stages"},
        {{"summary", empty}, 0, "138 sheets"},
        {{"summary", broken}, 0, "138 sheets"},
        {{"validate", unreadable}, 2, ""},
        {{"validate", clean + ".missing"}, 2, ""},
        {{"check", clean}, 2, ""},
        {{}, 2, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunConfigTool(c.args, out, err), c.code) << err.str();
        // An empty fragment is found in any string, so for the code 2 rows this line checks
        // nothing and the error text below is what counts.
        EXPECT_NE(out.str().find(c.outFragment), std::string::npos) << out.str();
        if (c.code == 2) {
            EXPECT_FALSE(err.str().empty());
        }
    }
    // The path ending in .missing was never created, so it needs no removal.
    for (const auto& p : {clean, broken, unreadable, empty, stageless, pools}) std::filesystem::remove(p);
}
