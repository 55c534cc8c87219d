// The platform's word that the application goes to the background, comes back, is being
// terminated or runs low on memory (SDL's SDL_APP_* events, and the quit request): services that
// must save or pause before the process may be frozen or killed listen here. Main thread only:
// the window's event pump raises them as it reads them.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class AppLifecycle {
public:
    // `listener` gets the SDL event type. Returns an id for Remove.
    static int Add(std::function<void(uint32_t sdlEventType)> listener);
    static void Remove(int id);
    // True for the event types passed on to the listeners.
    static bool Passes(uint32_t sdlEventType);
    // Calls every listener in the order they were added; one added or removed meanwhile is
    // left out of this round.
    static void Raise(uint32_t sdlEventType);
};

}  // namespace engine
