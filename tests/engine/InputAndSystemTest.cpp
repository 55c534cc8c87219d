/*
 * Feeds made-up mouse, key and touch events to InputDriver and reads them back through Input, as
 * game code would. InputDriver::BeginFrame is the boundary: it clears the pressed and released
 * marks of the last frame, while held buttons, keys and touches carry over. Events sent after it
 * belong to the new frame. The last test checks language, clipboard, network state and safe area
 * through their setters. Input, time and system settings are shared static state, hence the
 * resets.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SystemServices.h"
#include "engine/Time.h"

using namespace engine;

namespace {

struct InputTest : ::testing::Test {
    void SetUp() override {
        InputDriver::Reset();
        // Scheduled events are tied to a frame number, so the frame count has to start from zero
        // as well.
        TimeDriver::Reset();
    }
    void TearDown() override { InputDriver::Reset(); }
};

TEST_F(InputTest, ButtonsAndKeysReportTheFrameTheyChanged) {
    InputDriver::BeginFrame();
    InputDriver::MouseButton(0, true, {10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    InputDriver::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputDriver::MouseButton(0, false, {11, 20});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputDriver::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // A tap is a press and a release in one frame.
    InputDriver::Tap({5, 5});
    // After a tap both marks are set for this frame, yet the button no longer counts as held.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(7));

    InputDriver::Key(KeyCode::RightArrow, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
    InputDriver::Key(KeyCode::RightArrow, true);  // a repeat is not a new press
    InputDriver::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    InputDriver::Key(KeyCode::RightArrow, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
}

TEST_F(InputTest, TouchesHavePhasesAndTheFirstDrivesThePointer) {
    InputDriver::BeginFrame();
    InputDriver::TouchEvent(7, TouchPhase::Began, {100, 200});
    InputDriver::TouchEvent(7, TouchPhase::Moved, {110, 200});
    // The second finger does not take over the pointer while the first is down, so the position
    // stays at 110, 200.
    InputDriver::TouchEvent(8, TouchPhase::Began, {300, 300});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // began this frame, moved or not
    EXPECT_EQ(Input::mousePosition(), (Vector3{110, 200, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputDriver::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputDriver::TouchEvent(7, TouchPhase::Moved, {120, 210});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the position in the previous frame: 120 - 110 and 210 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 10}));
    InputDriver::BeginFrame();
    InputDriver::TouchEvent(7, TouchPhase::Ended, {120, 210});
    // An ended touch stays listed for the rest of its frame so that readers can see the end; the
    // next BeginFrame removes it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputDriver::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 8 moves up to index 0 and now drives the pointer from its own position.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 300, 0}));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range
    // Events for unknown fingers are ignored.
    InputDriver::TouchEvent(99, TouchPhase::Moved, {1, 1});
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, ScheduledEventsFireAtTheirFrame) {
    InputDriver::Schedule(2, [] { InputDriver::Tap({1, 2}); });
    // Time must advance first, because InputDriver::BeginFrame compares the schedule with the
    // current frame number. The tap fires after the old marks are cleared, so it is visible in
    // frame 2.
    TimeDriver::BeginFrame(0.016f);
    InputDriver::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    TimeDriver::BeginFrame(0.016f);
    InputDriver::BeginFrame();
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(SystemServicesTest, LanguageClipboardReachabilityAndSafeArea) {
    // The region matters for Chinese, where zh-TW and plain zh give different names, while ja-JP
    // is matched by its language alone.
    SystemInfo::SetLanguageOverride("zh-TW");
    EXPECT_EQ(SystemInfo::systemLanguage(), "ChineseTraditional");
    SystemInfo::SetLanguageOverride("zh");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Chinese");
    SystemInfo::SetLanguageOverride("ja-JP");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Japanese");
    SystemInfo::SetLanguageOverride("xx");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Unknown");
    SystemInfo::SetLanguageOverride("");
    ::setenv("LANGUAGE", "fr_FR.UTF-8", 1);
    // The value now comes from LANGUAGE: the encoding suffix is dropped and the underscore becomes
    // a hyphen.
    EXPECT_EQ(SystemInfo::languageCode(), "fr-FR");
    EXPECT_EQ(SystemInfo::systemLanguage(), "French");
    ::unsetenv("LANGUAGE");

    Clipboard::SetText("copied 复制");
    EXPECT_EQ(Clipboard::GetText(), "copied 复制");
    SystemInfo::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(SystemInfo::internetReachability(), NetworkReachability::NotReachable);
    // Put back to reachable, as the setting would otherwise last into later tests.
    SystemInfo::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);

    Screen::SetSize(1080, 1920);
    Screen::SetSafeAreaInsets(100, 50);
    // The insets are top, then bottom, and y counts up from the bottom edge: the area starts at 50
    // and is 1920 - 100 - 50 = 1770 high.
    RectF safe = Screen::safeArea();
    EXPECT_FLOAT_EQ(safe.y, 50);
    EXPECT_FLOAT_EQ(safe.h, 1770);
    EXPECT_FLOAT_EQ(Screen::height() - (safe.y + safe.h), 100);  // the top inset as screens read it
    Screen::SetSafeAreaInsets(0, 0);
    EXPECT_FLOAT_EQ(Screen::safeArea().h, 1920);
}

}  // namespace
