// The window's size on the display it opens on: scaled down with its aspect until it fits the
// usable area with room for its frame, never up, and a minimum of half the asked size.
#include <gtest/gtest.h>

#include "engine/Renderer.h"

namespace {

using engine::WindowSize;

TEST(WindowSize, FitsTheUsableAreaAndKeepsAMinimum) {
    struct Case {
        WindowSize asked, usable, fitted, minimum;
    };
    const Case cases[] = {
        {{540, 960}, {1366, 768}, {405, 720}, {270, 480}},   // a laptop: 720 = 768 - room
        {{540, 960}, {1920, 1080}, {540, 960}, {270, 480}},  // fits: never scaled up
        {{540, 960}, {800, 600}, {310, 552}, {270, 480}},
        {{540, 960}, {320, 240}, {108, 192}, {108, 192}},    // the minimum never exceeds the fit
        {{1280, 720}, {1366, 768}, {1280, 720}, {640, 360}},
        {{540, 960}, {0, 0}, {540, 960}, {270, 480}},        // no usable area known: as asked
    };
    for (const Case& c : cases) {
        const WindowSize fitted = engine::FitWindow(c.asked, c.usable);
        EXPECT_EQ(fitted, c.fitted) << c.usable.width << "x" << c.usable.height << ": " << fitted.width << "x"
                                    << fitted.height;
        EXPECT_EQ(engine::MinimumWindowSize(c.asked, fitted), c.minimum) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
