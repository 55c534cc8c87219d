// The start and the end that every executable on the engine shares (the game, the sample app).
// Start: the product names itself to the engine; the command line is read (the launch options,
// the display options below and the executable's own); the data folder is checked, the seed,
// language and version are applied; the application is made with its UI and display systems.
// End: the pending work settles (timers cancelled, tasks run to their end) and the systems go.
// Display options: --screenshot, --size, --tap, --safe-area, --dump-ui, --click.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/GraphicsSystem.h"
#include "engine/LaunchOptions.h"
#include "engine/Product.h"

namespace engine {

class UISystem;

struct AppHostSetup {
    ProductInfo product;
    std::string program;      // in the usage and in messages; empty: the product id
    std::string version;      // the application version ("0.1.0"); --version prints it after
                              // the product name (or the program, when it has its own)
    std::string description;  // a line or two atop the usage
    bool audio = false;       // opens the audio device unless headless
    std::function<void(OptionParser&)> addOptions;  // the executable's own
    // After the command line is read and before it is applied: may complete the launch options
    // (from a file an option named); an error text stops the start with exit code 2.
    std::function<std::string(LaunchOptions&)> completeOptions;
};

class AppHost {
public:
    AppHost(AppHostSetup setup, int argc, const char* const* argv);
    ~AppHost();  // settles, then removes the systems
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Set when the run ends before it starts: 0 after --help or --version, 2 for a bad command
    // line, 1 for a data folder that cannot be written.
    std::optional<int> exitCode() const { return exitCode_; }
    Application& app() { return *app_; }
    const LaunchOptions& options() const { return options_; }
    const std::string& program() const { return program_; }
    bool dumpUi() const { return dumpUi_; }
    bool screenshot() const { return !graphics_.screenshotPath.empty(); }

    // Taps the UI element at the --click path, after a first frame: true when no path was given
    // or the tap landed; false, after a message, when the path names nothing or the tap was
    // covered.
    bool Click();
    // Cancels the timers and runs the main-thread queue until every timer and pool task has
    // ended (bounded for a hung network). Idempotent.
    void Settle();

private:
    std::string program_;
    LaunchOptions options_;
    GraphicsOptions graphics_;
    std::string click_;
    bool dumpUi_ = false;
    std::optional<int> exitCode_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<UISystem> ui_;
    std::unique_ptr<GraphicsSystem> display_;
    int overlay_ = 0;
};

}  // namespace engine
