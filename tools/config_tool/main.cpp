// The content tool: summaries and reference checks of a configuration document.
#include <iostream>
#include <string>
#include <vector>

#include "config/ConfigTool.h"
#include "core/BuildInfo.h"

int main(int argc, char** argv) {
    // The game's name tells the engine where the asset folder may be pointed (KEEPLINE_ASSET_DIR).
    engine::Product::Set(keepline::GameProduct());
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunConfigTool(args, std::cout, std::cerr);
}
