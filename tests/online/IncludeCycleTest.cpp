// The online layer's files never lean on each other in a circle: a class that needs the
// session goes through INakamaServerAccess instead of including NakamaServer.h back.
// A unit is a header and its source; a cycle is a unit that reaches itself through includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// Unit name ("online/NakamaServer") → the online units its header and source include.
std::map<std::string, std::set<std::string>> OnlineIncludeGraph() {
    std::map<std::string, std::set<std::string>> graph;
    const std::regex include(R"re(^\s*#\s*include\s*"(online/[^"]+)\.(h|cpp)")re");
    for (const auto& entry : fs::directory_iterator(fs::path(engine::SourceDir()) / "online")) {
        const fs::path path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        const std::string unit = "online/" + path.stem().string();
        auto& edges = graph[unit];
        std::ifstream in(path);
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, m, include) && m[1] != unit) edges.insert(m[1]);
        }
    }
    return graph;
}

// One cycle as "a -> b -> a", or empty when there is none.
std::string FindCycle(const std::map<std::string, std::set<std::string>>& graph) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& unit) {
        state[unit] = 1;
        path.push_back(unit);
        if (const auto it = graph.find(unit); it != graph.end()) {
            for (const auto& next : it->second) {
                if (state[next] == 1) {
                    for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) found += *at + " -> ";
                    found += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        }
        path.pop_back();
        state[unit] = 2;
        return false;
    };
    for (const auto& [unit, edges] : graph) {
        if (state[unit] == 0 && visit(unit)) break;
    }
    return found;
}

TEST(OnlineLayer, NoUnitIncludesItselfThroughOthers) {
    const auto graph = OnlineIncludeGraph();
    ASSERT_TRUE(graph.count("online/NakamaServer"));  // the tree was found
    EXPECT_EQ(FindCycle(graph), "");

    // The detector itself: the cycle that once stood between the session and the providers.
    auto withCycle = graph;
    withCycle["online/NakamaAuthProvider"].insert("online/NakamaServer");
    EXPECT_NE(FindCycle(withCycle), "");
}

}  // namespace
