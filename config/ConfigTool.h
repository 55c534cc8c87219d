// The content tool's commands over a configuration document file:
//   summary [file]    every sheet with its row count and the sheets in force under the
//                     A/B items' defaults
//   validate [file]   the references that name nothing; exit code 1 when there are any
// The file defaults to the shipped document in the asset folder, wherever the tool runs.
// Exit codes: 0 fine, 1 dangling references, 2 a bad command line or an unreadable document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The shipped document: config/config.json in the asset folder (engine::AssetRoot).
std::string DefaultConfigDocument();

int RunConfigTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
