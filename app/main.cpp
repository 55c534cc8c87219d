// The game executable: reads the command line, then runs the frame loop.
// Headless, or when a screenshot is asked for, frames are drawn into memory; without either
// the game runs the same loop with no window until the window backend is wired in.
#include <cstdio>
#include <memory>
#include <string>

#include "core/BuildInfo.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITest.h"

namespace {

// Clears the frame before the cameras and the UI draw into it.
class ClearFrame : public engine::FrameSystem {
public:
    explicit ClearFrame(engine::Renderer& r) : renderer_(r) {}
    void Render() override { renderer_.Clear({20, 24, 32, 255}); }

private:
    engine::Renderer& renderer_;
};

// UI testing from the command line.
struct UiOptions {
    std::string screenshot;  // PNG of the last frame
    bool dumpUi = false;     // the UI tree of the last frame on stdout
    std::string click;       // an element path tapped on the first frame
};

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    UiOptions ui;
    const std::string version = std::string(keepline::kGameName) + " " + keepline::GameVersion();
    auto extend = [&](engine::OptionParser& p) {
        p.AddText("--screenshot", "PATH", "write the last frame as PNG", &ui.screenshot);
        p.AddFlag("--dump-ui", "print the visible UI tree of the last frame", &ui.dumpUi);
        p.AddText("--click", "PATH", "tap the UI element at this path on the first frame", &ui.click);
    };
    if (auto exitCode = engine::ParseCommandLine(argc, argv, options, extend, version)) return *exitCode;

    engine::Application app(options);
    std::unique_ptr<engine::Renderer> renderer;
    if (options.headless || !ui.screenshot.empty()) renderer = engine::CreateSoftwareRenderer(540, 960);
    std::unique_ptr<ClearFrame> clear;
    if (renderer) {
        clear = std::make_unique<ClearFrame>(*renderer);
        app.AddSystem(clear.get());
    }
    engine::UISystem uiSystem(renderer.get());
    app.AddSystem(&uiSystem);

    // The UI demo stands in for the launch screen until the game's screens exist.
    engine::SceneManager::Register(0, [] {
        engine::GameObject::Create("Launch");
        engine::UIDemo::Build();
    });
    engine::SceneManager::Register(1, [] { engine::GameObject::Create("Main"); });
    engine::SceneManager::LoadScene(0);
    if (!ui.click.empty()) {
        app.Step();
        if (!engine::UITest::Click(ui.click)) engine::Log::Warning("--click: " + ui.click + " was not reached");
    }
    int code = app.Run();

    if (!ui.screenshot.empty() && renderer && !renderer->SavePng(ui.screenshot)) {
        std::fprintf(stderr, "could not write %s\n", ui.screenshot.c_str());
        code = code ? code : 1;
    }
    if (ui.dumpUi) std::fputs(engine::UITest::Dump().c_str(), stdout);
    app.RemoveSystem(&uiSystem);
    if (clear) app.RemoveSystem(clear.get());
    return code;
}
