// The optional A/B items file of the SDK stand-in: any text, and then every item the launch
// scene asks for, must give the item or its defaults, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/GameLanuch.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/CorvaneBrume.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = [] {
        engine::Log::SetEnabled(false);
        engine::Files::SetSyncToDisk(false);
        engine::MainThread::Bind();
        return (std::filesystem::temp_directory_path() / ("keepline-ab-fuzz-" + std::to_string(::getpid()) + ".json")).string();
    }();
    if (!engine::Files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    CorvaneBrume::Reset();
    CorvaneBrumeOptions options;
    options.abItemsFile = file;
    CorvaneBrume::Initialize(options);
#define KEEPLINE_AB_READ(slot, type, ...) (void)CorvaneBrume::GetItemOrDefault<type>();
    KEEPLINE_AB_SLOTS(KEEPLINE_AB_READ)
#undef KEEPLINE_AB_READ
    engine::MainThread::Pump();  // the init-finished notice
    return 0;
}
