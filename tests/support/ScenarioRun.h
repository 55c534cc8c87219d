// Plays a scenario script through the game executable as the meta screens' scenario tests do:
// headless, offline, a fresh data folder, fixed seed, frame time, clock and device id. Also the
// whole text of a golden file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace testsupport {

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// Standard output only, or with standard error when `errors` (a failed step's line is there).
inline CommandResult PlayScenario(const std::string& script, const std::string& deviceId, bool errors = false) {
    TempDir dir;
    return RunCommand(std::string(KEEPLINE_BIN) +
                      " --headless --offline --seed 42 --frame-time 0.0166667 --clock 1767268800 --device-id " +
                      deviceId + " --data-dir " + Quoted(dir.path().string()) + " --script " + Quoted(script) +
                      (errors ? " 2>&1" : " 2>/dev/null"));
}

}  // namespace testsupport
