// Format strings come from language files and configuration: any text must either format or
// raise FormatError, for every kind of argument. Number texts from outside must parse or fail.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Format.h"
#include "engine/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::FormatArg args[] = {-12345, 1.005, 0.125f, std::int64_t{-1}, true, "text",
                                      engine::TimeSpan(1, 2, 3, 4), std::uint64_t{18446744073709551615u}};
    try {
        (void)engine::FormatArgs(text, args);
    } catch (const engine::FormatError&) {
    }
    for (const auto& a : args) {
        try {
            (void)engine::ToString(a, text);
        } catch (const engine::FormatError&) {
        }
    }
    (void)engine::TryParseDouble(text, engine::NumberStyles::Any);
    (void)engine::TryParseInt32(text, engine::NumberStyles::Any);
    (void)engine::TryParseFloat(text);
    return 0;
}
