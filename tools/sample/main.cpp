// keepline-sample: a small stand-alone demonstration of the online layer (sign-in, saved
// counters, account merge, leaderboard) against a game server, on the engine's UI.
//   keepline-sample --server 127.0.0.1:7350 --server-key KEY [--connect] [--headless --dump-ui]
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "core/BuildInfo.h"
#include "engine/AppHost.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/UITest.h"
#include "online/NakamaManager.h"
#include "online/SignInSettings.h"
#include "tools/sample/ExampleScreens.h"
#include "tools/sample/NakamaLeaderboardManager.h"

namespace {

// The Local environment at HOST:PORT (plain HTTP on a loopback host) with the given key.
std::optional<NakamaServerSettings> LocalServer(std::string_view address, const std::string& key) {
    std::string host;
    int port = 0;
    if (!engine::ParseHostPort(address, host, port)) return std::nullopt;
    NakamaServerSettings settings;
    settings.environments.push_back({NakamaEnvironmentType::Local, "http", host, port, key, ""});
    if (!settings.environments.back().HasSafeTransport()) return std::nullopt;
    settings.forcedEnvironment = NakamaEnvironmentType::Local;
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    bool connect = false;
    std::optional<std::string> server;
    std::string serverKey = "defaultkey";
    engine::AppHostSetup setup;
    setup.product = keepline::GameProduct();
    setup.program = "keepline-sample";
    setup.version = keepline::GameVersion();
    setup.description =
        "A small demonstration of the online layer: sign-in, saved counters, account merge and\n"
        "leaderboard against a game server. Headless or with --screenshot, without --frames it ends\n"
        "once its work is done.";
    setup.addOptions = [&](engine::OptionParser& p) {
        p.AddValue("--server", "HOST:PORT", "the game server (plain HTTP on a loopback host, such as keepline-server)",
                   [&](std::string_view v) {
                       if (!LocalServer(v, serverKey)) return std::string("expects HOST:PORT on a loopback host");
                       server = std::string(v);
                       return std::string();
                   })
            .Default("the shipped environments");
        p.AddText("--server-key", "KEY", "the game server's key", &serverKey);
        p.AddFlag("--connect", "press the start button at once and wait for the connected screen (--click then "
                               "taps once connected)", &connect);
    };
    engine::AppHost host(setup, argc, argv);
    if (auto exitCode = host.exitCode()) return *exitCode;
    engine::Application& app = host.app();

    auto nakama = std::make_shared<NakamaServer>(server ? *LocalServer(*server, serverKey)
                                                        : NakamaServerSettings::LoadDefault());
    std::shared_ptr<NakamaManager> manager;
    NakamaLeaderboardManager::Create();
    // Scene 0 is the whole app; a log-out or a kept other account loads it again.
    engine::SceneManager::Register(0, [&] {
        engine::GameObject::Create("Sample");
        manager.reset();
        if (auto old = NakamaManager::Instance()) old.reset();
        manager = NakamaManager::Create(nakama);
        if (manager) SignInSettings::Install(*manager);
        ExampleMainCanvas::Build();
    });
    engine::SceneManager::LoadScene(0);
    app.Step();

    if (connect) {
        if (auto* canvas = ExampleMainCanvas::Instance(); canvas && canvas->NotConnected()) canvas->NotConnected()->OnLoadClicked();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        auto connected = [] {
            auto* c = ExampleMainCanvas::Instance();
            return c && c->Connected() && c->Connected()->gameObject()->activeInHierarchy();
        };
        while (!connected() && std::chrono::steady_clock::now() < end) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!connected()) std::fprintf(stderr, "--connect: the connected screen did not open\n");
        // A few frames for the first answers (profile, leaderboard) to arrive.
        for (int i = 0; i < 10; ++i) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    int code = 2;
    if (host.Click()) {
        // A run that only reads the result (headless, or a window kept as a picture) ends too.
        if ((host.options().headless || host.screenshot()) && host.options().frames < 0) {
            // Nothing more to wait for: a frame to show the tap's result, then the end.
            app.Step();
            code = 0;
        } else {
            code = app.Run();
        }
    }
    if (host.dumpUi()) std::fputs(engine::UITest::Dump().c_str(), stdout);
    if (manager) manager->SavePendingData();
    return code;
}
