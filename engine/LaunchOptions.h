// The command line every start of the game understands. Later features register their own
// options on the same parser (engine/OptionParser.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/OptionParser.h"

namespace engine {

struct LaunchOptions {
    bool headless = false;      // no window, no audio device
    int64_t frames = -1;        // stop after this many frames; -1 = until quit
    double frameTime = 0;       // > 0: every frame lasts exactly this long, run flat out
    std::string dataDir;        // saves and preferences; empty = the platform default
    std::optional<uint64_t> seed;  // the shared random source
    std::string lang;           // the system language, e.g. "en"; empty = the device's
    // Stop after the first frame in which every one of these UI paths is shown (scripts that
    // wait for a screen, start-up timing).
    std::vector<std::string> untilShown;
    // Settings for tests and the determinism run:
    std::optional<int64_t> clock;  // the device clock starts at this Unix second (WallClock)
    int64_t threads = 0;           // worker threads of the shared pool; 0 = one per core
};

// Registers --headless, --frames, --frame-time, --until-shown, --data-dir, --seed, --lang, --clock and
// --threads.
void AddLaunchOptions(OptionParser& parser, LaunchOptions& options);

// A language code: letters, then subtags of letters and digits after "-" or "_" ("zh-Hans").
bool IsLanguageCode(std::string_view text);

}  // namespace engine
