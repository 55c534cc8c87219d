// The old single-record save that the start-of-game pass migrates: any text must parse or be
// refused with a reason, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "player/OldUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    std::string error;
    const auto parsed = OldUserData::Parse(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!parsed && error.empty()) __builtin_trap();
    return 0;
}
