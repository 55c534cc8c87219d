/*
 * Parses a command line against registered options and positional arguments, and prints the
 * matching help. The Add methods store a handler with each entry; Parse finds the entry for each
 * word and calls its handler, which writes straight to the caller's variable. A value handler
 * answers with an empty string for success or with the error text, which Parse completes with the
 * option's name and the word it got. ParseOrExit turns the outcome into an exit code.
 */
#include "engine/OptionParser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <ostream>

namespace engine {

namespace {

// Used for help and error texts. %g keeps six significant digits, so 0.0166666667 shows as
// 0.0166667.
std::string NumberText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

// Succeeds only if the number uses up the whole text. "12x" stops early and fails, as do empty
// text, a leading space or "+", and a number too large for T.
template <typename T>
bool ReadWhole(std::string_view v, T& value) {
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    return ec == std::errc() && end == v.data() + v.size();
}

// Starts at 1 because argv[0] is the program, not an argument.
std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

// A handler that reads a whole number from `min` to `max` into *out.
template <typename T>
std::function<std::string(std::string_view)> WholeNumber(T* out, T min, T max) {
    // Holds the caller's pointer, so the target must live as long as the parser is used. A refused
    // value leaves the target untouched.
    return [out, min, max](std::string_view v) -> std::string {
        T value = 0;
        if (!ReadWhole(v, value) || value < min || value > max)
            return "expects a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        *out = value;
        return {};
    };
}

}  // namespace

OptionParser::OptionParser(std::string program, std::string description)
    : program_(std::move(program)), description_(std::move(description)) {
    AddFlag("--help", "show this help and exit", &help_).Alias("-h");
}

// The entry added last, which Default and Alias change. They must therefore be chained directly
// after the Add call they belong to.
OptionParser::Option& OptionParser::Last() { return lastIsArgument_ ? arguments_.back() : options_.back(); }

// Sets the text shown in the help and nothing else; the real default is what the caller's variable
// already holds.
OptionParser& OptionParser::Default(std::string text) {
    Last().defaultText = std::move(text);
    return *this;
}

OptionParser& OptionParser::Alias(std::string shortName) {
    Last().shortName = std::move(shortName);
    return *this;
}

OptionParser& OptionParser::AddFlag(std::string name, std::string help, std::function<void()> onSet) {
    // The empty third field, valueName, is what marks an entry as a flag for Parse.
    options_.push_back({std::move(name), {}, {}, std::move(help), {}, std::move(onSet), {}, false});
    lastIsArgument_ = false;
    return *this;
}

OptionParser& OptionParser::AddFlag(std::string name, std::string help, bool* out) {
    return AddFlag(std::move(name), std::move(help), [out] { *out = true; });
}

OptionParser& OptionParser::AddValue(std::string name, std::string valueName, std::string help,
                                     std::function<std::string(std::string_view)> onValue) {
    // Without a name here, Parse would take the option for a flag and call its empty onFlag.
    if (valueName.empty()) valueName = "VALUE";
    options_.push_back({std::move(name), {}, std::move(valueName), std::move(help), {}, {}, std::move(onValue), false});
    lastIsArgument_ = false;
    return *this;
}

OptionParser& OptionParser::AddInt(std::string name, std::string help, int64_t* out, int64_t min, int64_t max) {
    help += ", " + std::to_string(min) + " to " + std::to_string(max);
    // The help shows the value that *out has at this moment, so the caller must set its default
    // before registering.
    return AddValue(std::move(name), "N", std::move(help), WholeNumber(out, min, max)).Default(std::to_string(*out));
}

OptionParser& OptionParser::AddInt(std::string name, std::string help, int* out, int min, int max) {
    help += ", " + std::to_string(min) + " to " + std::to_string(max);
    return AddValue(std::move(name), "N", std::move(help), WholeNumber(out, min, max)).Default(std::to_string(*out));
}

// The target stays empty unless the option is given, so the caller can tell "not given" from 0.
// "-1" is refused, because from_chars reads no minus sign into an unsigned type.
OptionParser& OptionParser::AddUnsigned(std::string name, std::string help, std::optional<uint64_t>* out) {
    AddValue(std::move(name), "N", std::move(help) + ", 0 to 18446744073709551615",
             [out](std::string_view v) -> std::string {
                 uint64_t value = 0;
                 if (!ReadWhole(v, value)) return "expects a whole number of 0 or more";
                 *out = value;
                 return {};
             });
    if (*out) Default(std::to_string(**out));
    return *this;
}

OptionParser& OptionParser::AddNumber(std::string name, std::string help, double* out, double exclusiveMin) {
    help += ", above " + NumberText(exclusiveMin);
    AddValue(std::move(name), "S", std::move(help), [out, exclusiveMin](std::string_view v) -> std::string {
        std::string text(v);
        char* end = nullptr;
        // strtod needs terminated text, hence the copy. It would also accept "1.5abc" up to the
        // letters, and "inf" or "nan", so the end pointer and isfinite are checked as well. The
        // limit itself is refused: with an exclusiveMin of 0, "0" fails and "0.01" passes.
        double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value <= exclusiveMin)
            return "expects a number above " + NumberText(exclusiveMin);
        *out = value;
        return {};
    });
    return Default(NumberText(*out));
}

OptionParser& OptionParser::AddText(std::string name, std::string valueName, std::string help, std::string* out) {
    AddValue(std::move(name), std::move(valueName), std::move(help), [out](std::string_view v) -> std::string {
        // "--name=" with nothing after it arrives here as an empty value and is an error.
        if (v.empty()) return "expects a value";
        *out = std::string(v);
        return {};
    });
    if (!out->empty()) Default(*out);
    return *this;
}

OptionParser& OptionParser::AddArgument(std::string name, std::string help, bool required,
                                        std::function<std::string(std::string_view)> onValue) {
    // Arguments have no option name; valueName serves as their label in errors and help. They are
    // filled in the order they were added.
    arguments_.push_back({{}, {}, std::move(name), std::move(help), {}, {}, std::move(onValue), required});
    lastIsArgument_ = true;
    return *this;
}

OptionParser& OptionParser::SetVersion(std::string text) {
    version_ = std::move(text);
    return AddFlag("--version", "show the version and exit", &versionRequested_);
}

const OptionParser::Option* OptionParser::FindOption(std::string_view name) const {
    // Names must match in full, with no abbreviations. The look-ahead in Parse may pass an empty
    // word, which would match every option without a short name if that weren't tested.
    for (const auto& o : options_)
        if (o.name == name || (!o.shortName.empty() && o.shortName == name)) return &o;
    return nullptr;
}

OptionParser::Result OptionParser::Parse(int argc, const char* const* argv) { return Parse(Arguments(argc, argv)); }

// Works from left to right and stops at the first error. Handlers that ran before it have already
// written their values. An option given twice runs its handler twice, so for a plain value the
// last one wins.
OptionParser::Result OptionParser::Parse(const std::vector<std::string>& args) {
    auto fail = [this](std::string text) { return Result{false, program_ + ": " + text}; };
    std::size_t positional = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A lone "-" and an empty word count as positional arguments. Any longer word with a
        // leading dash is looked up as an option, so "-5" can't be given as a positional argument.
        if (arg.size() < 2 || arg[0] != '-') {
            if (positional >= arguments_.size()) return fail("unexpected argument '" + std::string(arg) + "'");
            const Option& argument = arguments_[positional++];
            if (std::string error = argument.onValue(arg); !error.empty())
                return fail(argument.valueName + " " + error + ", got '" + std::string(arg) + "'");
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only words with two dashes are split, and at the first "=": "--a=b=c" gives the name
        // "--a" and the value "b=c". "-x=1" is looked up whole.
        if (auto eq = arg.find('='); eq != std::string_view::npos && arg.substr(0, 2) == "--") {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* option = FindOption(name);
        if (!option) return fail("unknown option '" + std::string(name) + "'");
        if (option->valueName.empty()) {
            // Even an empty value, as in "--help=", is refused here.
            if (inlineValue) return fail("option '" + option->name + "' takes no value");
            option->onFlag();
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // The next word is the value unless it is an option itself ("--lang --headless");
            // such a value can still be given as --name=--value.
            const bool nextIsOption =
                i + 1 < args.size() && (args[i + 1].rfind("--", 0) == 0 || FindOption(args[i + 1]) != nullptr);
            // A following word that starts with "--" counts as an option even if it isn't
            // registered. A single-dash word such as "-1" is taken as the value unless it is a
            // registered name.
            if (i + 1 >= args.size() || nextIsOption) return fail("option '" + option->name + "' needs a value");
            // Moves past the value, so the loop doesn't read it again as an argument.
            value = args[++i];
        }
        if (std::string error = option->onValue(value); !error.empty())
            return fail("option '" + option->name + "' " + error + ", got '" + std::string(value) + "'");
    }
    // Asking for help or the version works without the required arguments, so this comes before
    // the check for them.
    if (help_ || versionRequested_) return {};
    for (std::size_t k = positional; k < arguments_.size(); ++k)
        if (arguments_[k].required) return fail(arguments_[k].valueName + " is missing");
    return {};
}

// Returns 2 after a bad command line, 0 after printing help or the version, and nothing when the
// program should go on. Help wins if both were asked for.
std::optional<int> OptionParser::ParseOrExit(const std::vector<std::string>& args, std::ostream& out,
                                             std::ostream& err) {
    const Result result = Parse(args);
    if (!result.ok) {
        err << result.error << "\nRun '" << program_ << " --help' to see the options.\n";
        return 2;
    }
    if (help_) {
        out << Usage();
        return 0;
    }
    if (versionRequested_) {
        out << version_ << "\n";
        return 0;
    }
    return std::nullopt;
}

std::optional<int> OptionParser::ParseOrExit(int argc, const char* const* argv) {
    return ParseOrExit(Arguments(argc, argv), std::cout, std::cerr);
}

// Splits at the last colon, so "[::1]:8080" gives the host "[::1]", brackets included, and port
// 8080. An empty host, or a port outside 1 to 65535, returns false and leaves both outputs as they
// were.
bool ParseHostPort(std::string_view text, std::string& host, int& port) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    int value = 0;
    if (!ReadWhole(text.substr(colon + 1), value) || value < 1 || value > 65535) return false;
    host = std::string(text.substr(0, colon));
    port = value;
    return true;
}

std::string OptionParser::Usage() const {
    std::string out = "Usage: " + program_ + " [options]";
    // Required arguments appear bare, optional ones in brackets.
    for (const auto& a : arguments_) out += a.required ? " " + a.valueName : " [" + a.valueName + "]";
    out += "\n";
    if (!description_.empty()) out += "\n" + description_ + "\n";
    auto line = [&out](std::string left, const Option& o) {
        std::string text = o.help;
        if (!o.defaultText.empty()) text += " (default: " + o.defaultText + ")";
        constexpr std::size_t kColumn = 30;
        // Help texts start at column 30. "  -h, --help" has 12 characters and is padded with 18
        // spaces; a left part of more than 28 gets two spaces instead and pushes its text to the
        // right.
        if (left.size() + 2 <= kColumn) left.resize(kColumn, ' ');
        else left += "  ";
        out += left + text + "\n";
    };
    if (!arguments_.empty()) {
        out += "\nArguments:\n";
        for (const auto& a : arguments_) line("  " + a.valueName, a);
    }
    out += "\nOptions:\n";
    for (const auto& o : options_)
        line("  " + (o.shortName.empty() ? "" : o.shortName + ", ") + o.name + (o.valueName.empty() ? "" : " " + o.valueName),
             o);
    return out;
}

}  // namespace engine
