// The game executable: reads the command line, then runs the frame loop.
// Without --headless the game runs the same loop with no window until drawing is added.
#include <string>

#include "core/BuildInfo.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LaunchOptions.h"
#include "engine/SceneManager.h"

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    const std::string version = std::string(keepline::kGameName) + " " + keepline::GameVersion();
    if (auto exitCode = engine::ParseCommandLine(argc, argv, options, {}, version)) return *exitCode;

    engine::Application app(options);
    engine::SceneManager::Register(0, [] { engine::GameObject::Create("Launch"); });
    engine::SceneManager::Register(1, [] { engine::GameObject::Create("Main"); });
    engine::SceneManager::LoadScene(0);
    return app.Run();
}
