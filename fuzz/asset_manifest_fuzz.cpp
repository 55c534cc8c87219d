// The asset manifest and a family table it names: the input is the manifest, then a line "@@",
// then the table (written as "fam.json" beside it). Building the catalogue from them must log
// and skip what it cannot use, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Files.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        engine::Log::SetEnabled(false);
        engine::Files::SetSyncToDisk(false);
        auto r = std::filesystem::temp_directory_path() / ("keepline-assets-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(r);
        return r;
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find("\n@@\n");
    if (!engine::Files::WriteAtomic(root / "manifest.json", input.substr(0, split)) ||
        !engine::Files::WriteAtomic(root / "fam.json", split == std::string::npos ? std::string() : input.substr(split + 4))) {
        return 0;
    }
    engine::AssetCatalogue catalogue(root.string());
    (void)catalogue.Find("Assets/manifest.json");
    return 0;
}
