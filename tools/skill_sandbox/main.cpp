// skill_sandbox [--document FILE] SCENARIO: runs the scenario on the real battle code over the
// shipped configuration document (or the given one) and prints what happened. Exit 2 for a bad
// command line, an unreadable file, a bad scenario line or a document that does not load.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/OptionParser.h"
#include "tools/skill_sandbox/SkillSandbox.h"

namespace {

bool Read(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream all;
    all << file.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenarioPath, documentPath;
    engine::OptionParser parser("skill_sandbox",
                                "Runs a skill scenario on the real battle code and prints what happened.");
    parser.AddText("--document", "FILE", "the configuration document", &documentPath).Default("the shipped one");
    parser.AddArgument("SCENARIO", "the scenario file", true, [&scenarioPath](std::string_view v) -> std::string {
        scenarioPath = std::string(v);
        return {};
    });
    if (auto exitCode = parser.ParseOrExit(argc, argv)) return *exitCode;
    if (documentPath.empty()) {
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        if (!entry) {
            std::cerr << "skill_sandbox: the asset catalogue has no configuration document\n";
            return 2;
        }
        documentPath = entry->path;
    }
    std::string scenario, document;
    if (!Read(scenarioPath, scenario)) {
        std::cerr << "skill_sandbox: cannot read " << scenarioPath << "\n";
        return 2;
    }
    if (!Read(documentPath, document)) {
        std::cerr << "skill_sandbox: cannot read " << documentPath << "\n";
        return 2;
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::string error;
    const std::string report = skill_sandbox::Run(scenario, document, &error);
    if (report.empty()) {
        std::cerr << "skill_sandbox: " << error << "\n";
        return 2;
    }
    std::cout << report;
    return 0;
}
