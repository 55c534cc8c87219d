/*
 * Turns a battle record into text and back, and collects a run's settings for it. Parse sorts each
 * line into a setting, the end or a command, checks it with CheckSetting or
 * battle::BattleCommand::Parse, and stops at the first bad one. Write puts out settings, commands
 * and end in that order. Both go by kSettings, so a name absent from it is neither read nor
 * written as a setting.
 */
#include "battle/BattleRecord.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/LaunchOptions.h"
#include "online/NakamaLoginState.h"

namespace {

// Write follows this order, not the map's. A new name also needs a branch in CheckSetting, which
// otherwise accepts its value as it is.
const char* const kSettings[] = {"seed", "frame-time", "clock", "device-id", "stage", "mode", "save"};

bool IsSetting(const std::string& word) {
    for (const char* name : kSettings)
        if (word == name) return true;
    return false;
}

// A sign, a space or empty text fails and leaves out untouched. 18 digits stay below the int64
// limit of about 9.2e18, so stoll cannot overflow.
bool Number(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoll(text);
    return true;
}

// A number above kMaxFrame is already stored in out when this returns false.
bool Frame(const std::string& text, int64_t& out) { return Number(text, out) && out <= BattleRecord::kMaxFrame; }

// Empty when the setting's value is in the range of its option, else what it expects.
std::string CheckSetting(const std::string& name, const std::string& value) {
    int64_t n = 0;
    if (name == "seed") {
        // A seed may fill 64 unsigned bits, more than Number takes. Texts of equal length compare
        // like their numbers, so 18446744073709551615 passes and 18446744073709551616 does not.
        if (value.empty() || value.size() > 20 || value.find_first_not_of("0123456789") != std::string::npos ||
            (value.size() == 20 && value > "18446744073709551615"))
            return "a whole number of 0 or more";
    } else if (name == "frame-time") {
        char* end = nullptr;
        const double s = std::strtod(value.c_str(), &end);
        // strtod stops at the first character it cannot use, so 0.02x fails the end test; !(s > 0)
        // also turns away NaN, which s <= 0 would let through.
        if (end != value.c_str() + value.size() || !(s > 0) || s > 1) return "seconds above 0, at most 1";
    } else if (name == "clock") {
        if (!Number(value, n) || n > 253402300799) return "Unix seconds from 0 to 253402300799";
    } else if (name == "device-id") {
        if (!NakamaLoginState::IsDeviceId(value)) return "1 to 64 letters, digits, - or _";
    } else if (name == "stage") {
        if (!Number(value, n) || n < 1 || n > 1000) return "a stage number from 1 to 1000";
    } else if (name == "mode") {
        if (value != "normal" && value != "challenge" && value != "trail") return "normal, challenge or trail";
    } else if (name == "save") {
        if (value != "fresh" && value != "strong") return "fresh or strong";
    }
    return {};
}

}  // namespace

// On failure out keeps what was read before the error, so use it only after true.
bool BattleRecord::Parse(const std::string& text, BattleRecord& out, std::string& error) {
    out = {};
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string first, rest;
        // Blank and comment lines are skipped but still counted in n, so errors name the line's
        // place in the text.
        if (!(in >> first)) continue;
        std::getline(in >> std::ws, rest);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
        int64_t frame = 0;
        // A value with a space inside is no setting: "stage 1 2" falls through to the last error
        // below.
        if (IsSetting(first) && !rest.empty() && rest.find(' ') == std::string::npos) {
            if (std::string expected = CheckSetting(first, rest); !expected.empty()) {
                error = "line " + std::to_string(n) + ": " + first + " expects " + expected;
                return false;
            }
            out.settings[first] = rest;
        } else if (first == "end") {
            std::istringstream end(rest);
            std::string f, h;
            // 16 hex digits fill 64 bits, so stoull below cannot overflow.
            if (!(end >> f >> h) || !Frame(f, out.endFrame) || h.size() > 16 ||
                h.find_first_not_of("0123456789abcdef") != std::string::npos) {
                error = "line " + std::to_string(n) + ": expected end FRAME HASH (a frame up to " +
                        std::to_string(kMaxFrame) + ")";
                return false;
            }
            out.endHash = std::stoull(h, nullptr, 16);
        } else if (Frame(first, frame) && !rest.empty()) {
            if (out.endFrame >= 0) {
                error = "line " + std::to_string(n) + ": a command after the end";
                return false;
            }
            // Equal frames are allowed and keep their order: 5, 5, 9 passes, while 5, 9, 8 stops
            // at the 8.
            if (!out.steps.empty() && frame < out.steps.back().frame) {
                error = "line " + std::to_string(n) + ": frames go back";
                return false;
            }
            std::string why;
            const auto command = battle::BattleCommand::Parse(rest, &why);
            if (!command) {
                error = "line " + std::to_string(n) + ": " + why;
                return false;
            }
            out.steps.push_back({frame, *command});
        } else {
            error = "line " + std::to_string(n) + ": not a setting, a command or the end: " + line;
            return false;
        }
    }
    if (!out.settings.count("stage")) {
        error = "no stage";
        return false;
    }
    // Frames never go back, so the last step holds the highest one; an end on that same frame is
    // accepted.
    if (out.endFrame >= 0 && !out.steps.empty() && out.endFrame < out.steps.back().frame) {
        error = "the end comes before the last command";
        return false;
    }
    return true;
}

std::string BattleRecord::Write() const {
    const BattleRecord& record = *this;
    std::string text = "# keepline battle record: build/keepline --headless --replay FILE plays it back\n";
    for (const char* name : kSettings)
        if (auto it = record.settings.find(name); it != record.settings.end())
            text += std::string(name) + " " + it->second + "\n";
    for (const Step& step : record.steps) text += std::to_string(step.frame) + " " + step.command.Words() + "\n";
    if (record.endFrame >= 0) {
        // Padded to the 16 digits Parse takes at most: 255 becomes 00000000000000ff.
        char hash[24];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(record.endHash));
        text += "end " + std::to_string(record.endFrame) + " " + hash + "\n";
    }
    return text;
}

// Seed, frame time, clock and device id are left out when the run has none; stage is always there,
// because Parse refuses a record without it.
std::map<std::string, std::string> BattleRecord::Settings(const engine::LaunchOptions& options,
                                                          const std::string& deviceId, int stage, int mode,
                                                          bool strong) {
    std::map<std::string, std::string> s;
    if (options.seed) s["seed"] = std::to_string(*options.seed);
    if (options.frameTime > 0) {
        char text[40];
        // 17 significant digits let strtod read back the very same double; 0.1 becomes
        // 0.10000000000000001.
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
