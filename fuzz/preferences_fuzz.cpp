// The preferences file and the protected store (the same reader) on any text: nothing may
// crash, a damaged file is kept aside, and what a store read it writes back and reads again
// the same. The device id file's check rides along.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "online/NakamaLoginState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        engine::Log::SetEnabled(false);
        engine::Files::SetSyncToDisk(false);  // the disk is not what is fuzzed
        auto d = std::filesystem::temp_directory_path() / ("keepline-prefs-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto file = dir / "prefs.json";
    std::filesystem::remove(dir / "prefs.json.corrupt");
    if (!engine::Files::WriteAtomic(file, text, 0600)) return 0;
    std::vector<std::string> keys;
    {
        engine::PreferenceStore store(file, 0600);
        keys = store.Keys();
        store.SetInt("__touched", 1);  // make it write
    }
    {
        engine::PreferenceStore again(file, 0600);
        if (again.Keys().size() != keys.size() + (std::find(keys.begin(), keys.end(), std::string("__touched")) == keys.end())) __builtin_trap();
    }
    (void)NakamaLoginState::IsDeviceId(text);
    return 0;
}
