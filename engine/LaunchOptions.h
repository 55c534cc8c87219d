// The command line every start of the game understands, and the options parser it is built
// on. Later features register their own options on the same parser.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    bool help = false;
    bool version = false;
};

// Options "--name value" or "--name=value", and flags "--name".
class OptionParser {
public:
    explicit OptionParser(std::string program);

    void AddFlag(std::string name, std::string help, std::function<void()> onSet);
    // `onValue` returns an error text for a bad value (empty = fine).
    void AddValue(std::string name, std::string valueName, std::string help,
                  std::function<std::string(std::string_view value)> onValue);
    void AddFlag(std::string name, std::string help, bool* out);
    void AddInt(std::string name, std::string help, int64_t* out, int64_t min, int64_t max);
    void AddUnsigned(std::string name, std::string help, std::optional<uint64_t>* out);
    // A finite number above `exclusiveMin`.
    void AddNumber(std::string name, std::string help, double* out, double exclusiveMin);
    void AddText(std::string name, std::string valueName, std::string help, std::string* out);

    struct Result {
        bool ok = true;
        std::string error;  // one line, prefixed with the program name
    };
    Result Parse(int argc, const char* const* argv) const;
    Result Parse(const std::vector<std::string>& args) const;
    std::string Usage() const;
    const std::string& program() const { return program_; }

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for flags
        std::string help;
        std::function<void()> onFlag;
        std::function<std::string(std::string_view)> onValue;
    };
    const Option* FindOption(std::string_view name) const;
    std::string program_;
    std::vector<Option> options_;
};

// Registers --headless, --frames, --frame-time, --until-shown, --data-dir, --seed, --lang, --help,
// --version.
void AddLaunchOptions(OptionParser& parser, LaunchOptions& options);

// Parses the standard options (plus what `extend` registers); prints errors and usage.
// Returns the exit code to leave with (2 on a bad command line, 0 for --help/--version),
// or nullopt to go on.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                    const std::function<void(OptionParser&)>& extend = {},
                                    std::string_view versionText = {});

}  // namespace engine
