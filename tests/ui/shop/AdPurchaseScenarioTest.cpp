// The scenarios of ads and purchases, played by the scenario runner through the real game
// (offline, fixed seed, clock and device id, a fresh data folder holding the files each script's
// header names): a gem pack bought, a deferred and an unknown purchase, a restore after a fresh
// install, a battle's result road through the ad break and the ad, and the debug panel's GM tab.
// Each script checks its own steps and its output matches the golden file beside it; after a
// deliberate change, run the command in the script's header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

struct Script {
    std::string script;
    std::string deviceId = "shop-device";
    // Files of CorvaneBrume/ in the data folder: name and text.
    std::vector<std::pair<std::string, std::string>> files;
    std::string environment;  // VARIABLE=value before the command
};

testsupport::CommandResult Play(const Script& run, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "CorvaneBrume");
    for (const auto& [name, text] : run.files) std::ofstream(dir / "CorvaneBrume" / name) << text;
    return testsupport::RunCommand(
        run.environment + " " + std::string(KEEPLINE_BIN) +
        " --headless --offline --seed 42 --frame-time 0.0166667 --clock 1767268800 --device-id " + run.deviceId +
        " --data-dir " + testsupport::Quoted(dir.string()) + " --script " + testsupport::Quoted(run.script) +
        " 2>/dev/null");
}

std::string Golden(const std::string& script) {
    return testsupport::ReadFile(script.substr(0, script.size() - 9) + ".golden.txt");
}

void ExpectGolden(const Script& run, const std::filesystem::path& dir) {
    SCOPED_TRACE(run.script);
    const auto result = Play(run, dir);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Golden(run.script));
}

// A gem pack pays its gems and first-purchase bonus, then the reward screen shows; a deferred and
// an unknown purchase close the waiting screen with their tips; a battle's result road shows the
// ad break, then the ad, and goes on home; the debug panel's hot-key shows the tabs and the GM
// tab adds money the top bar shows.
TEST(AdPurchaseScenario, EachScriptPlaysThroughAndMatchesItsGoldenFile) {
    const Script scripts[] = {
        {"tests/ui/shop/scenarios/gem_pack.scenario",
         "shop-device",
         {{"ab_items.json", R"({"FirstChargeABConfig": {"Open": true}})"}},
         ""},
        {"tests/ui/shop/scenarios/deferred_unknown.scenario",
         "shop-device",
         {{"store.json", R"({"products": {"promo.unknown": {"type": "Consumable", "price": "$1.99"}}})"}},
         ""},
        {"tests/ui/shop/scenarios/result_interstitial.scenario", "shop-device", {}, ""},
        {"tests/ui/common/debug_panel.scenario", "gm-device", {}, ""},
    };
    for (const Script& run : scripts) {
        TempDir dir;
        ExpectGolden(run, dir.path());
    }
}

// The store account's ledger outlives the install: the second run starts from an empty data
// folder and gets back exactly the chapter pack and the no-ads card.
TEST(AdPurchaseScenario, ARestoreAfterAFreshInstallGivesBackExactlyTheNonConsumables) {
    TempDir account, first, fresh;
    const std::string ledger = "KEEPLINE_STORE_LEDGER=" + testsupport::Quoted((account.path() / "owned.json").string());
    ExpectGolden({"tests/ui/shop/scenarios/first_install.scenario", "first-device", {}, ledger}, first.path());
    ExpectGolden({"tests/ui/shop/scenarios/fresh_install.scenario", "fresh-device", {}, ledger}, fresh.path());
}

}  // namespace
