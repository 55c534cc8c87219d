// The battle HUD laid out in the game's own 540 × 960 frame, read from --dump-ui: in the edit
// phase nothing covers the wall's bar at the top; during a wave (stage 5, the King summoned)
// the HUD panels stand in the columns beside the board, below the wall, none over another, so
// that the field above the wall where enemies and bosses come in, the board and the shelf
// below it stay clear.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/TempDir.h"

namespace {

struct Rect {
    std::string path;
    float x = 0, y = 0, w = 0, h = 0;  // from the bottom left, in pixels
    bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The board with its shelf and the field above it, and the top of the wall.
constexpr float kFieldLeft = 110, kFieldRight = 430, kWallTop = 605;

// Plays the script and returns the shown elements of --dump-ui at its end.
std::vector<Rect> Shown(const std::string& steps) {
    TempDir dir;
    const std::string script = (dir.path() / "hud.scenario").string();
    std::ofstream(script) << steps;
    const std::string cmd = std::string(KEEPLINE_BIN) + " --headless --offline --seed 7 --frame-time 0.0166667 --data-dir '" +
                            dir.path().string() + "' --dump-ui --script '" + script + "' 2>/dev/null";
    std::vector<Rect> shown;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return shown;
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        const auto at = line.rfind(" rect=");
        if (space == std::string::npos || at == std::string::npos || line.find(" active=1") != space) continue;
        Rect r;
        r.path = line.substr(0, space);
        if (std::sscanf(line.c_str() + at, " rect=%f,%f,%f,%f", &r.x, &r.y, &r.w, &r.h) == 4 && r.w > 0 && r.h > 0)
            shown.push_back(r);
    }
    return shown;
}

// The elements one level under a parent (a container's children stand for it).
std::vector<Rect> Under(const std::vector<Rect>& all, const std::string& parent, const std::vector<std::string>& containers = {}) {
    std::vector<Rect> out;
    for (const Rect& r : all) {
        if (r.path.rfind(parent + "/", 0) != 0) continue;
        const std::string rest = r.path.substr(parent.size() + 1);
        if (rest.find('/') != std::string::npos) continue;
        bool container = false;
        for (const std::string& c : containers) container |= rest == c;
        if (container) {
            for (const Rect& child : Under(all, r.path)) out.push_back(child);
        } else {
            out.push_back(r);
        }
    }
    return out;
}

const char* kToEdit =
    "wait-for home\nstrong\ntutorial 1\ntutorial 4\nstage 5\nwait-for edit\nwait 30\n";

TEST(BattleHudLayout, InTheEditPhaseNothingCoversTheWallsBarAtTheTop) {
    const std::vector<Rect> all = Shown(kToEdit);
    const Rect* bar = nullptr;
    for (const Rect& r : all)
        if (r.path == "UILayer1/UIGame/Top/topContent/topHpObj") bar = &r;
    ASSERT_NE(bar, nullptr);
    EXPECT_LE(bar->y + bar->h, 960);
    for (const Rect& r : all) {
        // The bar itself, its parts and the containers holding it.
        if (r.path.rfind(bar->path, 0) == 0 || bar->path.rfind(r.path + "/", 0) == 0) continue;
        if (r.w >= 540 && r.h >= 960) continue;  // the screens' own full-frame roots
        EXPECT_FALSE(r.Overlaps(*bar)) << r.path;
    }
}

TEST(BattleHudLayout, DuringAWaveThePanelsStandBesideTheBoardBelowTheWallApart) {
    const std::vector<Rect> all = Shown(std::string(kToEdit) +
                                        "press shelf 0\ndrag world -1.6 -6.4 6\nrelease\nwait 20\n"
                                        "click UILayer1/UIEdit/Buttons/Start\nwait-seconds 8\n");
    std::vector<Rect> panels = Under(all, "UILayer1/UIGame/Top/topContent", {"Side"});
    for (const Rect& r : Under(all, "UILayer1/UIGame"))
        if (r.path != "UILayer1/UIGame/Top" && r.path != "UILayer1/UIGame/go_warning") panels.push_back(r);
    bool king = false, wall = false;
    for (const Rect& r : panels) {
        king |= r.path == "UILayer1/UIGame/go_king";
        wall |= r.path == "UILayer1/UIGame/bottomObj";
    }
    EXPECT_TRUE(king && wall) << "the wave's King panel and wall panel are shown";
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Rect& a = panels[i];
        EXPECT_TRUE(a.x + a.w <= kFieldLeft || a.x >= kFieldRight) << a.path << " over the field";
        EXPECT_LE(a.y + a.h, kWallTop) << a.path << " above the wall";
        EXPECT_GE(a.y, 0) << a.path;
        for (std::size_t j = i + 1; j < panels.size(); ++j) EXPECT_FALSE(a.Overlaps(panels[j])) << a.path << " / " << panels[j].path;
    }
}

// One gain of many levels' worth raises one level and leaves far more experience than the next
// level needs (as the last level does, whose experience keeps growing): the bar stays full
// inside its frame.
TEST(BattleHudLayout, TheExperienceBarStaysInsideItsFrame) {
    const std::vector<Rect> all = Shown(std::string(kToEdit) +
                                        "press shelf 0\ndrag world -1.6 -6.4 6\nrelease\nwait 20\n"
                                        "click UILayer1/UIEdit/Buttons/Start\nwait-seconds 2\n"
                                        "exp 100000\nwait-for choose\nmove card 0\nwait 60\n");
    const std::string track = "UILayer1/UIGame/Top/topContent/Exp/expProgress";
    const Rect *frame = nullptr, *fill = nullptr;
    for (const Rect& r : all) {
        if (r.path == track) frame = &r;
        if (r.path == track + "/fill") fill = &r;
    }
    ASSERT_TRUE(frame && fill) << "the bar and its fill are shown";
    EXPECT_GE(fill->x, frame->x);
    EXPECT_LE(fill->x + fill->w, frame->x + frame->w + 0.5f);
    EXPECT_GE(fill->w, frame->w - 0.5f) << "the bar is full";
}

}  // namespace
