// Every scenario of this folder, run in the skill sandbox over the fixed rules document
// (tests/tools/rules_document.json), prints its golden file, the same on every run, and holds
// its own `expect` lines; a bad line stops the run with its number. After a deliberate change of
// the skills, regenerate the files:
//   for f in tests/tools/skill_sandbox/*.scenario; do
//     build/skill_sandbox --document tests/tools/rules_document.json "$f" > "${f%.scenario}.golden.txt"; done
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SourceDir.h"
#include "tools/skill_sandbox/SkillSandbox.h"

namespace {

std::string Folder() { return engine::SourceDir() + "/tests/tools/skill_sandbox"; }

std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// The fixed rules document, not the shipped one: tuning the content moves no sandbox golden.
std::string Document() { return Read(engine::SourceDir() + "/tests/tools/rules_document.json"); }

std::vector<std::string> Scenarios() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Folder(), ec))
        if (e.path().extension() == ".scenario") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SkillSandbox : public ::testing::TestWithParam<std::string> {};

TEST_P(SkillSandbox, PrintsItsGoldenFile) {
    const std::string base = Folder() + "/" + GetParam();
    const std::string document = Document();
    ASSERT_FALSE(document.empty());
    engine::LogCapture quiet;
    std::string error;
    const std::string report = skill_sandbox::Run(Read(base + ".scenario"), document, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(report, Read(base + ".golden.txt"));
    EXPECT_EQ(skill_sandbox::Run(Read(base + ".scenario"), document), report);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SkillSandbox, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(SkillSandboxLines, ABadLineStopsTheRunWithItsNumber) {
    engine::LogCapture quiet;
    const std::string document = Document();
    struct Case {
        const char* scenario;
        const char* error;
    };
    for (const Case& c : {Case{"unit a e03 0 1\nunit a e03 0 2\n", "line 2: a unit a is there already"},
                          Case{"# note\nunit a nobody 0 1\n", "line 2: no monster nobody"},
                          Case{"unit a e03 0 1\nskill a 999999\n", "line 2: no skill 999999"},
                          Case{"step 2\nseed 3\n", "line 2: seed N, before the first unit"},
                          Case{"unit a e03 0 1\nspecial a\n", "line 2: the unit a has no special skill"},
                          Case{"unit a e03 0 1\nspecial a 999999\n", "line 2: no skill 999999"},
                          Case{"unit k k1 0 -4\nbeam k\n", "line 2: beam NAME (a unit whose staff skill has fired)"},
                          Case{"jump 3\n", "line 1: unknown command jump"},
                          Case{"unit a e03 0 1\nwait soon\n", "line 2: wait needs a number of frames from 0 to 216000"},
                          // An expectation that does not hold stops the run like a bad line.
                          Case{"unit a e03 0 1\nexpect strikes a >= 1\n", "line 2: expected strikes a >= 1, it is 0"},
                          Case{"unit a e03 0 1\nexpect heals >= 1\n", "line 2: expected heals >= 1, it is 0"},
                          Case{"unit a e03 0 1\nexpect hp b == 1\n",
                               "line 2: expect strikes|heals|blasts [NAME] OP N, or expect hp NAME OP N"},
                          Case{"unit a e03 0 1\nexpect strikes a => 1\n",
                               "line 2: expect strikes|heals|blasts [NAME] OP N, or expect hp NAME OP N"}}) {
        std::string error;
        EXPECT_EQ(skill_sandbox::Run(c.scenario, document, &error), "") << c.scenario;
        EXPECT_EQ(error, c.error);
    }
}

// The scenarios are scripts of the game's runner: its own waits count the sandbox's frames as
// step and seconds do, and a comment may end any line.
TEST(SkillSandboxLines, TheRunnersWaitsAndCommentsServeTheSandbox) {
    engine::LogCapture quiet;
    const std::string document = Document();
    const std::string fight = "unit mage m_feix 0 -4\nskill mage 1041\nunit front e03 0 1\nhold front\n";
    std::string error;
    const std::string stepped = skill_sandbox::Run(fight + "step 40\nwhere front\nseconds 0.7\n", document, &error);
    ASSERT_EQ(error, "");
    ASSERT_NE(stepped.find("strike"), std::string::npos) << stepped;
    EXPECT_EQ(skill_sandbox::Run(fight + "wait 40  # the runner's\nwhere front\nwait-seconds 0.7\n", document), stepped);
}

// A prop's firing of several rounds fires once a round: its attack clip plays again for each
// (the clip ends in idle, and the later rounds once fired nothing).
TEST(SkillSandboxLines, APropFiresOnceForEachRoundOfAFiring) {
    engine::LogCapture quiet;
    nlohmann::json document = nlohmann::json::parse(Document());
    for (auto& row : document["Skill"])
        if (row["id"] == 1011) row["round"] = 3;
    std::string error;
    // The ballista's first firing begins at about 1.2 s; its next would come after a cooldown.
    const std::string out =
        skill_sandbox::Run("prop tower 201 1 0 -4\nunit a e03 0 1\nhold a\nseconds 2.9\n", document.dump(), &error);
    ASSERT_EQ(error, "");
    std::size_t strikes = 0;
    for (std::size_t at = out.find("strike ArrowSkill"); at != std::string::npos; at = out.find("strike ArrowSkill", at + 1))
        ++strikes;
    EXPECT_EQ(strikes, 3u) << out;
}

}  // namespace
