/*
 * Keeps one shared input state that InputDriver writes and Input reads. Each frame starts with
 * BeginFrame, which drops what belonged to the last frame and runs the scheduled events; events
 * pumped from SDL have to come after it, or their down and up flags would be cleared before the
 * game sees them. SDL events are translated to the engine's keys and coordinates and then passed
 * to the same driver calls that scripted input uses. Nothing here takes a lock, so calls belong on
 * one thread.
 */
#include "engine/Input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/AppLifecycle.h"
#include "engine/Audio.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

// held and keysHeld last from press to release; the down and up flags, scroll and text last one
// frame. touches is kept in order of arrival, and its front is the touch that acts as the pointer.
struct State {
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    Vector2 mouse;
    Vector2 scroll;
    std::vector<Touch> touches;
    std::set<int> keysHeld, keysDown, keysUp;
    std::string text;
    std::multimap<int64_t, std::function<void()>> scheduled;
    uint64_t windowEvents = 0;
};

// Built on first use, so it is ready even for a call made during static initialization.
State& S() {
    static State s;
    return s;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }

// Letters and digits have the same values in both numberings and pass straight through; arrows and
// function keys do not. F5 becomes 282 + 4 = 286. A key without a counterpart becomes None, which
// Key ignores.
KeyCode FromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        default:
            if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
            // F1 … F12 are consecutive in both numberings.
            if (k >= SDLK_F1 && k <= SDLK_F12)
                return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
            return KeyCode::None;
    }
}

}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Vector3 Input::mousePosition() {
    // An ended touch stays in the list until the next BeginFrame, so its last position still
    // counts in the frame of its release.
    Vector2 p = S().touches.empty() ? S().mouse : S().touches.front().position;
    return {p.x, p.y, 0};
}
Vector2 Input::mouseScrollDelta() { return S().scroll; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    return i >= 0 && i < touchCount() ? S().touches[static_cast<size_t>(i)] : Touch{};
}
bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }
const std::string& Input::inputString() { return S().text; }

void InputDriver::BeginFrame() {
    State& s = S();
    for (int b = 0; b < 3; ++b) s.down[b] = s.up[b] = false;
    s.scroll = {};
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    // Retired here and not when they end, so that the game gets one frame in which to see the
    // Ended or Canceled phase.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    int64_t frame = Time::frameCount();
    // Runs after the clearing above, or the presses these events make would be lost. Frames
    // already passed are caught up too, in frame order, and events of the same frame run in the
    // order they were scheduled.
    while (!s.scheduled.empty() && s.scheduled.begin()->first <= frame) {
        auto event = std::move(s.scheduled.begin()->second);
        // Taken out before it runs, so the event may itself call Schedule or Reset. One that
        // schedules for the current frame is picked up by this same loop.
        s.scheduled.erase(s.scheduled.begin());
        event();
    }
}

// Also drops the events still scheduled and sets the window event count back to 0.
void InputDriver::Reset() { S() = State(); }

void InputDriver::MouseMove(Vector2 p) { S().mouse = p; }

void InputDriver::MouseButton(int b, bool down, Vector2 p) {
    if (!ValidButton(b)) return;
    State& s = S();
    s.mouse = p;
    // Only a change of state sets a flag, so a repeated press or a release without a press just
    // moves the pointer. Press and release within one frame leave both down and up set and held
    // false.
    if (down && !s.held[b]) s.down[b] = true;
    if (!down && s.held[b]) s.up[b] = true;
    s.held[b] = down;
}

void InputDriver::Scroll(Vector2 d) { S().scroll += d; }

// Keeps the touch list and mirrors its front touch onto the mouse. A second Began for a finger
// already listed is dropped, as are other phases for a finger that is not.
void InputDriver::TouchEvent(int id, TouchPhase phase, Vector2 p) {
    State& s = S();
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    bool first = false;
    if (phase == TouchPhase::Began) {
        if (it != s.touches.end()) return;
        // Read before the push_back, which would make the list non-empty.
        first = s.touches.empty();
        s.touches.push_back({id, p, {}, TouchPhase::Began});
    } else {
        if (it == s.touches.end()) return;
        first = it == s.touches.begin();
        // Adds up over the frame: moves from 10 to 14 and on to 20 report a delta of 10.
        it->deltaPosition += p - it->position;
        it->position = p;
        // A touch that began this frame reports Began until the next frame.
        if (phase != TouchPhase::Moved || it->phase != TouchPhase::Began) it->phase = phase;
    }
    // The first touch drives the primary button.
    if (first && phase == TouchPhase::Began) MouseButton(0, true, p);
    if (first && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)) MouseButton(0, false, p);
    // Keeps the mouse at the touch's last place, so the pointer does not jump once the touch is
    // retired.
    if (first) s.mouse = p;
}

void InputDriver::Key(KeyCode k, bool down) {
    if (k == KeyCode::None) return;
    State& s = S();
    int code = static_cast<int>(k);
    // The held set filters repeats, so keysDown gets a key once per press however often it is
    // reported.
    if (down && !s.keysHeld.count(code)) {
        s.keysHeld.insert(code);
        s.keysDown.insert(code);
    } else if (!down && s.keysHeld.count(code)) {
        s.keysHeld.erase(code);
        s.keysUp.insert(code);
    }
}

void InputDriver::Text(const std::string& utf8) { S().text += utf8; }

void InputDriver::Tap(Vector2 p) {
    MouseButton(0, true, p);
    MouseButton(0, false, p);
}

void InputDriver::Schedule(int64_t frame, std::function<void()> event) { S().scheduled.emplace(frame, std::move(event)); }

uint64_t InputDriver::WindowEvents() { return S().windowEvents; }

// Empties SDL's queue even after a quit request, so events behind it still count.
bool InputDriver::PumpSdlEvents(int h, int frameX, int frameY) {
    bool open = true;
    SDL_Event e;
    // With h = 720 and the frame at (100, 50), the window point (150, 60) becomes (50, 710).
    auto flip = [h, frameX, frameY](float x, float y) {
        return Vector2{x - static_cast<float>(frameX), static_cast<float>(h) - (y - static_cast<float>(frameY))};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                AppLifecycle::Raise(e.type);
                break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events under this id. They are skipped here
                // and below, since the finger events already move the pointer and press button 0.
                if (e.motion.which != SDL_TOUCH_MOUSEID) MouseMove(flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Left is 0 and right is 1; the middle button and any extra ones share 2.
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            }
            case SDL_MOUSEWHEEL: Scroll({e.wheel.preciseX, e.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
                // Finger positions come as fractions of the window from its top: a y of 0.25 on a
                // screen 720 high becomes 540.
                TouchEvent(static_cast<int>(e.tfinger.fingerId), phase,
                           {e.tfinger.x * Screen::width(), (1 - e.tfinger.y) * Screen::height()});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) Key(FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: Text(e.text.text); break;
            case SDL_WINDOWEVENT: ++S().windowEvents; break;
            case SDL_AUDIODEVICEADDED:
            case SDL_AUDIODEVICEREMOVED: Audio::RaiseConfigurationChanged(); break;
            default:
                if (AppLifecycle::Passes(e.type)) AppLifecycle::Raise(e.type);
                break;
        }
    }
    return open;
}

}  // namespace engine
