/*
 * Turns a battle record into text and back, and collects the settings that describe a run. Parse
 * reads line by line into a Record that it clears first, and stops at the first line it cannot
 * take. Write prints the same three kinds of line, settings, then moves, then the end, so that
 * Parse can read them again. Settings builds the map that a Record keeps under the same setting
 * names.
 */
#include "ui/battle/BattleReplay.h"

#include <cstdio>
#include <sstream>

#include "engine/LaunchOptions.h"

namespace {

// The one list of setting names: Parse accepts no others, and Write prints in this order rather
// than in the map's alphabetical one.
const char* const kSettings[] = {"seed", "frame-time", "clock", "device-id", "stage", "mode", "save"};

bool IsSetting(const std::string& word) {
    for (const char* name : kSettings)
        if (word == name) return true;
    return false;
}

// Takes plain digits, so a sign or a space fails and out keeps its value. The limit of 18 digits
// keeps std::stoll from throwing, as the largest int64_t has 19.
bool Number(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoll(text);
    return true;
}

}  // namespace

bool BattleReplay::Parse(const std::string& text, Record& out, std::string& error) {
    out = {};
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        // The cut comes before the words are read, so a line that is all comment counts as blank,
        // yet n still counts it for the error texts.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string first, rest;
        if (!(in >> first)) continue;
        std::getline(in >> std::ws, rest);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
        int64_t frame = 0;
        // A setting's value is a single word; when a name is repeated, the later line wins.
        if (IsSetting(first) && !rest.empty() && rest.find(' ') == std::string::npos) {
            out.settings[first] = rest;
        } else if (first == "end") {
            std::istringstream end(rest);
            std::string f, h;
            // At most 16 lower-case hex digits fit in 64 bits, so the std::stoull below cannot
            // overflow.
            if (!(end >> f >> h) || !Number(f, out.endFrame) || h.size() > 16 ||
                h.find_first_not_of("0123456789abcdef") != std::string::npos) {
                error = "line " + std::to_string(n) + ": expected end FRAME HASH";
                return false;
            }
            out.endHash = std::stoull(h, nullptr, 16);
        } else if (Number(first, frame) && !rest.empty()) {
            // Equal frames are fine and keep their order in the file: 120, 120, 130 passes, while
            // 119 after 120 is refused.
            if (!out.moves.empty() && frame < out.moves.back().first) {
                error = "line " + std::to_string(n) + ": frames go back";
                return false;
            }
            out.moves.emplace_back(frame, rest);
        } else {
            error = "line " + std::to_string(n) + ": not a setting, a move or the end: " + line;
            return false;
        }
    }
    // The stage is the one entry a record must have. Without an end line endFrame stays at -1, and
    // Write then prints none.
    if (!out.settings.count("stage")) {
        error = "no stage";
        return false;
    }
    return true;
}

std::string BattleReplay::Write(const Record& record) {
    std::string text = "# keepline battle record: build/keepline --headless --replay FILE plays it back\n";
    for (const char* name : kSettings)
        if (auto it = record.settings.find(name); it != record.settings.end()) text += std::string(name) + " " + it->second + "\n";
    for (const auto& [frame, move] : record.moves) text += std::to_string(frame) + " " + move + "\n";
    if (record.endFrame >= 0) {
        char hash[24];
        // Padded to 16 digits: a hash of 255 is written as 00000000000000ff.
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(record.endHash));
        text += "end " + std::to_string(record.endFrame) + " " + hash + "\n";
    }
    return text;
}

std::map<std::string, std::string> BattleReplay::Settings(const engine::LaunchOptions& options, const std::string& deviceId,
                                                          int stage, int mode, bool strong) {
    std::map<std::string, std::string> s;
    if (options.seed) s["seed"] = std::to_string(*options.seed);
    if (options.frameTime > 0) {
        char text[40];
        // 17 significant digits bring a double back to exactly the same value when it is read
        // again.
        std::snprintf(text, sizeof text, "%.17g", options.frameTime);
        s["frame-time"] = text;
    }
    if (options.clock) s["clock"] = std::to_string(*options.clock);
    if (!deviceId.empty()) s["device-id"] = deviceId;
    s["stage"] = std::to_string(stage);
    const char* modes[] = {"normal", "challenge", "trail"};
    // A mode outside 0 to 2 is recorded as normal.
    s["mode"] = modes[mode >= 0 && mode < 3 ? mode : 0];
    s["save"] = strong ? "strong" : "fresh";
    return s;
}
