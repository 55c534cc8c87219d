/*
 * Registers the engine's command-line options with a parser and checks their values. Simple
 * options are bound to a field of LaunchOptions by pointer, while those with rules of their own
 * use a callback that returns an empty string to accept the value or the reason for refusing it. A
 * callback stores its value only after the checks pass, except for the list of UI paths, which is
 * filled as it is read.
 */
#include "engine/LaunchOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/Files.h"

namespace engine {

// Checks the shape only, not whether the language exists: subtags of letters, and of digits after
// the first, joined by - or _, in at most 16 characters. "pt_BR" and "es-419" pass; "419", "en-"
// and "en--US" do not.
bool IsLanguageCode(std::string_view text) {
    if (text.empty() || text.size() > 16) return false;
    std::size_t part = 0;  // characters in the current subtag
    bool first = true;
    for (char ch : text) {
        // The character tests below are undefined for negative values, which a plain char can
        // hold.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '-' || c == '_') {
            if (part == 0) return false;
            part = 0;
            first = false;
        } else if (std::isalpha(c) || (!first && std::isdigit(c))) {
            ++part;
        } else {
            return false;
        }
    }
    // Refuses a text that ends in a separator.
    return part > 0;
}

// The parser is given pointers and references into options, so options must stay in place until
// parsing is done.
void AddLaunchOptions(OptionParser& parser, LaunchOptions& options) {
    parser.AddFlag("--headless", "run without a window or audio device", &options.headless);
    parser.AddInt("--frames", "stop after N frames", &options.frames, 0, INT64_MAX).Default("run until quit");
    // More than a second a frame is no frame rate: the game's steps would only spin.
    parser
        .AddValue("--frame-time", "S",
                  "every frame lasts S seconds of game time, above 0 and at most 1; runs as fast as it can",
                  [&options](std::string_view v) -> std::string {
                      // strtod needs a terminating zero, which a string_view does not promise.
                      const std::string text(v);
                      char* end = nullptr;
                      const double value = text.empty() ? 0 : std::strtod(text.c_str(), &end);
                      // The end test refuses trailing characters, as in "0.5x". Writing !(value >
                      // 0) refuses NaN as well, which value <= 0 would let through.
                      if (text.empty() || end != text.c_str() + text.size() || !(value > 0) || value > 1)
                          return "expects a number above 0 and at most 1";
                      options.frameTime = value;
                      return {};
                  })
        .Default("real time");
    parser.AddValue("--until-shown", "PATH[,PATH...]", "stop after the first frame showing each of these UI elements",
                    [&options](std::string_view v) -> std::string {
                        // A repeated option replaces the earlier list instead of adding to it.
                        options.untilShown.clear();
                        // Running up to and including v.size() is what catches an empty last path:
                        // for "A," the second round starts at 2, finds its end at 2 and is
                        // refused. An empty value fails the same way in the first round.
                        for (size_t start = 0; start <= v.size();) {
                            size_t comma = std::min(v.find(',', start), v.size());
                            if (comma == start) return "expects UI paths, such as Canvas/Panel";
                            options.untilShown.emplace_back(v.substr(start, comma - start));
                            start = comma + 1;
                        }
                        return {};
                    })
        .Default("none");
    parser.AddText("--data-dir", "DIR", "where saves and preferences are kept", &options.dataDir)
        .Default(Files::DefaultPersistentDataPath());
    parser.AddUnsigned("--seed", "seed of the random source", &options.seed).Default("random");
    parser
        .AddValue("--lang", "CODE", "the system language, such as en, de or ja",
                  [&options](std::string_view v) -> std::string {
                      if (!IsLanguageCode(v)) return "expects a language code";
                      options.lang = std::string(v);
                      return {};
                  })
        .Default("the environment's");
    parser
        .AddValue("--clock", "UNIX_SECONDS",
                  "fix the device clock: it starts at this Unix time (0 to 253402300799) and moves with the game time "
                  "(tests)",
                  [&options](std::string_view v) -> std::string {
                      int64_t seconds = 0;
                      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
                      // from_chars stops at the first character that is no digit, so the end is
                      // compared to refuse "12x"; ec covers an empty text and numbers too big for
                      // 64 bits.
                      if (ec != std::errc() || end != v.data() + v.size() || seconds < 0 || seconds > 253402300799)
                          return "expects Unix seconds from 0 to 253402300799";
                      options.clock = seconds;
                      return {};
                  })
        .Default("the system clock");
    parser.AddInt("--threads", "worker threads for background work (tests)", &options.threads, 1, 256)
        .Default("one per core");
}

}  // namespace engine
