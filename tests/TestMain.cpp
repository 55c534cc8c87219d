// Test entry point: the game's name given to the engine as the game gives it, quiet console
// logging unless KEEPLINE_TEST_LOG is set, and a fresh data directory per test process, so no
// test reads or writes the user's saves and preferences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/BuildInfo.h"
#include "engine/Files.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Product::Set(keepline::GameProduct());
    if (!std::getenv("KEEPLINE_TEST_LOG")) engine::Log::SetEnabled(false);
    std::string dataDir = (std::filesystem::temp_directory_path() / "keepline-data-XXXXXX").string();
    const bool haveDataDir = mkdtemp(dataDir.data()) != nullptr;
    if (haveDataDir) engine::Files::SetPersistentDataPath(dataDir);
    const int result = RUN_ALL_TESTS();
    if (haveDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    return result;
}
