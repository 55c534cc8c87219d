/*
 * Runs a command line check over one configuration document: options are parsed first, then the
 * file is read whole and turned into a ConfigObject, and the validator's findings are written to
 * the output stream. Faults that stop the run before that go to the error stream with exit code 2,
 * which keeps them apart from the 1 that validate returns for findings.
 */
#include "config/ConfigTool.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "config/ConfigReader.h"
#include "config/ConfigValidator.h"
#include "engine/AssetCatalogue.h"
#include "engine/OptionParser.h"

std::string DefaultConfigDocument() { return engine::AssetRoot() + "/config/config.json"; }

int RunConfigTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string command;
    // Set before parsing because it also supplies the default shown to the parser below; the
    // DOCUMENT callback overwrites it.
    std::string path = DefaultConfigDocument();
    engine::OptionParser parser("config_tool", "Summaries and reference checks of a configuration document.");
    parser.AddArgument("COMMAND",
                       "summary: the sheets, their row counts and those in force under the A/B items' "
                       "defaults; validate: the references that name nothing and the box pools that draw "
                       "nothing (exit code 1 when any)",
                       true, [&command](std::string_view v) -> std::string {
                           // A non-empty return is the error text; an empty one accepts the value.
                           if (v != "summary" && v != "validate") return "expects summary or validate";
                           command = std::string(v);
                           return {};
                       });
    parser.AddArgument("DOCUMENT", "the configuration document", false, [&path](std::string_view v) -> std::string {
              path = std::string(v);
              return {};
          })
        .Default(path);
    if (auto exitCode = parser.ParseOrExit(args, out, err)) return *exitCode;
    // Binary mode hands the reader the file's bytes without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "config_tool: cannot open " << path << "\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ConfigReadResult read = ConfigReader::Read(text.str());
    if (!read.ok()) {
        err << "config_tool: " << path << " does not read: " << read.error.ToString() << "\n";
        return 2;
    }
    if (command == "summary") {
        // Summary exits with 0 whatever the validator would find.
        out << ConfigValidator::Summary(*read.root, ConfigABItems{});
        return 0;
    }
    // The game refuses a document it cannot start on; so does the check.
    const auto hollow = ConfigValidator::Hollow(*read.root, ConfigABItems{});
    // These findings get no count line, so one of them alone prints "0 dangling references" and "0
    // empty box pools" yet still exits with 1.
    for (const ConfigProblem& p : hollow) out << "cannot be played: " << p.ToString() << "\n";
    const auto problems = ConfigValidator::Validate(*read.root);
    for (const ConfigProblem& p : problems) out << p.ToString() << "\n";
    out << problems.size() << (problems.size() == 1 ? " dangling reference\n" : " dangling references\n");
    // A box that draws nothing would take the player's price for nothing; the game refuses it.
    const auto pools = ConfigValidator::EmptyBoxPools(*read.root);
    for (const ConfigProblem& p : pools) out << p.ToString() << "\n";
    out << pools.size() << (pools.size() == 1 ? " empty box pool\n" : " empty box pools\n");
    // Decided only after all three checks have printed, so one run reports everything.
    return hollow.empty() && problems.empty() && pools.empty() ? 0 : 1;
}
