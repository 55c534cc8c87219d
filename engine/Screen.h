// Screen metrics: the size of the window (or the headless frame) in pixels and the safe area
// (the whole screen, less an inset that tests and the command line may set).
#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

class Screen {
public:
    static int width();
    static int height();
    // Called by the renderer when the window or frame size changes.
    static void SetSize(int width, int height);
    // Pixels from the bottom left, as the safe area is reported on devices.
    static RectF safeArea();
    static void SetSafeAreaInsets(float top, float bottom, float left = 0, float right = 0);
    static float dpi() { return 160; }
    static SleepTimeout sleepTimeout();
    static void SetSleepTimeout(SleepTimeout timeout);
};

}  // namespace engine
