// The game executable: reads the command line, then runs the frame loop with the window (or,
// headless, a frame in memory), input and sound.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "core/BuildInfo.h"
#include "core/GameScenes.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DemoScene.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/MainThread.h"
#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/TaskTimers.h"
#include "engine/ThreadPool.h"
#include "engine/Screen.h"
#include "engine/SystemRandom.h"
#include "engine/SystemServices.h"
#include "engine/TextRenderer.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITest.h"
#include "online/NakamaEnvironment.h"
#include "platform/CorvaneBrume.h"
#include "ui/GameBoot.h"
#include "ui/GameRoot.h"
#include "ui/ServerLayer.h"

namespace {

// "W" "x" "H" with both in 16..8192.
bool ParseSize(std::string_view text, int& w, int& h) {
    return std::sscanf(std::string(text).c_str(), "%dx%d", &w, &h) == 2 && w >= 16 && h >= 16 && w <= 8192 &&
           h <= 8192;
}

// The shipped environments with Local at HOST:PORT (its server key kept), forced.
std::optional<NakamaServerSettings> ServerLocal(const std::string& address) {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    int port = 0;
    if (std::sscanf(address.c_str() + colon + 1, "%d", &port) != 1 || port <= 0 || port > 65535) return std::nullopt;
    NakamaServerSettings settings = NakamaServerSettings::LoadDefault();
    NakamaEnvironmentDefinition local;
    for (const auto& e : settings.environments)
        if (e.type == NakamaEnvironmentType::Local) local = e;
    local.type = NakamaEnvironmentType::Local;
    local.scheme = "http";
    local.host = address.substr(0, colon);
    local.port = port;
    local.trustedTimeEndpoint = "http://" + address + "/v2/server_time";
    if (!local.HasSafeTransport()) return std::nullopt;
    std::erase_if(settings.environments, [](const auto& e) { return e.type == NakamaEnvironmentType::Local; });
    settings.environments.insert(settings.environments.begin(), local);
    settings.forcedEnvironment = NakamaEnvironmentType::Local;
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    engine::GraphicsOptions graphics;
    bool demo = false;
    bool uiDemo = false;
    std::string safeArea;
    bool dumpUi = false;
    std::string click;
    bool offline = false;
    std::string serverAddress;
    const std::string version = std::string(keepline::kGameName) + " " + keepline::GameVersion();
    auto extend = [&](engine::OptionParser& p) {
        p.AddText("--screenshot", "FILE", "write the last frame drawn to FILE as PNG", &graphics.screenshotPath);
        p.AddFlag("--demo", "show the engine's demo scene instead of the game", &demo);
        p.AddFlag("--ui-demo", "show the engine's UI demo screen instead of the game", &uiDemo);
        p.AddValue("--size", "WxH", "window or frame size in pixels (540x960)", [&](std::string_view v) {
            return ParseSize(v, graphics.width, graphics.height) ? std::string() : std::string("expected WxH");
        });
        p.AddValue("--tap", "FRAME:X,Y", "tap the screen point X,Y (pixels from the bottom left) at FRAME",
                   [](std::string_view v) {
                       long long frame = 0;
                       float x = 0, y = 0;
                       if (std::sscanf(std::string(v).c_str(), "%lld:%f,%f", &frame, &x, &y) != 3 || frame < 0)
                           return std::string("expected FRAME:X,Y");
                       engine::InputDriver::Schedule(frame, [x, y] { engine::InputDriver::Tap({x, y}); });
                       return std::string();
                   });
        p.AddFlag("--dump-ui", "print the visible UI tree of the last frame", &dumpUi);
        p.AddText("--click", "PATH", "tap the UI element at this path after the first frame", &click);
        p.AddFlag("--offline", "play from the local saves only, with no game server", &offline);
        p.AddText("--server", "HOST:PORT", "use the game server at HOST:PORT (loopback, plain http)", &serverAddress);
        p.AddText("--safe-area", "TOP,BOTTOM", "inset the safe area by TOP and BOTTOM pixels", &safeArea);
    };
    if (auto exitCode = engine::ParseCommandLine(argc, argv, options, extend, version)) return *exitCode;

    if (!options.dataDir.empty()) engine::Files::SetPersistentDataPath(options.dataDir);
    if (options.seed) {
        engine::Random::InitState(static_cast<int>(*options.seed));
        engine::SystemRandom::SetDefaultSeed(static_cast<int>(*options.seed));
    }

    engine::SystemInfo::SetVersion(keepline::GameVersion());
    if (!options.lang.empty()) engine::SystemInfo::SetLanguageOverride(options.lang);
    float top = 0, bottom = 0;
    if (!safeArea.empty() && std::sscanf(safeArea.c_str(), "%f,%f", &top, &bottom) == 2)
        engine::Screen::SetSafeAreaInsets(top, bottom);
    graphics.headless = options.headless;
    if (!options.headless) engine::Audio::StartDevice();

    engine::Application app(options);
    // The UI lays out before the frame is drawn and draws over the cameras.
    engine::UISystem ui(nullptr, true);
    app.AddSystem(&ui);
    engine::GraphicsSystem display(graphics);
    app.AddSystem(&display);
    int overlay = engine::GraphicsSystem::AddOverlay(100, [](engine::Renderer& r) { engine::UISystem::DrawCanvases(r); });
    if (demo) {
        engine::SceneManager::Register(0, [] { engine::BuildDemoScene(); });
    } else if (uiDemo) {
        engine::SceneManager::Register(0, [] {
            engine::GameObject::Create("Launch");
            engine::UIDemo::Build();
        });
    } else {
        CorvaneBrumeOptions sdk;
        sdk.debugPurchases = engine::SystemInfo::isDebugBuild();
        CorvaneBrume::Initialize(sdk);
        if (offline) {
            ServerLayer::settings = NakamaServerSettings::LoadDefault();
            ServerLayer::settings->offline = true;
        }
        if (!serverAddress.empty()) {
            auto settings = ServerLocal(serverAddress);
            if (!settings) {
                std::fprintf(stderr, "--server: expected HOST:PORT on a loopback host\n");
                return 2;
            }
            ServerLayer::settings = *settings;
        }
        GameBoot::Register();
    }
    engine::SceneManager::LoadScene(0);
    if (!click.empty()) {
        app.Step();
        if (!engine::UITest::Click(click)) std::fprintf(stderr, "--click: %s was not reached\n", click.c_str());
    }
    int code = app.Run();
    ServerLayer::Shutdown();
    // Requests still in flight finish (or fail, the client being disposed) and waits such as a
    // sign-in retry end cancelled, so every task has run to its end before the process tears
    // down. A failed request may start a new wait, hence the loop; bounded for a hung network.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        engine::TaskTimers::CancelAll();
        engine::MainThread::Settle(500);
    } while ((engine::TaskTimers::PendingCount() > 0 || !engine::ThreadPool::AllIdle()) &&
             std::chrono::steady_clock::now() < giveUp);
    if (dumpUi) {
        for (const auto& step : GameRoot::road) std::printf("start-up: %s\n", step.c_str());
        std::fputs(engine::UITest::Dump().c_str(), stdout);
    }
    engine::GraphicsSystem::RemoveOverlay(overlay);
    app.RemoveSystem(&display);
    app.RemoveSystem(&ui);
    return code;
}
