/*
 * Turns scene requests into a teardown followed by a build. LoadScene only records an index;
 * ProcessPendingLoad hands it to LoadSceneNow, which destroys the unmarked roots, flushes the
 * destroy queue and then runs the builder. Flushing first lets the old objects' OnDestroy
 * callbacks finish before the builder creates new ones.
 */
#include "engine/SceneManager.h"

#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneInternals.h"

namespace engine {
namespace {

std::map<int, SceneManager::Builder> g_builders;
int g_active = -1;
// Below 0 means no request is waiting, so scene indices must be 0 or more.
int g_pending = -1;

}  // namespace

void SceneManager::Register(int index, Builder builder) { g_builders[index] = std::move(builder); }

bool SceneManager::HasScene(int index) { return g_builders.count(index) != 0; }

void SceneManager::LoadScene(int index) {
    if (!HasScene(index)) {
        Log::Error("LoadScene: no scene " + std::to_string(index));
        return;
    }
    g_pending = index;
}

void SceneManager::LoadSceneNow(int index) {
    if (!HasScene(index)) {
        Log::Error("LoadScene: no scene " + std::to_string(index));
        return;
    }
    // Cleared before the callbacks and the builder run, so a LoadScene made by one of them stays
    // pending for the next ProcessPendingLoad.
    g_pending = -1;
    for (GameObject* root : GetRootObjects())
        if (!root->dontDestroyOnLoad()) Object::Destroy(root);
    detail::DestroyQueue::Flush();
    g_active = index;
    Builder builder = g_builders[index];  // a builder may register scenes
    builder();
}

int SceneManager::activeSceneIndex() { return g_active; }
bool SceneManager::loadPending() { return g_pending >= 0; }

void SceneManager::ProcessPendingLoad() {
    if (g_pending < 0) return;
    LoadSceneNow(g_pending);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    // Marks the tree as it stands now; LoadSceneNow looks only at the root's flag.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->dontDestroyOnLoad_ = true;
        for (GameObject* c : g->children()) stack.push_back(c);
    }
}

std::vector<GameObject*> SceneManager::GetRootObjects() {
    std::vector<GameObject*> out;
    for (GameObject* g : detail::ObjectAccess::Roots())
        if (g->IsAlive()) out.push_back(g);
    return out;
}

// The live list itself, not a copy: it changes as roots come and go, and may still hold roots that
// are no longer alive.
const std::vector<GameObject*>& SceneManager::RootList() { return detail::ObjectAccess::Roots(); }

void SceneManager::Reset() {
    for (GameObject* root : GetRootObjects()) Object::Destroy(root);
    detail::DestroyQueue::Flush();
    // Objects created by OnDestroy callbacks go too, without another round of callbacks.
    auto& roots = detail::ObjectAccess::Roots();
    while (!roots.empty()) {
        for (GameObject* root : GetRootObjects()) Object::Destroy(root);
        detail::DestroyQueue::Flush();
        // Moved aside so that a destructor changing the root list cannot upset the loop below;
        // clear() then makes the moved-from vector certain to be empty.
        std::vector<GameObject*> left = std::move(roots);
        roots.clear();
        for (GameObject* g : left) delete g;
    }
    detail::DestroyQueue::Clear();
    detail::ComponentLists::Clear();
    g_builders.clear();
    g_active = -1;
    g_pending = -1;
}

}  // namespace engine
