/*
 * Keeps a process-wide list of callbacks and hands each lifecycle event to them by id, so the list
 * may change while a round is running.
 */
#include "engine/AppLifecycle.h"

#include <SDL.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listener {
    int id;
    std::function<void(uint32_t)> fn;
};
std::vector<Listener> g_listeners;
int g_nextId = 1;

}  // namespace

int AppLifecycle::Add(std::function<void(uint32_t)> listener) {
    const int id = g_nextId++;
    g_listeners.push_back({id, std::move(listener)});
    return id;
}

void AppLifecycle::Remove(int id) {
    for (auto it = g_listeners.begin(); it != g_listeners.end(); ++it)
        if (it->id == id) {
            g_listeners.erase(it);
            return;
        }
}

bool AppLifecycle::Passes(uint32_t type) {
    switch (type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
        case SDL_APP_LOWMEMORY:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: return true;
        default: return false;
    }
}

void AppLifecycle::Raise(uint32_t type) {
    // The ids are copied first and each is looked up again before its call: with listeners 1, 2
    // and 3, if 1 removes 2 and adds 4, this round calls 1 and 3.
    std::vector<int> round;
    for (const Listener& l : g_listeners) round.push_back(l.id);
    for (int id : round)
        for (const Listener& l : g_listeners)
            if (l.id == id) {
                auto fn = l.fn;  // the listener may remove itself or add another
                fn(type);
                // The call may have changed the vector, so the inner loop must end here and not
                // advance its iterator.
                break;
            }
}

}  // namespace engine
