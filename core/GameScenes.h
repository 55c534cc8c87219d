// The game's two scenes: the launch scene (index 0: the launch object and the language manager)
// and the main scene (index 1: the root object with the scene-wide managers).
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

class GameScenes {
public:
    static constexpr int LaunchScene = 0;
    static constexpr int MainScene = 1;
    // Registers both builders with the engine's scene manager.
    static void Register();
    // Times the main scene was built in this process.
    static int MainSceneLoads();
    // Screen layers of the main scene.
    static constexpr int LayerCount = 4;
    // Runs at the end of every main-scene build with its root object (the game adds its root here).
    static inline std::function<void(engine::GameObject* root)> onMainSceneBuilt;
};
