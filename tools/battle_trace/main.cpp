// battle_trace [--seed N] [document.json]: prints the battle-rule trace for a seed over the
// shipped configuration document (or the given one). Exit 2 for a bad command line or a
// document that does not load.
#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/OptionParser.h"
#include "tools/battle_trace/BattleTrace.h"

int main(int argc, char** argv) {
    int seed = 1;
    std::string path;
    engine::OptionParser parser("battle_trace", "A deterministic trace of the battle rules over a configuration document.");
    // The full 32-bit range is accepted, negative seeds included, which matches the int32_t that
    // Run takes.
    parser.AddInt("--seed", "the seed of the battle's random source", &seed, INT32_MIN, INT32_MAX);
    parser.AddArgument("DOCUMENT", "the configuration document (default: the shipped one)", false,
                       [&path](std::string_view v) -> std::string {
                           path = std::string(v);
                           return {};
                       });
    // A value here means the program should end now with that code; without one, the options are
    // filled in and work goes on.
    if (auto exitCode = parser.ParseOrExit(argc, argv)) return *exitCode;
    // An empty path means no document was named; an argument given as "" also falls back to the
    // shipped one.
    if (path.empty()) {
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        if (!entry) {
            std::cerr << "battle_trace: the asset catalogue has no configuration document\n";
            return 2;
        }
        path = entry->path;
    }
    // Binary mode passes the bytes on unchanged, with no line-end translation on platforms that do
    // it.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "battle_trace: cannot read " << path << "\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Set before the battle runs, so that its messages below Warning are dropped.
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::string error;
    const std::string trace = battle_trace::Run(seed, text.str(), &error);
    // Only a failed load gives empty text. The reason goes to the error stream, so redirected
    // output holds nothing but a trace.
    if (trace.empty()) {
        std::cerr << "battle_trace: " << error << "\n";
        return 2;
    }
    std::cout << trace;
    return 0;
}
