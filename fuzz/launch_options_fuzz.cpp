// Command lines of arbitrary words: the parser must answer ok or an error, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/LaunchOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    engine::LaunchOptions options;
    engine::OptionParser parser("keepline");
    engine::AddLaunchOptions(parser, options);
    auto result = parser.Parse(args);
    if (!result.ok && result.error.rfind("keepline: ", 0) != 0) __builtin_trap();
    return 0;
}
