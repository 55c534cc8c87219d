// KEEPLINE_ASSET_DIR points every reader of shipped files at another asset folder: the asset
// catalogue, the language-font table, the server environments and the content tool, and the
// game itself started on a copy of the assets. The content tool finds the shipped document
// from any working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "config/ConfigTool.h"
#include "core/LanguageFontConfig.h"
#include "engine/AssetCatalogue.h"
#include "engine/SourceDir.h"
#include "online/NakamaEnvironment.h"
#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Quoted;
using testsupport::RunCommand;

TEST(AssetFolder, EveryReaderOfShippedFilesFollowsTheVariable) {
    TempDir assets;
    const std::string root = assets.path().string();
    ::setenv("KEEPLINE_ASSET_DIR", root.c_str(), 1);
    EXPECT_EQ(engine::AssetRoot(), root);
    EXPECT_EQ(engine::AssetCatalogue(std::string()).root(), root);
    EXPECT_EQ(LanguageFontConfig::ShippedFile(), root + "/Resources/LanguageFontConfig.json");
    EXPECT_EQ(NakamaServerSettings::ShippedFile(), fs::path(root) / "online" / "environments.json");
    EXPECT_EQ(DefaultConfigDocument(), root + "/config/config.json");
    ::unsetenv("KEEPLINE_ASSET_DIR");
    EXPECT_EQ(engine::AssetRoot(), engine::SourceDir() + "/assets");
}

TEST(AssetFolder, TheGameAndTheContentToolRunOnACopyOfTheAssets) {
    TempDir dir;
    const fs::path copy = dir / "assets";
    fs::copy(engine::SourceDir() + "/assets", copy, fs::copy_options::recursive);
    TempDir data;
    const std::string env = "KEEPLINE_ASSET_DIR=" + Quoted(copy.string()) + " ";

    // The copy is whole: the game boots on it to the home screens, and every asset file it
    // names in its log lies in the copy.
    const auto game = RunCommand(env + KEEPLINE_BIN + " --headless --frames 60 --frame-time 0.0166667 --offline" +
                                 " --dump-ui --data-dir " + Quoted(data.path()) + " 2>&1");
    EXPECT_EQ(game.exitCode, 0) << game.out;
    EXPECT_NE(game.out.find("UILayer0/UIMain active=1"), std::string::npos) << game.out;
    EXPECT_EQ(game.out.find(engine::SourceDir() + "/assets"), std::string::npos) << game.out;

    // From another working folder the tool reads the shipped document; pointed at the copy, it
    // reads the copy's (made unreadable here).
    const auto shipped = RunCommand("cd " + Quoted(dir.path()) + " && " + CONFIG_TOOL_BIN + " validate 2>&1");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.out;
    EXPECT_NE(shipped.out.find("0 dangling references"), std::string::npos) << shipped.out;
    std::ofstream(copy / "config" / "config.json", std::ios::trunc) << "{\"Buff\": 3";
    const auto broken = RunCommand("cd " + Quoted(dir.path()) + " && " + env + CONFIG_TOOL_BIN + " validate 2>&1");
    EXPECT_EQ(broken.exitCode, 2) << broken.out;
    EXPECT_NE(broken.out.find((copy / "config" / "config.json").string() + " does not read"), std::string::npos)
        << broken.out;
}

}  // namespace
