#include "config/ConfigTool.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "config/ConfigReader.h"
#include "config/ConfigValidator.h"

int RunConfigTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string usage = "usage: config_tool summary|validate [document.json]   (default " +
                              std::string(kDefaultConfigDocument) + ")\n";
    if (args.empty() || args.size() > 2 || (args[0] != "summary" && args[0] != "validate")) {
        err << usage;
        return 2;
    }
    const std::string path = args.size() == 2 ? args[1] : kDefaultConfigDocument;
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
    if (args[0] == "summary") {
        out << ConfigValidator::Summary(*read.root, ConfigABItems{});
        return 0;
    }
    // The game refuses a document it cannot start on; so does the check.
    const auto hollow = ConfigValidator::Hollow(*read.root, ConfigABItems{});
    for (const ConfigProblem& p : hollow) out << "cannot be played: " << p.ToString() << "\n";
    const auto problems = ConfigValidator::Validate(*read.root);
    for (const ConfigProblem& p : problems) out << p.ToString() << "\n";
    out << problems.size() << (problems.size() == 1 ? " dangling reference\n" : " dangling references\n");
    return hollow.empty() && problems.empty() ? 0 : 1;
}
