// keepline-sample: a small stand-alone demonstration of the online layer (sign-in, saved
// counters, account merge, leaderboard) against a game server, on the engine's UI.
//   keepline-sample --server 127.0.0.1:7350 --server-key KEY [--connect] [--headless --dump-ui]
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/LaunchOptions.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITest.h"
#include "online/NakamaManager.h"
#include "online/SignInSettings.h"
#include "tools/sample/ExampleScreens.h"
#include "tools/sample/NakamaLeaderboardManager.h"

namespace {

// "host:port" of a plain-HTTP server (a local one); empty: the shipped environments.
bool ParseServer(const std::string& text, std::string& host, int& port) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    try {
        port = std::stoi(text.substr(colon + 1));
    } catch (...) {
        return false;
    }
    return port > 0 && port < 65536;
}

std::shared_ptr<NakamaServer> MakeServer(const std::string& server, const std::string& key) {
    NakamaServerSettings settings;
    std::string host;
    int port = 0;
    if (!server.empty() && ParseServer(server, host, port)) {
        settings.environments.push_back({NakamaEnvironmentType::Local, "http", host, port, key, ""});
        settings.forcedEnvironment = NakamaEnvironmentType::Local;
    } else {
        settings = NakamaServerSettings::LoadDefault();
    }
    return std::make_shared<NakamaServer>(settings);
}

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    engine::GraphicsOptions graphics;
    bool dumpUi = false, connect = false;
    std::string server, serverKey = "defaultkey", click;
    auto extend = [&](engine::OptionParser& p) {
        p.AddText("--server", "HOST:PORT", "the game server (plain HTTP, such as a local keepline-server)", &server);
        p.AddText("--server-key", "KEY", "the game server's key (defaultkey)", &serverKey);
        p.AddFlag("--connect", "press the start button at once and wait for the connected screen", &connect);
        p.AddText("--click", "PATH", "tap the UI element at this path once connected (or after the first frame)", &click);
        p.AddText("--screenshot", "FILE", "write the last frame drawn to FILE as PNG", &graphics.screenshotPath);
        p.AddFlag("--dump-ui", "print the visible UI tree of the last frame", &dumpUi);
    };
    if (auto exitCode = engine::ParseCommandLine(argc, argv, options, extend, "keepline-sample")) return *exitCode;
    if (!options.dataDir.empty()) engine::Files::SetPersistentDataPath(options.dataDir);
    graphics.headless = options.headless;

    engine::Application app(options);
    engine::UISystem ui(nullptr, true);
    app.AddSystem(&ui);
    engine::GraphicsSystem display(graphics);
    app.AddSystem(&display);
    int overlay = engine::GraphicsSystem::AddOverlay(100, [](engine::Renderer& r) { engine::UISystem::DrawCanvases(r); });

    auto nakama = MakeServer(server, serverKey);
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
    if (!click.empty() && !engine::UITest::Click(click)) std::fprintf(stderr, "--click: %s was not reached\n", click.c_str());
    int code = app.Run();
    if (dumpUi) std::fputs(engine::UITest::Dump().c_str(), stdout);
    engine::GraphicsSystem::RemoveOverlay(overlay);
    app.RemoveSystem(&display);
    app.RemoveSystem(&ui);
    if (manager) manager->SavePendingData();
    return code;
}
