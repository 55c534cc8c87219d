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

TEST(AdPurchaseScenario, AGemPackPaysItsGemsAndFirstPurchaseBonusThenShowsTheRewardScreen) {
    TempDir dir;
    const Script run{"tests/ui/shop/scenarios/gem_pack.scenario",
                     "shop-device",
                     {{"ab_items.json", R"({"FirstChargeABConfig": {"Open": true}})"}},
                     ""};
    const auto result = Play(run, dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Golden(run.script));
}

TEST(AdPurchaseScenario, DeferredAndUnknownPurchasesCloseTheWaitingScreenWithTheirTips) {
    TempDir dir;
    const Script run{"tests/ui/shop/scenarios/deferred_unknown.scenario",
                     "shop-device",
                     {{"store.json", R"({"products": {"promo.unknown": {"type": "Consumable", "price": "$1.99"}}})"}},
                     ""};
    const auto result = Play(run, dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Golden(run.script));
}

// The store account's ledger outlives the install: the second run starts from an empty data
// folder and gets back exactly the chapter pack and the no-ads card.
TEST(AdPurchaseScenario, ARestoreAfterAFreshInstallGivesBackExactlyTheNonConsumables) {
    TempDir account, first, fresh;
    const std::string ledger = "KEEPLINE_STORE_LEDGER=" + testsupport::Quoted((account.path() / "owned.json").string());
    const Script buy{"tests/ui/shop/scenarios/first_install.scenario", "first-device", {}, ledger};
    const auto bought = Play(buy, first.path());
    EXPECT_EQ(bought.exitCode, 0);
    EXPECT_EQ(bought.out, Golden(buy.script));
    const Script restore{"tests/ui/shop/scenarios/fresh_install.scenario", "fresh-device", {}, ledger};
    const auto restored = Play(restore, fresh.path());
    EXPECT_EQ(restored.exitCode, 0);
    EXPECT_EQ(restored.out, Golden(restore.script));
}

TEST(AdPurchaseScenario, ABattlesResultRoadShowsTheAdBreakThenTheAdAndGoesOnHome) {
    TempDir dir;
    const Script run{"tests/ui/shop/scenarios/result_interstitial.scenario", "shop-device", {}, ""};
    const auto result = Play(run, dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Golden(run.script));
}

TEST(AdPurchaseScenario, TheDebugPanelsHotKeyShowsTheTabsAndTheGmTabAddsMoneyTheTopBarShows) {
    TempDir dir;
    const Script run{"tests/ui/common/debug_panel.scenario", "gm-device", {}, ""};
    const auto result = Play(run, dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Golden(run.script));
}

}  // namespace
