// The command line of every executable: options "--name value", "--name=value" and flags
// "--name", then positional arguments in order. Every value is checked whole: a handler answers
// an error text for a bad one, and a value that looks like the next option ("--x" given as the
// value of "--lang") counts as missing. Every parser knows -h/--help, which lists each option
// with its meaning and default; a bad command line answers exit code 2.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OptionParser {
public:
    explicit OptionParser(std::string program, std::string description = {});

    // The option registered last: its default as shown in the help (typed options fill it from
    // the variable they write), and a short form such as "-h".
    OptionParser& Default(std::string text);
    OptionParser& Alias(std::string shortName);

    OptionParser& AddFlag(std::string name, std::string help, std::function<void()> onSet);
    OptionParser& AddFlag(std::string name, std::string help, bool* out);
    // `onValue` answers an error text for a bad value (empty: fine).
    OptionParser& AddValue(std::string name, std::string valueName, std::string help,
                           std::function<std::string(std::string_view value)> onValue);
    OptionParser& AddInt(std::string name, std::string help, int64_t* out, int64_t min, int64_t max);
    OptionParser& AddInt(std::string name, std::string help, int* out, int min, int max);
    OptionParser& AddUnsigned(std::string name, std::string help, std::optional<uint64_t>* out);
    // A finite number above `exclusiveMin`.
    OptionParser& AddNumber(std::string name, std::string help, double* out, double exclusiveMin);
    // A value that is not empty.
    OptionParser& AddText(std::string name, std::string valueName, std::string help, std::string* out);
    // A positional argument, taken in the order added; a missing required one is an error.
    OptionParser& AddArgument(std::string name, std::string help, bool required,
                              std::function<std::string(std::string_view value)> onValue);
    // Adds --version, which prints `text`.
    OptionParser& SetVersion(std::string text);

    struct Result {
        bool ok = true;
        std::string error;  // one line, prefixed with the program name
    };
    // Runs the handlers of what is given, in order.
    Result Parse(int argc, const char* const* argv);
    Result Parse(const std::vector<std::string>& args);
    // Parse, then what a program does at once: on a bad command line the error and a hint go to
    // `err` and the answer is 2; after --help the usage goes to `out` (after --version the
    // version) and the answer is 0; otherwise nullopt, and the program goes on.
    std::optional<int> ParseOrExit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    std::optional<int> ParseOrExit(int argc, const char* const* argv);  // standard output and error

    std::string Usage() const;
    const std::string& program() const { return program_; }
    bool helpRequested() const { return help_; }

private:
    struct Option {
        std::string name;
        std::string shortName;
        std::string valueName;  // empty for flags
        std::string help;
        std::string defaultText;
        std::function<void()> onFlag;
        std::function<std::string(std::string_view)> onValue;
        bool required = false;  // positional arguments
    };
    const Option* FindOption(std::string_view name) const;
    Option& Last();

    std::string program_;
    std::string description_;
    std::string version_;
    std::vector<Option> options_;
    std::vector<Option> arguments_;
    bool lastIsArgument_ = false;
    bool help_ = false;
    bool versionRequested_ = false;
};

// "HOST:PORT" with a host that is not empty and a port from 1 to 65535, read whole.
bool ParseHostPort(std::string_view text, std::string& host, int& port);

}  // namespace engine
