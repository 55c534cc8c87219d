// The content tool: summaries and reference checks of a configuration document.
#include <iostream>
#include <string>
#include <vector>

#include "config/ConfigTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunConfigTool(args, std::cout, std::cerr);
}
