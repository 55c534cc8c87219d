#include "engine/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

OptionParser::OptionParser(std::string program) : program_(std::move(program)) {}

void OptionParser::AddFlag(std::string name, std::string help, std::function<void()> onSet) {
    options_.push_back({std::move(name), {}, std::move(help), std::move(onSet), {}});
}

void OptionParser::AddValue(std::string name, std::string valueName, std::string help,
                            std::function<std::string(std::string_view)> onValue) {
    if (valueName.empty()) valueName = "VALUE";
    options_.push_back({std::move(name), std::move(valueName), std::move(help), {}, std::move(onValue)});
}

void OptionParser::AddFlag(std::string name, std::string help, bool* out) {
    AddFlag(std::move(name), std::move(help), [out] { *out = true; });
}

void OptionParser::AddInt(std::string name, std::string help, int64_t* out, int64_t min, int64_t max) {
    AddValue(std::move(name), "N", std::move(help), [out, min, max](std::string_view v) -> std::string {
        int64_t value = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (ec != std::errc() || end != v.data() + v.size() || value < min || value > max)
            return "expects a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        *out = value;
        return {};
    });
}

void OptionParser::AddUnsigned(std::string name, std::string help, std::optional<uint64_t>* out) {
    AddValue(std::move(name), "N", std::move(help), [out](std::string_view v) -> std::string {
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (ec != std::errc() || end != v.data() + v.size()) return "expects a whole number of 0 or more";
        *out = value;
        return {};
    });
}

void OptionParser::AddNumber(std::string name, std::string help, double* out, double exclusiveMin) {
    AddValue(std::move(name), "S", std::move(help), [out, exclusiveMin](std::string_view v) -> std::string {
        std::string text(v);
        char* end = nullptr;
        double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value <= exclusiveMin) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "expects a number above %g", exclusiveMin);
            return buf;
        }
        *out = value;
        return {};
    });
}

void OptionParser::AddText(std::string name, std::string valueName, std::string help, std::string* out) {
    AddValue(std::move(name), std::move(valueName), std::move(help), [out](std::string_view v) -> std::string {
        if (v.empty()) return "expects a value";
        *out = std::string(v);
        return {};
    });
}

const OptionParser::Option* OptionParser::FindOption(std::string_view name) const {
    for (const auto& o : options_)
        if (o.name == name) return &o;
    return nullptr;
}

OptionParser::Result OptionParser::Parse(int argc, const char* const* argv) const {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

OptionParser::Result OptionParser::Parse(const std::vector<std::string>& args) const {
    auto fail = [this](std::string text) { return Result{false, program_ + ": " + text}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.size() < 3 || arg.substr(0, 2) != "--") return fail("unexpected argument '" + std::string(arg) + "'");
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* option = FindOption(name);
        if (!option) return fail("unknown option '" + std::string(name) + "'");
        if (option->valueName.empty()) {
            if (inlineValue) return fail("option '" + option->name + "' takes no value");
            option->onFlag();
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return fail("option '" + option->name + "' needs a value");
            value = args[++i];
        }
        if (std::string error = option->onValue(value); !error.empty())
            return fail("option '" + option->name + "' " + error + ", got '" + std::string(value) + "'");
    }
    return {};
}

std::string OptionParser::Usage() const {
    std::string out = "Usage: " + program_ + " [options]\n\nOptions:\n";
    for (const auto& o : options_) {
        std::string left = "  " + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        out += left + o.help + "\n";
    }
    return out;
}

void AddLaunchOptions(OptionParser& parser, LaunchOptions& options) {
    parser.AddFlag("--headless", "run without a window or audio device", &options.headless);
    parser.AddInt("--frames", "stop after N frames", &options.frames, 0, INT64_MAX);
    parser.AddNumber("--frame-time", "every frame lasts S seconds of game time; runs as fast as it can",
                     &options.frameTime, 0);
    parser.AddValue("--until-shown", "PATH[,PATH...]", "stop after the first frame showing each of these UI elements",
                    [&options](std::string_view v) -> std::string {
                        options.untilShown.clear();
                        for (size_t start = 0; start <= v.size();) {
                            size_t comma = std::min(v.find(',', start), v.size());
                            if (comma == start) return "expects UI paths, such as Canvas/Panel";
                            options.untilShown.emplace_back(v.substr(start, comma - start));
                            start = comma + 1;
                        }
                        return {};
                    });
    parser.AddText("--data-dir", "DIR", "where saves and preferences are kept", &options.dataDir);
    parser.AddUnsigned("--seed", "seed of the random source", &options.seed);
    parser.AddValue("--lang", "CODE", "the system language, such as en or zh-Hans",
                    [&options](std::string_view v) -> std::string {
                        if (v.empty() || v.size() > 16) return "expects a language code";
                        for (char c : v)
                            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'))
                                return "expects a language code";
                        options.lang = std::string(v);
                        return {};
                    });
    parser.AddFlag("--help", "show this help", &options.help);
    parser.AddFlag("--version", "show the version", &options.version);
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                    const std::function<void(OptionParser&)>& extend,
                                    std::string_view versionText) {
    OptionParser parser(argc > 0 && argv[0] ? "keepline" : "keepline");
    AddLaunchOptions(parser, options);
    if (extend) extend(parser);
    auto result = parser.Parse(argc, argv);
    if (!result.ok) {
        std::fprintf(stderr, "%s\nRun '%s --help' to see the options.\n", result.error.c_str(), parser.program().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(parser.Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%.*s\n", static_cast<int>(versionText.size()), versionText.data());
        return 0;
    }
    return std::nullopt;
}

}  // namespace engine
