// battle_trace [--seed N] [document.json]: prints the battle-rule trace for a seed over the
// shipped configuration document (or the given one). Exit 2 for a bad command line or a
// document that does not load.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/Parse.h"
#include "tools/battle_trace/BattleTrace.h"

int main(int argc, char** argv) {
    int32_t seed = 1;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            const auto value = engine::TryParseInt32(argv[++i]);
            if (!value) {
                std::cerr << "battle_trace: --seed needs a whole number\n";
                return 2;
            }
            seed = *value;
        } else if (arg == "--help") {
            std::cout << "usage: battle_trace [--seed N] [document.json]\n";
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
            path = arg;
        } else {
            std::cerr << "battle_trace: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (path.empty()) {
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        if (!entry) {
            std::cerr << "battle_trace: the asset catalogue has no configuration document\n";
            return 2;
        }
        path = entry->path;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "battle_trace: cannot read " << path << "\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::string error;
    const std::string trace = battle_trace::Run(seed, text.str(), &error);
    if (trace.empty()) {
        std::cerr << "battle_trace: " << error << "\n";
        return 2;
    }
    std::cout << trace;
    return 0;
}
