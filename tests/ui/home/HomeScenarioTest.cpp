// Scenarios on the real game: the script files under scenarios/ hold the steps and the state
// expected after them; this runner reads them line by line (so a script moves to the game's
// own scenario runner unchanged in meaning).
//
//   boot                 the game starts on a new account and reaches the hub
//   stage N              the player's stage becomes N; the hub is left and entered again
//   hub: a b …           the hub's entries shown, in layout order
//   locked: a b …        the bottom-bar tabs locked, in bar order
//   tutorial: a …        the tutorial steps open
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SourceDir.h"
#include "tests/ui/home/GameDriver.h"
#include "ui/common/BottomBtn.h"

namespace {

std::string Join(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class ScenarioRun {
public:
    std::vector<std::string> HubEntries() {
        std::vector<std::string> shown;
        for (const char* column : {"LeftButtons", "RightButtons"}) {
            UIBase* hub = game.UI()->GetUI("UIMain");
            engine::GameObject* parent = hub ? hub->gameObject()->FindChild(column) : nullptr;
            if (!parent) continue;
            for (engine::GameObject* child : parent->children())
                if (child->activeSelf()) shown.push_back(child->name());
        }
        return shown;
    }
    std::vector<std::string> LockedTabs() {
        std::vector<std::string> locked;
        UIBase* bar = game.UI()->GetUI("UIBottom");
        engine::GameObject* parent = bar ? bar->gameObject()->FindChild("btnParent") : nullptr;
        if (!parent) return locked;
        for (engine::GameObject* child : parent->children())
            if (auto* b = child->GetComponent<BottomBtn>(); b && b->state) locked.push_back(child->name());
        return locked;
    }
    std::vector<std::string> Tutorials() {
        std::vector<std::string> open;
        for (const std::string& name : game.UI()->GetAllUI())
            if (name.rfind("Tutorial", 0) == 0) open.push_back(name);
        return open;
    }

    GameDriver game;
};

void RunScript(const std::string& file) {
    std::ifstream in(engine::SourceDir() + "/tests/ui/home/scenarios/" + file);
    ASSERT_TRUE(in) << file;
    ScenarioRun run;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        const std::string where = file + ":" + std::to_string(lineNo) + " " + line;
        const auto colon = line.find(':');
        const std::vector<std::string> words = Words(line.substr(0, colon));
        if (colon != std::string::npos) {
            const std::string expected = Join(Words(line.substr(colon + 1)));
            if (words[0] == "hub") EXPECT_EQ(Join(run.HubEntries()), expected) << where;
            else if (words[0] == "locked") EXPECT_EQ(Join(run.LockedTabs()), expected) << where;
            else if (words[0] == "tutorial") EXPECT_EQ(Join(run.Tutorials()), expected) << where;
            else ADD_FAILURE() << "unknown check: " << where;
        } else if (words[0] == "boot") {
            ASSERT_TRUE(run.game.RunUntilOpen("UIMain")) << where;
            run.game.Frames(10);
        } else if (words[0] == "stage" && words.size() == 2) {
            UserData* user = run.game.User();
            ASSERT_NE(user, nullptr) << where;
            user->level(std::stoi(words[1]));
            run.game.ReenterHome();
        } else {
            ADD_FAILURE() << "unknown step: " << where;
        }
    }
}

TEST(HomeScenario, HubEntriesLocksAndTutorialByStage) { RunScript("hub_by_stage.txt"); }

}  // namespace
