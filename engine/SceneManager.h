// Scenes by index: each index has a builder that creates the scene's objects. Loading a scene
// destroys every object that was not marked to survive scene loads, then runs the builder.
// The game uses 0 for the launch scene and 1 for the main scene; reloading a scene builds it
// again from scratch.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class GameObject;

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(int index, Builder builder);
    static bool HasScene(int index);
    // Takes effect at the end of the current frame (or at the start of the next frame when no
    // frame is running). An unknown index is logged and ignored. The last request wins.
    static void LoadScene(int index);
    // Loads now: destroys the current scene's objects (callbacks included) and builds the new one.
    // Not from inside a component callback; the frame loop and start-up code use it.
    static void LoadSceneNow(int index);
    // -1 before the first load.
    static int activeSceneIndex();
    static bool loadPending();
    // Called by the frame loop.
    static void ProcessPendingLoad();

    // The root's whole tree survives scene loads (an object that is not a root marks its root).
    static void DontDestroyOnLoad(GameObject* object);
    // Roots in creation order (destroyed ones left out).
    static std::vector<GameObject*> GetRootObjects();
    static const std::vector<GameObject*>& RootList();

    // Destroys every object now, callbacks included, and forgets the builders (shutdown, tests).
    static void Reset();
};

}  // namespace engine
