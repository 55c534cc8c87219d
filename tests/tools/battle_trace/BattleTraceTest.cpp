// The battle-rule trace over the fixed rules document (tests/tools/rules_document.json, so that
// tuning the shipped content moves no rule golden) matches its golden file; it is the same on a
// second run, and a document that does not load gives no trace. After a deliberate change of
// the rules, regenerate the file:
//   build/battle_trace --seed 7 tests/tools/rules_document.json > tests/tools/battle_trace/seed7.golden.txt
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "tools/battle_trace/BattleTrace.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

TEST(BattleTrace, MatchesTheGoldenFileForSeed7) {
    const std::string document = Read("tests/tools/rules_document.json");
    ASSERT_FALSE(document.empty());
    engine::LogCapture quiet;
    const std::string trace = battle_trace::Run(7, document);
    EXPECT_EQ(trace, Read("tests/tools/battle_trace/seed7.golden.txt"));
    EXPECT_EQ(battle_trace::Run(7, document), trace);
    EXPECT_NE(battle_trace::Run(8, document), trace);
}

TEST(BattleTrace, AnUnreadableDocumentGivesNoTrace) {
    engine::LogCapture quiet;
    std::string error;
    EXPECT_EQ(battle_trace::Run(7, "{not json", &error), "");
    EXPECT_FALSE(error.empty());
}

}  // namespace
