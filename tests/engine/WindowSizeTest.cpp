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

// A window wider than the design's 9 : 16 (a landscape one above all) shows the game in its middle
// at that shape, as tall as the window; a narrower one is all game.
TEST(WindowSize, AWideWindowKeepsTheGameAtItsPortraitShapeInItsMiddle) {
    struct Case {
        WindowSize window;
        engine::FrameRect frame;
    };
    const Case cases[] = {
        {{1280, 720}, {437, 0, 405, 720}},  // landscape: black sides
        {{1920, 1080}, {656, 0, 608, 1080}},
        {{540, 960}, {0, 0, 540, 960}},  // the design's shape itself
        {{541, 960}, {0, 0, 540, 960}},  // a pixel wider: the sides share it
        {{600, 960}, {30, 0, 540, 960}},
        {{540, 1200}, {0, 0, 540, 1200}},  // taller than the design: all of it
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::GameFrameIn(c.window), c.frame) << c.window.width << "x" << c.window.height;
}

}  // namespace
