// Pointer, touch and keyboard state for the current frame. Positions are screen pixels from
// the bottom left. The pointer follows the first touch, and touches also drive mouse button 0
// (as on devices). Events come from SDL in a window, and from tests and the headless command
// line through InputDriver; both go through the same calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Values as the usual engines number them.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F9 = 290,
    F12 = 293,
};

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    // A default touch for an index out of range.
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
};

class InputDriver {
public:
    // Starts a frame: clears this-frame flags, retires ended touches, settles began and moved
    // ones, then applies the events scheduled for this frame.
    static void BeginFrame();
    static void Reset();

    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down, Vector2 position);
    static void Scroll(Vector2 delta);
    static void TouchEvent(int fingerId, TouchPhase phase, Vector2 position);
    static void Key(KeyCode key, bool down);
    static void Text(const std::string& utf8);
    // Press and release of button 0 at a point, in this frame.
    static void Tap(Vector2 position);
    // Runs `event` at the BeginFrame of that frame number (Time::frameCount()).
    static void Schedule(int64_t frame, std::function<void()> event);

    // Reads the window's pending SDL events into the state above; false when the window was
    // asked to close. screenHeight flips SDL's top-left y.
    // The window's mouse is read in the game frame's pixels: that frame stands at (frameX, frameY).
    static bool PumpSdlEvents(int screenHeight, int frameX = 0, int frameY = 0);
    // Window events read so far (shown, exposed, resized...): each may have spoilt its pixels.
    static uint64_t WindowEvents();
};

}  // namespace engine
