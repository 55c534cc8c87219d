// Smoke target so the fuzz build always has one: any bytes are a valid log line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture capture;
    engine::Log::Warning(std::string_view(reinterpret_cast<const char*>(data), size));
    return capture.Count(engine::LogLevel::Warning) == 1 ? 0 : 1;
}
