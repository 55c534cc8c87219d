// The game executable: reads the command line, then runs the frame loop with the window (or,
// headless, a frame in memory), input and sound.
#include <cstdio>
#include <optional>
#include <string>

#include "config/ConfigReader.h"
#include "core/BuildInfo.h"
#include "core/GameScenes.h"
#include "engine/AppHost.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/DemoScene.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/InputFiles.h"
#include "engine/SceneManager.h"
#include "engine/SystemServices.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/UITest.h"
#include "online/NakamaEnvironment.h"
#include "online/NakamaLoginState.h"
#include "online/NakamaUtils.h"
#include "platform/CorvaneBrume.h"
#include "platform/DeveloperTools.h"
#include "ui/GameBoot.h"
#include "ui/GameRoot.h"
#include "ui/ServerLayer.h"
#include "ui/battle/BattleLaunch.h"

namespace {

// The shipped environments with Local at HOST:PORT (its server key kept), forced.
std::optional<NakamaServerSettings> ServerLocal(const std::string& address) {
    std::string host;
    int port = 0;
    if (!engine::ParseHostPort(address, host, port)) return std::nullopt;
    // The shipped settings are the base, so whatever is not overwritten below, such as the other
    // environments, stays as shipped.
    NakamaServerSettings settings = NakamaServerSettings::LoadDefault();
    NakamaEnvironmentDefinition local;
    // With several Local entries the last one is copied; with none, `local` keeps its defaults and
    // the lines below fill in the type and address.
    for (const auto& e : settings.environments)
        if (e.type == NakamaEnvironmentType::Local) local = e;
    local.type = NakamaEnvironmentType::Local;
    local.scheme = "http";
    local.host = host;
    local.port = port;
    local.trustedTimeEndpoint = "http://" + address + "/v2/server_time";
    // An address this check turns down gives no settings at all, which the --server option reports
    // as a bad value, just like one that does not parse.
    if (!local.HasSafeTransport()) return std::nullopt;
    // The old Local entries go before the new one is put in, so the list ends up with one Local
    // environment, at its front. `local` is a copy, so erasing its source does not touch it.
    std::erase_if(settings.environments, [](const auto& e) { return e.type == NakamaEnvironmentType::Local; });
    settings.environments.insert(settings.environments.begin(), local);
    settings.forcedEnvironment = NakamaEnvironmentType::Local;
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    bool demo = false;
    bool uiDemo = false;
    bool offline = false;
    bool missingAssets = false;
    std::optional<NakamaServerSettings> server;
    std::string deviceId;
    engine::AppHostSetup setup;
    setup.product = keepline::GameProduct();
    setup.version = keepline::GameVersion();
    setup.audio = true;
    // The option callbacks write straight into main's locals by reference, so those must be
    // declared before `setup` and outlive `host`. Their values count only once the host has read
    // the command line.
    setup.addOptions = [&](engine::OptionParser& p) {
        p.AddFlag("--demo", "show the engine's demo scene instead of the game", &demo);
        p.AddFlag("--ui-demo", "show the engine's UI demo screen instead of the game", &uiDemo);
        p.AddFlag("--missing-assets", "at exit, list the sprite keys and sounds asked for without a file",
                  &missingAssets);
        p.AddFlag("--offline", "play from the local saves only, with no game server", &offline);
        p.AddValue("--server", "HOST:PORT", "use the game server at HOST:PORT (loopback, plain http)",
                   [&](std::string_view v) {
                       // The returned text is the error shown for the option, and an empty one
                       // accepts the value. A failed parse leaves `server` empty.
                       server = ServerLocal(std::string(v));
                       return server ? std::string() : std::string("expects HOST:PORT on a loopback host");
                   })
            .Default("the shipped environments");
        // The id names save folders: only what the id file itself may hold.
        p.AddValue("--device-id", "ID", "the device id of a new installation: 1 to 64 letters, digits, - or _ (tests)",
                   [&](std::string_view v) {
                       // Checked before it is stored, so `deviceId` is either still empty or a
                       // well-formed id.
                       if (!NakamaLoginState::IsDeviceId(std::string(v)))
                           return std::string("expects 1 to 64 letters, digits, - or _");
                       deviceId = std::string(v);
                       return std::string();
                   })
            .Default("a fresh random id");
        BattleLaunch::AddOptions(p);
    };
    setup.completeOptions = [&](engine::LaunchOptions& options) {
        return BattleLaunch::TakeReplaySettings(options, deviceId);
    };
    engine::AppHost host(setup, argc, argv);
    // The host may already have settled how the program ends; then nothing of the game is set up,
    // and its code is the program's.
    if (auto exitCode = host.exitCode()) return *exitCode;
    // What the determinism run fixes besides the engine's seed, clock and threads.
    if (std::string why;
        !BattleLaunch::record.empty() && !engine::InputFiles::CanWriteFile(BattleLaunch::record, why)) {
        // Tried before the first frame, so a battle is not played through and its record then lost
        // to a path that cannot be written.
        std::fprintf(stderr, "--record: cannot write %s: %s\n", BattleLaunch::record.c_str(), why.c_str());
        return 1;
    }
    // A seed of 0 counts as no seed: the GUIDs are then left unseeded.
    if (host.options().seed) NakamaUtils::SeedGuids(host.options().seed);
    // The test for above 0 also guards the cast, since -1 would turn into a huge unsigned count.
    if (host.options().threads > 0) ConfigReader::SetThreads(static_cast<unsigned>(host.options().threads));
    NakamaLoginState::newInstallationId = deviceId;

    // --demo wins when both demo flags are given. Neither demo sets up the store, the server
    // settings or a launched battle; those belong to the game branch.
    if (demo) {
        engine::SceneManager::Register(0, [] { engine::BuildDemoScene(); });
    } else if (uiDemo) {
        engine::SceneManager::Register(0, [] {
            engine::GameObject::Create("Launch");
            engine::UIDemo::Build();
        });
    } else {
        CorvaneBrumeOptions sdk;
        // The offline store is open in developer builds; its answers take a moment, as a store's
        // do, and in a window an ad runs a second and a half (headless ads end at once).
        sdk.iapEnabled = platform::DeveloperTools;
        sdk.store.frames = 30;
        // At 60 frames a second, 90 frames are the second and a half named above, and the store's
        // 30 are half a second.
        sdk.rewardedVideo.frames = sdk.interstitial.frames = host.options().headless ? 0 : 90;
        CorvaneBrume::Initialize(sdk);
        if (offline) {
            ServerLayer::settings = NakamaServerSettings::LoadDefault();
            ServerLayer::settings->offline = true;
        }
        // Assigned after the offline settings, so with both options given these replace them
        // whole.
        if (server) ServerLayer::settings = *server;
        GameBoot::Register();
        std::string error;
        // Comes after the game's registration and before any scene is loaded, so a launch that
        // cannot start ends with its reason on stderr and code 2, without a frame run.
        if (!BattleLaunch::Start(host.options(), deviceId, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    engine::SceneManager::LoadScene(0);
    // When the click fails the frame loop is skipped and the code is 2, but the shutdown and the
    // reports below still run.
    const int code = host.Click() ? host.app().Run() : 2;
    ServerLayer::Shutdown();
    host.Settle();
    if (host.dumpUi()) {
        for (const auto& step : GameRoot::road) std::printf("start-up: %s\n", step.c_str());
        std::fputs(engine::UITest::Dump().c_str(), stdout);
    }
    // Asked only after the loop, because the lists hold what the run requested: a sprite that no
    // screen wanted is not in them.
    if (missingAssets) {
        for (const auto& key : engine::Assets::SpritesWithoutArt()) std::printf("missing sprite: %s\n", key.c_str());
        for (const auto& key : engine::Audio::ClipsWithoutSound()) std::printf("missing sound: %s\n", key.c_str());
    }
    return code;
}
